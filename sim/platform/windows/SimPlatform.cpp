// The stand-in world's controls where the Windows services are the system's own:
// the registry, windows, files and special folders are real, so the controls read
// what is in force and refuse what only a stand-in can change. A path of "this
// machine" is simply the Windows path here.
#include "sim/platform/SimPlatform.h"

#include "platform/win32.h"

#include <shlobj.h>

#include <cstdio>

namespace sim {
namespace {

std::string FullPath(const std::string& path) {
  if (path.empty()) return "";
  char buffer[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
  return length == 0 || length >= MAX_PATH ? "" : std::string(buffer, length);
}

}  // namespace

// The system's windows belong to their owners, who destroy them; what is queued for
// this thread is dropped unanswered, as the stand-in's reset does.
void ResetPlatform() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

// The system's registry is the only one there is.
void UseInMemoryRegistry() {}
bool UseRegistryFile(const std::string& path) { return path.empty(); }
std::string DefaultRegistryPath() { return ""; }
std::string RegistryFilePath() { return ""; }
std::string RegistryLoadError() {
  return "This build uses the system's registry: it cannot keep the registry in a file.";
}
std::string RegistryWriteError() { return ""; }

std::size_t PumpMessages(std::size_t maxDispatches) {
  std::size_t dispatched = 0;
  MSG message;
  while (dispatched < maxDispatches && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    ++dispatched;
  }
  if (dispatched == maxDispatches && GetQueueStatus(QS_ALLINPUT) != 0)
    std::fprintf(stderr, "quorvelle: messages still queued after %zu were dispatched\n", dispatched);
  return dispatched;
}

// Drives are the system's; its paths are already Windows paths.
bool MapDrive(char, const std::string&) { return false; }
void UnmapDrive(char) {}
std::string ToLinuxPath(const std::string& windowsPath) { return FullPath(windowsPath); }
std::string ToWindowsPath(const std::string& path) { return FullPath(path); }

bool SetSpecialFolder(int, const std::string&) { return false; }
std::string SpecialFolder(int csidl) {
  char path[MAX_PATH];
  return SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? path : "";
}

// Requests are really carried out here; none is recorded.
const std::vector<ShellExecution>& ShellExecutions() {
  static const std::vector<ShellExecution> none;
  return none;
}
void ClearShellExecutions() {}

}  // namespace sim
