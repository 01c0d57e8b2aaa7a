// Named shared memory, as the module exchanges tables with the add-in through it.
#include "platform/filemapping.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/contract/ContractEnvironment.h"

namespace {

constexpr const char* kName = "44B6A251-3F73-4f4b-8A23-F17A5E2A3C5D";

HANDLE Create(DWORD size, const char* name = kName) {
  return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
}

TEST(FileMappingContract, BytesWrittenThroughOneHandleAreReadThroughAnother) {
  HANDLE writer = Create(4096);
  ASSERT_NE(writer, nullptr);
  auto* written = static_cast<char*>(MapViewOfFile(writer, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written[0], 0);  // fresh memory reads as zeros
  EXPECT_EQ(written[4095], 0);
  std::memcpy(written, "levels and colours", 19);

  HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, kName);
  ASSERT_NE(reader, nullptr);
  auto* read = static_cast<const char*>(MapViewOfFile(reader, FILE_MAP_READ, 0, 0, 4096));
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, written);  // each view is its own mapping of the same bytes
  EXPECT_STREQ(read, "levels and colours");
  written[0] = 'L';
  EXPECT_EQ(read[0], 'L');

  EXPECT_TRUE(UnmapViewOfFile(read));
  EXPECT_TRUE(UnmapViewOfFile(written));
  EXPECT_TRUE(CloseHandle(reader));
  EXPECT_TRUE(CloseHandle(writer));
}

TEST(FileMappingContract, CreatingAnExistingNameGivesTheSameSection) {
  HANDLE first = Create(4096);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  auto* firstView = static_cast<char*>(MapViewOfFile(first, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(firstView, nullptr);
  firstView[100] = 42;

  HANDLE second = Create(1 << 20);  // the size asked for does not matter now
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_NE(second, first);
  auto* secondView = static_cast<char*>(MapViewOfFile(second, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(secondView, nullptr);
  EXPECT_EQ(secondView[100], 42);
  EXPECT_EQ(MapViewOfFile(second, FILE_MAP_READ, 0, 0, 8192), nullptr);  // still 4096 bytes
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

  SetLastError(ERROR_ALREADY_EXISTS);
  HANDLE other = Create(4096, "44B6A251-another");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));  // a new section clears what was left
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, "44b6a251-3f73-4f4b-8a23-f17a5e2a3c5d"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));  // object names keep their case
  UnmapViewOfFile(firstView);
  UnmapViewOfFile(secondView);
  for (HANDLE handle : {first, second, other}) CloseHandle(handle);
}

// A view keeps the bytes, a handle keeps the name: OpenFileMappingA opens a section
// only while a handle to it is open.
TEST(FileMappingContract, TheSectionLivesWhileAHandleOrViewRemains) {
  HANDLE handle = Create(4096);
  auto* view = static_cast<char*>(MapViewOfFile(handle, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  view[0] = 'x';
  HANDLE again = OpenFileMappingA(FILE_MAP_READ, FALSE, kName);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(CloseHandle(handle));
  ASSERT_TRUE(UnmapViewOfFile(view));

  auto* reread = static_cast<const char*>(MapViewOfFile(again, FILE_MAP_READ, 0, 0, 0));  // the other handle kept it
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread[0], 'x');
  ASSERT_TRUE(CloseHandle(again));
  EXPECT_EQ(reread[0], 'x');  // the view still shows the bytes
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, kName), nullptr);  // but the name is gone
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  UnmapViewOfFile(reread);

  HANDLE fresh = Create(4096);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  auto* freshView = static_cast<const char*>(MapViewOfFile(fresh, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(freshView, nullptr);
  EXPECT_EQ(freshView[0], 0);
  UnmapViewOfFile(freshView);
  CloseHandle(fresh);
}

TEST(FileMappingContract, BadRequestsAreRefusedWithTheirReason) {
  EXPECT_EQ(Create(0, "44B6A251-empty"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  HANDLE handle = Create(256 * 1024);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(MapViewOfFile(handle, FILE_MAP_READ, 0, 4096, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MAPPED_ALIGNMENT));
  EXPECT_EQ(MapViewOfFile(handle, FILE_MAP_READ, 0, 256 * 1024, 0), nullptr);  // at the end: no byte to map
  void* tail = MapViewOfFile(handle, FILE_MAP_READ, 0, 64 * 1024, 0);  // an aligned offset inside
  EXPECT_NE(tail, nullptr);
  UnmapViewOfFile(tail);

  int local = 0;
  EXPECT_FALSE(UnmapViewOfFile(&local));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ADDRESS));
  ASSERT_TRUE(CloseHandle(handle));
  EXPECT_FALSE(CloseHandle(handle));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(MapViewOfFile(handle, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(CloseHandle(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// INVALID_HANDLE_VALUE is also the process's own pseudo handle: closing it has no
// effect, on other handles least of all.
TEST(FileMappingContract, ClosingThePseudoHandleChangesNothing) {
  HANDLE handle = Create(4096);
  ASSERT_NE(handle, nullptr);
  CloseHandle(INVALID_HANDLE_VALUE);
  void* view = MapViewOfFile(handle, FILE_MAP_READ, 0, 0, 0);
  EXPECT_NE(view, nullptr);
  UnmapViewOfFile(view);
  EXPECT_TRUE(CloseHandle(handle));
}

TEST(FileMappingContract, AReadOnlyViewCannotBeWritten) {
  HANDLE owner = Create(4096);
  HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, kName);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(MapViewOfFile(reader, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  auto* view = static_cast<volatile char*>(MapViewOfFile(reader, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_DEATH(view[0] = 1, "");
  UnmapViewOfFile(const_cast<char*>(view));
  CloseHandle(reader);
  CloseHandle(owner);
}

}  // namespace
