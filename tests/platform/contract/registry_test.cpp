// The registry as the module uses it, in a key of the test's own under
// HKEY_CURRENT_USER. Enumeration order is not part of the contract: the system
// hands subkeys and values out in any order it likes.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/contract/ContractEnvironment.h"
#include "tests/platform/contract/SystemCodePageTexts.h"

namespace {

// Each test works below area_, whose key() and path() name the test's own key under
// HKEY_CURRENT_USER. The helpers return the raw status, so each test can expect an exact error
// code.
class RegistryContract : public ::testing::Test {
 protected:
  // Opens the key if it exists and creates it otherwise, including any missing keys above it. On
  // failure the test is marked failed with the path, but the null handle is still returned.
  static HKEY Create(HKEY parent, const std::string& path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS)
        << path;
    return key;
  }
  // Writes exactly the string's bytes, embedded NULs included and no terminator added, so a test
  // decides itself whether a REG_SZ ends in NUL.
  static LSTATUS SetBytes(HKEY key, const std::string& name, DWORD type, const std::string& bytes) {
    return RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(bytes.size()));
  }
  // Stores the DWORD's four bytes in memory order, so 2 is stored as 02 00 00 00, as the
  // case-matching test checks.
  static LSTATUS SetDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
  // The value's type and bytes, or the failure.
  static LSTATUS Query(HKEY key, const std::string& name, DWORD& type, std::string& bytes) {
    // Two calls: the first passes no buffer and only learns the size, and the second fills a
    // buffer of that size. A failure of the first, such as ERROR_FILE_NOT_FOUND, returns before
    // bytes is touched.
    DWORD size = 0;
    if (LSTATUS status = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size)) return status;
    bytes.assign(size, '\0');
    LSTATUS status = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
    // Trims to the size the second call reports, so bytes holds exactly what was handed out.
    bytes.resize(size);
    return status;
  }
  // Names in the order the system gives them, sorted: that order is not promised.
  template <class Enumerate>
  static std::vector<std::string> Names(HKEY key, Enumerate enumerate) {
    // Asks for index 0, 1, 2 and so on until ERROR_NO_MORE_ITEMS. Any other status fails the test
    // and ends the list rather than looping.
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0;; ++i) {
      // Reset on each pass: the enumerator overwrites size with the name's length without its NUL,
      // which is the length emplace_back then uses.
      DWORD size = sizeof name;
      LSTATUS status = enumerate(key, i, name, &size);
      if (status == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(status, ERROR_SUCCESS);
      if (status != ERROR_SUCCESS) break;
      names.emplace_back(name, size);
    }
    // Sorted, so callers compare against a sorted list however the system ordered the names.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<std::string> SubkeyNames(HKEY key) {
    return Names(key, [](HKEY k, DWORD i, char* name, DWORD* size) {
      return RegEnumKeyExA(k, i, name, size, nullptr, nullptr, nullptr, nullptr);
    });
  }
  static std::vector<std::string> ValueNames(HKEY key) {
    return Names(key, [](HKEY k, DWORD i, char* name, DWORD* size) {
      return RegEnumValueA(k, i, name, size, nullptr, nullptr, nullptr, nullptr);
    });
  }
  // Changes ASCII letters only. The case-insensitive lookups built with it therefore rest on ASCII
  // folding alone; letters beyond ASCII are tried separately in code-page text.
  static std::string Upper(std::string text) {
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
  }

  contract::RegistryArea area_;
};

