// Whether new link texts fit, whole, where a table keeps its link: a slot of the
// legacy link record holds 259 UTF-16 units, a string linkage 511. A text cut to fit
// would name another workbook, sheet or range, so a change that does not fit is
// refused before anything is written.
#pragma once

#include <string>

#include "host/mselement.h"

// True when the path, and the worksheet and range when given, fit on the cell; else
// the user is told which text is too long and its limit, and false.
bool LinkTextsFit(const MSElement* cell, const std::string& path, const std::string* worksheet,
                  const std::string* range);
