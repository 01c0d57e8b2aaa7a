// Whether a text can name a range of a sheet as Excel's Range() reads it, so that a
// range no sheet has is refused where it is typed rather than when it is imported.
#pragma once

#include <string_view>

// One area or several joined by ",", each an A1 address of cells, whole columns or
// whole rows within the sheet (columns A to XFD, rows 1 to 1048576), with or without
// "$", alone or two joined by ":"; or a defined name: a letter, "_" or "\" first, then
// letters, digits, "_", "." or "\", at most 255 characters, and not a cell address
// (letters and then digits, as "A0" or "XFE1", are an address, right or wrong).
bool IsRangeText(std::string_view text);
