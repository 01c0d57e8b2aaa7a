// Drawing a cell's text: where it goes and how it is justified and turned, the room
// it needs, lines and the byte-order mark, rich text and stacked fractions, the
// shift of special characters, and the font a cell's text is drawn in.
#include <string>
#include <vector>

#include "model/CellRecord.h"
#include "model/CellRecordConversion.h"
#include "model/CharacterRuns.h"
#include "automation/ExcelEnumerations.h"
#include "output/CQVUtiMStation.h"
#include "output/TextSpill.h"
#include "settings/ExcelFontMap.h"
#include "settings/FontMapTexts.h"
#include "settings/Profile.h"
#include "sim/addin/CellRecordEncoder.h"
#include "tests/output/TextTestSupport.h"

namespace {

constexpr double kPi = 3.1415926535897932;

CCharFont MakeRun(std::u16string_view text, int endIndex, UInt32 fraction = 0) {
  CCharFont run;
  run.EndIndex = endIndex;
  run.TextParams.exFlags = fraction;
  run.SetRunText(text);
  return run;
}

// The runs the model makes of "1 3/4": a plain run, then the fraction's two pieces.
void AddFractionRuns(CAutoCell& cell) {
  cell.Font.Runs.Add(MakeRun(u"1 ", 1));
  cell.Font.Runs.Add(MakeRun(u"3", -1, kFractionNumerator));
  cell.Font.Runs.Add(MakeRun(u"4", -1, kFractionDenominator));
}

}  // namespace

using DrawCellTextTest = CellTextTest;

TEST_F(DrawCellTextTest, TextIsPlacedByTheCellsAlignmentAndOrientation) {
  // The cell is 60 x 20 at (10, 5); margins 3, indent 9 per level.
  struct Case {
    const char* name;
    int orientation, horizontal, vertical, indent;
    double x, y;
    int just;
    double degrees;
  } cases[] = {
      {"left top", xlHorizontal, xlLeft, xlTop, 0, 13, -8, TXTJUST_LT, 0},
      {"bottom-aligned horizontal text", xlHorizontal, xlLeft, xlBottom, 0, 13, -25 + 3, TXTJUST_LB, 0},
      {"left with an indent of two", xlHorizontal, xlGeneral, xlCenter, 2, 13 + 18, -15, TXTJUST_LC, 0},
      {"right top with an indent", xlHorizontal, xlRight, xlTop, 1, 70 - 3 - 9, -8, TXTJUST_RT, 0},
      {"centre bottom", xlHorizontal, xlCenter, xlBottom, 0, 40, -22, TXTJUST_CB, 0},
      {"upward, centred and middle-aligned", xlUpward, xlCenter, xlCenter, 0, 40, -15, TXTJUST_CC, 90},
      {"upward, right top: the indent does not move turned text", xlUpward, xlRight, xlTop, 1, 67, -8,
       TXTJUST_RB, 90},
      {"upward, left bottom", xlUpward, xlLeft, xlBottom, 0, 13, -22, TXTJUST_LT, 90},
      {"downward, left top", xlDownward, xlLeft, xlTop, 0, 13, -8, TXTJUST_LB, -90},
      {"downward, right bottom", xlDownward, xlRight, xlBottom, 0, 67, -22, TXTJUST_RT, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    CAutoCell text = TextCell(u"ab");
    text.Orientation = c.orientation;
    text.HorizontalAlignment = c.horizontal;
    text.VerticalAlignment = c.vertical;
    text.IndentLevel = c.indent;
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].type, TEXT_ELM);
    EXPECT_EQ(drawn[0].text, u"ab");
    EXPECT_NEAR(drawn[0].x, c.x, 1e-9);
    EXPECT_NEAR(drawn[0].y, c.y, 1e-9);
    EXPECT_EQ(drawn[0].just, c.just);
    EXPECT_NEAR(drawn[0].degrees, c.degrees, 1e-9);
    EXPECT_NEAR(drawn[0].height, 10, 1e-9);
    EXPECT_NEAR(drawn[0].width, 9, 1e-9);
    EXPECT_NEAR(drawn[0].params.lineSpacing / mdlModelRef_getUorPerMaster(mdlModelRef_getActive()), 7.5, 1e-9);
  }
}

TEST_F(DrawCellTextTest, NoTextOrNoRoomDrawsNothing) {
  struct Case {
    const char* name;
    bool hasText;
    double width, height;
    int indent;
  } cases[] = {
      {"no text", false, 60, 20, 0},
      {"narrower than the left margin", true, 2.5, 20, 0},
      {"narrower than the margin and the indent", true, 11.5, 20, 1},
      {"lower than the top margin", true, 60, 2.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAutoCell text = TextCell(u"ab", c.width, c.height);
    text.IndentLevel = c.indent;
    if (!c.hasText) text.RemoveText();
    EXPECT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 0);
    EXPECT_TRUE(Drawn().empty());
  }
}

TEST_F(DrawCellTextTest, StyleSizeColourWeightAndLevelComeFromTheFontAndOptions) {
  const LevelOption bold = NewLevel("Bold"), italic = NewLevel("Italic"), plain = NewLevel("Text");
  QuorvelleSetup& setup = table.Setup;
  setup.TextOnOneLevel = 0;
  setup.TextLayer = plain;
  setup.BoldTextLevel = bold;
  setup.ItalicTextLevel = italic;
  setup.TextClrOpt = 2;
  setup.RegularColorIndex = 3;
  setup.BoldColorIndex = 4;
  setup.DefaultTextWeight = 1;
  setup.BoldLineWeight = 3;

  CAutoCell text = TextCell(u"ab");
  text.Font.Bold = 1;
  text.Font.Italic = 1;
  text.Font.Underline = 1;
  text.Font.FixedWidth = 7;
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const DrawnText drawn = Drawn().at(0);
  EXPECT_EQ(drawn.level, bold.id) << "bold wins over italic";
  EXPECT_EQ(drawn.color, 4u);
  EXPECT_EQ(drawn.weight, 3u);
  EXPECT_NEAR(drawn.width, 7, 1e-9);
  EXPECT_TRUE(drawn.params.flags & TXTFLAG_ITALICS);
  EXPECT_TRUE(drawn.params.flags & TXTFLAG_UNDERLINE);
  EXPECT_TRUE(drawn.params.exFlags & TXTEXFLAG_BOLD);
  EXPECT_NEAR(drawn.params.underlineSpacing / mdlModelRef_getUorPerMaster(mdlModelRef_getActive()), 2, 1e-9);

  // Colour index 256 or more leaves the colour to the level; italic alone goes on the
  // italic level; one level for all texts.
  mdlElmdscr_freeAll(&cell);
  NewTableCell();
  text.Font.Bold = 0;
  setup.RegularColorIndex = 256;
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  EXPECT_EQ(Drawn().at(0).level, italic.id);
  EXPECT_EQ(Drawn().at(0).color, static_cast<UInt32>(COLOR_BYLEVEL));

  EXPECT_EQ(CQVUtiMStation::TextLevel(false, false), plain.id);
  setup.TextOnOneLevel = 1;
  EXPECT_EQ(CQVUtiMStation::TextLevel(true, true), plain.id);
  setup.TextLayer = LevelOption{};
  EXPECT_EQ(CQVUtiMStation::TextLevel(true, false), ActiveLevelNow());
}

TEST_F(DrawCellTextTest, SeveralLinesAreOneNodeOfLinesWithoutTrailingSpaces) {
  CAutoCell text = TextCell(u"ab cd\n  ef", 40);
  text.WrapText = 1;
  text.VerticalAlignment = xlTop;
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].type, TEXT_NODE_ELM);
  EXPECT_EQ(drawn[0].just, TXTJUST_LT);
  EXPECT_NEAR(drawn[0].x, 13, 1e-9);
  EXPECT_NEAR(drawn[0].y, -8, 1e-9);
  EXPECT_EQ(drawn[1].text, u"ab");
  EXPECT_EQ(drawn[2].text, u"cd");
  EXPECT_EQ(drawn[3].text, u"  ef") << "the spaces a paragraph starts with show in Excel";
}

