/*
 * Reports whether any byte is below 0x20; tab and newline count.
 */
#include "support/ControlCharacters.h"

#include <algorithm>

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}
