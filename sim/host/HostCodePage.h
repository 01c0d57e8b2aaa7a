// The host's 8-bit texts are in the system code page, as the module's are: UTF-8 with
// the stand-ins on Linux, the ANSI code page on Windows, where the module's calls of
// the A functions use it too.
#pragma once

#include <string>
#include <string_view>

namespace sim {

std::u16string HostMultibyteToWide(std::string_view text);
// At most `maxBytes` bytes of whole characters.
std::string WideToHostMultibyte(std::u16string_view text, std::size_t maxBytes);

}  // namespace sim
