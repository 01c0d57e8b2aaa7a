// Texts with letters beyond ASCII for the 8-bit functions. They are written here in
// UTF-8 and turned into the system code page, the one the module's 8-bit texts are
// in; a text the code page cannot hold is left out of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace contract {

// The text in the system code page, or nothing when the code page cannot hold
// every character of it.
inline std::optional<std::string> ToSystemCodePage(const std::string& utf8) {
  const int utf8Size = static_cast<int>(utf8.size());
  int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Size, nullptr, 0);
  if (wideLength <= 0) return std::nullopt;
  std::vector<WCHAR> wide(static_cast<std::size_t>(wideLength));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Size, wide.data(), wideLength);

  // UTF-8 holds every character, and the functions refuse to be asked whether it did.
  const bool utf8CodePage = GetACP() == CP_UTF8;
  const DWORD flags = utf8CodePage ? 0 : WC_NO_BEST_FIT_CHARS;  // no "A" standing in for "Å"
  BOOL usedDefault = FALSE;
  LPBOOL askUsedDefault = utf8CodePage ? nullptr : &usedDefault;
  int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), wideLength, nullptr, 0, nullptr, askUsedDefault);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), wideLength, text.data(), length, nullptr, askUsedDefault);
  if (usedDefault) return std::nullopt;
  return text;
}

// Accents and umlauts of the Western European code pages, and Japanese of the
// double-byte ones. UTF-8.
inline constexpr const char* kSampleTexts[] = {"Grüße", "café", "Ångström", "図面"};

struct SampleText {
  std::string label;  // UTF-8, for messages
  std::string text;   // in the system code page
};

// The samples the system code page can hold.
inline std::vector<SampleText> SystemCodePageSamples() {
  std::vector<SampleText> samples;
  for (const char* utf8 : kSampleTexts)
    if (std::optional<std::string> text = ToSystemCodePage(utf8)) samples.push_back({utf8, *text});
  return samples;
}

}  // namespace contract
