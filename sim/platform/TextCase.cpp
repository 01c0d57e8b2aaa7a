#include "sim/platform/TextCase.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <locale.h>
#include <wctype.h>
#endif

namespace sim {

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t b0 = byte(i);
  std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  if (length == 1) {
    cp = b0;
    return 1;
  }
  cp = b0 & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

void EncodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// Unicode's simple mapping to upper case of one UTF-16 unit: the system's own on
// Windows; elsewhere the C library's for its built-in UTF-8 locale, which every
// system with glibc 2.35 or later carries.
char32_t SimpleUpperCase(char32_t c) {
#ifdef _WIN32
  WCHAR unit = static_cast<WCHAR>(c), upper = unit;
  return LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, &unit, 1, &upper, 1) == 1 ? upper : c;
#else
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return c;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
#endif
}

}  // namespace

char32_t UpperCase(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
  // Windows compares UTF-16 units: a character beyond them is its own.
  if (c > 0xFFFF) return c;
  // Windows' table is of an older Unicode: it has no capitals for Georgian's letters
  // nor small letters for Cherokee's; the final sigma keeps its case, and so do the
  // dotless i and the long s (no letter becomes an ASCII one).
  if ((c >= 0x10D0 && c <= 0x10FF) || (c >= 0x13F8 && c <= 0x13FD) || (c >= 0xAB70 && c <= 0xABBF) || c == 0x3C2)
    return c;
  const char32_t upper = SimpleUpperCase(c);
  return upper < 0x80 || upper > 0xFFFF ? c : upper;
}

namespace {

// The bytes of a text's folded form, one at a time, without building it: names are
// compared for every cell of a large table.
class FoldedBytes {
 public:
  explicit FoldedBytes(std::string_view text) : text_(text) {}
  // The next byte, or -1 at the end.
  int Next() {
    if (at_ == folded_.size()) {
      if (i_ == text_.size()) return -1;
      Fold();
    }
    return static_cast<unsigned char>(folded_[at_++]);
  }

 private:
  void Fold() {
    folded_.clear();
    at_ = 0;
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(text_, i_, cp);
    if (length == 0) {  // not UTF-8: the byte as it is
      folded_ += text_[i_++];
      return;
    }
    EncodeUtf8(UpperCase(cp), folded_);
    i_ += length;
  }

  std::string_view text_;
  std::size_t i_ = 0;
  std::string folded_;  // at most four bytes: never on the heap
  std::size_t at_ = 0;
};

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) {  // not UTF-8: keep the byte as it is
      out += text[i++];
      continue;
    }
    EncodeUtf8(UpperCase(cp), out);
    i += length;
  }
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  FoldedBytes x(a), y(b);
  for (;;) {
    const int p = x.Next(), q = y.Next();
    if (p != q) return false;
    if (p < 0) return true;
  }
}

bool LessIgnoringCase(std::string_view a, std::string_view b) { return FoldCase(a) < FoldCase(b); }

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace sim
