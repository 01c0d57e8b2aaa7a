// The shell's special folders the module keeps its settings and documents in.
#include "platform/shellfolders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/paths.h"
#include "tests/platform/contract/ContractEnvironment.h"

namespace {

// The path through the item identifier list, or nothing when the shell refuses.
std::optional<std::string> PathByLocation(int csidl) {
  PIDLIST_ABSOLUTE list = reinterpret_cast<PIDLIST_ABSOLUTE>(&list);  // must be reset on failure
  if (SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK) {
    EXPECT_EQ(list, nullptr);
    return std::nullopt;
  }
  char path[MAX_PATH] = "x";
  BOOL resolved = SHGetPathFromIDListA(list, path);
  CoTaskMemFree(list);
  EXPECT_TRUE(resolved);
  return std::string(path);
}

std::optional<std::string> PathByName(int csidl, BOOL create) {
  char path[MAX_PATH] = "x";
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, create)) {
    EXPECT_STREQ(path, "");
    return std::nullopt;
  }
  return std::string(path);
}

// The same folder, whether or not the path ends in a backslash.
std::optional<std::string> WithoutBackslash(std::optional<std::string> path) {
  if (path && path->size() > 3 && path->back() == '\\') path->pop_back();
  return path;
}

TEST(ShellFolderContract, EachFolderIsFoundByItsListAndByItsNumber) {
  for (int csidl : {CSIDL_PERSONAL, CSIDL_APPDATA, CSIDL_COMMON_APPDATA}) {
    SCOPED_TRACE(csidl);
    std::optional<std::string> byName = PathByName(csidl, FALSE);
    ASSERT_TRUE(byName);
    EXPECT_FALSE(PathIsRelativeA(byName->c_str())) << *byName;
    EXPECT_TRUE(PathIsDirectoryA(byName->c_str())) << *byName;
    EXPECT_EQ(WithoutBackslash(PathByLocation(csidl)), WithoutBackslash(byName));
    EXPECT_EQ(PathByName(csidl, TRUE), byName);  // there already: nothing to create
    EXPECT_EQ(WithoutBackslash(PathByLocation(csidl | CSIDL_FLAG_CREATE)), WithoutBackslash(byName));
  }
}

TEST(ShellFolderContract, UnknownFoldersAndMissingArgumentsAreRefused) {
  constexpr int kNoSuchFolder = 0x00FE;
  EXPECT_EQ(PathByLocation(kNoSuchFolder), std::nullopt);
  EXPECT_EQ(PathByName(kNoSuchFolder, FALSE), std::nullopt);
  EXPECT_LT(SHGetSpecialFolderLocation(nullptr, CSIDL_COMMON_APPDATA, nullptr), 0);
  char path[MAX_PATH] = "x";
  EXPECT_FALSE(SHGetPathFromIDListA(nullptr, path));
  CoTaskMemFree(nullptr);
}

}  // namespace
