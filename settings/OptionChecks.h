// The checks an option's value passes wherever it enters the option set (the
// registry, a stored table): a number that cannot draw a table, or a size table too
// long for a table cell to keep with its link, gives way to the default, and the user
// is told which.
#pragma once

#include <string>
#include <string_view>


// A number option: its value name, its default, and the range in which it draws.
struct NumberOption {
  const char* name;
  const char* defaultText;
  double least;
  double most;
};

// The number options a table is drawn with (defined once: tables of other files
// point at them).
extern const NumberOption kCellDrawingUnitsOption;
extern const NumberOption kCellExcelPointsOption;
extern const NumberOption kFontDrawingUnitsOption;
extern const NumberOption kFontExcelPointsOption;
extern const NumberOption kTextWFactorOption;
extern const NumberOption kLeftMarginOption;
extern const NumberOption kTopMarginOption;
extern const NumberOption kRotationDegreeOption;

// Whether the value lies in the range in which the option draws a table.
bool Draws(const NumberOption& option, double value);
// The value of the text, or the default's.
double CheckedNumber(const NumberOption& option, std::string_view text);
// The size table (ColumnWidths, RowHeights, FontSizes), or "" when it is longer than
// a table cell keeps.
std::string CheckedSizeTable(const char* name, std::string text);
