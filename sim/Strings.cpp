/*
 * Converts text between UTF-8, UTF-16 and code points, replacing malformed input with U+FFFD, and
 * adds helpers for wide buffers and UTF-8 sequence lengths. Both conversions out of UTF-16 read
 * through NextCodePoint, so they treat unpaired surrogates the same way. The case-blind wide
 * comparison converts both sides to UTF-8 and uses the UTF-8 rule.
 */
#include "sim/Strings.h"

#include <algorithm>

#include "sim/platform/TextCase.h"

namespace sim {

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6 || (c >> 4) == 0xE || (c >> 3) == 0x1E) {
      len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
      char32_t v = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
      // A sequence that would run past the end fails at once; otherwise the loop stops at the
      // first byte that is not 10xxxxxx.
      bool ok = i + len <= s.size();
      for (size_t k = 1; ok && k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) ok = false;
        v = (v << 6) | (cc & 0x3F);
      }
      // The per-length minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so
      // C0 becomes U+FFFD and 80 is read next as another U+FFFD.
      static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
      if (ok && v >= minimum[len] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF))
        cp = v;
      else
        len = 1;
    }
    i += len;
    // For example, U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD800 + 0x3D =
    // 0xD83D and the low unit 0xDC00 + 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

namespace {

// The character starting at s[i], i moved past it; an unpaired surrogate is U+FFFD.
char32_t NextCodePoint(std::u16string_view s, size_t& i) {
  char32_t cp = s[i++];
  // A high surrogate followed by a low one is combined and both units are consumed; otherwise only
  // the first unit is consumed.
  if (cp >= 0xD800 && cp <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF)
    return 0x10000 + ((cp - 0xD800) << 10) + (s[i++] - 0xDC00);
  return cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp;
}

}  // namespace

std::u32string Utf16ToCodePoints(std::u16string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const char32_t cp = NextCodePoint(s, i);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return EqualsIgnoringCase(Utf16ToUtf8(a), Utf16ToUtf8(b));
}

void CopyWide(char16_t* out, int maxChars, std::u16string_view text) {
  if (!out || maxChars <= 0) return;
  // One unit is kept for the terminator: maxChars 1 writes only the NUL, and maxChars 4 with
  // "hello" writes "hel".
  size_t n = std::min(text.size(), static_cast<size_t>(maxChars - 1));
  std::copy_n(text.data(), n, out);
  out[n] = 0;
}

size_t WideLength(const char16_t* text) {
  size_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  // at must be below text.size(); the lead byte is read without a check.
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  // A byte below 0xC0, including a stray continuation byte, counts as 1; the loop then cuts the
  // length at the first byte that does not continue the sequence, so E2 82 'A' gives 2.
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::size_t end = at + 1;
  while (end < text.size() && end < at + length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

}  // namespace sim
