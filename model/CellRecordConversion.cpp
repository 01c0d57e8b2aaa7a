/*
 * Builds a CAutoCell from one cell record: geometry, orientation and alignment, text, fill, font
 * with its character runs, the six edges and the address strings. The option set passed in is read
 * for the text scale, the pattern unit and the border weights. It is also changed, because each
 * cell's fonts are added to its font map. Cells must therefore be read with the set the table is
 * drawn with.
 */
#include "model/CellRecordConversion.h"

#include "model/CharacterRuns.h"
#include "automation/ExcelEnumerations.h"
#include "settings/QuorvelleSetup.h"

namespace {

// An edge's fields sit at fixed offsets from its block in the record.
void ReadEdge(const CCellRecord& record, size_t block, bool hasPriority, const QuorvelleSetup& setup,
              CAutoBorder& edge) {
  edge.LineStyle = record.Int32(block + kEdgeLineStyle);
  edge.Weight = record.Int32(block + kEdgeWeight);
  edge.Color = record.Int32(block + kEdgeColor);
  // Only the four outer edges carry a priority byte; diagonals keep their default Priority.
  if (hasPriority) edge.Priority = record.Byte(block + kEdgePriority);
  // Runs last because the drawn style is derived from the style and weight just read.
  edge.DeriveStyle(setup);
}

// Upward, downward and stacked text, and angles between, as the sheet shows them. A
// right angle is the upward or downward text it looks like, and a value Excel never
// sends is horizontal text.
int StoredOrientation(int sent) {
  if (sent == xlUpward || sent == xlDownward || sent == xlVertical) return sent;
  // A right angle sent as degrees is stored as the upward or downward constant it looks like.
  if (sent == kMaxOrientationDegrees) return xlUpward;
  if (sent == -kMaxOrientationDegrees) return xlDownward;
  return IsOrientationAngle(sent) ? sent : xlHorizontal;
}

}  // namespace

CAutoCell ReadCellRecord(const CCellRecord& record, QuorvelleSetup& setup) {
  CAutoCell cell;
  cell.Left = record.Double(kCellLeft);
  cell.Top = record.Double(kCellTop);
  cell.Width = record.Double(kCellWidth);
  cell.Height = record.Double(kCellHeight);
  cell.LayoutWidth = record.Double(kCellLayoutWidth);
  cell.LayoutHeight = record.Double(kCellLayoutHeight);

  cell.Orientation = StoredOrientation(record.Int32(kCellOrientation));
  cell.IndentLevel = record.Int32(kCellIndentLevel);
  cell.HorizontalAlignment = record.Int32(kCellHorizontalAlignment);
  cell.VerticalAlignment = record.Int32(kCellVerticalAlignment);
  // WrapText holds 0 or 1, not the byte sent.
  cell.WrapText = record.Byte(kCellWrapText) != 0;
  // Shrink-to-fit and strikethrough share one flag byte, tested bit by bit.
  cell.ShrinkToFit = (record.Byte(kCellTextFlags) & kCellTextShrinkToFit) != 0;

  const std::u16string text = record.WideString(kCellText);
  // The stored text gets the byte-order mark in front, while BuildCharacterRuns below receives the
  // text without it. An empty text leaves the cell without text.
  if (!text.empty()) cell.SetText(kByteOrderMark + text);

  CAutoInterior& interior = cell.Interior;
  interior.ColorIndex = record.Int32(kCellFillColorIndex);
  if (interior.ColorIndex != xlNone && interior.ColorIndex != xlAutomatic)
    interior.Color = record.Int32(kCellFillColor);
  interior.SetPattern(record.Int32(kCellPattern), record.Int32(kCellPatternColor), setup.patternUnitFlag);

  CAutoFont& font = cell.Font;
  font.Bold = record.Byte(kCellBold) != 0;
  font.Italic = record.Byte(kCellItalic) != 0;
  font.Strikethrough = (record.Byte(kCellTextFlags) & kCellTextStrikethrough) != 0;
  font.Color = record.Int32(kCellFontColor);
  // Every underline style but none counts as underlined and is stored as 1.
  font.Underline = record.Int32(kCellUnderline) != xlUnderlineStyleNone;
  // Excel's size 11 with a scale factor of 2 gives a text height of 22.
  font.Size = record.Double(kCellFontSize) * setup.TextScaleFactor();
  font.Name = record.String(kCellFontName);
  font.Runs = BuildCharacterRuns(record.String(kCellRunDescription), text, setup);
  // The cell font is entered in the option set's font map with its bold and italic, and so is each
  // run's font.
  setup.fontMap.AddExcelFont(font.Name, font.Bold, font.Italic);
  AddRunFontsToMap(font.Runs, setup);

  CAutoBorders& borders = cell.Borders;
  ReadEdge(record, kEdgeBlockLeft, true, setup, borders.Edges[kEdgeLeft]);
  ReadEdge(record, kEdgeBlockTop, true, setup, borders.Edges[kEdgeTop]);
  ReadEdge(record, kEdgeBlockRight, true, setup, borders.Edges[kEdgeRight]);
  ReadEdge(record, kEdgeBlockBottom, true, setup, borders.Edges[kEdgeBottom]);
  // The diagonals are read without priority.
  ReadEdge(record, kEdgeBlockDiagonalDown, false, setup, borders.Edges[kEdgeDiagonalDown]);
  ReadEdge(record, kEdgeBlockDiagonalUp, false, setup, borders.Edges[kEdgeDiagonalUp]);

  cell.Address = record.String(kCellAddress);
  cell.MergeAddress = record.String(kCellMergeAddress);
  cell.TextInfo1 = record.String(kCellTextInfo1);
  cell.TextInfo2 = record.String(kCellTextInfo2);
  return cell;
}
