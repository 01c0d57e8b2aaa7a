// What the stand-in files do on their own account: handles counted, synchronous
// reads only, pipes refused, dot names hidden, the letter case a rename gives, and
// injected failures. What any system does is checked in contract/files_test.cpp.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "sim/SimFailures.h"
#include "sim/platform/SimPlatform.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPlatform();
    sim::ClearFailures();
    ASSERT_TRUE(sim::MapDrive('C', folder_.path()));
  }
  void TearDown() override {
    sim::ClearFailures();
    sim::ResetPlatform();
  }

  static HANDLE Open(const char* path, DWORD access, DWORD disposition) {
    return CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  static bool WriteAll(HANDLE file, const std::string& content) {
    DWORD written = 0;
    return WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
           written == content.size();
  }

  TempFolder folder_;
};

TEST_F(FilesTest, EveryHandleIsGivenBack) {
  HANDLE file = Open("C:\\Book1.bin", GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(sim::OpenHandleCount(), 1u);
  EXPECT_TRUE(WriteAll(file, "row 1"));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(sim::OpenHandleCount(), 0u);
}

TEST_F(FilesTest, WhatTheStandInsDoNotOffer) {
  folder_.Write("Data/Book1.xlsx", "x");
  HANDLE file = Open("C:\\Data\\Book1.xlsx", GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD got = 0;
  char byte;
  EXPECT_FALSE(ReadFile(file, &byte, 1, &got, reinterpret_cast<LPOVERLAPPED>(&got)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);  // no asynchronous reads
  CloseHandle(file);

  // A pipe is no file: refused at once rather than waiting for a writer.
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(Open("C:\\pipe", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(CopyFileA("C:\\pipe", "C:\\copy", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(FilesTest, InjectedFailures) {
  folder_.Write("Data/Book1.xlsx", "x");
  sim::FailOperation("CreateFileA");
  EXPECT_EQ(Open("C:\\Data\\Book1.xlsx", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  HANDLE file = Open("C:\\out.bin", GENERIC_WRITE, CREATE_ALWAYS);
  sim::FailOperation("WriteFile");
  EXPECT_FALSE(WriteAll(file, "data"));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  CloseHandle(file);
}

// Linux has no hidden attribute: a name starting with a dot stands for it.
TEST_F(FilesTest, DotNamesAreHidden) {
  folder_.Write("Data/.hidden", "");
  EXPECT_EQ(GetFileAttributesA("C:\\Data\\.hidden"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(FilesTest, ARenameGivesTheNewLetterCase) {
  folder_.Write("b.xlsx", "b");
  ASSERT_TRUE(MoveFileExA("C:\\b.xlsx", "C:\\B.xlsx", 0));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "B.xlsx"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "b.xlsx"));
}

}  // namespace
