/*
 * CRangeRecords describes one cell at a time as a CellDescription, from references to the
 * workbook, the sheet and the cell map, a CSheetGeometry built with the fitted row heights, and
 * the merged areas reaching into the range, all gathered in the constructor. Describe places the
 * cell, resolves its merged area and then calls DescribeFormat for font, alignment, fill and texts
 * and DescribeBorders for the edges. StyleAt decides which style a cell uses and is asked again
 * for neighbours when an edge falls back to theirs. The helpers before the class turn fills,
 * colours and edges into Excel values.
 */
#include "sim/addin/RangeRecords.h"

#include <utility>

#include "sim/Strings.h"
#include "sim/addin/CellTexts.h"
#include "sim/addin/ExcelEnumerations.h"
#include "sim/excel/xlsx/XlsxRanges.h"

namespace sim {
namespace {

// The record's text slot holds this many UTF-16 units and its NUL.
constexpr std::size_t kRecordTextUnits = kCellText.size / 2 - 1;
// Interior.Color when no fill colour is shown.
constexpr int kWhite = 0xFFFFFF;

// Marks the colour present and not automatic so ExcelRgb converts the plain RGB; used for a number
// format's colour section.
int ToExcelRgb(std::uint32_t rgb) { return static_cast<int>(ColorData{true, false, rgb}.ExcelRgb()); }

bool Shown(const ColorData& color) { return color.present && !color.automatic; }

// Automatic colours are reported as black, as Excel does for fonts and borders.
int ColorOrBlack(const ColorData& color) { return Shown(color) ? static_cast<int>(color.ExcelRgb()) : 0; }

// An unknown or empty style gives a blank edge whatever its colour; otherwise the priority is
// passed through unchanged.
EdgeDescription Edge(const BorderEdge& edge, unsigned char priority) {
  ExcelLineStyle style = ExcelBorderStyle(edge.style);
  if (style.lineStyle == xlNone) return EdgeDescription{};
  return EdgeDescription{style.lineStyle, style.weight, ColorOrBlack(edge.color), priority};
}

// Interior.Color, ColorIndex, Pattern and PatternColor. A pattern's cells show its
// background colour under it, or nothing when the background is automatic.
void DescribeFill(const FillData& fill, CellDescription& cell) {
  // Defaults first, so each early return below leaves every fill field set: white, no index, no
  // pattern, black pattern colour.
  cell.fillColor = kWhite;
  cell.fillColorIndex = xlNone;
  cell.pattern = xlNone;
  cell.patternColor = 0;
  // Any gradient type other than "path" is linear; the colour is that of the first stop, and only
  // when it is shown, else the white default stays.
  if (!fill.gradientType.empty()) {
    cell.pattern = fill.gradientType == "path" ? xlPatternRectangularGradient : xlPatternLinearGradient;
    if (!fill.gradientStops.empty() && Shown(fill.gradientStops.front().color)) {
      const ColorData& first = fill.gradientStops.front().color;
      cell.fillColor = static_cast<int>(first.ExcelRgb());
      cell.fillColorIndex = ExcelColorIndex(first.rgb);
    }
    return;
  }
  cell.pattern = ExcelPattern(fill.patternType);
  if (cell.pattern == xlNone) return;
  // A solid fill shows its foreground colour, taken without checking whether it is shown.
  if (cell.pattern == xlSolid) {
    cell.fillColor = static_cast<int>(fill.fgColor.ExcelRgb());
    cell.fillColorIndex = ExcelColorIndex(fill.fgColor.rgb);
    return;
  }
  // Under a pattern the foreground is the pattern's colour and the background the fill beneath; an
  // automatic background leaves Color white with ColorIndex xlAutomatic.
  cell.patternColor = ColorOrBlack(fill.fgColor);
  if (Shown(fill.bgColor)) {
    cell.fillColor = static_cast<int>(fill.bgColor.ExcelRgb());
    cell.fillColorIndex = ExcelColorIndex(fill.bgColor.rgb);
  } else {
    cell.fillColorIndex = xlAutomatic;
  }
}

}  // namespace

// book.sheets.at throws std::out_of_range for a sheet index outside the workbook.
CRangeRecords::CRangeRecords(const WorkbookData& book, int sheetIndex, const CellRect& range, const CellMap& cells,
                             FittedRowHeights fitted)
    : book_(book),
      sheet_(book.sheets.at(static_cast<std::size_t>(sheetIndex))),
      cells_(cells),
      range_(range),
      geometry_(CSheetGeometry::Of(book, sheet_, std::move(fitted))),
      rangeAddress_(AbsoluteAddressOf(range)) {
  // Keeps every area that overlaps the range even in part, so a merged area starting above or left
  // of the range is still found for its cells inside it.
  for (const CellRect& area : sheet_.mergedCells)
    if (area.firstRow <= range.lastRow && area.lastRow >= range.firstRow && area.firstColumn <= range.lastColumn &&
        area.lastColumn >= range.firstColumn)
      mergedAreas_.push_back(area);
}

const CellRect* CRangeRecords::MergedAreaAt(int row, int column) const {
  for (const CellRect& area : mergedAreas_)
    if (area.Contains(row, column)) return &area;
  return nullptr;
}

// A cell without content has the format of its column, else the workbook's default.
const CellStyle& CRangeRecords::StyleAt(int row, int column) const {
  // Precedence: the cell's own style, then its column's when the index is above 0 and within the
  // style list, then the first style; the workbook must have at least one style.
  if (const CellData* data = FindCell(cells_, row, column); data && data->style) return *data->style;
  if (const ColumnData* entry = sheet_.FindColumn(column);
      entry && entry->styleIndex > 0 && static_cast<std::size_t>(entry->styleIndex) < book_.styles.size())
    return *book_.styles[static_cast<std::size_t>(entry->styleIndex)];
  return *book_.styles.front();
}

CellDescription CRangeRecords::Describe(int row, int column) const {
  CellDescription cell;
  cell.rangeAddress = rangeAddress_;
  cell.sheetName = sheet_.name;
  CellBox box = geometry_.CellBoxIn(range_, row, column);
  cell.left = box.left;
  cell.top = box.top;
  cell.width = cell.layoutWidth = box.width;
  cell.height = cell.layoutHeight = box.height;
  // Only the position and the range's address and sheet name are set; the cell's own address,
  // format and text stay empty.
  if (box.width <= 0 || box.height <= 0) return cell;  // hidden: a placeholder

  CellRect own{row, column, row, column};
  cell.address = AbsoluteAddressOf(own);
  cell.mergeAddress = cell.address;
  // The width the text must fit: the column's, or for a merged cell the summed widths of the
  // area's columns, while layoutWidth and layoutHeight take the area's box.
  long long cellPixels = geometry_.ColumnPixels(column);
  if (const CellRect* area = MergedAreaAt(row, column)) {
    cell.mergeAddress = AbsoluteAddressOf(*area);
    CellBox areaBox = geometry_.AreaBoxIn(range_, *area);
    cell.layoutWidth = areaBox.width;
    cell.layoutHeight = areaBox.height;
    cellPixels = geometry_.ColumnsPixels(area->firstColumn, area->lastColumn);
  }
  const CellStyle& style = StyleAt(row, column);
  // FindCell gives null for a cell without content; DescribeFormat then sets the format from the
  // style and no texts.
  DescribeFormat(FindCell(cells_, row, column), style, cellPixels, cell);
  DescribeBorders(row, column, style, cell);
  return cell;
}

void CRangeRecords::DescribeFormat(const CellData* data, const CellStyle& style, long long cellPixels,
                                   CellDescription& cell) const {
  const FontData& font = style.font;
  cell.fontName = font.name;
  cell.fontSize = font.size;
  cell.bold = font.bold;
  cell.italic = font.italic;
  cell.strikethrough = font.strike;
  cell.underline = ExcelUnderline(font.underline);
  // Set before the text is formatted so that a colour section can replace it further down.
  cell.fontColor = ColorOrBlack(font.color);

  const AlignmentData& alignment = style.alignment;
  cell.horizontalAlignment =
      ExcelHorizontalAlignment(alignment.horizontal, data ? data->kind : CellValueKind::Empty);
  cell.verticalAlignment = ExcelVerticalAlignment(alignment.vertical);
  cell.orientation = ExcelOrientation(alignment.textRotation);
  cell.indentLevel = alignment.indent;
  cell.wrapText = alignment.wrapText;
  cell.shrinkToFit = alignment.shrinkToFit;
  DescribeFill(style.fill, cell);

  // An empty cell stops here, leaving text, TextInfo1 and TextInfo2 empty.
  if (!data || data->kind == CellValueKind::Empty) return;
  DisplayedText shown = DisplayedTextOf(*data, book_.date1904, style, cellPixels);
  cell.text = Utf8ToUtf16(shown.text);
  // A colour section such as [Red] replaces the font's colour with the palette entry it names.
  if (shown.colorIndex) cell.fontColor = ToExcelRgb(PaletteColor(*shown.colorIndex));
  cell.textInfo1 = style.numberFormat;
  cell.textInfo2 = ValueText(*data);
  // Runs are sent only when the format shows the text unchanged and it fits the record's text
  // slot; RunDescription can still give "" when the description overflows its own slot.
  if (data->kind == CellValueKind::Text && data->text && !data->text->runs.empty() &&
      shown.text == data->text->text && cell.text.size() <= kRecordTextUnits)
    cell.runDescription = RunDescription(*data->text, font, kCellRunDescription.size);
}

// Range.Borders: the cell's own edges, and where it has none, the adjacent edge of
// the neighbour on that side, which Excel draws on the same line.
void CRangeRecords::DescribeBorders(int row, int column, const CellStyle& style, CellDescription& cell) const {
  const BorderData& own = style.border;
  // The cell's own edge wins with priority 1; else the neighbour's facing edge, picked by the
  // member pointer, comes with priority 0. A cell in B2 with no left border takes A2's right
  // border.
  auto edge = [&](const BorderEdge& mine, int neighbourRow, int neighbourColumn, BorderEdge BorderData::*facing) {
    if (ExcelBorderStyle(mine.style).lineStyle != xlNone) return Edge(mine, 1);
    // A neighbour beyond the grid, such as row 0 for a cell in row 1, gives a blank edge.
    bool inGrid = neighbourRow >= 1 && neighbourColumn >= 1 && neighbourRow <= kMaxRow && neighbourColumn <= kMaxColumn;
    return inGrid ? Edge(StyleAt(neighbourRow, neighbourColumn).border.*facing, 0) : EdgeDescription{};
  };
  cell.leftEdge = edge(own.left, row, column - 1, &BorderData::right);
  cell.rightEdge = edge(own.right, row, column + 1, &BorderData::left);
  cell.topEdge = edge(own.top, row - 1, column, &BorderData::bottom);
  cell.bottomEdge = edge(own.bottom, row + 1, column, &BorderData::top);
  // Both diagonals share the one diagonal style and report priority 0.
  if (own.diagonalDown) cell.diagonalDown = Edge(own.diagonal, 0);
  if (own.diagonalUp) cell.diagonalUp = Edge(own.diagonal, 0);
}

}  // namespace sim
