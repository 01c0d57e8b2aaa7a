// What the contract tests need around the API they check: a clean start, a scratch
// folder, a registry key of their own, the message pump, a library to load. Each
// side provides it by its own means: ContractEnvironmentLinux.cpp through the
// stand-ins' controls, ContractEnvironmentWindows.cpp through the system itself.
// The checks themselves use only the Win32 names of platform/.
//
// Around each test the environment takes away what an earlier test could have left
// for it to see (on Linux: the stand-ins reset, an empty registry; on Windows: the
// messages still queued), and the special folders exist. On Linux local time is
// that of a zone with summer time, whatever the machine's. Each test destroys its own
// windows and unregisters its own classes, as it must on Windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/times.h"

namespace contract {

// Dispatches every queued message, including those posted while dispatching.
void PumpMessages();

// True when the API under test is Wine's.
bool RunningUnderWine();
// A check whose documented answer Wine does not give (see WINE.md). Under Wine the
// difference is recorded and true is returned, so that the check is skipped:
//   if (!KnownWineDifference("...")) EXPECT_...;
bool KnownWineDifference(const std::string& what);

// A fresh, empty folder for one test, removed with everything in it afterwards.
// What the test prepares or inspects behind the API's back goes through the
// methods here, which do not use the functions under test. `relative` paths are
// Windows paths under the folder.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's Windows path, without a backslash at the end.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

  // Writes a file, making the folders above it.
  void Write(const std::string& relative, const std::string& content) const;
  // The file's bytes, or nothing when it cannot be read.
  std::optional<std::string> Read(const std::string& relative) const;
  void MakeFolder(const std::string& relative) const;
  // The names in a folder ("" is the scratch folder itself), sorted, as stored.
  std::vector<std::string> Names(const std::string& relative = "") const;
  void SetLastWriteTime(const std::string& relative, const FILETIME& utc) const;
  void MakeReadOnly(const std::string& relative) const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
  std::string path_;
};

// A registry key of the test's own under HKEY_CURRENT_USER: empty when the test
// starts, gone after it.
class RegistryArea {
 public:
  RegistryArea();
  ~RegistryArea();
  RegistryArea(const RegistryArea&) = delete;
  RegistryArea& operator=(const RegistryArea&) = delete;

  // Its path under HKEY_CURRENT_USER.
  const std::string& path() const { return path_; }
  // Open with KEY_ALL_ACCESS for the life of the area.
  HKEY key() const { return key_; }

 private:
  std::string path_;
  HKEY key_ = nullptr;
};

// A library the system always has, with one of its exports.
struct LoadableLibrary {
  std::string path;
  std::string exportName;
};
LoadableLibrary ALibrary();

}  // namespace contract
