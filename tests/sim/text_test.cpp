// Texts and text nodes: shapes by justification, node lines, parameters kept.
#include "host/mselmdscr.h"
#include "host/msmodel.h"
#include "host/mstext.h"
#include "tests/TestSupport.h"

namespace {

// Every test runs inside a current-transform scope that SetUp begins and TearDown ends, with a
// text size of 2 high and 1.5 wide per character, so the expected coordinates below are plain
// multiples of those two numbers.
class TextTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    mdlCurrTrans_begin();
    mdlCurrTrans_masterUnitsIdentity(0);
    size.height = 2;
    size.width = 1.5;
  }
  void TearDown() override {
    // Google Test runs TearDown even after an ASSERT fails in the test body, so the scope begun in
    // SetUp is always closed before the host fixture is torn down.
    mdlCurrTrans_end();
    HostTest::TearDown();
  }
  TextSizeParam size;
};

// The text is 6 wide and 2 high with its origin at (10, 20); left justification keeps the left
// edge at 10, centre gives 10 - 3 = 7, and right gives 10 - 6 = 4, while top, centre and bottom
// put the bottom edge at 20 - 2 = 18, 19 and 20.
TEST_F(TextTest, TheShapeFollowsTheJustificationAndTheCharacterWidths) {
  struct Case {
    int just;
    double left, bottom;
  } cases[] = {
      {TXTJUST_LT, 10, 18}, {TXTJUST_LC, 10, 19}, {TXTJUST_LB, 10, 20}, {TXTJUST_CT, 7, 18}, {TXTJUST_CC, 7, 19},
      {TXTJUST_CB, 7, 20},  {TXTJUST_RT, 4, 18},  {TXTJUST_RC, 4, 19},  {TXTJUST_RB, 4, 20},
  };
  DPoint3d origin{10, 20, 0};
  for (const auto& c : cases) {
    TextParamWide params;
    params.just = c.just;
    MSElement text;
    // Four characters of 1.5: 6 wide; the byte-order mark takes no room.
    ASSERT_EQ(SUCCESS, mdlText_createWide(&text, nullptr, u"\uFEFFABCD", &origin, nullptr, &size, &params, nullptr, nullptr));
    // The shape comes back as five points: box[0] is the bottom-left corner, box[1] the
    // bottom-right, box[2] the top-right, and box[4] repeats box[0] so the outline is closed.
    DPoint3d box[5];
    ASSERT_EQ(SUCCESS, mdlText_extractShape(box, nullptr, &text, 0, 0));
    EXPECT_NEAR(c.left, box[0].x, 1e-9) << c.just;
    EXPECT_NEAR(c.bottom, box[0].y, 1e-9) << c.just;
    EXPECT_NEAR(6, box[1].x - box[0].x, 1e-9) << c.just;
    EXPECT_NEAR(2, box[2].y - box[1].y, 1e-9) << c.just;
    EXPECT_NEAR(box[0].x, box[4].x, 1e-12);
  }
}

// Superscripts and subscripts are drawn two thirds as large, their baseline a third
// of the given size (2) above or below where a text of the full size would sit, for
// every justification row: "ABCD" at (10, 20), its full-size baseline at 18, 19 or 20.
TEST_F(TextTest, SuperscriptsAndSubscriptsAreSmallerAndRaisedOrLowered) {
  // Each case gives the flag to set, the justification, and the expected bottom edge of the shape.
  struct Case {
    const char* name;
    UInt32 flag;
    int just;
    double baseline;  // the bottom of the shape
  } cases[] = {
      {"superscript, left-bottom", TXTFLAG_SUPERSCRIPT, TXTJUST_LB, 20 + 2.0 / 3},
      {"superscript, left-top", TXTFLAG_SUPERSCRIPT, TXTJUST_LT, 18 + 2.0 / 3},
      {"superscript, centre-centre", TXTFLAG_SUPERSCRIPT, TXTJUST_CC, 19 + 2.0 / 3},
      {"subscript, left-bottom", TXTFLAG_SUBSCRIPT, TXTJUST_LB, 20 - 2.0 / 3},
      {"subscript, right-top", TXTFLAG_SUBSCRIPT, TXTJUST_RT, 18 - 2.0 / 3},
      {"plain", 0, TXTJUST_LB, 20},
  };
  const DPoint3d origin{10, 20, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextParamWide params;
    params.just = c.just;
    params.flags = c.flag;
    MSElement text;
    ASSERT_EQ(SUCCESS, mdlText_createWide(&text, nullptr, u"ABCD", &origin, nullptr, &size, &params, nullptr, nullptr));
    DPoint3d box[5];
    ASSERT_EQ(SUCCESS, mdlText_extractShape(box, nullptr, &text, 0, 0));
    // Either flag scales the text by 2/3, so a superscript placed left-bottom is 4 wide and 4/3
    // high, and its bottom is raised by a third of the size 2, to 20 + 2/3.
    const double scale = c.flag ? 2.0 / 3 : 1;
    EXPECT_NEAR(c.baseline, box[0].y, 1e-9);
    EXPECT_NEAR(2 * scale, box[2].y - box[1].y, 1e-9);
    EXPECT_NEAR(6 * scale, box[1].x - box[0].x, 1e-9);
    EXPECT_EQ(c.flag, text.textParams.flags) << "the flag is kept";
  }
}

