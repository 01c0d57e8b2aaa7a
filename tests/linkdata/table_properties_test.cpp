// The option set a table was drawn with, written as its table properties and read
// back into another option set.
#include <string>

#include "host/msmodel.h"
#include "sim/SimOutput.h"
#include "tests/linkdata/LinkDataTestSupport.h"
#include "tests/settings/SetupSnapshot.h"

namespace {

class LinkTablePropertiesTest : public LinkDataTest {
 protected:
  void SetUp() override {
    LinkDataTest::SetUp();
    // These eight levels are added before each test, and Level can only find a name if it is among
    // them.
    for (const char16_t* name : {u"Borders", u"Medium", u"Thick", u"Texts", u"Bold", u"Italic", u"Shapes", u"Hatch"})
      sim::AddLevel(name);
  }

  // The EXPECT fails the test when the name is no level of the active model, and the returned
  // option then keeps LEVEL_NULL_ID.
  static LevelOption Level(const char* name) {
    std::u16string wide = sim::Utf8ToUtf16(name);
    LevelID id = LEVEL_NULL_ID;
    EXPECT_EQ(SUCCESS, mdlLevel_getIdFromName(&id, mdlModelRef_getActive(), LEVEL_NULL_ID, wide.c_str()));
    return {name, id};
  }

