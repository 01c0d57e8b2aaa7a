// What the stand-in sections do on their own account: their counters, their size
// limit, the reason a view past the end is refused, injected failures. What any
// system does is checked in contract/filemapping_test.cpp.
#include "platform/filemapping.h"

#include <gtest/gtest.h>

#include "sim/SimFailures.h"
#include "sim/platform/SimPlatform.h"

namespace {

constexpr const char* kName = "44B6A251-3F73-4f4b-8A23-F17A5E2A3C5D";

class FileMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPlatform();
    sim::ClearFailures();
  }
  void TearDown() override {
    sim::ClearFailures();
    sim::ResetPlatform();
  }
  static HANDLE Create(DWORD size, const char* name = kName) {
    return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
  }
};

TEST_F(FileMappingTest, EveryHandleAndViewIsCounted) {
  HANDLE writer = Create(4096);
  HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, kName);
  void* written = MapViewOfFile(writer, FILE_MAP_ALL_ACCESS, 0, 0, 0);
  const void* read = MapViewOfFile(reader, FILE_MAP_READ, 0, 0, 4096);
  EXPECT_EQ(sim::OpenHandleCount(), 2u);
  EXPECT_EQ(sim::MappedViewCount(), 2u);
  EXPECT_TRUE(UnmapViewOfFile(read));
  EXPECT_TRUE(UnmapViewOfFile(written));
  EXPECT_TRUE(CloseHandle(reader));
  EXPECT_TRUE(CloseHandle(writer));
  EXPECT_EQ(sim::MappedViewCount(), 0u);
  EXPECT_EQ(sim::OpenHandleCount(), 0u);
}

TEST_F(FileMappingTest, RequestsBeyondTheStandInsLimitsAreRefused) {
  EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 1, 0, "huge"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(Create(256 * 1024 * 1024 + 1, "justTooBig"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, "huge"), nullptr);  // nothing was left behind

  HANDLE handle = Create(256 * 1024);
  EXPECT_EQ(MapViewOfFile(handle, FILE_MAP_READ, 0, 256 * 1024, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);  // past the end, as a view too large is
  EXPECT_TRUE(CloseHandle(INVALID_HANDLE_VALUE));  // the process's own pseudo handle
  EXPECT_EQ(sim::OpenHandleCount(), 1u);

  sim::FailOperation("CreateFileMappingA");
  EXPECT_EQ(Create(4096), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace
