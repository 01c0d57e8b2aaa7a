// The add-in's description of the cells of real workbooks: every record field as
// Excel reports it, read from the fixture workbooks whose labels say what each cell
// shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "automation/ExcelEnumerations.h"
#include "model/CellRecordConversion.h"
#include "sim/Strings.h"
#include "sim/addin/CellRecordEncoder.h"
#include "sim/excel/xlsx/MinimalWorkbook.h"
#include "tests/TestSupport.h"
#include "tests/sim/RangeTestSupport.h"

namespace {

using sim::CellDescription;
using sim::EdgeDescription;

// Converts the record's UTF-16 text to UTF-8 so it can be compared with the narrow string literals
// the tests use.
std::string Text(const CellDescription& cell) { return sim::Utf16ToUtf8(cell.text); }

// The cells of a sheet whose displayed text is a label, by label.
std::map<std::string, std::string> CellsByLabel(const sim::WorkbookData& book, int sheet = 0) {
  // Keyed by the label text. If two cells show the same text, the one visited last wins, so a
  // fixture's labels must be distinct.
  std::map<std::string, std::string> found;
  // Only text cells count, so numbers and formatted empty cells never appear. Each one-cell
  // rectangle becomes an absolute address such as "$B$2".
  for (const auto& [ref, cell] : book.sheets[sheet].cells)
    if (cell.kind == sim::CellValueKind::Text)
      found[cell.Text()] = sim::AbsoluteAddressOf({ref.row, ref.column, ref.row, ref.column});
  return found;
}

// Gives the cell one row down in the same column, e.g. "$A$1" gives "$A$2"; used where a fixture
// puts each sample under its label.
std::string Below(const std::string& address) {
  // value() throws if the address does not parse, which fails the test rather than describing some
  // other cell.
  sim::CellRef ref = sim::ParseCellRef(address).value();
  return sim::AbsoluteAddressOf({ref.row + 1, ref.column, ref.row + 1, ref.column});
}

TEST(RangeRecordsTest, EveryBorderStyleIsSentAsExcelsLineStyleAndWeight) {
  auto book = Fixture("59264.xlsx");  // each style on its own cell, labelled with its name
  // Gives each style's expected line style and weight. Double lines report a thick weight, and the
  // dotted and dashed styles without a "MEDIUM" prefix report thin.
  const struct {
    const char* label;
    int lineStyle, weight;
  } cases[] = {
      {"THIN", xlContinuous, xlThin},
      {"MEDIUM", xlContinuous, xlMedium},
      {"THICK", xlContinuous, xlThick},
      {"HAIR", xlContinuous, xlHairline},
      {"DOUBLE", xlDouble, xlThick},
      {"DOTTED", xlDot, xlThin},
      {"DASHED", xlDash, xlThin},
      {"MEDIUM_DASHED", xlDash, xlMedium},
      {"DASH_DOT", xlDashDot, xlThin},
      {"MEDIUM_DASH_DOT", xlDashDot, xlMedium},
      {"DASH_DOT_DOT", xlDashDotDot, xlThin},
      {"MEDIUM_DASH_DOT_DOT", xlDashDotDot, xlMedium},
      {"SLANTED_DASH_DOT", xlSlantDashDot, xlMedium},
  };
  // at() below throws for a label missing from the fixture, so a renamed label fails the test
  // instead of being skipped.
  auto labels = CellsByLabel(*book);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CellDescription cell = DescribeCell(*book, labels.at(c.label));
    // A cell styled on all four sides reports the same edge on each side, with priority 1 for an
    // edge that belongs to the cell itself.
    for (const EdgeDescription& edge : {cell.leftEdge, cell.topEdge, cell.rightEdge, cell.bottomEdge}) {
      EXPECT_EQ(c.lineStyle, edge.lineStyle);
      EXPECT_EQ(c.weight, edge.weight);
      EXPECT_EQ(0, edge.color);  // automatic
      EXPECT_EQ(1, edge.priority);
    }
    // None of these cells has a diagonal, so the down diagonal reports the same value as a cell
    // with no border at all.
    EXPECT_EQ(-4142, cell.diagonalDown.lineStyle);
  }
  // A cell without a border of its own: none at all.
  EXPECT_EQ(-4142, DescribeCell(*book, labels.at("NONE")).leftEdge.lineStyle);
}