  // Every option the properties carry, away from its default; values a decimal text
  // of six significant digits holds exactly.
  static void SetCarriedOptions(QuorvelleSetup& s) {
    s.TextWFactor = 0.75;
    s.CellScaleOpt = 2;
    s.CellScaleIndex = 13;
    s.CellDrawingUnits = 12.5;
    s.CellExcelPoints = 11.5;
    s.FontScaleOpt = 2;
    s.FontScaleIndex = 16;
    s.FontDrawingUnits = 15.5;
    s.FontExcelPoints = 14.5;
    s.LineClrOpt = 2;
    s.TextClrOpt = 3;
    s.ThinColorIndex = 26;
    s.ThickColorIndex = 28;
    s.RegularColorIndex = 29;
    s.BoldColorIndex = 30;
    s.UseFontOpt = 0;
    s.ImportObj = 93;
    s.BorderLayer = Level("Borders");
    s.TextLayer = Level("Texts");
    s.AutoShapeLayer = Level("Shapes");
    s.PatternLevel = Level("Hatch");
    s.BorderThinWeight = 17;
    s.BorderMediumWeight = 18;
    s.BorderThickWeight = 19;
    s.OnlyPrintArea = 1;
    s.BorderOnOneLevel = 0;
    s.MediumBorderLevel = Level("Medium");
    s.ThickBorderLevel = Level("Thick");
    s.TextOnOneLevel = 0;
    s.BoldTextLevel = Level("Bold");
    s.ItalicTextLevel = Level("Italic");
    s.DefaultTextWeight = 20;
    s.BoldLineWeight = -1;
    s.MediumColorIndex = 27;
    // The prefix "8=6;10=7.5;" has 11 characters, so the whole text has 700.
    s.FontSizes = "8=6;10=7.5;" + std::string(689, '1');  // longer than any other text
    s.ColumnWidths = "1:20;2:35.5";
    s.RowHeights = "1:12;4:18";
    s.SplitRowsToColumns = 1;
    s.firstColumnOrigin = {12.25, -3.5, 0};
    s.secondColumnOrigin = {48.125, -3.5, 0};
  }
};

// Options that are not carried are set as well, but the expected set has only the carried ones, so
// any non-carried option that is read back, or any carried one that is lost, makes the snapshots
// differ.
TEST_F(LinkTablePropertiesTest, EveryCarriedOptionComesBackAndNothingElseChanges) {
  FillWithNonDefaults(setup);  // the options not carried too, so that a stray one shows
  SetCarriedOptions(setup);
  xlslinkinfo link;
  link.Path = "C:\\Data\\Book1.xlsx";
  MSElement header = NewHeader();
  ASSERT_EQ(1, SaveXlsInfoToLinkage(&header, link, true, kFuncCreate));
  MSElement cell = Place(header);

  QuorvelleSetup read;
  // The read goes into a fresh set through currentOptionSet, so a value can only match because it
  // came back from the element and not because it stayed in setup.
  currentOptionSet = &read;
  xlslinkinfo readLink;
  ASSERT_EQ(1, ReadXlsInfo(&cell, &readLink, true));
  QuorvelleSetup expected;
  SetCarriedOptions(expected);
  EXPECT_EQ(SetupSnapshot(expected), SetupSnapshot(read));
}

// Keys 68 and 77 both set BorderLayer. In the first element 77 comes after 68 and Borders wins,
// and in the second 68 comes last and Texts wins, so the linkage stored later decides.
TEST_F(LinkTablePropertiesTest, BothBorderLevelKeysApplyTheLaterLast) {
  const LevelOption borders = Level("Borders"), texts = Level("Texts");
  // Key 69 comes after 77 here but leaves BorderLayer alone; the next test shows that it sets
  // TextLayer.
  MSElement cell = PlaceWithLinkages({{4, "C:\\Book1.xlsx"}, {68, "Texts"}, {77, "Borders"}, {69, "Texts"}});
  xlslinkinfo link;
  ASSERT_EQ(1, ReadXlsInfo(&cell, &link, true));
  EXPECT_EQ(borders.name, setup.BorderLayer.name);
  EXPECT_EQ(borders.id, setup.BorderLayer.id);

  MSElement reversed = PlaceWithLinkages({{4, "C:\\Book1.xlsx"}, {77, "Borders"}, {68, "Texts"}});
  ASSERT_EQ(1, ReadXlsInfo(&reversed, &link, true));
  EXPECT_EQ(texts.name, setup.BorderLayer.name);
  EXPECT_EQ(texts.id, setup.BorderLayer.id);
}

// An unknown name is kept with LEVEL_NULL_ID and no level is created for it. "TEXTS" finds the
// level added as "Texts", so the lookup ignores letter case, and an empty text clears the name.
TEST_F(LinkTablePropertiesTest, LevelNamesAreFoundInTheModelNeverMade) {
  setup.TextLayer = Level("Texts");
  ReadTableProperty(69, "Roof");
  EXPECT_EQ("Roof", setup.TextLayer.name);
  EXPECT_EQ(LEVEL_NULL_ID, setup.TextLayer.id);  // drawn on the active level
  LevelID roof = LEVEL_NULL_ID;
  EXPECT_NE(SUCCESS, mdlLevel_getIdFromName(&roof, mdlModelRef_getActive(), LEVEL_NULL_ID, u"Roof"));

  ReadTableProperty(69, "TEXTS");
  EXPECT_EQ(Level("Texts").id, setup.TextLayer.id);
  ReadTableProperty(69, "");
  EXPECT_EQ("", setup.TextLayer.name);
}

TEST_F(LinkTablePropertiesTest, TextsThatAreNoNumbersGiveZero) {
  struct Case {
    int key;
    const char* text;
    // A pointer to member lets a single case table check a different int option in each row.
    int QuorvelleSetup::*option;
    int value;
  };
  // The text is read as a leading integer: "abc" gives 0, "12 parts" gives 12, and "7.9" stops at
  // the dot and gives 7. Values beyond the int range clamp to its limits instead of wrapping.
  const Case cases[] = {
      {52, "abc", &QuorvelleSetup::CellScaleOpt, 0},
      {67, "12 parts", &QuorvelleSetup::ImportObj, 12},
      {53, "7.9", &QuorvelleSetup::CellScaleIndex, 7},
      {72, "99999999999", &QuorvelleSetup::BorderThinWeight, 2147483647},
      {83, "-99999999999", &QuorvelleSetup::DefaultTextWeight, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    ReadTableProperty(static_cast<UShort>(c.key), c.text);
    EXPECT_EQ(c.value, setup.*c.option) << c.key << " " << c.text;
  }

  // Split data: the fields there are set, the missing ones stay.
  setup.secondColumnOrigin = {5, 6, 7};
  // The three fields fill SplitRowsToColumns and both coordinates of firstColumnOrigin. No field
  // reaches secondColumnOrigin, so it keeps 5 and 6.
  ReadTableProperty(89, "1;2.5;-3.5");
  EXPECT_EQ(1, setup.SplitRowsToColumns);
  EXPECT_EQ(2.5, setup.firstColumnOrigin.x);
  EXPECT_EQ(-3.5, setup.firstColumnOrigin.y);
  EXPECT_EQ(5.0, setup.secondColumnOrigin.x);
  EXPECT_EQ(6.0, setup.secondColumnOrigin.y);

  // Keys outside the properties change nothing.
  const std::string before = SetupSnapshot(setup);
  // Key 4, which holds the link path in these tests, is no property, and neither are the edge
  // values 0 and 65535.
  for (int key : {0, 4, 10, 49, 50, 90, 65535}) ReadTableProperty(static_cast<UShort>(key), "1");
  EXPECT_EQ(before, SetupSnapshot(setup));
}

// A stored number that could not draw a table, or a size table longer than a table
// keeps, gives way to the default and is named: a width factor of 0 would draw the
// texts at no width, and the table stores the value it was drawn with.
TEST_F(LinkTablePropertiesTest, StoredValuesThatCannotDrawATableGiveWayToTheirDefaults) {
  // Nan, negative and huge width factors fall back to 0.9, and zero or unreadable sizes fall back
  // to 1.0, each with one printed line; a usable value such as 0.75 is kept and nothing is
  // printed.
  struct Case {
    int key;
    std::string text;
    double QuorvelleSetup::*option;
    double value;
    const char* said;  // "" when nothing is said
  };
  const Case cases[] = {
      {51, "nan", &QuorvelleSetup::TextWFactor, 0.9, "The option TextWFactor (nan) cannot draw a table; 0.9 is used instead."},
      {51, "-1", &QuorvelleSetup::TextWFactor, 0.9, "The option TextWFactor (-1) cannot draw a table; 0.9 is used instead."},
      {51, "1e308", &QuorvelleSetup::TextWFactor, 0.9, "The option TextWFactor (1e308) cannot draw a table; 0.9 is used instead."},
      {51, "0.75", &QuorvelleSetup::TextWFactor, 0.75, ""},
      {55, "x", &QuorvelleSetup::CellExcelPoints, 1.0, "The option CellExcelPoints (x) cannot draw a table; 1.0 is used instead."},
      {58, "0", &QuorvelleSetup::FontDrawingUnits, 1.0, "The option FontDrawingUnits (0) cannot draw a table; 1.0 is used instead."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + c.text);
    sim::ClearOutputLog();
    ReadTableProperty(static_cast<UShort>(c.key), c.text);
    EXPECT_EQ(c.value, setup.*c.option);
    const auto said = sim::OutputTexts(sim::OutputKind::Printf);
    // Only the last printed line is compared, and an empty log stands for "".
    EXPECT_EQ(std::string(c.said), said.empty() ? "" : said.back());
  }

  // A text of 10000 characters is kept whole while one of 10001 is dropped to an empty text with a
  // message, so the limit lies exactly between the two.
  const std::string longest(10000, '1'), tooLong(10001, '1');
  // Key 86 carries FontSizes and key 87 carries ColumnWidths.
  ReadTableProperty(86, longest);
  EXPECT_EQ(longest, setup.FontSizes);
  sim::ClearOutputLog();
  ReadTableProperty(87, tooLong);
  EXPECT_EQ("", setup.ColumnWidths);
  EXPECT_EQ((std::vector<std::string>{
                "The option ColumnWidths has 10001 characters, more than the 10000 a table can keep; it is not used."}),
            sim::OutputTexts(sim::OutputKind::Printf));
}

}  // namespace
