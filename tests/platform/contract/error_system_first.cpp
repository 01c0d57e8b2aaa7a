// The system's GDI declarations first, then the host's types.
#include "platform/fontenum.h"
#include "host/mstypes.h"
#include "tests/platform/contract/ErrorOrder.h"

int ErrorWithSystemHeadersFirst() { return ERROR; }
