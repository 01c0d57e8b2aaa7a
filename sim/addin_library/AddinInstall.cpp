#include "sim/addin_library/AddinInstall.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/registry.h"
#include "platform/shellfolders.h"
#include "sim/ProgramPath.h"
#include "sim/addin_library/StandInSwitches.h"
#include "sim/platform/AtomicFile.h"
#include "sim/platform/RegularFile.h"
#include "sim/platform/SimPlatform.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

// Next to the running program first, so that a build moved elsewhere still finds
// its own copy; then where this build wrote it.
std::string BuiltLibrary() {
  const fs::path built = QV_ADDIN_LIBRARY_FILE;
  std::error_code ec;
  fs::path program = RunningProgramPath(ec);
  if (!ec) {
    fs::path beside = program.parent_path() / built.filename();
    if (fs::is_regular_file(beside, ec)) return beside.string();
  }
  return fs::is_regular_file(built, ec) ? built.string() : "";
}

// Far more than the library takes, so that a wrong file in its place is refused.
constexpr std::size_t kMaxLibraryBytes = 256u << 20;

// A library that can be loaded: executable where the file system says so.
int WriteLibrary(int target, const std::string& bytes) {
#ifndef _WIN32
  if (::fchmod(target, 0755) != 0) return errno;
#endif
  return WriteAllBytes(target, bytes.data(), bytes.size());
}

bool WriteSwitch(const char* valueName, bool on) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kStandInSwitchesKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD value = on ? 1 : 0;
  bool written = RegSetValueExA(key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
                 ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

}  // namespace

std::string AddinLibraryInstallPath() {
  std::string folder = SpecialFolder(CSIDL_COMMON_APPDATA);
  std::string windowsFolder = folder.empty() ? "" : ToWindowsPath(folder);
  if (windowsFolder.empty()) return "";
  // Through the Windows path, so that folders differing only in case are the ones the module finds.
  return ToLinuxPath(windowsFolder + "\\Microsoft\\AddIns\\QuorvelleV8i.dll");
}

std::string InstallAddinLibraryStandIn() {
  std::string source = BuiltLibrary();
  if (source.empty())
    return std::string("The add-in library stand-in is not built (looked beside this program and at ") +
           QV_ADDIN_LIBRARY_FILE + ").";
  std::string target = AddinLibraryInstallPath();
  if (target.empty()) return "The common application-data folder is not available.";

  std::error_code ec;
  fs::create_directories(fs::path(target).parent_path(), ec);
  if (ec) return "Cannot create " + fs::path(target).parent_path().string() + ": " + ec.message();
  std::string bytes, reason;
  if (!ReadRegularFile(source, kMaxLibraryBytes, &bytes, &reason)) return "Cannot read " + source + ": " + reason;
  int error = WriteFileAtomically(target, [&bytes](int output) { return WriteLibrary(output, bytes); });
  if (error) return "Cannot write " + target + ": " + std::strerror(error);
  return "";
}

bool SetAddinRegistration(AddinRegistration behaviour) {
  bool fail = WriteSwitch(kFailRegistrationValue, behaviour == AddinRegistration::Fails);
  bool nothing = WriteSwitch(kRegisterNothingValue, behaviour == AddinRegistration::RegistersNothing);
  return fail && nothing;
}

}  // namespace sim
