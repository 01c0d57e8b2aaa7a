#include "sim/addin/RowFit.h"

#include <algorithm>
#include <cstddef>

#include "sim/Strings.h"
#include "sim/addin/ColumnFit.h"
#include "sim/excel/xlsx/TextWidth.h"

namespace sim {
namespace {

// The lines of one paragraph (no line feeds in it). Widths add up character by
// character, as Excel lays a line out in whole pixels: each piece is measured once.
long long ParagraphLines(std::string_view paragraph, const FontData& font, long long room) {
  const long long space = TextWidthPixels(" ", font);
  long long lines = 1;
  long long width = 0;   // of the line so far, without the space that ended it
  bool started = false;  // the line holds something
  std::size_t at = 0;
  while (at < paragraph.size()) {
    const std::size_t end = paragraph.find(' ', at);
    const std::string_view word = paragraph.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? paragraph.size() : end + 1;
    const long long candidate = (started ? width + space : 0) + TextWidthPixels(word, font);
    if (candidate <= room) {
      width = candidate;
      started = started || !word.empty();
      continue;
    }
    if (started) ++lines;  // the word starts a line of its own
    width = 0;
    started = false;
    // A word wider than the room is broken at the last character that fits.
    for (std::size_t i = 0; i < word.size();) {
      const std::size_t length = Utf8SequenceLength(word, i);
      const long long character = TextWidthPixels(word.substr(i, length), font);
      if (started && width + character > room) {
        ++lines;
        width = 0;
      }
      width += character;
      started = true;
      i += length;
    }
  }
  return lines;
}

}  // namespace

long long WrappedLineCount(std::string_view utf8, const FontData& font, long long roomPixels) {
  // Excel shows no more characters than this in a cell.
  utf8 = utf8.substr(0, std::min(utf8.size(), kMaxShownCharacters * 4));
  long long lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = utf8.find('\n', start);
    lines += ParagraphLines(utf8.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start),
                            font, roomPixels);
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  return lines;
}

FittedRowHeights FitRowsToWrappedTexts(const WorkbookData& book, const SheetData& sheet, const CellMap& cells) {
  FittedRowHeights fitted;
  if (sheet.zeroHeight) return fitted;
  const CSheetGeometry geometry = CSheetGeometry::Of(book, sheet);
  for (const auto& [ref, cell] : cells) {
    if (cell.kind != CellValueKind::Text || !cell.style) continue;
    const AlignmentData& alignment = cell.style->alignment;
    if (!alignment.wrapText || alignment.shrinkToFit || alignment.textRotation != 0) continue;
    if (auto row = sheet.rows.find(ref.row);
        row != sheet.rows.end() && (row->second.height || row->second.customHeight || row->second.hidden))
      continue;
    if (sheet.MergedAreaAt(ref.row, ref.column)) continue;
    const long long room = geometry.ColumnPixels(ref.column) - kCellPaddingPixels;
    if (room <= 0) continue;
    const FontData& font = cell.style->font;
    const double points =
        static_cast<double>(WrappedLineCount(cell.Text(), font, room) * LineHeightPixels(font)) * kPointsPerPixel;
    const double height = std::min(std::max(points, sheet.defaultRowHeight), kMaxRowPoints);
    double& best = fitted.try_emplace(ref.row, sheet.defaultRowHeight).first->second;
    best = std::max(best, height);
  }
  // A row that needs no more than the default keeps it.
  std::erase_if(fitted, [&](const auto& entry) { return entry.second <= sheet.defaultRowHeight; });
  return fitted;
}

}  // namespace sim