// Writing "LINKPATHTYPE" replaces "LinkPathType" rather than adding a second value. The value now
// holds 2, yet enumeration still shows the first spelling.
TEST_F(RegistryContract, NamesMatchWithoutRegardToCaseAndKeepTheirSpelling) {
  HKEY created = Create(area_.key(), "Korvu\\KorvuMSV8i\\Quorvelle");
  ASSERT_EQ(SetDword(created, "LinkPathType", 1), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(created, "LINKPATHTYPE", 2), ERROR_SUCCESS);  // the same value

  HKEY opened = nullptr;
  // The area's own path is upper-cased and the tail mixes cases, so the lookup from the root must
  // ignore case at every level.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (Upper(area_.path()) + "\\korvu\\korvumsv8i\\QUORVELLE").c_str(), 0,
                          KEY_READ, &opened),
            ERROR_SUCCESS);
  DWORD type = 0;
  std::string bytes;
  ASSERT_EQ(Query(opened, "linkpathtype", type, bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, std::string("\x02\0\0\0", 4));
  EXPECT_EQ(ValueNames(opened), std::vector<std::string>{"LinkPathType"});

  // Letters beyond ASCII match without regard to case too, where the code page has them.
  std::vector<std::string> expectedSubkeys{"Korvu"};
  // Either conversion yields nothing when the system code page cannot represent the word. Then
  // only "Korvu" is expected below.
  std::optional<std::string> upper = contract::ToSystemCodePage("Übersicht");
  std::optional<std::string> lower = contract::ToSystemCodePage("übersicht");
  if (upper && lower) {
    RegCloseKey(Create(area_.key(), *upper));
    expectedSubkeys.push_back(*upper);
    HKEY lowerKey = nullptr;
    // The key created with the capital letter is found by its lower-case spelling.
    EXPECT_EQ(RegOpenKeyExA(area_.key(), lower->c_str(), 0, KEY_READ, &lowerKey), ERROR_SUCCESS);
    RegCloseKey(lowerKey);
  }
  std::sort(expectedSubkeys.begin(), expectedSubkeys.end());
  // Only the original spelling is listed, so the lower-case open made no second key.
  EXPECT_EQ(SubkeyNames(area_.key()), expectedSubkeys);
  for (HKEY key : {created, opened}) EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryContract, ValuesKeepTheirKindAndBytes) {
  struct Case {
    const char* name;
    DWORD type;
    std::string written;
    // What may come back: a text written without its terminator is handed out as it
    // was written or terminated.
    std::vector<std::string> read;
  };
  // The row with an empty name writes the default value. Its 8 bytes are checked again after the
  // loop through a null name.
  const Case cases[] = {
      {"Text", REG_SZ, std::string("Book1\0", 6), {std::string("Book1\0", 6)}},
      {"Unterminated", REG_SZ, "Book1", {"Book1", std::string("Book1\0", 6)}},
      {"Empty", REG_SZ, "", {"", std::string("\0", 1)}},
      {"Expand", REG_EXPAND_SZ, std::string("%TEMP%\\x\0", 9), {std::string("%TEMP%\\x\0", 9)}},
      {"List", REG_MULTI_SZ, std::string("a\0bc\0\0", 6), {std::string("a\0bc\0\0", 6)}},
      {"UnterminatedList",
       REG_MULTI_SZ,
       std::string("a\0bc\0", 5),
       {std::string("a\0bc\0", 5), std::string("a\0bc\0\0", 6)}},
      {"Binary", REG_BINARY, std::string("\0\xff\x01\x80", 4), {std::string("\0\xff\x01\x80", 4)}},
      {"Number", REG_DWORD, std::string("\x03\0\0\0", 4), {std::string("\x03\0\0\0", 4)}},
      {"", REG_SZ, std::string("default\0", 8), {std::string("default\0", 8)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(SetBytes(area_.key(), c.name, c.type, c.written), ERROR_SUCCESS);
    DWORD type = 0;
    std::string bytes;
    ASSERT_EQ(Query(area_.key(), c.name, type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    // Passes if the bytes equal any accepted form. PrintToString shows embedded NULs in a failure
    // message.
    EXPECT_NE(std::find(c.read.begin(), c.read.end(), bytes), c.read.end()) << testing::PrintToString(bytes);
  }
  // NULL and "" both name the default value.
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExA(area_.key(), nullptr, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  // 8 is "default" plus its NUL, written by the empty-named row.
  EXPECT_EQ(size, 8u);
}

// The 2 bytes of "3\0" fit the 4-byte DWORD buffer, so the call succeeds. Only the returned type
// and a size of 2 show that the value is not a number.
TEST_F(RegistryContract, AReaderExpectingANumberSeesTheTypeOfAString) {
  ASSERT_EQ(SetBytes(area_.key(), "Weight", REG_SZ, std::string("3\0", 2)), ERROR_SUCCESS);
  DWORD type = 0, number = 0, size = sizeof number;
  LSTATUS status = RegQueryValueExA(area_.key(), "Weight", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
  EXPECT_EQ(status, ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);  // not REG_DWORD: the caller can tell it is the wrong kind
  EXPECT_EQ(size, 2u);
}

TEST_F(RegistryContract, QueryFollowsTheBufferSizeProtocol) {
  HKEY key = area_.key();
  ASSERT_EQ(SetBytes(key, "Path", REG_SZ, std::string("C:\\Data\0", 8)), ERROR_SUCCESS);

  // A null buffer asks only for the size.
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 8u);  // the NUL counts

  // What a buffer too small holds afterwards is not said.
  char buffer[16];
  size = 7;  // room for the text but not its NUL
  // ERROR_MORE_DATA comes with the size actually needed, so a caller can grow its buffer and
  // retry.
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 8u);

  size = 8;
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buffer, "C:\\Data");

  // A missing value gives ERROR_FILE_NOT_FOUND even when only the size is asked for. A data buffer
  // without a size pointer is refused.
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer), nullptr),
            ERROR_INVALID_PARAMETER);
}

