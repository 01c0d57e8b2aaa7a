#include "support/RangeText.h"

#include <cstddef>

namespace {

constexpr long kLastColumn = 16384;  // XFD
constexpr long kLastRow = 1048576;
constexpr std::size_t kLongestName = 255;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes of characters beyond ASCII count as letters: names may be in any alphabet.
bool IsNameLetter(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

// The column letters at the start of the text: their number, 0 when there are none
// or they lie beyond the sheet.
long ColumnNumber(std::string_view& text) {
  long column = 0;
  std::size_t i = 0;
  for (; i < text.size() && IsAsciiLetter(text[i]); ++i) {
    column = column * 26 + ((text[i] | 0x20) - 'a' + 1);
    if (column > kLastColumn) return 0;
  }
  text.remove_prefix(i);
  return column;
}

long RowNumber(std::string_view& text) {
  long row = 0;
  std::size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    row = row * 10 + (text[i] - '0');
    if (row > kLastRow) return 0;
  }
  text.remove_prefix(i);
  return row;
}

void SkipDollar(std::string_view& text) {
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
}

enum class Ref { None, Cell, Column, Row };

// One end of an area: a cell ("$B$3"), a whole column ("B") or a whole row ("3").
Ref ReadRef(std::string_view text) {
  SkipDollar(text);
  const bool letters = !text.empty() && IsAsciiLetter(text.front());
  const long column = letters ? ColumnNumber(text) : 0;
  if (letters && column == 0) return Ref::None;
  if (letters && text.empty()) return Ref::Column;
  SkipDollar(text);
  if (text.empty() || !IsDigit(text.front())) return Ref::None;
  const long row = RowNumber(text);
  if (row == 0 || !text.empty()) return Ref::None;
  return letters ? Ref::Cell : Ref::Row;
}

bool IsArea(std::string_view area) {
  const std::size_t colon = area.find(':');
  if (colon == std::string_view::npos) return ReadRef(area) == Ref::Cell;
  const Ref first = ReadRef(area.substr(0, colon)), second = ReadRef(area.substr(colon + 1));
  if (first == Ref::None || second == Ref::None) return false;
  // A cell pairs with a cell; whole columns or rows with their own kind.
  return first == second;
}

// Letters then digits: the form of a cell address, whatever its numbers.
bool LooksLikeAddress(std::string_view text) {
  std::size_t letters = 0;
  while (letters < text.size() && IsAsciiLetter(text[letters])) ++letters;
  if (letters == 0 || letters > 3 || letters == text.size()) return false;
  for (std::size_t i = letters; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

bool IsDefinedName(std::string_view text) {
  if (text.empty() || text.size() > kLongestName || LooksLikeAddress(text)) return false;
  if (!IsNameLetter(text.front()) && text.front() != '_' && text.front() != '\\') return false;
  for (char c : text)
    if (!IsNameLetter(c) && !IsDigit(c) && c != '_' && c != '.' && c != '\\') return false;
  return true;
}

}  // namespace

bool IsRangeText(std::string_view text) {
  if (text.empty()) return false;
  if (IsDefinedName(text)) return true;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    if (!IsArea(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)))
      return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}
