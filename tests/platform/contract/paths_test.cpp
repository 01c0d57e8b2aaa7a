// The shell library's path functions and the runtime's path splitting: text only,
// no file is looked at.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "tests/platform/contract/ContractEnvironment.h"

namespace {

// One row per PathRelativePathToA call. The source's attributes decide whether its last component
// counts as a folder or as a file inside one. The expected text is null when the two paths share
// no root.
struct RelativeCase {
  const char* from;
  DWORD fromAttributes;
  const char* to;
  const char* expected;  // null: no relative path exists
};

// A file source is measured from its own folder. So "C:\Proj\Dgn\plan.dgn" to
// "C:\Proj\Data\Book1.xls" climbs once out of Dgn and gives "..\Data\Book1.xls". Components match
// without regard to case. A different drive, or a drive against a share, gives no path at all.
TEST(PathRelativePathTo, FromOneFileToAnother) {
  const DWORD file = FILE_ATTRIBUTE_NORMAL;
  const DWORD folder = FILE_ATTRIBUTE_DIRECTORY;
  const RelativeCase cases[] = {
      {"C:\\Proj\\Dgn\\plan.dgn", file, "C:\\Proj\\Dgn\\Book1.xls", ".\\Book1.xls"},
      {"C:\\Proj\\plan.dgn", file, "C:\\Proj\\Sub\\Book1.xls", ".\\Sub\\Book1.xls"},
      {"C:\\Proj\\Dgn\\plan.dgn", file, "C:\\Proj\\Data\\Book1.xls", "..\\Data\\Book1.xls"},
      {"C:\\Proj\\Dgn\\plan.dgn", file, "C:\\Proj\\Book1.xls", "..\\Book1.xls"},
      {"C:\\A\\B\\C\\plan.dgn", file, "C:\\A\\X\\Book1.xls", "..\\..\\X\\Book1.xls"},
      {"C:\\plan.dgn", file, "C:\\Data\\Book1.xls", ".\\Data\\Book1.xls"},
      {"c:\\PROJ\\dgn\\plan.dgn", file, "C:\\proj\\Data\\Book1.xls", "..\\Data\\Book1.xls"},
      {"C:\\Project\\plan.dgn", file, "C:\\Proj\\Book1.xls", "..\\Proj\\Book1.xls"},  // a shared prefix is no folder
      {"C:\\Proj", folder, "C:\\Proj\\Data\\Book1.xls", ".\\Data\\Book1.xls"},
      {"\\\\srv\\share\\a\\plan.dgn", file, "\\\\srv\\share\\b\\Book1.xls", "..\\b\\Book1.xls"},
      {"C:\\Proj\\plan.dgn", file, "D:\\Proj\\Book1.xls", nullptr},
      {"C:\\Proj\\plan.dgn", file, "\\\\srv\\share\\Book1.xls", nullptr},
  };
  for (const RelativeCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // Starting with "junk" lets the failing rows prove that the function writes an empty string
    // rather than leaving the buffer as it was.
    char result[MAX_PATH] = "junk";
    // The target is always passed as a plain file, so its last component stays in the result as
    // the file name.
    BOOL ok = PathRelativePathToA(result, c.from, c.fromAttributes, c.to, FILE_ATTRIBUTE_NORMAL);
    if (c.expected) {
      EXPECT_TRUE(ok);
      EXPECT_STREQ(result, c.expected);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_STREQ(result, "");
    }
  }
}

// Canonicalizing is pure text. "." is dropped and ".." removes the component before it. For
// "C:\a\..\..\..\b", the first ".." removes a, the other two stop at "C:\", and "C:\b" is left. An
// empty path becomes a single backslash.
TEST(PathCanonicalize, RemovesDotsAndStopsAtTheRoot) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\one\\.\\..\\two\\three\\..", "C:\\two"},
      {"C:\\a\\..\\..\\..\\b", "C:\\b"},
      {"C:\\..", "C:\\"},
      {"C:\\a\\.\\b\\", "C:\\a\\b\\"},
      {"C:", "C:\\"},
      {"one\\two", "one\\two"},
      {"C:\\one/two\\..", "C:\\"},  // "/" is no separator for the shell functions
      {"", "\\"},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path);
    char result[MAX_PATH];
    EXPECT_TRUE(PathCanonicalizeA(result, path));
    EXPECT_STREQ(result, expected);
  }
  char result[MAX_PATH];
  // The root of a network path is its server and share, and no ".." removes a root.
  if (!contract::KnownWineDifference("PathCanonicalizeA lets \"..\" remove the share of a network path")) {
    EXPECT_TRUE(PathCanonicalizeA(result, "\\\\srv\\share\\..\\x"));
    EXPECT_STREQ(result, "\\\\srv\\share\\x");
  }
  // A null path fails. An overlong path fails too, and it must also leave result empty, as the
  // check after it shows.
  EXPECT_FALSE(PathCanonicalizeA(result, nullptr));
  // "C:\" plus MAX_PATH letters is MAX_PATH + 3 characters, more than result can hold.
  std::string tooLong = "C:\\" + std::string(MAX_PATH, 'a');
  EXPECT_FALSE(PathCanonicalizeA(result, tooLong.c_str()));
  EXPECT_STREQ(result, "");
}

