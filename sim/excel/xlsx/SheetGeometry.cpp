/*
 * Converts a sheet's stored column widths and row heights into pixel and point positions. The
 * constructor builds two tables. One holds the running left edges of every column up to the last
 * one the sheet describes. The other holds, for each row with a stored or fitted height, the total
 * shift that row and the earlier such rows add to the default grid. LeftPixels and TopPoints read
 * these tables, and every width, height and box is a difference of two edges.
 */
#include "sim/excel/xlsx/SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/excel/xlsx/DigitWidth.h"

namespace sim {
int ColumnWidthPixels(double storedWidth, int maxDigitWidth) {
  if (storedWidth <= 0) return 0;
  double pixels = (256 * storedWidth + std::trunc(128.0 / maxDigitWidth)) / 256 * maxDigitWidth;
  return static_cast<int>(std::trunc(pixels));
}

double StoredColumnWidth(double characters, int maxDigitWidth) {
  return std::trunc((characters * maxDigitWidth + 5) / maxDigitWidth * 256) / 256;
}

// With baseColWidth 8 and digits 7 pixels wide: 8 * 7 + 5 = 61, rounded up to 64.
int DefaultColumnPixels(int baseColWidth, int maxDigitWidth) {
  int pixels = baseColWidth * maxDigitWidth + 5;
  return (pixels + 7) / 8 * 8;
}

// maxDigitWidth is held to at least 1 because ColumnWidthPixels divides by it.
// defaultColumnPixels_ and defaultRowHeight_ must be set before the loops, which call ColumnPixels
// and RowHeight.
CSheetGeometry::CSheetGeometry(const SheetData& sheet, int maxDigitWidth, FittedRowHeights fitted)
    : sheet_(sheet), fitted_(std::move(fitted)), maxDigitWidth_(std::max(1, maxDigitWidth)) {
  defaultColumnPixels_ = sheet.defaultColWidth ? ColumnWidthPixels(*sheet.defaultColWidth, maxDigitWidth_)
                                               : DefaultColumnPixels(sheet.baseColWidth, maxDigitWidth_);
  defaultRowHeight_ = sheet.zeroHeight ? 0 : sheet.defaultRowHeight;
  int lastColumn = sheet.columns.empty() ? 0 : sheet.columns.back().last;
  columnLefts_.assign(1, 0);
  for (int column = 1; column <= lastColumn; ++column) columnLefts_.push_back(columnLefts_.back() + ColumnPixels(column));
  // The rows whose height may differ from the default, stored or fitted, in order.
  std::vector<int> rows;
  rows.reserve(sheet.rows.size() + fitted_.size());
  for (const auto& entry : sheet.rows) rows.push_back(entry.first);
  for (const auto& entry : fitted_)
    if (!sheet.rows.contains(entry.first)) rows.push_back(entry.first);
  // Fitted rows are appended after the stored ones, so the list is sorted before the running sums
  // are taken; TopPoints binary-searches the result.
  if (!fitted_.empty()) std::sort(rows.begin(), rows.end());
  double offset = 0;
  for (int row : rows) {
    offset += RowHeight(row) - defaultRowHeight_;
    rowOffsets_.emplace_back(row, offset);
  }
}

CSheetGeometry CSheetGeometry::Of(const WorkbookData& book, const SheetData& sheet, FittedRowHeights fitted) {
  return CSheetGeometry(sheet, sim::MaxDigitWidth(book.defaultFont.name, book.defaultFont.size), std::move(fitted));
}

int CSheetGeometry::ColumnPixels(int column) const {
  const ColumnData* entry = sheet_.FindColumn(column);
  if (!entry) return defaultColumnPixels_;
  if (entry->hidden) return 0;
  return entry->width ? ColumnWidthPixels(*entry->width, maxDigitWidth_) : defaultColumnPixels_;
}

double CSheetGeometry::ColumnWidth(int column) const { return ColumnPixels(column) * kPointsPerPixel; }

// The order of checks matters: a hidden row gives 0, then a stored height, then 0 for rows a
// zeroHeight sheet does not list, then a fitted height. A listed row with neither falls back to
// the sheet's defaultRowHeight, even in a zeroHeight sheet.
double CSheetGeometry::RowHeight(int row) const {
  auto found = sheet_.rows.find(row);
  if (found != sheet_.rows.end() && found->second.hidden) return 0;
  if (found != sheet_.rows.end() && found->second.height) return *found->second.height;
  if (found == sheet_.rows.end() && sheet_.zeroHeight) return 0;
  if (auto fit = fitted_.find(row); fit != fitted_.end()) return fit->second;
  return found == sheet_.rows.end() ? defaultRowHeight_ : sheet_.defaultRowHeight;
}

long long CSheetGeometry::LeftPixels(int column) const {
  int known = static_cast<int>(columnLefts_.size());  // columns 1..known-1 measured
  // Columns below 1 are read as column 1, whose left edge is 0. Past the table each column adds
  // the default width: with 4 edges, column 6 starts two default widths past the last edge.
  if (column <= known) return columnLefts_[std::max(column, 1) - 1];
  return columnLefts_.back() + static_cast<long long>(column - known) * defaultColumnPixels_;
}

double CSheetGeometry::TopPoints(int row) const {
  // Rows before this one with their own heights shift it from the default grid.
  auto before = std::lower_bound(rowOffsets_.begin(), rowOffsets_.end(), row,
                                 [](const std::pair<int, double>& entry, int r) { return entry.first < r; });
  // lower_bound finds the first listed row at or after this one, so the entry before it sums only
  // the rows above. With a default of 15 and the single entry (3, 15), TopPoints(3) is 2 * 15 = 30
  // and TopPoints(5) is 4 * 15 + 15 = 75.
  double offset = before == rowOffsets_.begin() ? 0 : (before - 1)->second;
  return (std::max(row, 1) - 1) * defaultRowHeight_ + offset;
}

double CSheetGeometry::ColumnsWidth(int first, int last) const {
  return static_cast<double>(ColumnsPixels(first, last)) * kPointsPerPixel;
}

long long CSheetGeometry::ColumnsPixels(int first, int last) const {
  if (last < first) return 0;
  return LeftPixels(last + 1) - LeftPixels(first);
}

double CSheetGeometry::RowsHeight(int first, int last) const {
  if (last < first) return 0;
  return TopPoints(last + 1) - TopPoints(first);
}

CellBox CSheetGeometry::CellBoxIn(const CellRect& range, int row, int column) const {
  return AreaBoxIn(range, CellRect{row, column, row, column});
}

CellBox CSheetGeometry::AreaBoxIn(const CellRect& range, const CellRect& area) const {
  CellBox box;
  box.left = static_cast<double>(LeftPixels(area.firstColumn) - LeftPixels(range.firstColumn)) * kPointsPerPixel;
  box.top = TopPoints(area.firstRow) - TopPoints(range.firstRow);
  box.width = ColumnsWidth(area.firstColumn, area.lastColumn);
  box.height = RowsHeight(area.firstRow, area.lastRow);
  return box;
}

}  // namespace sim
