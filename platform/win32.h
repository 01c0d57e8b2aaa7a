// On Windows every seam of this folder is the system's own API: its headers, its
// import libraries. The declarations beside this file are what the stand-ins offer
// on other systems, with the same names.
#pragma once

#ifndef _WIN32
#error "platform/win32.h is the Windows side of the seams"
#endif

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// The module draws nothing through GDI. The sources that enumerate fonts or show
// the common file dialogs (whose font dialog needs GDI's types) are built with
// QV_GDI.
#if !defined(NOGDI) && !defined(QV_GDI)
#define NOGDI
#endif
#ifndef MINGW_HAS_SECURE_API
#define MINGW_HAS_SECURE_API 1
#endif

#include <windows.h>
#include <commctrl.h>
#include <dbghelp.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <stdlib.h>
#include <wininet.h>
#ifdef QV_GDI
#include <commdlg.h>
#endif

#ifdef __MINGW32__
// The runtime's per-thread hook that turns processor faults into C++ exceptions.
// MSVC's runtime has it in <eh.h>; mingw-w64's C++ exceptions never reach that one,
// so these builds bring their own (platform/mingw/SeTranslator.cpp).
using _se_translator_function = void(__cdecl*)(unsigned int code, EXCEPTION_POINTERS* pointers);
_se_translator_function _set_se_translator(_se_translator_function translator);
#else
#include <eh.h>
#endif

// <wingdi.h> defines ERROR as 0 (a region that could not be made); the host's
// ERROR is 32768. A source that included the host's types first sees the host's
// constant again from here on; host/mstypes.h does the same when it comes second.
#ifdef ERROR
#undef ERROR
#endif
