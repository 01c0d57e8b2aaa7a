// Where the running program's file is, so that what is built beside it is found
// wherever the build was moved.
#pragma once

#include <filesystem>
#include <system_error>

namespace sim {

std::filesystem::path RunningProgramPath(std::error_code& ec);

}  // namespace sim
