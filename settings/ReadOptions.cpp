/*
 * Fills the current option set from the profile, choosing the section to read from by the function
 * state. Editing reads the product section when the global option is on, otherwise the current
 * options section. Other states read the auto options section while an options template is
 * auto-loaded and named, otherwise the product section. Numbers pass through CheckedNumber, size
 * tables through CheckedSizeTable and levels through ResolveLevelOption. The rotation combines the
 * entered degrees with the target view's own angle.
 */
#include "settings/ReadOptions.h"

#include <cmath>
#include <string>

#include "host/msoutput.h"
#include "host/msview.h"
#include "settings/LevelResolution.h"
#include "settings/OptionChecks.h"
#include "settings/OptionNames.h"
#include "settings/OptionRotation.h"
#include "settings/Profile.h"
#include "settings/QuorvelleSetup.h"
#include "support/DecimalText.h"

namespace {

std::string OptionsSection(EFuncState mode) {
  if (mode == kFuncEdit)
    return GetProfileInt(kProductSection, kValueUseGlobalOption, 0) != 0 ? kProductSection : kCurrentOptionsSection;
  // The template's values are in their own key only while the add-in loads one.
  if (GetProfileInt(kProductSection, kValueAutoLoadOptTemplate, 0) != 0 &&
      !GetProfileString(kProductSection, kValueOptFile).empty())
    return kAutoOptionsSection;
  return kProductSection;
}

// A value missing from the section falls back to the option's default text, and both go through
// CheckedNumber, so the option set only receives numbers that passed that check.
double ReadNumber(const std::string& section, const NumberOption& option) {
  return CheckedNumber(option, GetProfileString(section, option.name, option.defaultText));
}

// No default text is passed, so a missing table reaches CheckedSizeTable as whatever
// GetProfileString returns for an absent value.
std::string ReadSizeTable(const std::string& section, const char* name) {
  return CheckedSizeTable(name, GetProfileString(section, name));
}

// The rotation of the view, in radians; 0 when it cannot be read.
double ViewAngle(int view) {
  RotMatrix viewRotation;
  // A view whose parameters cannot be read gets no correction, and the entered angle is used as it
  // stands.
  if (mdlView_getParameters(nullptr, nullptr, nullptr, &viewRotation, nullptr, view) != SUCCESS) return 0.0;
  return mdlRMatrix_toAngle(&viewRotation);
}

void ReadLevelOption(const std::string& section, const char* name, LevelOption* option) {
  ResolveLevelOption(GetProfileString(section, name), option);
}

}  // namespace

void ReadOptions(EFuncState mode, int view) {
  // kFuncUpdate keeps the options the table already holds; without a current option set there is
  // nowhere to store them.
  if (!currentOptionSet || mode == kFuncUpdate) return;
  QuorvelleSetup& s = *currentOptionSet;
  const std::string key = OptionsSection(mode);

  // These reads have fixed defaults, so a section that lacks a value resets that field, for
  // example ImportObj to 255 (everything) and FontScaleOpt to 0.
  s.LineClrOpt = GetProfileInt(key, kValueLineClrOpt, 1);
  s.TextClrOpt = GetProfileInt(key, kValueTextClrOpt, 1);
  s.UseFontOpt = GetProfileInt(key, kValueUseFontOpt, 1);
  s.ImportObj = GetProfileInt(key, kValueImportObj, 255);
  s.CellScaleIndex = GetProfileInt(key, kValueCellScaleIndex, 1);
  s.CellScaleOpt = GetProfileInt(key, kValueCellScaleOpt, 1);
  s.FontScaleIndex = GetProfileInt(key, kValueFontScaleIndex, 1);
  s.FontScaleOpt = GetProfileInt(key, kValueFontScaleOpt, 0);
  s.OnlyPrintArea = GetProfileInt(key, kValueOnlyPrintArea, 0);

  // Values the user may never have set keep what the option set holds.
  s.BorderOnOneLevel = GetProfileInt(key, kValueBorderOnOneLevel, s.BorderOnOneLevel);
  s.TextOnOneLevel = GetProfileInt(key, kValueTextOnOneLevel, s.TextOnOneLevel);
  s.ThinColorIndex = GetProfileInt(key, kValueThinColorIndex, s.ThinColorIndex);
  s.MediumColorIndex = GetProfileInt(key, kValueMediumColorIndex, s.MediumColorIndex);
  s.ThickColorIndex = GetProfileInt(key, kValueThickColorIndex, s.ThickColorIndex);
  s.RegularColorIndex = GetProfileInt(key, kValueRegularColorIndex, s.RegularColorIndex);
  s.BoldColorIndex = GetProfileInt(key, kValueBoldColorIndex, s.BoldColorIndex);
  s.BorderThinWeight = GetProfileInt(key, kValueBorderThinWeight, s.BorderThinWeight);
  s.BorderMediumWeight = GetProfileInt(key, kValueBorderMediumWeight, s.BorderMediumWeight);
  s.BorderThickWeight = GetProfileInt(key, kValueBorderThickWeight, s.BorderThickWeight);
  s.DefaultTextWeight = GetProfileInt(key, kValueDefaultTextWeight, s.DefaultTextWeight);
  s.BoldLineWeight = GetProfileInt(key, kValueBoldLineWeight, s.BoldLineWeight);

  // The scales come from the chosen section, unlike the text proportions and margins below, which
  // always come from the product section.
  s.CellDrawingUnits = ReadNumber(key, kCellDrawingUnitsOption);
  s.CellExcelPoints = ReadNumber(key, kCellExcelPointsOption);
  s.FontDrawingUnits = ReadNumber(key, kFontDrawingUnitsOption);
  s.FontExcelPoints = ReadNumber(key, kFontExcelPointsOption);
  // The text proportions are the user's, whatever table is drawn.
  s.TextWFactor = ReadNumber(kProductSection, kTextWFactorOption);
  s.LeftMargin = ReadNumber(kProductSection, kLeftMarginOption);
  s.TopMargin = ReadNumber(kProductSection, kTopMarginOption);

  // The user gives the angle as seen in the view the table goes into; the view's own
  // rotation is taken off so that the table shows there at that angle.
  s.rotation = RotationFromDegrees(ReadNumber(key, kRotationDegreeOption), ViewAngle(view));

  // Each table is stored as the text CheckedSizeTable returns.
  s.FontSizes = ReadSizeTable(key, kValueFontSizes);
  s.ColumnWidths = ReadSizeTable(key, kValueColumnWidths);
  s.RowHeights = ReadSizeTable(key, kValueRowHeights);

  // Each level name is resolved straight into the option set's field; the eight reads are
  // independent of one another.
  ReadLevelOption(key, kValueBorderLayer, &s.BorderLayer);
  ReadLevelOption(key, kValueMediumBorderLevel, &s.MediumBorderLevel);
  ReadLevelOption(key, kValueThickBorderLevel, &s.ThickBorderLevel);
  ReadLevelOption(key, kValueTextLayer, &s.TextLayer);
  ReadLevelOption(key, kValueBoldTextLevel, &s.BoldTextLevel);
  ReadLevelOption(key, kValueItalicTextLevel, &s.ItalicTextLevel);
  ReadLevelOption(key, kValueAutoShapeLayer, &s.AutoShapeLayer);
  ReadLevelOption(key, kValuePatternLevel, &s.PatternLevel);
}
