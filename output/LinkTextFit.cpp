/*
 * Checks, in UTF-16 units, whether a workbook path and an optional worksheet and range fit where
 * the cell keeps its link. It reports the first text that is too long.
 */
#include "output/LinkTextFit.h"

#include <cstdio>

#include "host/msoutput.h"
#include "output/LinkElement.h"
#include "output/LinkLayout.h"
#include "output/LinkTexts.h"
#include "support/TextConvert.h"

namespace {

bool Fits(const std::string& text, const char* what, std::size_t limit) {
  // The text is measured after conversion, so a character outside the Basic Multilingual Plane
  // counts as two units.
  const std::size_t units = NarrowToWide(text).size();
  if (units <= limit) return true;
  char message[256];
  std::snprintf(message, sizeof message, kLinkTextTooLong, what, static_cast<unsigned long>(units),
                static_cast<unsigned long>(limit));
  mdlOutput_error(message);
  return false;
}

}  // namespace

bool LinkTextsFit(const MSElement* cell, const std::string& path, const std::string* worksheet,
                  const std::string* range) {
  XAttributeHandle record;
  // A cell that already carries a kAttrLink record gets one less than kMaxNameChars; any other
  // cell gets kMaxLinkTextChars.
  const std::size_t limit = ReadLinkAttribute(cell, kAttrLink, &record) ? kMaxNameChars - 1 : kMaxLinkTextChars;
  // The && chain stops at the first failure, so only one message is shown.
  return Fits(path, "workbook path", limit) && (!worksheet || Fits(*worksheet, "worksheet name", limit)) &&
         (!range || Fits(*range, "range", limit));
}
