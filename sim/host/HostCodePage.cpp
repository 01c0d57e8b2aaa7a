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
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, out.data(), wide);
  return std::u16string(out.begin(), out.end());
}

namespace {

std::string ToCodePage(std::u16string_view text) {
  if (text.empty()) return {};
  const std::wstring wide(text.begin(), text.end());
  const int length = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace

// A character takes one byte or more: no more than `maxBytes` characters can fit, and
// fewer are tried until they do (a code page may take two bytes for a character).
std::string WideToHostMultibyte(std::u16string_view text, std::size_t maxBytes) {
  std::size_t count = std::min(text.size(), maxBytes);
  for (;;) {
    if (count > 0 && count < text.size() && text[count - 1] >= 0xD800 && text[count - 1] <= 0xDBFF) --count;
    std::string out = ToCodePage(text.substr(0, count));
    if (out.size() <= maxBytes) return out;
    --count;
  }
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