TEST(RangeRecordsTest, AnEdgeTheCellLacksIsTheNeighboursAdjacentEdgeWithLowerPriority) {
  auto book = Fixture("59264.xlsx");  // B2 thin, C3 medium, on a diagonal
  // C2 has no border of its own. It lies right of B2 and above C3, so its left and bottom edges
  // are borrowed from those neighbours.
  CellDescription c2 = DescribeCell(*book, "C2");
  EXPECT_EQ(1, c2.leftEdge.lineStyle);
  EXPECT_EQ(2, c2.leftEdge.weight);
  // Priority 0 marks an edge taken from a neighbour, below the 1 of an edge the cell owns.
  EXPECT_EQ(0, c2.leftEdge.priority);
  EXPECT_EQ(-4138, c2.bottomEdge.weight);  // C3's top
  EXPECT_EQ(0, c2.bottomEdge.priority);
  // Nothing borders C2 on the right or at the top, so those edges are empty.
  EXPECT_EQ(-4142, c2.rightEdge.lineStyle);
  EXPECT_EQ(-4142, c2.topEdge.lineStyle);

  auto red = Fixture("bootstrap32.xlsx");  // red borders; colours are Excel RGB, red in the low byte
  EXPECT_EQ(0x0000FF, DescribeCell(*red, "B5").topEdge.color);
  auto diagonals = Fixture("bootstrap33.xlsx");
  const struct {
    const char* address;
    bool down, up;
  } cases[] = {{"B2", false, true}, {"B4", true, false}, {"B6", true, true}};
  // B2 has only the up diagonal, B4 only the down one and B6 both; a missing diagonal reports the
  // no-line value.
  for (const auto& c : cases) {
    CellDescription cell = DescribeCell(*diagonals, c.address);
    EXPECT_EQ(c.down ? 1 : -4142, cell.diagonalDown.lineStyle) << c.address;
    EXPECT_EQ(c.up ? 1 : -4142, cell.diagonalUp.lineStyle) << c.address;
  }
  CellDescription coloured = DescribeCell(*diagonals, "B10");
  EXPECT_EQ(0x0000FF, coloured.diagonalUp.color);
  // One cell can hold a diagonal and side borders of different colours, and each is reported with
  // its own colour.
  EXPECT_EQ(0x50B000, coloured.leftEdge.color);
}

TEST(RangeRecordsTest, EveryPatternIsSentAsExcelsPatternWithItsColours) {
  auto book = Fixture("47_xlsxfill.xlsx");  // each pattern below its name
  // Keyed by the label exactly as the fixture spells it, lower-case "mediumgray" included; at()
  // throws for a label not listed here.
  const std::map<std::string, int> patterns = {
      {"solid", 1},          {"darkGray", -4126},      {"mediumgray", -4125},     {"lightGray", -4124},
      {"gray125", 17},       {"gray0625", 18},         {"darkHorizontal", xlHorizontal}, {"darkVertical", xlVertical},
      {"darkDown", -4121},   {"darkUp", -4162},        {"darkGrid", 9},           {"darkTrellis", 10},
      {"lightHorizontal", 11}, {"lightVertical", 12},  {"lightDown", 13},         {"lightUp", 14},
      {"lightGrid", 15},     {"lightTrellis", 16},
  };
  int seen = 0;
  for (const auto& [ref, cell] : book->sheets[0].cells) {
    // Only texts in the label rows are pattern names. Anything further down, such as the coloured
    // sample, is skipped.
    if (ref.row > 6 || cell.kind != sim::CellValueKind::Text) continue;
    SCOPED_TRACE(cell.Text());
    // The sample cell sits one row below its label.
    CellDescription filled = DescribeCell(*book, Below(sim::AbsoluteAddressOf({ref.row, ref.column, ref.row, ref.column})));
    EXPECT_EQ(patterns.at(cell.Text()), filled.pattern);
    ++seen;
  }
  // Each of the eighteen patterns must be met once, so a missing label is caught even though the
  // loop only visits what exists.
  EXPECT_EQ(18, seen);

  // darkDown, yellow on red: the pattern's colour and the cell's colour beneath it.
  CellDescription coloured = DescribeCell(*book, "A9");
  EXPECT_EQ(-4121, coloured.pattern);
  EXPECT_EQ(0x00FFFF, coloured.patternColor);
  EXPECT_EQ(0x0000FF, coloured.fillColor);
  EXPECT_EQ(3, coloured.fillColorIndex);  // red in Excel's palette
  // An unfilled cell reports the same value for its pattern and for its colour index.
  CellDescription plain = DescribeCell(*book, "A1");
  EXPECT_EQ(-4142, plain.pattern);
  EXPECT_EQ(-4142, plain.fillColorIndex);
}

