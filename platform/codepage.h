// Texts in the system's code page and in UTF-16. The module's 8-bit texts (file and
// folder names, registry names and data, captions) are in the system code page:
// the ANSI code page on Windows (1252 in Western Europe, 932 in Japan...), UTF-8
// for the stand-ins. Converting through UTF-16 tells whether a text can be written
// in a code page at all.
#pragma once

#ifdef _WIN32
#include "platform/win32.h"
#else

#include "platform/wintypes.h"

using LPWSTR = WCHAR*;
using LPCWCH = const WCHAR*;
using LPCCH = const char*;
using LPBOOL = BOOL*;

// Code pages.
constexpr UINT CP_ACP = 0;  // the system code page
constexpr UINT CP_UTF8 = 65001;

// Flags.
constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;

constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;

// The system code page; the stand-ins' is UTF-8 (65001).
UINT GetACP();

// Only the system code page and UTF-8 are known here; any other code page fails
// with ERROR_INVALID_PARAMETER, and flags other than the *_ERR_INVALID_CHARS ones
// with ERROR_INVALID_FLAGS, as they do for UTF-8 on Windows.
//
// cbMultiByte / cchWideChar -1: the text ends at its NUL, which is converted and
// counted too. An output size of 0 asks for the size needed; an output buffer too
// small gives 0 with ERROR_INSUFFICIENT_BUFFER. Bytes that are not UTF-8 become
// U+FFFD, or fail the call with ERROR_NO_UNICODE_TRANSLATION under
// MB_ERR_INVALID_CHARS.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar);
// A lone surrogate becomes U+FFFD, or fails the call under WC_ERR_INVALID_CHARS.
// UTF-8 can write every character: lpDefaultChar and lpUsedDefaultChar must be
// NULL for it (ERROR_INVALID_PARAMETER otherwise), as on Windows.
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCCH lpDefaultChar, LPBOOL lpUsedDefaultChar);

// Results of CompareStringOrdinal; 0 is a failure.
constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Compares two UTF-16 texts unit by unit (a count of -1: up to the NUL); with
// bIgnoreCase, each character in its upper case, as Windows compares file, registry
// and sheet names ("Übersicht" and "übersicht", "ΑΒΓ" and "αβγ" are equal).
int CompareStringOrdinal(LPCWCH lpString1, int cchCount1, LPCWCH lpString2, int cchCount2, BOOL bIgnoreCase);

#endif  // _WIN32
