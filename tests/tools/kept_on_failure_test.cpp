// Commands that fail leave what they were to change as it was, and say so with a
// non-zero exit: links that cannot be stored whole, options too long for a table,
// lists that are no lists, and the words of the failures.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "sim/platform/SimPlatform.h"
#include "tests/tools/ShellTestSupport.h"

namespace {

class KeptOnFailureTest : public ShellTest {
 protected:
  void SetUp() override {
    dgn = dir.File("plan.dgn");
    std::filesystem::create_directories(dir.path() / "data");
    for (const char* name : {"a.xlsx", "b.xlsx", "c.xlsx"})
      std::filesystem::copy_file(QV_SOURCE_DIR "/tests/fixtures/xlsx/Formatting.xlsx", dir.path() / "data" / name);
  }
  ShellResult Place(const std::string& book, const char* at = "0,0") {
    return Shell("--quiet --design " + dgn + " create --workbook " + book + " --range A1:B2 --at " + at);
  }
  nlohmann::json Links() { return nlohmann::json::parse(Shell("--quiet --design " + dgn + " links --json").out); }
  nlohmann::json ImportList() { return nlohmann::json::parse(Shell("--quiet importlist list --json").out); }
  std::string Windows(const std::filesystem::path& path) { return sim::ToWindowsPath(path.string()); }
  static void ExpectRefused(const ShellResult& r, const std::string& said, const std::string& words) {
    EXPECT_EQ(1, r.status) << words << "\n" << r.out.substr(0, 2000);
    EXPECT_NE(std::string::npos, r.out.find(said)) << words << "\n" << r.out.substr(0, 2000);
  }
  std::string dgn;
};

// A size table longer than a table cell keeps would cost the table its link: it is
// refused where it is set, and left out, with a word, where it is read.
TEST_F(KeptOnFailureTest, ASizeTableTooLongForATableLeavesItsLinkAlone) {
  std::string widths;
  for (int i = 0; i < 25000; ++i) widths += "5;";
  ExpectRefused(Shell("options set ColumnWidths '" + widths + "'"), "ColumnWidths takes at most 10000 characters",
                "options set");

  const std::string key = "'HKEY_CURRENT_USER\\Software\\Korvu\\KorvuMSV8i\\Quorvelle'";
  ASSERT_EQ(0, Shell("registry set " + key + " ColumnWidths '" + widths + "'").status);
  ASSERT_EQ(0, Shell("options set UseGlobalOption 1").status);
  ASSERT_EQ(0, Shell("options set CellScaleOpt 2").status);
  ShellResult r = Place(dir.File("data/a.xlsx"));
  ASSERT_EQ(0, r.status) << r.out.substr(0, 2000);
  r = Shell("--design " + dgn + " update --all");
  EXPECT_EQ(0, r.status) << r.out.substr(0, 2000);
  const nlohmann::json table = nlohmann::json::parse(Shell("--quiet --design " + dgn + " dump").out)["elements"][0];
  const std::string at = table["members"][0]["origin"][0].dump() + "," + table["members"][0]["origin"][1].dump();
  r = Shell("--design " + dgn + " edit --at " + at);
  EXPECT_EQ(0, r.status) << r.out.substr(0, 2000);
  EXPECT_NE(std::string::npos,
            r.out.find("The option ColumnWidths has 50000 characters, more than the 10000 a table can keep; it is not used."))
      << r.out.substr(0, 2000);
  const nlohmann::json links = Links();
  ASSERT_EQ(1u, links.size()) << links;
  EXPECT_EQ(1u, links[0]["tables"].size());
}

// Links are stored whole or not changed: long paths keep their file names, a change
// that cannot fit or is no link is refused, and a replacement that matches nothing
// says so.
TEST_F(KeptOnFailureTest, LinkChangesAreStoredWholeOrNotAtAll) {
  const std::filesystem::path deep = dir.path() / "data" / std::string(120, 'o') / std::string(120, 'p');
  const std::filesystem::path moved = dir.path() / "data" / std::string(120, 'm') / std::string(120, 'n');
  std::filesystem::create_directories(deep);
  std::filesystem::create_directories(moved);
  std::filesystem::copy_file(dir.File("data/a.xlsx"), deep / "a.xlsx");
  ASSERT_GT(Windows(moved / "a.xlsx").size(), 259u);
  ASSERT_EQ(0, Place((deep / "a.xlsx").string()).status);

  ShellResult r = Shell("--design " + dgn + " replace-link '" + Windows(deep) + "|" + Windows(moved) + "'");
  ASSERT_EQ(0, r.status) << r.out;
  EXPECT_EQ(Windows(moved / "a.xlsx"), Links()[0]["path"]);
  r = Shell("--design " + dgn + " links replace-folder '" + Windows(moved) + "' '" + Windows(deep) + "' --yes");
  ASSERT_EQ(0, r.status) << r.out;
  EXPECT_EQ(Windows(deep / "a.xlsx"), Links()[0]["path"]);

  const std::string kept = Links()[0]["path"];
  const std::pair<std::string, std::string> refused[] = {
      {"links update 1 'Z:\\x.xlsx|S|" + std::string(3000, 'A') + "'",
       "The range has 3000 characters, more than the 511 a table's link holds"},
      {"links update 1 'Z:\\x.xlsx|S|A1|extra'", "A link is its number in the list or PATH|SHEET|RANGE"},
      {"replace-link 'a|b|c'", "Invalid path."},
      {"replace-link 'Z:\\nomatch|Z:\\q'", "No link begins with Z:\\nomatch; no table was changed."},
  };
  for (const auto& [words, said] : refused) {
    ExpectRefused(Shell("--design " + dgn + " " + words), said, words);
    EXPECT_EQ(kept, Links()[0]["path"]) << words;
  }
}

// The remembered import list and the import: a file that is no list changes nothing,
// an item that cannot be placed fails the command, ranges no sheet has are refused,
// and the points follow the dialog's order.
TEST_F(KeptOnFailureTest, ImportListsAndItemsThatFailChangeNothing) {
  ASSERT_EQ(0, Shell("importlist add " + dir.File("data/a.xlsx") + " Sheet1 A1:B2").status);
  std::ofstream(dir.File("noise.qvxls"), std::ios::binary) << std::string("\x01\x02\x7f\x00\x1b", 5);
  ExpectRefused(Shell("importlist load " + dir.File("noise.qvxls")), "holds no item; the list is left as it was",
                "importlist load");
  ExpectRefused(Shell("--design " + dgn + " import " + dir.File("noise.qvxls") + " --at 0,0"), "holds no item",
                "import");
  ASSERT_EQ(1u, ImportList().size());

  const std::string book = dir.File("data/b.xlsx");
  const std::pair<std::string, std::string> refused[] = {
      {"importlist add " + book + " Sheet1 " + std::string(5000, 'A'), "Invalid Range."},
      {"importlist add " + book + " Sheet1 A0", "Invalid Range."},
      {"importlist add " + book + " Sheet1 XFE1", "Invalid Range."},
      {"importlist add " + book + " Sheet1 \"$(printf 'A1\\001')\"", "Invalid Range."},
      {"importlist add " + dir.File("nonexist.xlsx") + " Data", "Cannot find the workbook"},
  };
  for (const auto& [words, said] : refused) ExpectRefused(Shell(words), said, words);
  ASSERT_EQ(1u, ImportList().size());
  ASSERT_EQ(0, Shell("importlist add " + book + " Sheet1 \\$A\\$1:B2").status);
  ASSERT_EQ(0, Shell("importlist add " + book + " Sheet1 C:C").status);

  // A missing workbook fails its item and the command; the other items are placed.
  std::ofstream(dir.File("missing.qvxls")) << Windows(dir.path() / "nope" / "x.xlsx") << "*Sheet1*A1:B2\n"
                                           << Windows(dir.path() / "data" / "a.xlsx") << "*Sheet1*A1:B2\n";
  ShellResult r = Shell("--design " + dgn + " import " + dir.File("missing.qvxls") + " --at 0,0");
  ExpectRefused(r, "Cannot find " + Windows(dir.path() / "nope" / "x.xlsx"), "import of a missing workbook");
  EXPECT_EQ(1u, Links().size());

  // The points follow the dialog's list: sorted by workbook, the file's order within one.
  const std::string ordered = dir.File("ordered.dgn");
  std::ofstream(dir.File("order.qvxls")) << Windows(dir.path() / "data" / "c.xlsx") << "*Sheet1*A1:B2\n"
                                         << Windows(dir.path() / "data" / "a.xlsx") << "*Sheet1*A1:B2\n"
                                         << Windows(dir.path() / "data" / "c.xlsx") << "*Sheet1*A1:A1\n";
  r = Shell("--design " + ordered + " import " + dir.File("order.qvxls") + " --at 0,0 --at 0,100 --at 0,200");
  ASSERT_EQ(0, r.status) << r.out;
  const nlohmann::json links = nlohmann::json::parse(Shell("--quiet --design " + ordered + " links --json").out);
  ASSERT_EQ(3u, links.size()) << links;
  EXPECT_EQ(Windows(dir.path() / "data" / "a.xlsx"), links[0]["path"]);
  EXPECT_EQ("$A$1:$B$2", links[1]["range"]);
  EXPECT_EQ("$A$1", links[2]["range"]);
}

// Failures named for what they are: a design file another program holds, a registry
// that cannot be read, a folder where a workbook was, a table number that cannot be.
TEST_F(KeptOnFailureTest, FailuresAreNamedForWhatTheyAre) {
  ASSERT_EQ(0, Place(dir.File("data/a.xlsx")).status);
  {
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(dgn.c_str(), &holder));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    const ShellResult r = Shell("--design " + dgn + " dump");
    ExpectRefused(r, "is in use by another program", "dump of a locked design file");
    EXPECT_EQ(std::string::npos, r.out.find("damaged")) << r.out;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
  }

  std::filesystem::remove(dir.File("data/a.xlsx"));
  std::filesystem::create_directory(dir.File("data/a.xlsx"));
  EXPECT_FALSE(Links()[0]["exists"]);
  ExpectRefused(Shell("--design " + dgn + " update --all"), "is a folder, not a workbook", "update");

  const ShellResult r = Shell("--design " + dgn + " update --selected -1");
  EXPECT_NE(0, r.status) << r.out;
  EXPECT_EQ(std::string::npos, r.out.find("18446744073709551615")) << r.out;

  std::ofstream(dir.File("registry.json"), std::ios::trunc) << "{ not json";
  ExpectRefused(Shell("options list"), "is damaged", "options list");
}

}  // namespace
