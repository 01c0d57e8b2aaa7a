// The system's own words for a Windows error code, for the shell's messages.
#pragma once

#include <string>

std::string SystemErrorText(unsigned long error);
