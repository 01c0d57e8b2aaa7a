// Loading a library and finding its exports, as the module does for the optional
// parts of the system it uses.
#include "platform/library.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/contract/ContractEnvironment.h"

namespace {

TEST(LibraryContract, ExportsAreFoundUntilEveryLoadIsFreed) {
  const contract::LoadableLibrary library = contract::ALibrary();
  ASSERT_FALSE(library.path.empty());
  HMODULE first = LoadLibraryA(library.path.c_str());
  ASSERT_NE(first, nullptr);
  HMODULE second = LoadLibraryA(library.path.c_str());
  EXPECT_EQ(second, first);  // one module, loaded twice

  EXPECT_NE(GetProcAddress(first, library.exportName.c_str()), nullptr);
  for (const char* name : {"NoSuchFunction", ""}) {
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(first, name), nullptr) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << name;
  }

  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_NE(GetProcAddress(first, library.exportName.c_str()), nullptr);  // one load is still held
  EXPECT_TRUE(FreeLibrary(second));
}

TEST(LibraryContract, WhatCannotBeLoadedSaysWhy) {
  contract::ScratchFolder folder;
  folder.Write("AddIns\\notes.dll", "not a library\n");
  folder.Write("AddIns\\empty.dll", "");
  folder.Write("AddIns\\Folder.dll\\readme.txt", "a folder named like a library");
  struct Case {
    std::string path;
    DWORD error;  // 0: any reason but a missing file
  };
  const Case cases[] = {
      {folder / "AddIns\\missing.dll", ERROR_MOD_NOT_FOUND},
      {folder / "NoFolder\\missing.dll", ERROR_MOD_NOT_FOUND},
      {"", ERROR_MOD_NOT_FOUND},
      {folder / "ADDINS\\NOTES.DLL", 0},  // which code says "not a library" is not promised
      {folder / "AddIns\\empty.dll", 0},
      {folder / "AddIns\\Folder.dll", ERROR_ACCESS_DENIED},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(c.path.c_str()), nullptr) << c.path;
    if (c.error) {
      EXPECT_EQ(GetLastError(), c.error) << c.path;
    } else {
      EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << c.path;
      EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << c.path;
    }
  }
}

}  // namespace
