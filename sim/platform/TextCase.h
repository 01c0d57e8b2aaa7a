// Comparing names without regard to letter case, as Windows does for registry
// keys, window classes and file names. Texts are UTF-8; letters are folded as
// Windows' case table folds them, other characters and bytes that are not valid
// UTF-8 compare as they are.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// The upper case of a character as Windows' case table has it: Unicode's simple
// mapping, within the 16-bit range; a character with no capital is its own.
char32_t UpperCase(char32_t c);
// The upper-case form used for comparing (Windows compares upper-cased names,
// which fixes where "_" sorts against letters).
std::string FoldCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Ordering for enumerations sorted by name.
bool LessIgnoringCase(std::string_view a, std::string_view b);
bool IsValidUtf8(std::string_view text);

// Decodes one UTF-8 sequence at text[i] into cp; returns its length, or 0 when the
// bytes there are not a valid sequence (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);
void EncodeUtf8(char32_t cp, std::string& out);

}  // namespace sim
