// Kernel object handles: files and file-mapping sections are closed the same way.
#pragma once

#ifdef _WIN32
#include "platform/win32.h"
#else

#include "platform/wintypes.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Closes a file or file-mapping handle. FALSE with ERROR_INVALID_HANDLE for a
// handle that is not open (NULL, already closed). INVALID_HANDLE_VALUE is also the
// process's own pseudo handle: closing it does nothing and succeeds.
BOOL CloseHandle(HANDLE hObject);

#endif  // _WIN32
