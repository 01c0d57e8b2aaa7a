#include "sim/excel/xlsx/TextWidth.h"

#include <cmath>

#include "sim/Strings.h"
#include "sim/excel/xlsx/MeasuringFont.h"
#include "sim/fonts/TrueTypeFaces.h"

namespace sim {

long long TextWidthPixels(std::string_view utf8, const FontData& font) {
  const double pixelsPerEm = PixelsPerEm(font.size);
  const std::u16string text = Utf8ToUtf16(utf8);
  if (CTrueTypeFace* face = MeasuringFace(font.name, font.bold)) return TrueTypeTextPixels(*face, text, pixelsPerEm);
  long long characters = 0;
  // Low surrogates and U+FEFF are not counted, so a surrogate pair counts as one character, and
  // each counted character takes Calibri's digit width rounded to whole pixels.
  for (char16_t unit : text) characters += (unit < 0xDC00 || unit > 0xDFFF) && unit != 0xFEFF;
  return characters * std::llround(kCalibriDigitEms * pixelsPerEm);
}

long long LineHeightPixels(const FontData& font) {
  CTrueTypeFace* face = MeasuringFace(font.name, font.bold);
  const double lineEms = face ? TrueTypeLineEms(*face) : kCalibriLineEms;
  // The small subtraction keeps an exact whole product from rounding up. Calibri 11 gives 17.9,
  // which rounds up to 18, plus 2 makes 20 pixels.
  return static_cast<long long>(std::ceil(lineEms * PixelsPerEm(font.size) - 1e-9)) + 2;
}

}  // namespace sim
