// Converting between UTF-8, UTF-16 and the system code page, which the module's
// 8-bit texts are in.
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/contract/ContractEnvironment.h"
#include "tests/platform/contract/SystemCodePageTexts.h"

namespace {

std::vector<WCHAR> Utf16(const std::string& utf8, DWORD flags = 0) {
  int length = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::vector<WCHAR> wide(static_cast<std::size_t>(length > 0 ? length : 0));
  if (length > 0) MultiByteToWideChar(CP_UTF8, flags, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const std::vector<WCHAR>& wide) {
  int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0)
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

TEST(CodePageContract, Utf8AndUtf16HoldTheSameTexts) {
  struct Case {
    const char* utf8;
    std::vector<WCHAR> utf16;
  };
  const Case cases[] = {
      {"Book1", {u'B', u'o', u'o', u'k', u'1'}},
      {"Grüße", {u'G', u'r', 0x00FC, 0x00DF, u'e'}},
      {"図面", {0x56F3, 0x9762}},
      {"\xF0\x9F\x93\x90", {0xD83D, 0xDCD0}},  // beyond the first plane: a surrogate pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf8(c.utf16), c.utf8);
  }
}

TEST(CodePageContract, SizesTerminatorsAndBuffersTooSmall) {
  // -1: up to and with the NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "café", -1, nullptr, 0), 5);
  WCHAR wide[8];
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "café", -1, wide, 8), 5);
  EXPECT_EQ(wide[3], 0x00E9);
  EXPECT_EQ(wide[4], 0);
  char narrow[8];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr), 6);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, 8, nullptr, nullptr), 6);
  EXPECT_STREQ(narrow, "café");

  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "café", -1, wide, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, 5, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(CodePageContract, BytesThatAreNotUtf8) {
  const std::string broken = "a\xC3(b\xFF";
  EXPECT_EQ(
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, broken.data(), static_cast<int>(broken.size()), nullptr, 0),
      0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  // Without the flag each bad byte reads as the replacement character.
  EXPECT_EQ(Utf16(broken), (std::vector<WCHAR>{u'a', 0xFFFD, u'(', u'b', 0xFFFD}));

  // UTF-8 can write every character: asking whether the default one was used is refused.
  if (!contract::KnownWineDifference("WideCharToMultiByte(CP_UTF8) takes lpUsedDefaultChar")) {
    BOOL usedDefault = FALSE;
    const WCHAR text[] = {u'x', 0};
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, &usedDefault), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
}

// Every sample the system code page holds comes back from it unchanged, and ASCII
// fits every code page.
TEST(CodePageContract, TheSamplesTheSystemCodePageHolds) {
  std::string ran, leftOut;
  for (const char* utf8 : contract::kSampleTexts) {
    std::optional<std::string> text = contract::ToSystemCodePage(utf8);
    std::string& list = text ? ran : leftOut;
    list += (list.empty() ? "" : ", ") + std::string(utf8);
    if (!text) continue;
    SCOPED_TRACE(utf8);
    int length =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text->data(), static_cast<int>(text->size()), nullptr, 0);
    ASSERT_GT(length, 0);
    std::vector<WCHAR> wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_ACP, 0, text->data(), static_cast<int>(text->size()), wide.data(), length);
    EXPECT_EQ(Utf8(wide), utf8);
  }
  EXPECT_EQ(contract::ToSystemCodePage("Book1.xlsx"), "Book1.xlsx");
  ::testing::Test::RecordProperty("SystemCodePage", std::to_string(GetACP()));
  std::printf("[ TEXTS    ] system code page %u: ran %s; left out %s\n", static_cast<unsigned>(GetACP()),
              ran.empty() ? "none" : ran.c_str(), leftOut.empty() ? "none" : leftOut.c_str());
}

}  // namespace

namespace {

// Names compared as Windows compares them: unit by unit, each character in its upper
// case when case is ignored.
TEST(CodePageContract, NamesCompareLetterCaseAsideInEveryAlphabet) {
  struct Case {
    const char* a;
    const char* b;
    int ignoringCase, exactly;
  } cases[] = {
      {"Übersicht", "übersicht", CSTR_EQUAL, CSTR_LESS_THAN},
      {"ΑΒΓ", "αβγ", CSTR_EQUAL, CSTR_LESS_THAN},
      {"Сводка", "сводка", CSTR_EQUAL, CSTR_LESS_THAN},
      {"Sheet1", "SHEET1", CSTR_EQUAL, CSTR_GREATER_THAN},
      {"Sheet1", "Sheet2", CSTR_LESS_THAN, CSTR_LESS_THAN},
      {"Sheet", "Sheet1", CSTR_LESS_THAN, CSTR_LESS_THAN},
      {"Büro", "Buro", CSTR_GREATER_THAN, CSTR_GREATER_THAN},
      {"Άλφα", "άλφα", CSTR_EQUAL, CSTR_LESS_THAN},            // Greek with accents
      {"ΣΟΦΟΣ", "σοφοσ", CSTR_EQUAL, CSTR_LESS_THAN},
      {"ΣΟΦΟΣ", "σοφος", CSTR_LESS_THAN, CSTR_LESS_THAN},      // the final sigma keeps its case
      {"Ամփոփում", "ամփոփում", CSTR_EQUAL, CSTR_LESS_THAN},    // Armenian
      {"ＡＢＣ", "ａｂｃ", CSTR_EQUAL, CSTR_LESS_THAN},        // full-width Latin
      {"Ẩm", "ẩm", CSTR_EQUAL, CSTR_LESS_THAN},                // Vietnamese
      {"Ǆ", "ǆ", CSTR_EQUAL, CSTR_LESS_THAN},                  // a digraph
      {"Ԁ", "ԁ", CSTR_EQUAL, CSTR_LESS_THAN},                  // Cyrillic supplement
      {"ı", "I", CSTR_GREATER_THAN, CSTR_GREATER_THAN},        // no letter becomes an ASCII one
      {"表1", "表1", CSTR_EQUAL, CSTR_EQUAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const std::vector<WCHAR> a = Utf16(c.a), b = Utf16(c.b);
    EXPECT_EQ(c.ignoringCase,
              CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE));
    EXPECT_EQ(c.exactly,
              CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), FALSE));
  }
}

}  // namespace
