// The heights Excel gives rows that store none when it opens a workbook: a row is as
// tall as the wrapped texts of its cells need, line by line in each cell's font.
#pragma once

#include "sim/excel/xlsx/SheetGeometry.h"
#include "sim/excel/xlsx/WorkbookData.h"

namespace sim {

// Excel's tallest row, in points.
constexpr double kMaxRowPoints = 409;

// The number of lines a text takes when Excel wraps it into `roomPixels`: broken at
// its line feeds, then at spaces, and a word wider than the room at the last
// character that fits; at least one.
long long WrappedLineCount(std::string_view utf8, const FontData& font, long long roomPixels);

// The fitted heights of the rows of `cells` that hold a wrapped text and store no
// height of their own (nor are hidden): the most any of their wrapped cells needs,
// never less than the sheet's default height. Cells of merged areas and turned or
// shrunk texts are left out, as Excel leaves them out. Rows left as they are do not
// appear.
FittedRowHeights FitRowsToWrappedTexts(const WorkbookData& book, const SheetData& sheet, const CellMap& cells);

}  // namespace sim
