// The host's types first, then the system's GDI declarations.
#include "host/mstypes.h"
#include "platform/fontenum.h"
#include "tests/platform/contract/ErrorOrder.h"

int ErrorWithHostTypesFirst() { return ERROR; }
int SuccessWithHostTypesFirst() { return SUCCESS; }
