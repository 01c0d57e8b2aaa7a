// Rows that store no height, as Excel fits them to their wrapped texts when it opens
// the workbook: the cells of the range lie on the fitted rows, and rows of a height of
// their own, merged areas and texts that do not wrap leave the rows as they are.
//
// Calibri 11 at 96 dpi: a line is 20 pixels (15 points), digits 7 pixels and a space
// 3; of every cell 5 pixels are padding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/addin/RangeTransfer.h"
#include "sim/addin/RowFit.h"
#include "sim/excel/xlsx/MinimalWorkbook.h"
#include "tests/TestSupport.h"
#include "tests/sim/RangeTestSupport.h"

namespace {

// Styles: 0 General, 1 wrapped.
const char kStyles[] =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border/></borders>)"
    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>)"
    R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyAlignment="1"><alignment wrapText="1"/></xf>)"
    R"(</cellXfs></styleSheet>)";

std::string TextCell(const std::string& reference, const std::string& text, int style) {
  return "<c r=\"" + reference + "\" s=\"" + std::to_string(style) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
         text + "</t></is></c>";
}

class RowFitTest : public HostTest {};

TEST_F(RowFitTest, RowsWithoutAHeightOfTheirOwnGrowToTheirWrappedTexts) {
  const std::string six = "one\ntwo\nthree\nfour\nfive\nsix";
  sim::MinimalWorkbookParts parts;
  parts.styles = kStyles;
  parts.sheetData = "<row r=\"1\">" + TextCell("A1", six, 1) + "</row>" +                      // fitted: 6 lines
                    "<row r=\"2\" ht=\"15\" customHeight=\"1\">" + TextCell("A2", six, 1) + "</row>" +  // fixed
                    "<row r=\"3\">" + TextCell("A3", six, 1) + "</row>" +                      // merged: as it is
                    "<row r=\"4\">" + TextCell("A4", six, 0) + "</row>" +                      // not wrapped
                    "<row r=\"5\">" + TextCell("A5", "short", 1) + "</row>";                   // one line
  parts.sheetExtra = R"(<mergeCells count="1"><mergeCell ref="A3:B3"/></mergeCells>)";
  std::string error;
  const std::string bytes = sim::MakeZipArchive(sim::MinimalWorkbookEntries(parts), &error);
  auto book = sim::ReadWorkbookFromMemory(bytes.data(), bytes.size(), &error);
  ASSERT_NE(nullptr, book) << error;
  RecordingMessages messages;
  std::vector<sim::CellRect> areas;
  ASSERT_TRUE(sim::ResolveTransferAreas(*book, 0, "A1:A5", &areas, &error)) << error;
  ASSERT_TRUE(sim::SendRange(*book, 0, areas, "Z:\\books\\Book.xlsx", messages, &error)) << error;
  ASSERT_EQ(5, messages.table.RowCount());
  const double heights[] = {90, 15, 15, 15, 15};
  double top = 0;
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row + 1);
    const CAutoCell& cell = messages.table.Cell(row, 0);
    EXPECT_DOUBLE_EQ(heights[row], cell.Height);
    EXPECT_DOUBLE_EQ(top, cell.Top) << "each row starts where the one above ends";
    top += heights[row];
  }
}

TEST_F(RowFitTest, TextsBreakAtSpacesAndLongWordsAtTheLastCharacterThatFits) {
  sim::FontData calibri;
  struct Case {
    const char* text;
    long long room;
    long long lines;
  } cases[] = {
      {"1111 2222 3333", 60, 2},  // "1111 2222" is 59 pixels
      {"1111 2222 3333", 58, 3},
      {"1111 2222 3333", 200, 1},
      {"11111111111", 30, 3},     // four digits a line
      {"1\n\n1", 200, 3},         // an empty paragraph is a line
      {"", 200, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
    EXPECT_EQ(c.lines, sim::WrappedLineCount(c.text, calibri, c.room));
  }
}

}  // namespace
