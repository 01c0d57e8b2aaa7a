// Control characters (below U+0020) in names: no font, sheet, range or path holds
// one, and one that slips into a stored name is lost or garbles the name when it is
// read back.
#pragma once

#include <string_view>

bool HasControlCharacter(std::string_view text);
