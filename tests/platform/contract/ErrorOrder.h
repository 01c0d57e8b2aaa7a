// The host's ERROR as seen by sources that include the host's types and the
// system's GDI declarations (which define an ERROR of their own) in either order.
#pragma once

int ErrorWithHostTypesFirst();
int ErrorWithSystemHeadersFirst();
int SuccessWithHostTypesFirst();
