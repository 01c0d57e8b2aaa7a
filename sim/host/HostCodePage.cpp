/*
 * Converts the host's 8-bit text to and from UTF-16. On Windows it goes through the ANSI code page
 * with MultiByteToWideChar and WideCharToMultiByte; elsewhere it goes through UTF-8. In both
 * builds, WideToHostMultibyte caps its output at a byte count and keeps only whole characters.
 */
#include "sim/host/HostCodePage.h"

#include <algorithm>

#include "sim/Strings.h"

#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace sim {

#ifdef _WIN32

std::u16string HostMultibyteToWide(std::string_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // The first call, with no buffer, returns the number of wide characters needed. The second call
  // fills a buffer of exactly that size.
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, out.data(), wide);
  // wchar_t is 16 bits on Windows, so the units are copied into the u16string unchanged.
  return std::u16string(out.begin(), out.end());
}

namespace {

std::string ToCodePage(std::u16string_view text) {
  // Empty input returns at once, so WideCharToMultiByte is never called with a length of zero.
  if (text.empty()) return {};
  const std::wstring wide(text.begin(), text.end());
  const int length = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace

// Character by character (a pair of surrogates is one), so that a character the code
// page writes in two bytes is never cut, in one pass however long the text.
std::string WideToHostMultibyte(std::u16string_view text, std::size_t maxBytes) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // A high surrogate that has a unit after it is converted together with that unit.
    const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
    const std::size_t units = pair ? 2 : 1;
    const std::string character = ToCodePage(text.substr(i, units));
    // The loop stops at the first character that does not fit. For example, with maxBytes 3 and
    // two characters of 2 bytes each, only the first character is kept, giving 2 bytes.
    if (out.size() + character.size() > maxBytes) break;
    out += character;
    i += units;
  }
  return out;
}

#else

std::u16string HostMultibyteToWide(std::string_view text) { return Utf8ToUtf16(text); }

std::string WideToHostMultibyte(std::u16string_view text, std::size_t maxBytes) {
  std::string out = Utf16ToUtf8(text);
  std::size_t n = std::min(out.size(), maxBytes);
  while (n > 0 && n < out.size() && (static_cast<unsigned char>(out[n]) & 0xC0) == 0x80) --n;  // whole characters only
  out.resize(n);
  return out;
}

#endif

}  // namespace sim
