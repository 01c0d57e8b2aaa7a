// The system code page is UTF-8 here, so the only conversions are UTF-8 <-> UTF-16.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "sim/platform/Failure.h"
#include "sim/platform/TextCase.h"

namespace sim {
namespace {

// Stands in for each undecodable byte or unpaired surrogate when the strict flag is not given.
constexpr char32_t kReplacement = 0xFFFD;

// CP_ACP counts as UTF-8 because GetACP reports UTF-8; both converters refuse any other code page.
bool IsUtf8(UINT codePage) { return codePage == CP_ACP || codePage == CP_UTF8; }

// Example: U+1F600 less 0x10000 is 0xF600, giving 0xD83D (0xF600 >> 10 is 0x3D) then 0xDE00
// (0xF600 & 0x3FF is 0x200).
void AppendUtf16(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 | (cp >> 10));
    out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
  }
}

// Hands a converted text out the Windows way: its size when no buffer is given,
// else a copy when it fits.
template <class Char>
int CopyOut(const std::basic_string<Char>& converted, Char* buffer, int capacity) {
  // Capacity 0 asks only for the size. A result that does not fit fails with no partial copy, and
  // no terminator is added beyond what the result holds.
  auto size = static_cast<int>(converted.size());
  if (capacity == 0) return size;
  if (size > capacity) return FailWith(ERROR_INSUFFICIENT_BUFFER, 0);
  converted.copy(buffer, converted.size());
  return size;
}

}  // namespace
}  // namespace sim

UINT GetACP() { return CP_UTF8; }

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar) {
  if (!sim::IsUtf8(CodePage) || !lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar > 0 && !lpWideCharStr))
    return sim::FailWith(ERROR_INVALID_PARAMETER, 0);
  if (dwFlags & ~MB_ERR_INVALID_CHARS) return sim::FailWith(ERROR_INVALID_FLAGS, 0);
  // With -1 the view includes the terminating NUL, so it is converted and counted too.
  std::string_view text = cbMultiByte == -1
                              ? std::string_view(lpMultiByteStr, std::char_traits<char>::length(lpMultiByteStr) + 1)
                              : std::string_view(lpMultiByteStr, static_cast<std::size_t>(cbMultiByte));
  std::u16string converted;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // DecodeUtf8 gives the number of bytes consumed, or 0 when no valid sequence starts at i.
    std::size_t length = sim::DecodeUtf8(text, i, cp);
    if (length == 0) {
      if (dwFlags & MB_ERR_INVALID_CHARS) return sim::FailWith(ERROR_NO_UNICODE_TRANSLATION, 0);
      cp = sim::kReplacement;
      // Invalid input advances one byte at a time, so each bad byte becomes its own U+FFFD.
      length = 1;
    }
    sim::AppendUtf16(cp, converted);
    i += length;
  }
  return sim::CopyOut(converted, lpWideCharStr, cchWideChar);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCCH lpDefaultChar, LPBOOL lpUsedDefaultChar) {
  // Default-character arguments are refused outright, since UTF-8 needs no substitute.
  if (!sim::IsUtf8(CodePage) || !lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && !lpMultiByteStr) || lpDefaultChar || lpUsedDefaultChar)
    return sim::FailWith(ERROR_INVALID_PARAMETER, 0);
  if (dwFlags & ~WC_ERR_INVALID_CHARS) return sim::FailWith(ERROR_INVALID_FLAGS, 0);
  std::u16string_view text =
      cchWideChar == -1 ? std::u16string_view(lpWideCharStr, std::char_traits<char16_t>::length(lpWideCharStr) + 1)
                        : std::u16string_view(lpWideCharStr, static_cast<std::size_t>(cchWideChar));
  std::string converted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    bool high = cp >= 0xD800 && cp <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i consumes the
      // low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      if (dwFlags & WC_ERR_INVALID_CHARS) return sim::FailWith(ERROR_NO_UNICODE_TRANSLATION, 0);
      cp = sim::kReplacement;
    }
    sim::EncodeUtf8(cp, converted);
  }
  return sim::CopyOut(converted, lpMultiByteStr, cbMultiByte);
}

int CompareStringOrdinal(LPCWCH lpString1, int cchCount1, LPCWCH lpString2, int cchCount2, BOOL bIgnoreCase) {
  if (!lpString1 || !lpString2 || cchCount1 < -1 || cchCount2 < -1) return sim::FailWith(ERROR_INVALID_PARAMETER, 0);
  auto view = [](LPCWCH text, int count) {
    // With -1 the length runs to the terminator, which takes no part in the comparison.
    return count == -1 ? std::u16string_view(text) : std::u16string_view(text, static_cast<std::size_t>(count));
  };
  const std::u16string_view a = view(lpString1, cchCount1), b = view(lpString2, cchCount2);
  // Unit by unit: the letters of a surrogate pair have no case here.
  auto unit = [&](char16_t c) { return bIgnoreCase ? static_cast<char32_t>(sim::UpperCase(c)) : static_cast<char32_t>(c); };
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char32_t x = unit(a[i]), y = unit(b[i]);
    if (x != y) return x < y ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
  }
  // When one string is a prefix of the other the shorter sorts first, e.g. "ab" before "abc".
  return a.size() == b.size() ? CSTR_EQUAL : a.size() < b.size() ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}
