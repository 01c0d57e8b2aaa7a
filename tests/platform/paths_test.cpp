// Answers of the stand-ins' path functions where the system leaves the choice open.
// What any system does is checked in contract/paths_test.cpp.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"

namespace {

// The relative paths the module stores must lead where they say from the folder
// they are stored for: "." and ".." are taken out before comparing, and the shares
// of one server have no folder in common.
TEST(PathRelativePathTo, ComparesCanonicalPathsAndKeepsSharesApart) {
  struct Case {
    const char* from;
    const char* to;
    const char* expected;  // null: no relative path exists
  };
  const Case cases[] = {
      {"C:\\Proj\\Dgn\\..\\Dgn\\plan.dgn", "C:\\Proj\\Data\\Book1.xls", "..\\Data\\Book1.xls"},
      {"\\\\srv\\one\\plan.dgn", "\\\\srv\\two\\Book1.xls", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    char result[MAX_PATH] = "junk";
    BOOL ok = PathRelativePathToA(result, c.from, FILE_ATTRIBUTE_NORMAL, c.to, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ok != FALSE, c.expected != nullptr);
    EXPECT_STREQ(result, c.expected ? c.expected : "");
  }
}

}  // namespace