// Shrink to fit: a text wider than its room (60 less the 3-point margin) is drawn
// smaller, just as wide as the room, and never over its empty neighbours; one that
// fits, or a wrapped one, keeps its size.
TEST_F(DrawCellTextTest, ShrinkToFitDrawsATooWideTextSmallerToFitItsCell) {
  struct Case {
    const char* name;
    std::u16string text;
    bool wrap;
    double height;
    size_t elements;
  } cases[] = {
      {"ten characters, 90 wide, in 57", u"abcdefghij", false, 10 * 57.0 / 90, 1},
      {"the widest of two lines decides", u"abcdefghij\nab", false, 10 * 57.0 / 90, 3},
      {"five characters fit", u"abcde", false, 10, 1},
      {"wrapped: lines instead", u"abcde fghij", true, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    CAutoCell text = TextCell(c.text, 60, 40);
    text.ShrinkToFit = 1;
    text.WrapText = c.wrap;
    const CTextSpill room{0, 500};  // empty cells to the right
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell, &room), 1);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), c.elements);
    EXPECT_NEAR(drawn.back().height, c.height, 1e-9);
    EXPECT_NEAR(drawn.back().width, c.height * 0.9, 1e-9);
    if (c.elements == 1) {
      EXPECT_EQ(drawn[0].text, c.text) << "drawn whole";
    }
  }
}

// Six lines in a cell of a row 60 high: a line is 10 high with a 7.5 gap, so three fit
// below the 3-point margin (the resource font shows no byte-order mark). Excel shows what fits inside the cell: the first lines of
// a top-aligned text, the last of a bottom-aligned one, the middle of a centred one.
// A row tall enough shows all six; a text box's text is not a cell's and is not cut.
TEST_F(DrawCellTextTest, AWrappedTextShowsOnlyTheLinesItsCellHasRoomFor) {
  struct Case {
    const char* name;
    int vertical;
    double height;
    bool ofTheSheet;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"top", xlTop, 60, true, {u"one", u"two", u"three"}},
      {"bottom", xlBottom, 60, true, {u"four", u"five", u"six"}},
      {"centre", xlCenter, 60, true, {u"two", u"three", u"four"}},
      {"a row tall enough", xlBottom, 110, true, {u"one", u"two", u"three", u"four", u"five", u"six"}},
      {"a text box", xlBottom, 60, false, {u"one", u"two", u"three", u"four", u"five", u"six"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    CAutoCell text = TextCell(u"\uFEFFone\ntwo\nthree\nfour\nfive\nsix", 200, c.height);
    text.WrapText = 1;
    text.VerticalAlignment = c.vertical;
    const CTextSpill none;
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell, c.ofTheSheet ? &none : nullptr), 1);
    std::vector<std::u16string> lines;
    for (const DrawnText& d : Drawn())
      if (d.depth == 1) lines.push_back(d.text);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(DrawCellTextTest, TheByteOrderMarkGoesOnlyFromSeveralLinesInFontsWithoutIt) {
  struct Case {
    const char* name;
    const char* font;
    int kind;
    double width;
    std::vector<std::u16string> texts;  // of the element, or of the node's lines
  } cases[] = {
      {"SHX, one line: kept", "romans", kFontKindShx, 100, {u"\uFEFFab cd"}},
      {"SHX, two lines: dropped", "romans", kFontKindShx, 30, {u"", u"ab", u"cd"}},
      {"TrueType, two lines: kept", "Arial", kFontKindTrueType, 24, {u"", u"\uFEFFab", u"cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    UInt32 font = static_cast<UInt32>(FindMSFontNumber(c.font, c.kind));
    ASSERT_GE(static_cast<int>(font), 0);
    mdlParams_setActive(&font, ACTIVEPARAM_FONT);
    CAutoCell text = TextCell(u"\uFEFFab cd", c.width);
    text.WrapText = 1;
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
    std::vector<std::u16string> texts;
    for (const DrawnText& d : Drawn()) texts.push_back(d.text);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(DrawCellTextTest, AStackedFractionIsOneNodeWithSmallRaisedAndLoweredParts) {
  CAutoCell text = TextCell(u"1 3/4", 200);
  text.VerticalAlignment = xlCenter;
  AddFractionRuns(text);
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].type, TEXT_NODE_ELM);
  const double baseline = -15;  // middle of the cell, centre-justified rows: no adjustment
  struct Expect {
    std::u16string text;
    double height, rise;
    UInt32 mark;
  } expected[] = {{u"1 ", 10, 0, 0}, {u"3", 6.6, 3.3, 1}, {u"4", 6.6, -2.7, 2}};
  double x = -1e9;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const DrawnText& part = drawn[i + 1];
    EXPECT_EQ(part.text, expected[i].text);
    EXPECT_NEAR(part.height, expected[i].height, 1e-9);
    EXPECT_NEAR(part.width, expected[i].height * 0.9, 1e-9);
    if (i > 0) {
      EXPECT_NEAR(part.y, baseline + expected[i].rise, 1e-9);
    }
    EXPECT_EQ((part.params.exFlags & TXTEXFLAG_STACKEDFRACTION_SECTION_MASK) >> TXTEXFLAG_STACKEDFRACTION_SECTION_SHIFT,
              expected[i].mark);
    EXPECT_GT(part.x, x) << "runs follow each other";
    x = part.x;
  }

  // With a line feed the same text is drawn plain: lines of the normal size.
  mdlElmdscr_freeAll(&cell);
  NewTableCell();
  text.SetText(u"1\n3/4");
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  for (const DrawnText& d : Drawn()) EXPECT_NEAR(d.height, 10, 1e-9);
  EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(DrawCellTextTest, FractionPartsSitLowerUnderTopAndHigherOverBottomJustification) {
  struct Case {
    int vertical;
    double baseline, adjust;
  } cases[] = {{xlTop, -8, -2}, {xlBottom, -22, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertical);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    CAutoCell text = TextCell(u"1 3/4", 200);
    text.VerticalAlignment = c.vertical;
    AddFractionRuns(text);
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NEAR(drawn[2].y, c.baseline + 3.3 + c.adjust, 1e-9);
    EXPECT_NEAR(drawn[3].y, c.baseline - 2.7 + c.adjust, 1e-9);
  }
}

TEST_F(DrawCellTextTest, CentredRichTextMovesLeftByHalfTheRest) {
  CAutoCell text = TextCell(u"ab cd", 100);
  text.HorizontalAlignment = xlCenter;
  text.Font.Runs.Add(MakeRun(u"ab ", 2));
  text.Font.Runs.Add(MakeRun(u"cd", 4));
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].type, TEXT_NODE_ELM);
  // The whole text is 45 wide, its first run 27: the node starts 9 left of the centre.
  EXPECT_NEAR(drawn[0].x, 10 + 50 - 9, 1e-9);
  EXPECT_EQ(drawn[0].just, TXTJUST_CB);
  // Later runs are left-justified after the first, as its characters would follow:
  // no gap where the runs meet.
  EXPECT_EQ(drawn[2].just, TXTJUST_LB);
  EXPECT_NEAR(drawn[2].x, drawn[1].x + 27, 1e-9);
}

// With a font map the runs of a rich text are read before the map is prepared (the
// user may map their fonts in the dialog only then): each run is drawn in the font the
// map gives its face by then, not in the active font.
TEST_F(DrawCellTextTest, RichRunsTakeTheFontTheMapGivesWhenDrawn) {
  table.Setup.UseFontOpt = 0;
  CAutoCell text = TextCell(u"ab cd", 200);
  text.Font.Runs = RunsFromDescription("No Such Font|b0|i0|s0|2:Body Face|b1|i0|s0|4", u"ab cd", table.Setup);
  ASSERT_EQ(2u, text.Font.Runs.size());
  EXPECT_EQ(-1, static_cast<int>(text.Font.Runs[1].TextParams.font));  // no map yet
  table.Setup.fontMap.AddExcelFont("Body Face", true, false);
  table.Setup.fontMap.entries.back().SetMSFont("(TrueType) Arial");
  const int arial = FindMSFontNumber("Arial", kFontKindTrueType);
  ASSERT_GE(arial, 0);
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  UInt32 active = 0;
  mdlParams_getActive(&active, ACTIVEPARAM_FONT);
  EXPECT_EQ(active, drawn[1].params.font);  // a face the map lacks
  EXPECT_EQ(static_cast<UInt32>(arial), drawn[2].params.font);
}

// A rich text read from its record in font-map mode: every run is drawn in the font
// mapped for its face and style (each joined the table's map as the record was read),
// not in the active font for want of an entry.
TEST_F(DrawCellTextTest, MappedRunsOfEveryStyleTakeTheirMappedFonts) {
  table.Setup.UseFontOpt = 0;
  sim::CellDescription d;
  d.address = d.mergeAddress = "$B$2";
  d.left = 10, d.top = 5, d.width = d.layoutWidth = 300, d.height = d.layoutHeight = 20;
  d.fontName = "Arial";
  d.text = u"ab cd ef gh";
  d.runDescription = "Arial|b0|i0|s0|2:Arial|b1|i0|s0|5:Arial|b0|i1|s0|8:Arial|b1|i1|s0|10";
  const std::vector<unsigned char> bytes = sim::EncodeCellRecord(d);
  CAutoCell text = ReadCellRecord(*CCellRecord::FromMessage(bytes.data(), bytes.size()), table.Setup);

  struct Mapping {
    const char* style;
    const char* font;
    int number;
  } mappings[] = {{"Regular", "(DGN) ENGINEERING", 3}, {"Bold", "(DGN) ARCHITECTURAL", 23}, {"Italic", "(DGN) SANSSERIF", 43}};
  ExcelFontMapArray stored;
  for (const Mapping& m : mappings) {
    ExcelFontMap entry;
    entry.m_strExcelFont = "Arial";
    entry.m_strStyle = m.style;
    entry.SetMSFont(m.font);
    ASSERT_EQ(entry.m_nFontNum, m.number) << m.font;
    stored.entries.push_back(entry);
  }
  table.Setup.fontMap.MergeFrom(stored, kActiveFont);  // as the stored map is applied before drawing

  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].type, TEXT_NODE_ELM);
  // Bold italic is mapped to nothing: the map gives it its default, the active font.
  UInt32 active = 0;
  mdlParams_getActive(&active, ACTIVEPARAM_FONT);
  const UInt32 expected[] = {3, 23, 43, active};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[i + 1].params.font, expected[i]) << "run " << i;
}

