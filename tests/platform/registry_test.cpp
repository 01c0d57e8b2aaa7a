// What the stand-in registry does on its own account: the order it enumerates in,
// how it stores texts and numbers, its limits and injected failures. What any
// registry does is checked in contract/registry_test.cpp.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sim/SimFailures.h"
#include "sim/platform/SimPlatform.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPlatform();
    sim::ClearFailures();
  }
  void TearDown() override { sim::ClearFailures(); }

  static HKEY Create(const char* path, HKEY root = HKEY_CURRENT_USER) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }
  static LSTATUS SetBytes(HKEY key, const char* name, DWORD type, const std::string& bytes) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(bytes.size()));
  }
  static LSTATUS SetDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
  // The value's type and bytes, or the failure.
  static LSTATUS Query(HKEY key, const char* name, DWORD& type, std::string& bytes) {
    DWORD size = 0;
    if (LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size)) return status;
    bytes.assign(size, '\0');
    return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
  }
  static std::vector<std::string> SubkeyNames(HKEY key) {
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0;; ++i) {
      DWORD size = sizeof name;
      LSTATUS status = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
      if (status == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(status, ERROR_SUCCESS);
      names.emplace_back(name, size);
    }
    return names;
  }
  static std::vector<std::string> ValueNames(HKEY key) {
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0;; ++i) {
      DWORD size = sizeof name;
      LSTATUS status = RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
      if (status == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(status, ERROR_SUCCESS);
      names.emplace_back(name, size);
    }
    return names;
  }
};

// Texts are kept terminated, so that a reader never meets one without its NUL.
TEST_F(RegistryTest, TextsAreStoredTerminated) {
  struct Case {
    const char* name;
    DWORD type;
    std::string written;
    std::string read;
  };
  const Case cases[] = {
      {"Unterminated", REG_SZ, "Book1", std::string("Book1\0", 6)},
      {"Empty", REG_SZ, "", std::string("\0", 1)},
      {"List", REG_MULTI_SZ, std::string("a\0bc\0", 5), std::string("a\0bc\0\0", 6)},
      {"Weight", REG_SZ, "3", std::string("3\0", 2)},
  };
  HKEY key = Create("Software\\Kinds");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(SetBytes(key, c.name, c.type, c.written), ERROR_SUCCESS);
    DWORD type = 0;
    std::string bytes;
    ASSERT_EQ(Query(key, c.name, type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(bytes, c.read);
  }
  RegCloseKey(key);
}

TEST_F(RegistryTest, NumbersMustHaveTheirSize) {
  HKEY key = Create("Software\\Kinds");
  EXPECT_EQ(SetBytes(key, "Short", REG_DWORD, std::string("\x01\x02", 2)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegSetValueExA(key, "NoData", 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Short", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerationOrder) {
  HKEY key = Create("Software\\Order");
  // Subkeys sort alphabetically, upper-cased as Windows compares them ("_" after "Z").
  for (const char* name : {"b_x", "beta", "BZ", "Alpha", "Übersicht"}) RegCloseKey(Create(name, key));
  EXPECT_EQ(SubkeyNames(key), (std::vector<std::string>{"Alpha", "beta", "BZ", "b_x", "Übersicht"}));
  // Values come in the order they were created; rewriting one keeps its place.
  for (const char* name : {"Zeta", "Alpha", "Mid"}) ASSERT_EQ(SetDword(key, name, 1), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(key, "zeta", 2), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
  RegCloseKey(key);
}

// What the system leaves undefined after a buffer too small, the stand-in leaves
// as it was.
TEST_F(RegistryTest, BuffersTooSmallAreLeftAsTheyWere) {
  HKEY key = Create("Software\\Sizes");
  ASSERT_EQ(SetBytes(key, "Path", REG_SZ, std::string("C:\\Data\0", 8)), ERROR_SUCCESS);
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  DWORD type = 0, size = 7;
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
  EXPECT_EQ(buffer[0], 'x');  // nothing half-written

  DWORD nameSize = 4;  // "Path" needs 5 with its NUL
  EXPECT_EQ(RegEnumValueA(key, 0, buffer, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  EXPECT_EQ(nameSize, 4u);
  EXPECT_EQ(buffer[0], 'x');
  RegCloseKey(key);
}

TEST_F(RegistryTest, MalformedKeyPathsAreRefusedAsBadPathnames) {
  HKEY key = nullptr;
  // An empty name between two backslashes is refused here rather than skipped.
  for (std::string path : {std::string("Software\\\\A"), std::string(256, 'k')}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_BAD_PATHNAME);
    EXPECT_EQ(key, nullptr);
  }
}

TEST_F(RegistryTest, InjectedFailuresChangeNothing) {
  HKEY key = Create("Software\\Fail");
  ASSERT_EQ(SetDword(key, "V", 1), ERROR_SUCCESS);
  sim::FailOperation("RegSetValueExA");
  EXPECT_EQ(SetDword(key, "V", 2), ERROR_ACCESS_DENIED);
  sim::FailOperation("RegCreateKeyExA");
  HKEY sub = nullptr;
  EXPECT_EQ(RegCreateKeyExA(key, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_ACCESS_DENIED);
  DWORD type = 0;
  std::string bytes;
  ASSERT_EQ(Query(key, "V", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("\x01\0\0\0", 4));
  EXPECT_TRUE(SubkeyNames(key).empty());
  RegCloseKey(key);
}

}  // namespace