// On success PathCombineA returns its own buffer. A file part that names a drive replaces the
// folder. A file part starting with a backslash keeps only the folder's drive, or its server and
// share. A null side leaves the other side as it is.
TEST(PathCombine, JoinsAFolderAndAFile) {
  struct Case {
    const char* dir;
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Data", "Book1.xls", "C:\\Data\\Book1.xls"},
      {"C:\\Data\\", "..\\Other\\Book1.xls", "C:\\Other\\Book1.xls"},
      {"C:\\Data", "D:\\Book1.xls", "D:\\Book1.xls"},
      {"C:\\Data\\Sub", "\\Book1.xls", "C:\\Book1.xls"},
      {"\\\\srv\\share\\dir", "\\Book1.xls", "\\\\srv\\share\\Book1.xls"},
      {"C:\\Data", nullptr, "C:\\Data"},
      {nullptr, "Book1.xls", "Book1.xls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dir ? c.dir : "(null)") + " + " + (c.file ? c.file : "(null)"));
    char result[MAX_PATH];
    EXPECT_EQ(PathCombineA(result, c.dir, c.file), result);
    EXPECT_STREQ(result, c.expected);
  }
  char result[MAX_PATH];
  // MAX_PATH - 5 letters plus the 8 characters of "C:\Data\" exceed MAX_PATH, so the join returns
  // null and leaves result empty.
  std::string longName(MAX_PATH - 5, 'n');
  EXPECT_EQ(PathCombineA(result, "C:\\Data", longName.c_str()), nullptr);
  EXPECT_STREQ(result, "");
}

// The four parts _splitpath_s must give back. An empty string stands for a part the path lacks.
struct SplitCase {
  const char* path;
  const char* drive;
  const char* dir;
  const char* fname;
  const char* ext;
};

// The drive is only a letter and a colon, and the folder keeps its trailing separator. The
// extension starts at the last dot of the final component, so "c.d.e" gives "c.d" and ".e", while
// a dot in a folder name is ignored. "/" counts as a separator here, unlike in the shell
// functions.
TEST(SplitPath, FollowsTheRuntimesRules) {
  const SplitCase cases[] = {
      {"C:\\Data\\Book1.xlsx", "C:", "\\Data\\", "Book1", ".xlsx"},
      {"Data\\Book1.xlsx", "", "Data\\", "Book1", ".xlsx"},
      {"\\\\server\\share\\dir\\file.txt", "", "\\\\server\\share\\dir\\", "file", ".txt"},
      {"C:\\Data\\Sub\\", "C:", "\\Data\\Sub\\", "", ""},
      {"C:\\my.folder\\file", "C:", "\\my.folder\\", "file", ""},
      {"C:\\a.b\\c.d.e", "C:", "\\a.b\\", "c.d", ".e"},
      {"C:Book1.xls", "C:", "", "Book1", ".xls"},
      {"Book1", "", "", "Book1", ""},
      {".hidden", "", "", "", ".hidden"},
      {"C:\\dir\\file.", "C:", "\\dir\\", "file", "."},
      {"/home/ana/b.xlsx", "", "/home/ana/", "b", ".xlsx"},
      {"", "", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.path);
    // Buffers at the _MAX_ sizes, so no row can fail with ERANGE.
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    ASSERT_EQ(_splitpath_s(c.path, drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext, sizeof ext), 0);
    EXPECT_STREQ(drive, c.drive);
    EXPECT_STREQ(dir, c.dir);
    EXPECT_STREQ(fname, c.fname);
    EXPECT_STREQ(ext, c.ext);

    // Joining the parts gives the path back.
    char joined[_MAX_PATH];
    // Every row, the empty path and the bare trailing dot included, must come back byte for byte,
    // so the split may neither drop nor add a separator or dot.
    ASSERT_EQ(_makepath_s(joined, sizeof joined, drive, dir, fname, ext), 0);
    EXPECT_STREQ(joined, c.path);
  }
}

// dir has 4 bytes, too few for "\Data\" (7 with its NUL). The call returns ERANGE and clears every
// buffer, even the drive, which would have fit. That is why each buffer starts as "x".
TEST(SplitPath, PartsThatDoNotFitLeaveEveryPartEmpty) {
  char drive[_MAX_DRIVE] = "x", dir[4] = "x", fname[_MAX_FNAME] = "x", ext[_MAX_EXT] = "x";
  EXPECT_EQ(
      _splitpath_s("C:\\Data\\Book1.xls", drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext, sizeof ext),
      ERANGE);
  EXPECT_STREQ(drive, "");
  EXPECT_STREQ(dir, "");
  EXPECT_STREQ(fname, "");
  EXPECT_STREQ(ext, "");
  // A null path gives EINVAL, and so does a size of zero given with a non-null buffer.
  EXPECT_EQ(_splitpath_s(nullptr, drive, sizeof drive, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);
  EXPECT_EQ(_splitpath_s("a.b", drive, 0, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);

  // Only the parts asked for are written.
  EXPECT_EQ(_splitpath_s("C:\\Data\\Book1.xls", nullptr, 0, nullptr, 0, fname, sizeof fname, nullptr, 0), 0);
  // A null buffer with size 0 skips its part, so only fname is written here.
  EXPECT_STREQ(fname, "Book1");

  // The fixed-size form never writes past its _MAX_ sizes.
  std::string longDir = "C:\\" + std::string(300, 'd') + "\\Book1.xls";
  // _splitpath takes no sizes. The 300 d's exceed _MAX_DIR, so the folder and the file name both
  // come back empty rather than cut short.
  char smallDir[_MAX_DIR];
  _splitpath(longDir.c_str(), drive, smallDir, fname, ext);
  EXPECT_STREQ(smallDir, "");
  EXPECT_STREQ(fname, "");
}

// _makepath_s adds the colon after a bare drive letter, the backslash after the folder and the dot
// before an extension given without one. The 18 characters of "C:\Data\Book1.xlsx" overflow the
// 8-byte buffer, which gives ERANGE and an empty result.
TEST(MakePath, AddsTheMissingSeparators) {
  char path[_MAX_PATH];
  ASSERT_EQ(_makepath_s(path, sizeof path, "C", "\\Data", "Book1", "xlsx"), 0);
  EXPECT_STREQ(path, "C:\\Data\\Book1.xlsx");
  ASSERT_EQ(_makepath_s(path, sizeof path, nullptr, nullptr, "Book1", nullptr), 0);
  EXPECT_STREQ(path, "Book1");
  char small[8];
  EXPECT_EQ(_makepath_s(small, sizeof small, "C", "\\Data", "Book1", "xlsx"), ERANGE);
  EXPECT_STREQ(small, "");
}

// PathFindFileNameA points into its input. A trailing backslash stays part of the name, and a bare
// root is its own name. PathFindExtensionA gives the text from the last dot of the last component,
// or "" if there is none. A space after the dot means no extension.
TEST(PathFunctions, FindNamesAndExtensions) {
  const std::pair<const char*, const char*> fileNames[] = {
      {"C:\\Data\\Book1.xls", "Book1.xls"},
      {"C:\\Data\\Sub\\", "Sub\\"},
      {"Book1.xls", "Book1.xls"},
      {"C:Book1.xls", "Book1.xls"},
      {"C:\\", "C:\\"},
  };
  for (const auto& [path, expected] : fileNames) EXPECT_STREQ(PathFindFileNameA(path), expected) << path;

  const std::pair<const char*, const char*> extensions[] = {
      {"C:\\Data\\Book1.xls", ".xls"},
      {"file.txt.doc", ".doc"},
      {"C:\\my.folder\\file", ""},
      {"name.with space", ""},
      {"", ""},
  };
  for (const auto& [path, expected] : extensions) EXPECT_STREQ(PathFindExtensionA(path), expected) << path;
  // With no extension the pointer returned is the input's own terminating NUL, so callers can use
  // it as the end of the name.
  const char* noExtension = "C:\\a.b\\c";
  EXPECT_EQ(PathFindExtensionA(noExtension), noExtension + std::strlen(noExtension));
}

// The function returns TRUE when it removed anything, and a lone trailing backslash counts. A root
// such as "C:\", or the server and share of a network path, is kept. A bare name leaves "".
TEST(PathFunctions, RemoveFileSpecKeepsTheRoot) {
  struct Case {
    const char* path;
    const char* expected;
    BOOL removed;
  };
  const Case cases[] = {
      {"C:\\Data\\Book1.xls", "C:\\Data", TRUE},
      {"C:\\Book1.xls", "C:\\", TRUE},
      {"C:\\", "C:\\", FALSE},
      {"C:\\Data\\", "C:\\Data", TRUE},
      {"\\\\srv\\share\\x", "\\\\srv\\share", TRUE},
      {"Book1.xls", "", TRUE},
      {"\\Book1.xls", "\\", TRUE},
  };
  for (const Case& c : cases) {
    char path[MAX_PATH];
    std::strcpy(path, c.path);
    EXPECT_EQ(PathRemoveFileSpecA(path), c.removed) << c.path;
    EXPECT_STREQ(path, c.expected) << c.path;
  }
}

TEST(PathFunctions, AddBackslashStripPathAndIsRelative) {
  // path + 8 is the terminating NUL after the 8 characters of "C:\Data\". The same pointer comes
  // back when the backslash is already there.
  char path[MAX_PATH] = "C:\\Data";
  EXPECT_EQ(PathAddBackslashA(path), path + 8);
  EXPECT_STREQ(path, "C:\\Data\\");
  EXPECT_EQ(PathAddBackslashA(path), path + 8);  // already there
  // No room left in MAX_PATH. Wine writes past the buffer here, so it is not asked.
  if (!contract::KnownWineDifference("PathAddBackslashA appends beyond MAX_PATH")) {
    // MAX_PATH - 1 letters plus the NUL fill the buffer, so no backslash fits. The call returns
    // null and leaves the text unchanged.
    std::string full(MAX_PATH - 1, 'a');
    std::strcpy(path, full.c_str());
    EXPECT_EQ(PathAddBackslashA(path), nullptr);
    EXPECT_EQ(std::string(path), full);
  }

  std::strcpy(path, "C:\\Data\\Book1.xls");
  // Only the file name is kept, moved to the start of the same buffer.
  PathStripPathA(path);
  EXPECT_STREQ(path, "Book1.xls");

  // An empty string counts as relative. A drive, a leading backslash or a network prefix makes a
  // path absolute.
  const std::pair<const char*, BOOL> relative[] = {
      {"Data\\Book1.xls", TRUE}, {"..\\Data", TRUE}, {"", TRUE},
      {"C:\\Data", FALSE},       {"\\Data", FALSE},  {"\\\\srv\\share", FALSE},
  };
  for (const auto& [text, expected] : relative) EXPECT_EQ(PathIsRelativeA(text), expected) << text;
}

}  // namespace