// A struck text gets a line through it (the host has no struck text) in its colour, on
// its level, 0.4 of the way up its capitals; a superscript run follows the text on its
// baseline, two thirds as large and raised by a third, and only a struck run is struck.
TEST_F(DrawCellTextTest, StruckTextsAndSuperscriptRunsAsExcelShowsThem) {
  CAutoCell plain = TextCell(u"abc", 200);
  plain.Font.Strikethrough = 1;
  plain.Font.Color = 0x0000FF;  // red
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(plain, cell), 1);
  std::vector<MSElement> members = Members();
  ASSERT_EQ(members.size(), 2u);
  ASSERT_EQ(members[1].type, LINE_ELM);
  // The text's box: x 13 to 40, y -22 (bottom-aligned) to -12.
  ASSERT_EQ(members[1].points.size(), 2u);
  EXPECT_NEAR(members[1].points[0].x, 13, 1e-9);
  EXPECT_NEAR(members[1].points[1].x, 40, 1e-9);
  EXPECT_NEAR(members[1].points[0].y, -22 + 4, 1e-9);
  EXPECT_NEAR(members[1].points[1].y, -22 + 4, 1e-9);
  EXPECT_EQ(members[1].color, members[0].color);
  EXPECT_EQ(members[1].level, members[0].level);

  mdlElmdscr_freeAll(&cell);
  NewTableCell();
  CAutoCell rich = TextCell(u"x2y", 200);
  rich.Font.Runs = RunsFromDescription("No Such Font|b0|i0|s0|0:No Such Font|b0|i0|s1|1|k1:No Such Font|b0|i0|s0|2",
                                       u"x2y", table.Setup);
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(rich, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 5u);  // the node, its three runs and one line
  EXPECT_EQ(drawn[2].text, u"2");
  EXPECT_NEAR(drawn[2].height, 10.0 * 2 / 3, 1e-9);
  EXPECT_NEAR(drawn[2].x, 13 + 9, 1e-9);
  EXPECT_NEAR(drawn[2].y, -22 + 10.0 / 3, 1e-9);
  EXPECT_NEAR(drawn[3].x, 13 + 9 + 6, 1e-9) << "the run after it follows on the baseline";
  EXPECT_NEAR(drawn[3].y, -22, 1e-9);
  EXPECT_NEAR(drawn[3].height, 10, 1e-9);
  members = Members();
  ASSERT_EQ(members.back().type, LINE_ELM);
  EXPECT_NEAR(members.back().points[0].x, 22, 1e-9);
  EXPECT_NEAR(members.back().points[1].x, 28, 1e-9);
}

