// The contract tests' surroundings on Linux: the stand-ins' controls and Linux files.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/shellfolders.h"
#include "sim/platform/SimPlatform.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/contract/ContractEnvironment.h"

namespace contract {
namespace {

// The special folders stand for folders of the test program's own, which exist
// as they do on Windows.
void UseOwnSpecialFolders() {
  static TempFolder folder;
  const std::pair<int, const char*> folders[] = {
      {CSIDL_PERSONAL, "Documents"}, {CSIDL_APPDATA, "AppData"}, {CSIDL_COMMON_APPDATA, "ProgramData"}};
  for (const auto& [csidl, name] : folders) {
    std::filesystem::create_directories(folder / name);
    sim::SetSpecialFolder(csidl, folder / name);
  }
}

// Every test starts from clean stand-ins: an empty registry in memory, no windows,
// classes, messages, handles or loaded libraries; and leaves none behind.
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    sim::ResetPlatform();
    UseOwnSpecialFolders();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { sim::ResetPlatform(); }
};

[[maybe_unused]] const bool registered = [] {
  // The stand-ins take local time from TZ: a zone with summer time, as most users'
  // is, so that local-time checks mean something whatever the machine's zone.
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
  return true;
}();

std::string LinuxRelative(std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

}  // namespace

void PumpMessages() { sim::PumpMessages(); }

bool RunningUnderWine() { return false; }
bool KnownWineDifference(const std::string&) { return false; }

struct ScratchFolder::Native {
  TempFolder folder;
  std::filesystem::path operator/(const std::string& relative) const {
    return std::filesystem::path(folder.path()) / LinuxRelative(relative);
  }
};

ScratchFolder::ScratchFolder()
    : native_(std::make_unique<Native>()), path_(sim::ToWindowsPath(native_->folder.path())) {}
ScratchFolder::~ScratchFolder() = default;

void ScratchFolder::Write(const std::string& relative, const std::string& content) const {
  native_->folder.Write(LinuxRelative(relative), content);
}

std::optional<std::string> ScratchFolder::Read(const std::string& relative) const {
  std::ifstream in(*native_ / relative, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScratchFolder::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(*native_ / relative);
}

std::vector<std::string> ScratchFolder::Names(const std::string& relative) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*native_ / relative, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void ScratchFolder::SetLastWriteTime(const std::string& relative, const FILETIME& utc) const {
  constexpr std::uint64_t kTicksTo1970 = 116'444'736'000'000'000;
  std::uint64_t ticks = ((static_cast<std::uint64_t>(utc.dwHighDateTime) << 32) | utc.dwLowDateTime) - kTicksTo1970;
  timespec time{static_cast<time_t>(ticks / 10'000'000), static_cast<long>(ticks % 10'000'000 * 100)};
  timespec times[2] = {time, time};
  EXPECT_EQ(::utimensat(AT_FDCWD, (*native_ / relative).c_str(), times, 0), 0);
}

void ScratchFolder::MakeReadOnly(const std::string& relative) const {
  using std::filesystem::perms;
  std::filesystem::permissions(*native_ / relative, perms::owner_write | perms::group_write | perms::others_write,
                               std::filesystem::perm_options::remove);
}

RegistryArea::RegistryArea() : path_("Software\\QuorvelleContractTests\\Area") {
  sim::UseInMemoryRegistry();
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key_, nullptr),
            ERROR_SUCCESS);
}

RegistryArea::~RegistryArea() { RegCloseKey(key_); }

LoadableLibrary ALibrary() {
  // The stand-ins' own library: always there, with exports of its own.
  Dl_info info{};
  if (!::dladdr(reinterpret_cast<void*>(&sim::ResetPlatform), &info) || !info.dli_fname || !info.dli_sname) return {};
  return {sim::ToWindowsPath(std::filesystem::canonical(info.dli_fname).string()), info.dli_sname};
}

}  // namespace contract
