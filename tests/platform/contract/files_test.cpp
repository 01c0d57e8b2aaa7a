// Files and folders through their Windows paths, in a scratch folder of the test's
// own. What the test prepares or inspects goes through the scratch folder's own
// means, not the functions under test.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "tests/platform/contract/ContractEnvironment.h"
#include "tests/platform/contract/SystemCodePageTexts.h"

namespace {

// A fixture that gives each test its own scratch folder. The helpers build paths under that folder
// and call the functions under test, while setup and checks go through folder_'s own Write, Read,
// Names, SetLastWriteTime and MakeReadOnly.
class FilesContract : public ::testing::Test {
 protected:
  HANDLE Open(const std::string& relative, DWORD access, DWORD disposition) const {
    // FILE_SHARE_READ alone lets other opens read the file while this handle is open, but not
    // write it.
    return CreateFileA((folder_ / relative).c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  std::string At(const std::string& relative) const { return folder_ / relative; }
  static std::string ReadAll(HANDLE file) {
    std::string content;
    char buffer[7];  // small, so reads take several turns
    // The loop stops on a failed read or on a read of zero bytes, which is how ReadFile reports
    // the end. A 13-byte file comes in as 7 bytes, then 6, then 0.
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
    return content;
  }
  static bool WriteAll(HANDLE file, const std::string& content) {
    DWORD written = 0;
    // A short write counts as failure even when WriteFile itself returned TRUE.
    return WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
           written == content.size();
  }
  static FILETIME Utc(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms) {
    // The fields run year, month, day of week, day, and so on. SystemTimeToFileTime ignores the
    // day of week, so 0 stands in that field.
    SYSTEMTIME date{year, month, 0, day, hour, minute, second, ms};
    FILETIME time{};
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void. On failure the zero FILETIME is returned and the test goes on.
    EXPECT_TRUE(SystemTimeToFileTime(&date, &time));
    return time;
  }
  // The attributes a test can decide; the system may add others of its own
  // (indexing, say).
  static DWORD Kind(DWORD attributes) {
    // For example, a fresh file whose attributes are ARCHIVE plus a bit the system added reduces
    // to ARCHIVE alone.
    return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE);
  }

  contract::ScratchFolder folder_;
};

TEST_F(FilesContract, WhatIsWrittenIsReadBack) {
  // "Data\..\" is resolved in the path, so the file lands in the scratch folder as Book1.bin even
  // though no Data folder exists. The final Read of Book1.bin checks this.
  HANDLE file = Open("Data\\..\\Book1.bin", GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The 13 bytes include a NUL, so the length is given explicitly. Built from a C string, the
  // content would stop after "row 1".
  std::string content("row 1\0row 2\n\xff", 13);
  ASSERT_TRUE(WriteAll(file, content));
  // high starts nonzero so that its check proves GetFileSize wrote the upper 32 bits.
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(file, &high), 13u);
  EXPECT_EQ(high, 0u);

  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_BEGIN), 0u);
  EXPECT_EQ(ReadAll(file), content);
  // Seven bytes back from the end of 13 is offset 6, the start of "row 2".
  EXPECT_EQ(SetFilePointer(file, -7, nullptr, FILE_END), 6u);
  char buffer[3];
  DWORD got = 0;
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &got, nullptr));
  EXPECT_EQ(std::string(buffer, got), "row");
  // Reading 3 bytes from 6 left the pointer at 9, and 2 more gives 11.
  EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_CURRENT), 11u);
  // 11 − 20 would be −9, which is refused with ERROR_NEGATIVE_SEEK.
  EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_END), 13u);
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &got, nullptr));  // the end: nothing, but no failure
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(folder_.Read("Book1.bin"), content);
}

TEST_F(FilesContract, CreationDispositions) {
  struct Case {
    DWORD disposition;
    bool exists;
    bool opens;
    DWORD lastError;
    const char* contentAfter;  // null: no file
  };
  // CREATE_ALWAYS and OPEN_ALWAYS succeed on an existing file yet set ERROR_ALREADY_EXISTS, which
  // is how a caller tells an opened file from a created one. CREATE_ALWAYS and TRUNCATE_EXISTING
  // empty the old file.
  const Case cases[] = {
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.disposition) + (c.exists ? " existing" : " missing"));
    // A fresh name each round keeps earlier cases' files from being found.
    const std::string name = "f" + std::to_string(++round) + ".txt";
    if (c.exists) folder_.Write(name, "old");
    // A nonzero value is set first, so an expected ERROR_SUCCESS proves the call cleared the last
    // error rather than leaving it alone.
    SetLastError(12345);
    HANDLE file = Open(name, GENERIC_READ | GENERIC_WRITE, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
    EXPECT_EQ(GetLastError(), c.lastError);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (c.contentAfter) {
      EXPECT_EQ(folder_.Read(name), c.contentAfter);
    } else {
      EXPECT_EQ(folder_.Read(name), std::nullopt);
    }
  }
}