TEST_F(DrawCellTextTest, RichTextTooWideForTheCellIsDrawnPlain) {
  CAutoCell text = TextCell(u"abcdef", 40);
  text.Font.Runs.Add(MakeRun(u"abc", 2));
  text.Font.Runs.Add(MakeRun(u"def", 5));
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].type, TEXT_ELM);
  EXPECT_EQ(drawn[0].text, u"abcdef");
}

TEST_F(DrawCellTextTest, SpecialCharactersShiftTheText) {
  ASSERT_TRUE(WriteProfileInt(kProductSection, "HasShiftChar", 1));
  ASSERT_TRUE(WriteProfileString(kProductSection, "ShiftChar", "g y"));
  ASSERT_TRUE(WriteProfileString(kProductSection, "ShiftPoints", "1.5"));
  const double k = CQVUtiMStation::PlacementScale();
  struct Case {
    const char* name;
    std::u16string text;
    int orientation;
    double dx, dy;
  } cases[] = {
      {"a g moves horizontal text down", u"gap", xlHorizontal, 0, -1.5 * k},
      {"a y moves turned text right", u"day", xlUpward, 1.5 * k, 0},
      {"other texts stay", u"map", xlHorizontal, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mdlElmdscr_freeAll(&cell);
    NewTableCell();
    CAutoCell text = TextCell(c.text);
    text.Orientation = c.orientation;
    text.VerticalAlignment = xlTop;
    ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
    EXPECT_NEAR(Drawn().at(0).x, 13 + c.dx, 1e-9);
    EXPECT_NEAR(Drawn().at(0).y, -8 + c.dy, 1e-9);
  }

  // Off, the characters do nothing.
  ASSERT_TRUE(WriteProfileInt(kProductSection, "HasShiftChar", 0));
  mdlElmdscr_freeAll(&cell);
  NewTableCell();
  CAutoCell text = TextCell(u"gap");
  text.VerticalAlignment = xlTop;
  ASSERT_EQ(CQVUtiMStation::DrawAutoCellText(text, cell), 1);
  EXPECT_NEAR(Drawn().at(0).y, -8, 1e-9);
}

TEST_F(DrawCellTextTest, FontNamesMapToTheFontsOfTheDesignFile) {
  struct Alias {
    const char* excel;
    const char* family;
  } aliases[] = {
      {"Swis721 Lt BT", "Swiss 721 Light BT"},
      {"swis721 lt bt", "Swiss 721 Light BT"},
      {"Dutch801 XBd BT", "Dutch 801 Extra Bold BT"},
      {"UniversalMath1 BT", "Universal Math 1 BT"},
      {"Arial", "Arial"},
      {"Swis721 Lt", "Swis721 Lt"},
  };
  for (const Alias& a : aliases) EXPECT_EQ(CQVUtiMStation::MapBTFontName(a.excel), a.family) << a.excel;

  UInt32 active = 0;
  mdlParams_getActive(&active, ACTIVEPARAM_FONT);
  CAutoCell text = TextCell(u"ab");
  table.Setup.UseFontOpt = 1;
  text.Font.Name = "Arial";
  EXPECT_EQ(static_cast<int>(CQVUtiMStation::CellFontNumber(text)), FindMSFontNumber("Arial", kFontKindTrueType));
  text.Font.Name = "No Such Font";
  EXPECT_EQ(CQVUtiMStation::CellFontNumber(text), active);

  // Without the option the font map decides, and a name it lacks gives the active font.
  table.Setup.UseFontOpt = 0;
  EXPECT_EQ(CQVUtiMStation::CellFontNumber(text), active);
}