TEST(RangeRecordsTest, NumbersAreSentBesideTheirTextAsExcelWritesTheirValue) {
  sim::MinimalWorkbookParts parts;
  // Raw numbers with no style, so textInfo2 shows only how each value itself is written.
  parts.sheetData = R"(<row r="1"><c r="A1"><v>100000</v></c><c r="B1"><v>1E+20</v></c><c r="C1"><v>0.1</v></c>)"
                    R"(<c r="D1"><v>0.33333333333333331</v></c><c r="E1"><v>1.5E-7</v></c><c r="F1"><v>-2.5</v></c></row>)";
  std::string error;
  std::string bytes = sim::MakeZipArchive(sim::MinimalWorkbookEntries(parts), &error);
  auto values = sim::ReadWorkbookFromMemory(bytes.data(), bytes.size(), &error);
  ASSERT_NE(nullptr, values) << error;
  // Fifteen significant digits are kept, so D1 loses its trailing "31". The exponent gets at least
  // two digits, so 1.5E-7 becomes "1.5E-07", while 100000 stays plain.
  const std::pair<const char*, const char*> cases[] = {{"A1", "100000"},           {"B1", "1E+20"},
                                                       {"C1", "0.1"},              {"D1", "0.333333333333333"},
                                                       {"E1", "1.5E-07"},          {"F1", "-2.5"}};
  for (const auto& [address, value] : cases) EXPECT_EQ(value, DescribeCell(*values, address).textInfo2) << address;
}

