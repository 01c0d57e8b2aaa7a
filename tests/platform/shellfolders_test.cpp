// Which Linux folders the stand-ins' special folders stand for, and what the shell
// does when one is missing, unknown or failing. What any system does is checked in
// contract/shellfolders_test.cpp.
#include "platform/shellfolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "sim/SimFailures.h"
#include "sim/platform/SimPlatform.h"

namespace {

// Sets an environment variable for the life of the object, then puts it back.
class ScopedVariable {
 public:
  // Remembers the old value only when the variable is set, so the destructor can tell "was unset"
  // from "was empty"; a null value unsets the variable instead of setting it. The name is kept as
  // a pointer, so it must stay valid for the object's life.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // With no old value the variable was unset before construction, so it is unset again rather than
  // set to an empty text.
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // Without this, a copy's destructor would restore the same variable a second time.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ShellFolderTest : public ::testing::Test {
 protected:
  // Platform and failures are reset on both sides of each test, so folders chosen and failures
  // armed in one test never reach the next.
  void SetUp() override {
    sim::ResetPlatform();
    sim::ClearFailures();
  }
  void TearDown() override {
    sim::ClearFailures();
    sim::ResetPlatform();
  }

  // The path through the item identifier list, or nothing when the shell refuses.
  static std::optional<std::string> PathByLocation(int csidl) {
    // Starts non-null, pointing at itself, so the check below proves a refused call wrote null
    // rather than finding null already there.
    PIDLIST_ABSOLUTE list = reinterpret_cast<PIDLIST_ABSOLUTE>(&list);  // must be reset on failure
    if (SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK) {
      EXPECT_EQ(list, nullptr);
      return std::nullopt;
    }
    // Starts as "x" so that a call that writes nothing would not pass for an empty path.
    char path[MAX_PATH] = "x";
    BOOL resolved = SHGetPathFromIDListA(list, path);
    // Freed before the result is checked, so the shell memory count returns to zero even when
    // resolving fails.
    CoTaskMemFree(list);
    EXPECT_TRUE(resolved);
    return std::string(path);
  }
  static std::optional<std::string> PathByName(int csidl, BOOL create) {
    char path[MAX_PATH] = "x";
    if (!SHGetSpecialFolderPathA(nullptr, path, csidl, create)) {
      EXPECT_STREQ(path, "");
      return std::nullopt;
    }
    return std::string(path);
  }