TEST_F(FilesContract, OpeningFailsWithTheWindowsReason) {
  folder_.Write("Data\\Book1.xlsx", "x");
  EXPECT_EQ(Open("Missing\\Book1.xlsx", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  // A missing folder on the way gives ERROR_PATH_NOT_FOUND, for opening and for creating alike.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(Open("Missing\\Book1.xlsx", GENERIC_WRITE, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  // A folder opened as a file is refused with ERROR_ACCESS_DENIED.
  EXPECT_EQ(Open("Data", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

  // The letter case differs from the stored name but still finds the file. The handle has read
  // access only, so writing through it fails.
  HANDLE readOnly = Open("data\\BOOK1.xlsx", GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(WriteAll(readOnly, "y"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(readOnly);

  // readOnly is already closed, so each call on it reports an invalid handle, and closing it again
  // returns FALSE.
  DWORD got = 0;
  char byte;
  EXPECT_FALSE(ReadFile(readOnly, &byte, 1, &got, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetFileSize(readOnly, nullptr), INVALID_FILE_SIZE);
  EXPECT_EQ(SetFilePointer(INVALID_HANDLE_VALUE, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_FALSE(CloseHandle(readOnly));
  // None of the refused calls changed the file.
  EXPECT_EQ(folder_.Read("Data\\Book1.xlsx"), "x");
}

TEST_F(FilesContract, AttributesSizeAndModificationTime) {
  folder_.Write("Data\\Book1.xlsx", std::string(1234, 'b'));
  // The 500 ms let the check below show that milliseconds survive.
  folder_.SetLastWriteTime("Data\\Book1.xlsx", Utc(2021, 3, 4, 5, 6, 7, 500));

  // A newly written file carries only the archive bit among the three that Kind keeps, and the
  // path's letter case does not matter.
  EXPECT_EQ(Kind(GetFileAttributesA(At("DATA\\book1.xlsx").c_str())), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(Kind(GetFileAttributesA(At("Data").c_str())), FILE_ATTRIBUTE_DIRECTORY);
  // A missing file in an existing folder gives ERROR_FILE_NOT_FOUND, while a missing folder gives
  // ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(GetFileAttributesA(At("Data\\Missing.xlsx").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesA(At("Missing\\Book1.xlsx").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  folder_.MakeReadOnly("Data\\Book1.xlsx");
  // Read-only is added to the archive bit, not put in its place.
  EXPECT_EQ(Kind(GetFileAttributesA(At("Data\\Book1.xlsx").c_str())), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);

  EXPECT_TRUE(PathFileExistsA(At("data\\book1.xlsx").c_str()));
  EXPECT_FALSE(PathFileExistsA(At("Data\\Book2.xlsx").c_str()));
  EXPECT_TRUE(PathIsDirectoryA(At("data").c_str()));
  EXPECT_FALSE(PathIsDirectoryA(At("Data\\Book1.xlsx").c_str()));

  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExA(At("Data\\Book1.xlsx").c_str(), GetFileExInfoStandard, &data));
  // 1234 fits the low 32 bits, so the high half is 0.
  EXPECT_EQ(data.nFileSizeLow, 1234u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  SYSTEMTIME modified{};
  ASSERT_TRUE(FileTimeToSystemTime(&data.ftLastWriteTime, &modified));
  EXPECT_EQ(modified.wYear, 2021);
  EXPECT_EQ(modified.wMonth, 3);
  EXPECT_EQ(modified.wDay, 4);
  EXPECT_EQ(modified.wHour, 5);
  EXPECT_EQ(modified.wMinute, 6);
  EXPECT_EQ(modified.wSecond, 7);
  EXPECT_EQ(modified.wMilliseconds, 500);
  EXPECT_FALSE(GetFileAttributesExA(At("Data\\Missing.xlsx").c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FilesContract, CopyKeepsContentAndModificationTime) {
  folder_.Write("Book1.xlsx", "workbook");
  folder_.SetLastWriteTime("Book1.xlsx", Utc(2020, 9, 13, 12, 26, 40, 0));
  folder_.Write("Existing.xlsx", "keep me");

  // With TRUE the copy is refused if the target exists. The source is named in another case than
  // it was written.
  ASSERT_TRUE(CopyFileA(At("book1.xlsx").c_str(), At("Copy.xlsx").c_str(), TRUE));
  EXPECT_EQ(folder_.Read("Copy.xlsx"), "workbook");
  WIN32_FILE_ATTRIBUTE_DATA source{}, copy{};
  ASSERT_TRUE(GetFileAttributesExA(At("Book1.xlsx").c_str(), GetFileExInfoStandard, &source));
  ASSERT_TRUE(GetFileAttributesExA(At("Copy.xlsx").c_str(), GetFileExInfoStandard, &copy));
  // The copy carries over the source's last-write time, so CompareFileTime finds the two equal.
  EXPECT_EQ(CompareFileTime(&copy.ftLastWriteTime, &source.ftLastWriteTime), 0);

  // EXISTING.xlsx names the existing Existing.xlsx, so the copy is refused and the old content
  // stays.
  EXPECT_FALSE(CopyFileA(At("Book1.xlsx").c_str(), At("EXISTING.xlsx").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(folder_.Read("Existing.xlsx"), "keep me");
  ASSERT_TRUE(CopyFileA(At("Book1.xlsx").c_str(), At("Existing.xlsx").c_str(), FALSE));
  EXPECT_EQ(folder_.Read("Existing.xlsx"), "workbook");

  EXPECT_FALSE(CopyFileA(At("Missing.xlsx").c_str(), At("x.xlsx").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(CopyFileA(At("Book1.xlsx").c_str(), At("NoFolder\\x.xlsx").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  // No temporary file left from any of it.
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"Book1.xlsx", "Copy.xlsx", "Existing.xlsx"}));
}

TEST_F(FilesContract, MoveDeleteAndFolders) {
  folder_.Write("a.xlsx", "a");
  folder_.Write("b.xlsx", "b");
  // B.XLSX names the existing b.xlsx. Without MOVEFILE_REPLACE_EXISTING the move fails and b.xlsx
  // keeps its content.
  EXPECT_FALSE(MoveFileExA(At("a.xlsx").c_str(), At("B.XLSX").c_str(), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(folder_.Read("b.xlsx"), "b");
  // With the flag, b.xlsx takes a's content and a.xlsx disappears.
  ASSERT_TRUE(MoveFileExA(At("a.xlsx").c_str(), At("b.xlsx").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(folder_.Read("b.xlsx"), "a");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"b.xlsx"});
  // Only the letter case changes: the same file, under either spelling. Whether the
  // stored name takes the new case is the file system's affair.
  ASSERT_TRUE(MoveFileExA(At("b.xlsx").c_str(), At("B.xlsx").c_str(), 0));
  EXPECT_EQ(folder_.Read("B.xlsx"), "a");
  EXPECT_EQ(folder_.Names().size(), 1u);

  EXPECT_TRUE(CreateDirectoryA(At("Data").c_str(), nullptr));
  // Folder names ignore case too, so "data" is the folder just made.
  EXPECT_FALSE(CreateDirectoryA(At("data").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(CreateDirectoryA(At("No\\Data").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  // DeleteFileA refuses a folder with ERROR_ACCESS_DENIED. RemoveDirectoryA removes it, here under
  // yet another spelling.
  EXPECT_FALSE(DeleteFileA(At("Data").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(RemoveDirectoryA(At("DATA").c_str()));

  // After the case-only rename the file is deleted through a third spelling, and a second delete
  // finds nothing.
  EXPECT_TRUE(DeleteFileA(At("b.XLSX").c_str()));
  EXPECT_FALSE(DeleteFileA(At("b.xlsx").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(folder_.Names().empty());
}

// File and folder names in the system code page are stored as the characters they
// stand for and come back as they were written.
TEST_F(FilesContract, NamesInTheSystemCodePageSurviveTheRoundTrip) {
  // Only the samples the system code page holds are run. If it holds none, the loop body never
  // runs.
  for (const contract::SampleText& sample : contract::SystemCodePageSamples()) {
    SCOPED_TRACE(sample.label);
    // The names are the raw code-page bytes, so the 8-bit functions must turn them into the
    // characters they stand for.
    const std::string folderName = sample.text;
    const std::string fileName = sample.text + ".txt";
    ASSERT_TRUE(CreateDirectoryA(At(folderName).c_str(), nullptr));
    HANDLE file = Open(folderName + "\\" + fileName, GENERIC_WRITE, CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(WriteAll(file, sample.text));
    CloseHandle(file);

    // Only this sample's folder is listed, because every round removes its file and folder at its
    // end.
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{folderName});
    EXPECT_EQ(folder_.Names(folderName), std::vector<std::string>{fileName});
    EXPECT_EQ(folder_.Read(folderName + "\\" + fileName), sample.text);
    EXPECT_TRUE(PathIsDirectoryA(At(folderName).c_str()));
    char full[MAX_PATH];
    // GetFullPathNameA drops the "\.\" and must return the name's code-page bytes unchanged.
    EXPECT_GT(GetFullPathNameA(At(folderName + "\\.\\" + fileName).c_str(), MAX_PATH, full, nullptr), 0u);
    EXPECT_EQ(std::string(full), At(folderName + "\\" + fileName));

    // Both are removed so that the next sample starts from an empty scratch folder, which the
    // Names checks rely on.
    EXPECT_TRUE(DeleteFileA(At(folderName + "\\" + fileName).c_str()));
    EXPECT_TRUE(RemoveDirectoryA(At(folderName).c_str()));
  }
}

}  // namespace