TEST(RangeRecordsTest, AlignmentsAreExcelsWithGeneralResolvedAsTheValueIsShown) {
  auto book = Fixture("bootstrap29.xlsx");
  // Pairs each fixture cell with the horizontal and vertical constants it must report. Cells whose
  // vertical setting is not under test report bottom.
  const struct {
    const char* address;
    int horizontal, vertical;
  } cases[] = {
      {"A1", xlLeft, xlBottom},        {"A2", xlLeft, xlBottom},
      {"A3", xlCenter, xlBottom},      {"A4", xlRight, xlBottom},
      {"A5", xlFill, xlBottom},        {"A6", xlJustify, xlBottom},
      {"A7", xlCenterAcrossSelection, xlBottom}, {"A8", xlDistributed, xlBottom},
      {"A10", xlLeft, xlCenter},       {"A11", xlLeft, xlTop},
      {"A12", xlLeft, xlJustify},      {"A13", xlLeft, xlDistributed},
      {"A14", xlCenter, xlCenter},
  };
  for (const auto& c : cases) {
    CellDescription cell = DescribeCell(*book, c.address);
    EXPECT_EQ(c.horizontal, cell.horizontalAlignment) << c.address;
    EXPECT_EQ(c.vertical, cell.verticalAlignment) << c.address;
  }

  // General: numbers right, texts left, booleans and errors centred, as Excel shows them.
  sim::MinimalWorkbookParts parts;
  // One cell of each value kind with no style, so General alignment depends on the value alone.
  parts.sheetData = R"(<row r="1"><c r="A1"><v>12.5</v></c><c r="B1" t="inlineStr"><is><t>x</t></is></c>)"
                    R"(<c r="C1" t="b"><v>1</v></c><c r="D1" t="e"><v>#DIV/0!</v></c></row>)";
  std::string error;
  std::string bytes = sim::MakeZipArchive(sim::MinimalWorkbookEntries(parts), &error);
  auto values = sim::ReadWorkbookFromMemory(bytes.data(), bytes.size(), &error);
  ASSERT_NE(nullptr, values) << error;
  const struct {
    const char* address;
    int horizontal;
    const char* text;
    const char* value;
  } general[] = {{"A1", xlRight, "12.5", "12.5"}, {"B1", xlLeft, "x", "x"}, {"C1", xlCenter, "TRUE", "TRUE"},
                 {"D1", xlCenter, "#DIV/0!", "#DIV/0!"}, {"E1", xlLeft, "", ""}};
  // E1 is absent from the sheet data: an empty cell reports left alignment, empty text and an
  // empty value. The boolean stored as 1 shows as "TRUE".
  for (const auto& c : general) {
    CellDescription cell = DescribeCell(*values, c.address);
    EXPECT_EQ(c.horizontal, cell.horizontalAlignment) << c.address;
    EXPECT_EQ(c.text, Text(cell)) << c.address;
    EXPECT_EQ(c.value, cell.textInfo2) << c.address;
  }
}

TEST(RangeRecordsTest, RotationsAreReportedAsExcelsOrientation) {
  auto book = Fixture("TextRotation.xlsx");  // "Rotation: -90" ... "Rotation: 90", "Vertical: 255"
  int seen = 0;
  for (const auto& [label, address] : CellsByLabel(*book)) {
    SCOPED_TRACE(label);
    // Takes the number after the colon. stoi skips the leading space, so "Rotation: -90" gives
    // -90.
    int degrees = std::stoi(label.substr(label.find(':') + 1));
    // The four special angles map to Excel's named orientations. Any other angle is reported as
    // its own degree count, e.g. 45 stays 45.
    const int expected = degrees == 255  ? xlVertical
                         : degrees == 90  ? xlUpward
                         : degrees == -90 ? xlDownward
                         : degrees == 0   ? xlHorizontal
                                          : degrees;
    EXPECT_EQ(expected, DescribeCell(*book, address).orientation);
    ++seen;
  }
  // The fixture holds twenty labelled cells, so a lost label is caught.
  EXPECT_EQ(20, seen);
}

TEST(RangeRecordsTest, IndentWrapFontsAndUnderlinesComeFromTheCellsFormat) {
  auto book = Fixture("4_every_style.xlsx");  // the label in column C, the formatted cell in D
  CellDescription wrap = DescribeCell(*book, "D9");
  EXPECT_TRUE(wrap.wrapText);
  CellDescription indent = DescribeCell(*book, "D11");
  // An indented cell also reports left alignment.
  EXPECT_EQ(4, indent.indentLevel);
  EXPECT_EQ(xlLeft, indent.horizontalAlignment);
  // An ordinary angle comes back as plain degrees.
  EXPECT_EQ(45, DescribeCell(*book, "D12").orientation);
  CellDescription plain = DescribeCell(*book, "D2");
  EXPECT_FALSE(plain.wrapText);
  EXPECT_EQ(0, plain.indentLevel);
  EXPECT_FALSE(plain.bold);
  EXPECT_EQ("string", Text(plain));
  EXPECT_TRUE(DescribeCell(*book, "D15").bold);
  EXPECT_TRUE(DescribeCell(*book, "D16").italic);
  const struct {
    const char* address;
    int underline;
  } underlines[] = {{"D14", -4142}, {"D17", 2}, {"D18", -4119}, {"D19", 4}, {"D20", 5}};
  // D14 has no underline, and each of the other cells uses a different underline style.
  for (const auto& c : underlines) EXPECT_EQ(c.underline, DescribeCell(*book, c.address).underline) << c.address;
  // An unformatted cell takes the workbook's default font name and size.
  EXPECT_EQ(book->defaultFont.name, plain.fontName);
  EXPECT_EQ(book->defaultFont.size, plain.fontSize);
}