// The key holds one subkey and one value, so index 0 finds each and index 1 ends each enumeration.
TEST_F(RegistryContract, EnumerationReportsBuffersTooSmall) {
  HKEY key = area_.key();
  RegCloseKey(Create(key, "Subkey"));
  ASSERT_EQ(SetBytes(key, "Name", REG_BINARY, "12345"), ERROR_SUCCESS);

  char name[8];
  DWORD nameSize = 4;  // "Name" needs 5 with its NUL
  // Input sizes count the terminating NUL, so 4 is one short for "Name".
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  nameSize = 5;
  BYTE data[8];
  DWORD dataSize = 4;
  // With room for the name, a 4-byte data buffer for 5 data bytes still gives ERROR_MORE_DATA, and
  // dataSize reports the 5 needed.
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, data, &dataSize), ERROR_MORE_DATA);
  EXPECT_EQ(dataSize, 5u);
  // Both sizes are set again because the failed call may have rewritten them.
  nameSize = 5;
  dataSize = 5;
  DWORD type = 0;
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, &type, data, &dataSize), ERROR_SUCCESS);
  // On success nameSize is 4, the length without the NUL.
  EXPECT_EQ(std::string(name, nameSize), "Name");
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), dataSize), "12345");
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumValueA(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  nameSize = 6;  // "Subkey" needs 7
  EXPECT_EQ(RegEnumKeyExA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  nameSize = 7;
  EXPECT_EQ(RegEnumKeyExA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  // Success reports 6, the length without the NUL, although 7 had to be passed in.
  EXPECT_EQ(nameSize, 6u);
  EXPECT_EQ(std::string(name, nameSize), "Subkey");
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

// Lengths are counted without a terminator: "MuchLongerName" is 14 and "LongestValueName" 16. The
// largest data is the 300-byte binary value, and the last write time must be set.
TEST_F(RegistryContract, QueryInfoGivesCountsAndLongestLengths) {
  HKEY key = area_.key();
  RegCloseKey(Create(key, "Short"));
  RegCloseKey(Create(key, "MuchLongerName"));
  ASSERT_EQ(SetBytes(key, "A", REG_BINARY, std::string(300, 'x')), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(key, "LongestValueName", REG_SZ, std::string("t\0", 2)), ERROR_SUCCESS);
  DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, largestData = 0;
  FILETIME written{};
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values, &longestName,
                             &largestData, nullptr, &written),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 2u);
  EXPECT_EQ(longestSubkey, 14u);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(longestName, 16u);
  EXPECT_EQ(largestData, 300u);
  EXPECT_NE(written.dwHighDateTime, 0u);
}

// One call makes the three missing levels A, B and C. The disposition tells a new key from an
// existing one: the upper-cased second call opens the same key.
TEST_F(RegistryContract, CreatingMakesTheKeysAboveAndTellsWhatItDid) {
  const std::string path = area_.path() + "\\A\\B\\C";
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  RegCloseKey(key);
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Upper(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  RegCloseKey(key);
  HKEY middle = nullptr;
  // The middle key A\B was made by the first create.
  EXPECT_EQ(RegOpenKeyExA(area_.key(), "A\\B", 0, KEY_READ, &middle), ERROR_SUCCESS);
  RegCloseKey(middle);
  // The roots are separate trees.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (area_.path() + "\\A").c_str(), 0, KEY_READ, &middle),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryContract, MalformedKeyPathsAreRefused) {
  HKEY key = nullptr;
  // A path starting with a backslash is refused with ERROR_BAD_PATHNAME, and the handle stays
  // null.
  EXPECT_EQ(RegCreateKeyExA(area_.key(), "\\Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
  EXPECT_EQ(key, nullptr);
  // Key names have at most 255 characters.
  if (!contract::KnownWineDifference("RegCreateKeyExA makes a key of a 256-character name")) {
    // 256 characters, one more than a key name may have.
    EXPECT_NE(RegCreateKeyExA(area_.key(), std::string(256, 'k').c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
  }
  EXPECT_EQ(RegOpenKeyExA(area_.key(), "Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // None of the refused calls left a key behind.
  EXPECT_TRUE(SubkeyNames(area_.key()).empty());
}

TEST_F(RegistryContract, DeletingValuesAndKeys) {
  const std::string parentPath = area_.path() + "\\Del";
  HKEY parent = Create(HKEY_CURRENT_USER, parentPath);
  HKEY leaf = Create(parent, "Leaf");
  ASSERT_EQ(SetDword(leaf, "V", 1), ERROR_SUCCESS);

  // Value names match without regard to case, and a second delete finds nothing. V is then written
  // again, so the leaf still holds a value when it is deleted.
  EXPECT_EQ(RegDeleteValueA(leaf, "v"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(leaf, "v"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(SetDword(leaf, "V", 1), ERROR_SUCCESS);

  // Only a key without subkeys can go, and never a root.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, parentPath.c_str()), ERROR_ACCESS_DENIED);
  // An empty subkey name names the root itself.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(parent, "Missing"), ERROR_FILE_NOT_FOUND);
  // The leaf has a value but no subkeys, so it goes; "LEAF" matches "Leaf".
  EXPECT_EQ(RegDeleteKeyA(parent, "LEAF"), ERROR_SUCCESS);
  EXPECT_TRUE(SubkeyNames(parent).empty());

  // The handle still open on the deleted key fails cleanly.
  DWORD type = 0, size = 0;
  // The handle on the deleted leaf is still open; reads and writes through it fail until it is
  // closed.
  EXPECT_EQ(RegQueryValueExA(leaf, "V", nullptr, &type, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(SetDword(leaf, "V", 2), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(leaf), ERROR_SUCCESS);
  // With the leaf gone the parent has no subkeys, and it can be deleted even while its own handle
  // is open.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, parentPath.c_str()), ERROR_SUCCESS);
  RegCloseKey(parent);
}

TEST_F(RegistryContract, HandlesOpenedForReadingCannotWrite) {
  RegCloseKey(Create(area_.key(), "Rights"));
  HKEY reading = nullptr, writing = nullptr;
  ASSERT_EQ(RegOpenKeyExA(area_.key(), "Rights", 0, KEY_READ, &reading), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(area_.key(), "Rights", 0, KEY_WRITE, &writing), ERROR_SUCCESS);

  // The KEY_READ handle refuses setting and deleting values.
  EXPECT_EQ(SetDword(reading, "V", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(reading, "V"), ERROR_ACCESS_DENIED);
  // Creating below a key is a matter of the key's own security, not of the rights
  // the handle was opened with.
  HKEY sub = nullptr;
  EXPECT_EQ(RegCreateKeyExA(reading, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_SUCCESS);
  RegCloseKey(sub);

  EXPECT_EQ(SetDword(writing, "V", 1), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  // KEY_WRITE carries no right to query, so even a size-only read is denied.
  EXPECT_EQ(RegQueryValueExA(writing, "V", nullptr, &type, nullptr, &size), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExA(reading, "V", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  RegCloseKey(reading);
  RegCloseKey(writing);
}

TEST_F(RegistryContract, HandlesThatAreNotOpenFailWithoutHarm) {
  HKEY closed = Create(area_.key(), "Gone");
  ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
  // A value never handed out, below the range of the predefined keys (0x80000000 on).
  const HKEY bad[] = {nullptr, closed, reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x0DEADBEC))};
  // Every call must fail with ERROR_INVALID_HANDLE for a null handle, an already closed one and
  // one never handed out, closing included.
  for (HKEY key : bad) {
    SCOPED_TRACE(reinterpret_cast<ULONG_PTR>(key));
    HKEY result = nullptr;
    DWORD type = 0, size = 0, count = 0;
    char name[16];
    DWORD nameSize = sizeof name;
    EXPECT_EQ(RegOpenKeyExA(key, "x", 0, KEY_READ, &result), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCreateKeyExA(key, "x", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &result, nullptr),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetDword(key, "x", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteValueA(key, "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteKeyA(key, "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegEnumKeyExA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  }
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);               // the roots stay open
  EXPECT_EQ(SubkeyNames(area_.key()), std::vector<std::string>{"Gone"});  // nothing made by the failed calls
}

// Value names and data, and key names, in the system code page come back as they
// were written.
TEST_F(RegistryContract, TextsInTheSystemCodePageSurviveTheRoundTrip) {
  // For each sample the same text serves as a value name, its data and a subkey name. Both are
  // deleted at the end of the pass, so the next pass lists exactly one of each.
  for (const contract::SampleText& sample : contract::SystemCodePageSamples()) {
    SCOPED_TRACE(sample.label);
    // REG_SZ data with its NUL appended, so the read must return it byte for byte.
    const std::string data = sample.text + '\0';
    ASSERT_EQ(SetBytes(area_.key(), sample.text, REG_SZ, data), ERROR_SUCCESS);
    DWORD type = 0;
    std::string bytes;
    ASSERT_EQ(Query(area_.key(), sample.text, type, bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes, data);
    EXPECT_EQ(ValueNames(area_.key()), std::vector<std::string>{sample.text});

    HKEY created = Create(area_.key(), sample.text);
    RegCloseKey(created);
    EXPECT_EQ(SubkeyNames(area_.key()), std::vector<std::string>{sample.text});
    HKEY opened = nullptr;
    // Opening by the full path from the root must find the key under the same bytes.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (area_.path() + "\\" + sample.text).c_str(), 0, KEY_READ, &opened),
              ERROR_SUCCESS);
    RegCloseKey(opened);

    EXPECT_EQ(RegDeleteValueA(area_.key(), sample.text.c_str()), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(area_.key(), sample.text.c_str()), ERROR_SUCCESS);
  }
}

}  // namespace