// A quarter-turn rotation swings the baseline from +x to +y, so the bottom-right corner of "AB" (3
// wide) lands at (0, 3) instead of (3, 0); the flags, the extended flags (including the
// stacked-fraction bits) and the font number must come through unchanged.
TEST_F(TextTest, ARotatedTextKeepsItsParametersAndTurnsItsShape) {
  TextParamWide params;
  params.font = 3;
  params.just = TXTJUST_LB;
  params.flags = TXTFLAG_ITALICS | TXTFLAG_UNDERLINE;
  params.exFlags = TXTEXFLAG_BOLD | (1u << TXTEXFLAG_STACKEDFRACTION_SECTION_SHIFT);
  params.underlineSpacing = 0.4;
  RotMatrix up;
  mdlRMatrix_fromAngle(&up, fc_pi / 2);
  DPoint3d origin{0, 0, 0};
  MSElement text;
  ASSERT_EQ(SUCCESS, mdlText_createWide(&text, nullptr, u"AB", &origin, &up, &size, &params, nullptr, nullptr));
  EXPECT_EQ(params.flags, text.textParams.flags);
  EXPECT_EQ(params.exFlags, text.textParams.exFlags);
  EXPECT_EQ(3u, text.textParams.font);
  DPoint3d box[5];
  mdlText_extractShape(box, nullptr, &text, 0, 0);
  EXPECT_NEAR(0, box[1].x, 1e-9);  // the baseline runs upwards
  EXPECT_NEAR(3, box[1].y, 1e-9);
  // The buffer holds 8 wide characters, and the u16string is built by reading up to the
  // terminating null, so the extracted string must come back terminated.
  MSWChar back[8];
  ASSERT_EQ(SUCCESS, mdlText_extractStringW(back, 8, &text));
  EXPECT_EQ(u"AB", std::u16string(back));
}

// Top-left justification at y = 0 puts the first baseline at -2; each line step is the height 2
// plus the spacing 1, so the empty middle line still takes its step, yet only two members are
// produced.
TEST_F(TextTest, ANodeStacksItsLinesAndItsShapeGrowsWithAppendedTexts) {
  TextParamWide params;
  params.just = TXTJUST_LT;
  params.lineSpacing = 1;
  const MSWChar* lines[] = {u"abc", u"", u"abcdef"};
  DPoint3d origin{0, 0, 0};
  MSElementDescr* node = nullptr;
  ASSERT_EQ(SUCCESS, mdlTextNode_createWithStringsWide(&node, lines, 3, nullptr, &origin, nullptr, &size, &params, nullptr));
  // Lines 2 high, 1 apart: the third line's baseline is 2 + 3 + 3 below the top.
  std::vector<double> bottoms;
  for (MSElementDescr* m = node->h.firstElem; m; m = m->h.next) {
    DPoint3d box[5];
    mdlText_extractShape(box, nullptr, &m->el, 0, 0);
    bottoms.push_back(box[0].y);
  }
  EXPECT_EQ((std::vector<double>{-2, -8}), bottoms);
  DPoint3d shape[5];
  ASSERT_EQ(SUCCESS, mdlTextNode_extractShape(shape, nullptr, node, 0, 0));
  // The node is as wide as its longest line, "abcdef": 6 × 1.5 = 9.
  EXPECT_NEAR(9, shape[1].x - shape[0].x, 1e-9);
  EXPECT_NEAR(-8, shape[0].y, 1e-9);

  MSElement more;
  DPoint3d at{shape[1].x, 0, 0};
  params.just = TXTJUST_LB;
  // "xy" is placed left-bottom at (9, 0), so the node's shape grows to 9 + 3 = 12 wide and its top
  // rises to y = 2, above the first line's top at 0.
  ASSERT_EQ(SUCCESS, mdlText_createWide(&more, nullptr, u"xy", &at, nullptr, &size, &params, nullptr, nullptr));
  ASSERT_EQ(SUCCESS, mdlElmdscr_appendElement(node, &more));
  ASSERT_EQ(SUCCESS, mdlTextNode_extractShape(shape, nullptr, node, 0, 0));
  EXPECT_NEAR(12, shape[1].x - shape[0].x, 1e-9);
  EXPECT_NEAR(2, shape[2].y, 1e-9);
  mdlElmdscr_freeAll(&node);
}

// Both an empty string and a zero size must be refused, while a node created with no size and no
// parameters still gives its text a positive height.
TEST_F(TextTest, RefusedTextsAndTheActiveSizeForANodeWithoutOne) {
  TextParamWide params;
  DPoint3d origin{0, 0, 0};
  MSElement text;
  TextSizeParam zero;
  EXPECT_NE(SUCCESS, mdlText_createWide(&text, nullptr, u"", &origin, nullptr, &size, &params, nullptr, nullptr));
  EXPECT_NE(SUCCESS, mdlText_createWide(&text, nullptr, u"A", &origin, nullptr, &zero, &params, nullptr, nullptr));
  const char* lines[] = {"YD"};
  MSElementDescr* node = nullptr;
  ASSERT_EQ(SUCCESS, mdlTextNode_createWithStrings(&node, lines, 1, nullptr, &origin, nullptr, nullptr, nullptr, nullptr));
  ASSERT_NE(nullptr, node->h.firstElem);
  EXPECT_GT(node->h.firstElem->el.height, 0);
  mdlElmdscr_freeAll(&node);
}

}  // namespace
