/*
 * Compares texts without regard to letter case. When both texts are ASCII a byte loop does the
 * work. Otherwise both are converted from the system code page to UTF-16 and compared with
 * CompareStringOrdinal, ignoring case. FindNoCase and StartsWithNoCase build on the same two
 * paths.
 */
#include "support/TextCompare.h"

#include <climits>
#include <string>

#include "platform/codepage.h"

namespace {

// Only a to z change; every byte from 0x80 up is left as it is.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The text in UTF-16, from the system code page; empty when it cannot be read.
std::basic_string<WCHAR> Wide(std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int size = static_cast<int>(text.size());
  // The first call asks for the length and the second fills the string; any mismatch gives an
  // empty result.
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::basic_string<WCHAR> wide(static_cast<size_t>(units), WCHAR{});
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), units) != units) return {};
  return wide;
}

// CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN: the first `units` of each (all of
// them for -1) compared as Windows compares names, letter case aside; 0 on failure.
int CompareWide(const std::basic_string<WCHAR>& a, const std::basic_string<WCHAR>& b, int units = -1) {
  if (a.size() > INT_MAX || b.size() > INT_MAX) return 0;
  // units caps both counts, so StartsWithNoCase can compare just the text's first prefix-length
  // units.
  const int countA = units < 0 ? static_cast<int>(a.size()) : units;
  const int countB = units < 0 ? static_cast<int>(b.size()) : units;
  return CompareStringOrdinal(a.data(), countA, b.data(), countB, TRUE);
}

bool EqualsAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return EqualsAscii(a, b);
  return CompareWide(Wide(a), Wide(b)) == CSTR_EQUAL;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  if (!IsAscii(a) || !IsAscii(b)) {
    const int order = CompareWide(Wide(a), Wide(b));
    // CSTR values run 1 to 3, so subtracting CSTR_EQUAL gives -1, 0 or 1. A failed comparison (0)
    // falls through to the byte loop.
    if (order != 0) return order - CSTR_EQUAL;
  }
  // Example: "A_" against "ab" compares 0x5F with 0x62, so "A_" sorts first.
  auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  // When one text is a prefix of the other, the shorter one sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

size_t FindNoCase(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return std::string::npos;
  // Each start position is tried in turn, so an empty needle is found at 0.
  for (size_t i = 0; i + needle.size() <= haystack.size(); ++i)
    if (EqualsNoCase(haystack.substr(i, needle.size()), needle)) return i;
  return std::string::npos;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (IsAscii(text) && IsAscii(prefix))
    return text.size() >= prefix.size() && EqualsAscii(text.substr(0, prefix.size()), prefix);
  // On the non-ASCII path an empty prefix always matches.
  if (prefix.empty()) return true;
  const std::basic_string<WCHAR> wideText = Wide(text), widePrefix = Wide(prefix);
  // A prefix that cannot be converted counts as no match.
  if (widePrefix.empty() || wideText.size() < widePrefix.size()) return false;
  return CompareWide(wideText, widePrefix, static_cast<int>(widePrefix.size())) == CSTR_EQUAL;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Fold(c);
  return out;
}