TEST(RangeRecordsTest, EveryCellOfAMergedAreaCarriesTheAreaAndItsSize) {
  auto book = Fixture("merge_cells01.xlsx");  // A1:A2 ... D1:D2
  sim::CellRect range = sim::ParseCellRect("A1:D2").value();
  // Describes the cells of A1:D2 on sheet 0. Describe takes a row and column counted from 1 within
  // the range, so (1, 2) is B1 and (2, 2) is B2.
  sim::CRangeRecords records(*book, 0, range, book->sheets[0].cells);
  CellDescription top = records.Describe(1, 2), bottom = records.Describe(2, 2);
  EXPECT_EQ("$B$1", top.address);
  EXPECT_EQ("$B$1:$B$2", top.mergeAddress);
  EXPECT_EQ("$B$2", bottom.address);
  EXPECT_EQ("$B$1:$B$2", bottom.mergeAddress);
  // Each cell of a merged area reports the whole area's size: here both rows' heights added, and
  // the same value in each cell.
  EXPECT_DOUBLE_EQ(top.height + bottom.height, top.layoutHeight);
  EXPECT_DOUBLE_EQ(top.layoutHeight, bottom.layoutHeight);
  EXPECT_DOUBLE_EQ(top.width, top.layoutWidth);
  // Rows stack, so B2 starts where B1 ends.
  EXPECT_DOUBLE_EQ(top.top + top.height, bottom.top);
  // Only the top-left cell of a merged area carries the text.
  EXPECT_EQ("col2", Text(top));
  EXPECT_EQ("", Text(bottom));
  // Every cell names the whole described range and its sheet.
  EXPECT_EQ("$A$1:$D$2", top.rangeAddress);
  EXPECT_EQ("Sheet1", top.sheetName);

  // Not merged: its own address and size.
  auto other = Fixture("59264.xlsx");
  CellDescription single = DescribeCell(*other, "B2");
  // An unmerged cell's merge address is its own address.
  EXPECT_EQ("$B$2", single.mergeAddress);
  EXPECT_DOUBLE_EQ(single.width, single.layoutWidth);
}

class RichTextTest : public HostTest {};

TEST_F(RichTextTest, RichTextIsSentWithItsRunDescriptionAndReadBackIntoRuns) {
  auto book = Fixture("rich_string12.xlsx");  // "This is\n", bold "bold\n", "and this is\n", italic "italic"
  CellDescription cell = DescribeCell(*book, "A3");
  EXPECT_EQ("This is\nbold\nand this is\nitalic", Text(cell));
  // Each run ends in the zero-based index of its last character. "This is\n" is eight characters,
  // ending at 7; "bold\n" ends at 12, "and this is\n" at 24 and "italic" at 30.
  EXPECT_EQ("Calibri|b0|i0|s0|7:Calibri|b1|i0|s0|12:Calibri|b0|i0|s0|24:Calibri|b0|i1|s0|30", cell.runDescription);
  EXPECT_TRUE(cell.wrapText);
  EXPECT_EQ("", DescribeCell(*book, "A1").runDescription);  // plain text has no runs

  // Encodes the record as message bytes and reads it back, which splits the text into runs again.
  std::vector<unsigned char> bytes = sim::EncodeCellRecord(cell);
  QuorvelleSetup setup;
  CAutoCell read = ReadCellRecord(*CCellRecord::FromMessage(bytes.data(), bytes.size()), setup);
  // Four runs come back, and run 1 holds the bold text with its newline.
  ASSERT_EQ(4u, read.Font.Runs.size());
  EXPECT_EQ(u"bold\n", read.Font.Runs[1].GetRunText());
  EXPECT_EQ(u"italic", read.Font.Runs[3].GetRunText());
}

