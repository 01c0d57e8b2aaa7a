/*
 * Finds the file of the running program: from the module file name on Windows and from
 * /proc/self/exe elsewhere, with failures reported through ec and an empty path.
 */
#include "sim/ProgramPath.h"

#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace sim {

std::filesystem::path RunningProgramPath(std::error_code& ec) {
#ifdef _WIN32
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the name was cut to fit the buffer, so it counts as a failure like
  // a length of 0.
  if (length == 0 || length >= MAX_PATH) {
    ec = std::make_error_code(std::errc::filename_too_long);
    return {};
  }
  return std::filesystem::path(std::string(path, length));
#else
  return std::filesystem::read_symlink("/proc/self/exe", ec);
#endif
}

}  // namespace sim
