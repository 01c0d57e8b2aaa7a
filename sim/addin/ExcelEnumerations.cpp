/*
 * Turns the names a workbook file uses for borders, patterns, underlines and alignments into
 * Excel's enumeration values through constant name tables read by Lookup, each call giving its own
 * default for a name the table lacks. Horizontal alignment "general" is resolved from the kind of
 * value, text rotations become Range.Orientation values, and a colour is matched to the nearest
 * entry of the default indexed palette. That palette is copied once from WorkbookColors and shared
 * by ExcelColorIndex and PaletteColor.
 */
#include "sim/addin/ExcelEnumerations.h"

#include <limits>
#include <vector>

#include "automation/ExcelEnumerations.h"
#include "sim/addin/NamedValues.h"
#include "sim/excel/xlsx/XlsxColors.h"

namespace sim {
namespace {

// Each name gives a line style and a weight together; "double" reports xlThick as its weight. A
// name not listed, "" included, gives ExcelLineStyle{}: no line, thin.
constexpr Named<ExcelLineStyle> kBorderStyles[] = {
    {"thin", {xlContinuous, xlThin}},
    {"medium", {xlContinuous, xlMedium}},
    {"thick", {xlContinuous, xlThick}},
    {"double", {xlDouble, xlThick}},
    {"hair", {xlContinuous, xlHairline}},
    {"dotted", {xlDot, xlThin}},
    {"dashed", {xlDash, xlThin}},
    {"mediumDashed", {xlDash, xlMedium}},
    {"dashDot", {xlDashDot, xlThin}},
    {"mediumDashDot", {xlDashDot, xlMedium}},
    {"dashDotDot", {xlDashDotDot, xlThin}},
    {"mediumDashDotDot", {xlDashDotDot, xlMedium}},
    {"slantDashDot", {xlSlantDashDot, xlMedium}},
};

// "none" is not listed, so it falls to the xlNone default in ExcelPattern, as does any unknown
// name.
constexpr Named<int> kPatterns[] = {
    {"solid", xlSolid},
    {"darkGray", xlGray75},
    {"mediumGray", xlGray50},
    {"lightGray", xlGray25},
    {"gray125", xlGray16},
    {"gray0625", xlGray8},
    {"darkHorizontal", xlPatternHorizontal},
    {"darkVertical", xlPatternVertical},
    {"darkDown", xlPatternDown},
    {"darkUp", xlPatternUp},
    {"darkGrid", xlChecker},
    {"darkTrellis", xlSemiGray75},
    {"lightHorizontal", xlLightHorizontal},
    {"lightVertical", xlLightVertical},
    {"lightDown", xlLightDown},
    {"lightUp", xlLightUp},
    {"lightGrid", xlGrid},
    {"lightTrellis", xlCrissCross},
};

constexpr Named<int> kUnderlines[] = {{"single", xlUnderlineStyleSingle},
                                      {"double", xlUnderlineStyleDouble},
                                      {"singleAccounting", xlUnderlineStyleSingleAccounting},
                                      {"doubleAccounting", xlUnderlineStyleDoubleAccounting}};

// "centerContinuous" is Excel's xlCenterAcrossSelection; an unlisted name gives xlLeft.
constexpr Named<int> kHorizontal[] = {
    {"left", xlLeft},       {"center", xlCenter}, {"right", xlRight}, {"fill", xlFill}, {"justify", xlJustify},
    {"centerContinuous", xlCenterAcrossSelection}, {"distributed", xlDistributed},
};

constexpr Named<int> kVertical[] = {
    {"top", xlTop}, {"center", xlCenter}, {"bottom", xlBottom}, {"justify", xlJustify}, {"distributed", xlDistributed}};

// Indexes 8 to 63 of the indexed colours are Excel's palette, ColorIndex 1 to 56.
constexpr int kFirstPaletteEntry = 8;
constexpr int kPaletteEntries = 56;

// Built on the first call and reused by every later one; ExcelColorIndex reads indexes up to 63,
// so the list must hold at least 64 entries.
const std::vector<std::uint32_t>& DefaultIndexedColors() {
  static const std::vector<std::uint32_t> colors = WorkbookColors().indexed;
  return colors;
}

}  // namespace

ExcelLineStyle ExcelBorderStyle(std::string_view style) { return Lookup(kBorderStyles, style, ExcelLineStyle{}); }

int ExcelPattern(std::string_view patternType) { return Lookup(kPatterns, patternType, xlNone); }

int ExcelUnderline(std::string_view underline) { return Lookup(kUnderlines, underline, xlNone); }

// An empty or "general" alignment follows the value: numbers right, booleans and errors centred,
// texts and empty cells left through the default.
int ExcelHorizontalAlignment(std::string_view horizontal, CellValueKind value) {
  if (horizontal != "general" && !horizontal.empty()) return Lookup(kHorizontal, horizontal, xlLeft);
  switch (value) {
    case CellValueKind::Number:
      return xlRight;
    case CellValueKind::Boolean:
    case CellValueKind::Error:
      return xlCenter;
    default:
      return xlLeft;
  }
}

int ExcelVerticalAlignment(std::string_view vertical) { return Lookup(kVertical, vertical, xlBottom); }

// Angles 91 to 179 turn clockwise and are reported negative: 135 gives -(135 - 90) = -45; 1 to 89
// pass through unchanged, so 45 stays 45.
int ExcelOrientation(int textRotation) {
  switch (textRotation) {
    case 0:
      return xlHorizontal;
    case 90:
      return xlUpward;
    case 180:
      return xlDownward;
    case 255:
      return xlVertical;
    default:
      return textRotation > 90 && textRotation < 180 ? -(textRotation - 90) : textRotation;
  }
}

// Picks the palette entry with the least squared RGB distance; the strict comparison keeps the
// lowest index among equal distances. A colour equal to entry 8 has distance 0 and gives
// ColorIndex 1.
int ExcelColorIndex(std::uint32_t rgb) {
  const auto& colors = DefaultIndexedColors();
  // One 8-bit channel as a long, so a sum of three squared differences (at most 3 × 255² = 195075)
  // fits.
  auto channel = [](std::uint32_t c, int shift) { return static_cast<long>((c >> shift) & 0xFF); };
  int best = 1;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < kPaletteEntries; ++i) {
    std::uint32_t entry = colors[kFirstPaletteEntry + i];
    long dr = channel(entry, 16) - channel(rgb, 16), dg = channel(entry, 8) - channel(rgb, 8),
         db = channel(entry, 0) - channel(rgb, 0);
    long distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i + 1;
    }
  }
  return best;
}

// An index outside the list gives 0.
std::uint32_t PaletteColor(int indexed) {
  const auto& colors = DefaultIndexedColors();
  return indexed >= 0 && indexed < static_cast<int>(colors.size()) ? colors[indexed] : 0;
}

}  // namespace sim