// Sixty runs that differ in colour, every tenth bold: the description carries no
// colour, so runs alike in what it carries are one, and the bold ones still fit.
TEST_F(RichTextTest, ManyColouredRunsKeepTheirBoldAndItalicRuns) {
  std::string runs;
  for (int i = 0; i < 60; ++i) {
    char colour[16];
    // Gives each run a distinct colour. The largest, 59 * 4111 = 242549, still fits in six hex
    // digits.
    std::snprintf(colour, sizeof colour, "FF%06X", i * 4111);
    // Every tenth run (i = 9, 19, ...) is bold, and each run holds the two characters "ab".
    runs += std::string("<r><rPr>") + (i % 10 == 9 ? "<b/>" : "") + "<color rgb=\"" + colour +
            "\"/><rFont val=\"Calibri\"/></rPr><t>ab</t></r>";
  }
  sim::MinimalWorkbookParts parts;
  parts.sheetData = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>" + runs + "</is></c></row>";
  std::string error;
  std::string bytes = sim::MakeZipArchive(sim::MinimalWorkbookEntries(parts), &error);
  auto book = sim::ReadWorkbookFromMemory(bytes.data(), bytes.size(), &error);
  ASSERT_NE(nullptr, book) << error;
  const std::string description = DescribeCell(*book, "A1").runDescription;
  std::string expected;
  for (int block = 0; block < 6; ++block) {
    // Runs 0 to 8 of a block cover 18 characters. In block 0 the merged plain run ends at 17 and
    // the bold run, at 18 and 19, ends at 19; block 1 gives 37 and 39.
    const int boldStart = block * 20 + 18;  // each block: nine plain runs, then a bold one
    expected += (block ? ":" : "") + std::string("Calibri|b0|i0|s0|") + std::to_string(boldStart - 1) +
                ":Calibri|b1|i0|s0|" + std::to_string(boldStart + 1);
  }
  // Sixty runs that differ only in colour collapse to twelve entries.
  EXPECT_EQ(expected, description);
}

TEST(RangeRecordsTest, NumberFormatsGiveTheShownTextAndCarryTheCodeAndTheValue) {
  auto book = Fixture("Formatting.xlsx");  // 24 November 2006 and 10.52 under several formats
  const struct {
    const char* address;
    const char* text;
    const char* code;
  } cases[] = {
      {"B3", "2006/11/24", "yyyy/mm/dd"}, {"B7", "24-11-06", "dd\\-mm\\-yy"}, {"B10", "10.52", "General"},
      {"B11", "10.520", "0.000"},         {"B12", "10.5", "0.0"},            {"B13", "£10.52", "\"£\"#,##0.00"},
  };
  for (const auto& c : cases) {
    CellDescription cell = DescribeCell(*book, c.address);
    EXPECT_EQ(c.text, Text(cell)) << c.address;
    // textInfo1 carries the format code as stored, escapes included.
    EXPECT_EQ(c.code, cell.textInfo1) << c.address;
    // Numbers under every format here are aligned right.
    EXPECT_EQ(xlRight, cell.horizontalAlignment) << c.address;
  }
  // textInfo2 carries the underlying value: the date as its serial number, and the currency cell
  // as a plain number.
  EXPECT_EQ("39045", DescribeCell(*book, "B3").textInfo2);
  EXPECT_EQ("10.52", DescribeCell(*book, "B13").textInfo2);
  // C3 is empty, so it has no text and no format code.
  CellDescription empty = DescribeCell(*book, "C3");
  EXPECT_EQ("", Text(empty));
  EXPECT_EQ("", empty.textInfo1);
}

}  // namespace