  TempFolder folder_;
};

// With drive C mapped to the temp folder, a folder at "Users/ana/AppData" below it is expected as
// "C:\Users\ana\AppData" through both the location route and the name route.
TEST_F(ShellFolderTest, EachFolderIsTheWindowsPathOfItsLinuxFolder) {
  ASSERT_TRUE(sim::MapDrive('C', folder_.path()));
  const std::pair<int, std::string> folders[] = {
      {CSIDL_COMMON_APPDATA, "ProgramData"}, {CSIDL_APPDATA, "Users/ana/AppData"}, {CSIDL_PERSONAL, "Users/ana/Docs"}};
  for (const auto& [csidl, relative] : folders) {
    std::filesystem::create_directories(folder_ / relative);
    ASSERT_TRUE(sim::SetSpecialFolder(csidl, folder_ / relative));
    std::string expected = "C:\\" + relative;
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(PathByLocation(csidl), expected) << csidl;
    EXPECT_EQ(PathByName(csidl, FALSE), expected) << csidl;
  }
  EXPECT_EQ(sim::ShellMemoryBlockCount(), 0u);  // every list was given back
}

// The folder is chosen but not created: both routes refuse without creating it, and only a request
// that may create it makes the directory and returns its path.
TEST_F(ShellFolderTest, AMissingFolderIsFoundOnlyWhenItMayBeCreated) {
  std::string programData = folder_ / "ProgramData";
  ASSERT_TRUE(sim::SetSpecialFolder(CSIDL_COMMON_APPDATA, programData));
  EXPECT_EQ(PathByLocation(CSIDL_COMMON_APPDATA), std::nullopt);
  EXPECT_EQ(PathByName(CSIDL_COMMON_APPDATA, FALSE), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(programData));

  EXPECT_EQ(PathByName(CSIDL_COMMON_APPDATA, TRUE), sim::ToWindowsPath(programData));
  EXPECT_TRUE(std::filesystem::is_directory(programData));
  // Removed so the second creation is shown to come from CSIDL_FLAG_CREATE in the folder number,
  // not from the first.
  std::filesystem::remove(programData);
  EXPECT_EQ(PathByLocation(CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE), sim::ToWindowsPath(programData));
  EXPECT_TRUE(std::filesystem::is_directory(programData));
}

TEST_F(ShellFolderTest, UnavailableUnknownAndFailingFoldersAreRefused) {
  ASSERT_TRUE(sim::SetSpecialFolder(CSIDL_COMMON_APPDATA, folder_.path()));
  // An empty path makes the folder unavailable, and asking to create it does not help.
  ASSERT_TRUE(sim::SetSpecialFolder(CSIDL_APPDATA, ""));
  EXPECT_EQ(PathByLocation(CSIDL_APPDATA), std::nullopt);
  EXPECT_EQ(PathByName(CSIDL_APPDATA, TRUE), std::nullopt);
  EXPECT_EQ(PathByLocation(0x0010), std::nullopt);  // the desktop: no such folder here
  EXPECT_FALSE(sim::SetSpecialFolder(0x0010, folder_.path()));
  EXPECT_FALSE(sim::SetSpecialFolder(CSIDL_PERSONAL, "relative/folder"));

  // An armed failure applies to one call only: the next identical call succeeds.
  sim::FailOperation("SHGetSpecialFolderLocation");
  EXPECT_EQ(PathByLocation(CSIDL_COMMON_APPDATA), std::nullopt);
  EXPECT_EQ(PathByLocation(CSIDL_COMMON_APPDATA), sim::ToWindowsPath(folder_.path()));  // once only
  sim::FailOperation("SHGetSpecialFolderPathA");
  EXPECT_EQ(PathByName(CSIDL_COMMON_APPDATA, FALSE), std::nullopt);

  EXPECT_EQ(sim::ShellMemoryBlockCount(), 0u);
}

TEST_F(ShellFolderTest, ListsNotHandedOutByTheShellNameNothing) {
  // A zeroed list the shell never handed out: refused, the path emptied, and freeing it changes
  // nothing.
  ITEMIDLIST foreign{};
  char path[MAX_PATH] = "x";
  EXPECT_FALSE(SHGetPathFromIDListA(&foreign, path));  // on Windows, the empty list is the desktop
  EXPECT_STREQ(path, "");
  CoTaskMemFree(&foreign);  // left alone

  ASSERT_TRUE(sim::SetSpecialFolder(CSIDL_PERSONAL, folder_.path()));
  PIDLIST_ABSOLUTE list = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &list), S_OK);
  EXPECT_EQ(sim::ShellMemoryBlockCount(), 1u);
  // The reset gives back every outstanding list, so the count falls to zero without CoTaskMemFree,
  // and the old list no longer names a folder.
  sim::ResetPlatform();
  EXPECT_EQ(sim::ShellMemoryBlockCount(), 0u);
  EXPECT_FALSE(SHGetPathFromIDListA(list, path));  // released with the reset
}

// A QUORVELLE_ variable holding an absolute path wins; otherwise the folder is
// XDG_DATA_HOME/quorvelle/<name>, and without XDG_DATA_HOME it is
// HOME/.local/share/quorvelle/<name>. A folder chosen with SetSpecialFolder overrides the
// environment only until the next reset.
TEST_F(ShellFolderTest, FoldersComeFromTheEnvironmentUntilChosen) {
  std::string fromVariable = folder_ / "FromVariable";
  std::string dataHome = folder_ / "data";
  ScopedVariable common("QUORVELLE_COMMON_APPDATA", fromVariable.c_str());
  ScopedVariable appData("QUORVELLE_APPDATA", "relative/is/ignored");
  ScopedVariable personal("QUORVELLE_PERSONAL", nullptr);
  ScopedVariable xdg("XDG_DATA_HOME", dataHome.c_str());
  EXPECT_EQ(sim::SpecialFolder(CSIDL_COMMON_APPDATA), fromVariable);
  EXPECT_EQ(sim::SpecialFolder(CSIDL_APPDATA), dataHome + "/quorvelle/AppData");
  EXPECT_EQ(sim::SpecialFolder(CSIDL_PERSONAL), dataHome + "/quorvelle/Documents");

  ASSERT_TRUE(sim::SetSpecialFolder(CSIDL_COMMON_APPDATA, folder_.path()));
  EXPECT_EQ(sim::SpecialFolder(CSIDL_COMMON_APPDATA), folder_.path());
  sim::ResetPlatform();
  EXPECT_EQ(sim::SpecialFolder(CSIDL_COMMON_APPDATA), fromVariable);

  // Destroyed before xdg, since destructors run in reverse order, so XDG_DATA_HOME ends with the
  // value it had before the test.
  ScopedVariable noXdg("XDG_DATA_HOME", nullptr);
  ScopedVariable home("HOME", folder_.path().c_str());
  EXPECT_EQ(sim::SpecialFolder(CSIDL_PERSONAL), folder_.path() + "/.local/share/quorvelle/Documents");
}

}  // namespace
