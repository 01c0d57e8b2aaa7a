/*
 * Checks option values as they enter the option set. The NumberOption constants tie each numeric
 * value name to its default text and drawable range. CheckedNumber parses a text and falls back to
 * the parsed default, with a message, when the value is outside the range. CheckedSizeTable drops
 * a size table that is too long.
 */
#include "settings/OptionChecks.h"

#include <cmath>

#include "automation/AddinContract.h"
#include "host/msoutput.h"
#include "settings/OptionNames.h"
#include "support/DecimalText.h"

const NumberOption kCellDrawingUnitsOption{kValueCellDrawingUnits, kDefaultScaleText, kLeastScale, kMostScale};
const NumberOption kCellExcelPointsOption{kValueCellExcelPoints, kDefaultScaleText, kLeastScale, kMostScale};
const NumberOption kFontDrawingUnitsOption{kValueFontDrawingUnits, kDefaultScaleText, kLeastScale, kMostScale};
const NumberOption kFontExcelPointsOption{kValueFontExcelPoints, kDefaultScaleText, kLeastScale, kMostScale};
// The width factor must lie between 1e-6 and 100; its default is "0.9".
const NumberOption kTextWFactorOption{kValueTextWFactor, kDefaultTextWFactorText, kLeastScale, kMostTextWFactor};
// Margins may be 0, unlike the scales.
const NumberOption kLeftMarginOption{kValueLeftMargin, kDefaultMarginText, 0, kMostMargin};
const NumberOption kTopMarginOption{kValueTopMargin, kDefaultMarginText, 0, kMostMargin};
const NumberOption kRotationDegreeOption{kValueRotationDegree, kDefaultRotationText, -kMostRotationDegrees,
                                         kMostRotationDegrees};

bool Draws(const NumberOption& option, double value) {
  // isfinite rejects infinities, and NaN fails every comparison, so neither passes.
  return std::isfinite(value) && value >= option.least && value <= option.most;
}

double CheckedNumber(const NumberOption& option, std::string_view text) {
  const double value = DecimalPrefixToDouble(text);
  if (Draws(option, value)) return value;
  const std::string shown(text);
  mdlOutput_printf(MSG_MESSAGE, kOptionCannotDraw, option.name, shown.c_str(), option.defaultText);
  // For example, TextWFactor given "500" prints the message and returns 0.9.
  return DecimalPrefixToDouble(option.defaultText);
}

std::string CheckedSizeTable(const char* name, std::string text) {
  // A table of exactly kMaxSizeTableChars characters is still kept.
  if (text.size() <= kMaxSizeTableChars) return text;
  mdlOutput_printf(MSG_MESSAGE, kSizeTableTooLong, name, static_cast<unsigned long>(text.size()),
                   static_cast<unsigned long>(kMaxSizeTableChars));
  return "";
}
