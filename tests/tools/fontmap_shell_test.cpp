// The font map from the host shell: the stored map and its settings changed through
// the font map command's dialog, and the placing dialog answered by --font-map.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/tools/ShellTestSupport.h"

namespace {

// List parses the whole of stdout as JSON, so --quiet is needed to keep any other output out of
// the parse.
class FontMapShellTest : public ShellTest {
 protected:
  nlohmann::json List() { return nlohmann::json::parse(Shell("--quiet fontmap list --json").out); }
};

TEST_F(FontMapShellTest, TheStoredMapAndItsSettingsChangeThroughTheDialog) {
  ASSERT_EQ(0, Shell("fontmap add Arial Bold '(SHX) romans'").status);
  // The second add differs only in the case of the family and the style, so it hits the mapping
  // just made; with stdin at /dev/null the replace prompt gets no answer, the command exits 1 and
  // the SHX font stays mapped until --yes answers the prompt.
  ShellResult r = Shell("fontmap add arial BOLD '(TrueType) Arial' < /dev/null");
  EXPECT_EQ(1, r.status) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("not replaced")) << r.out;
  EXPECT_EQ("(SHX) romans", List()["map"][0]["font"]);
  ASSERT_EQ(0, Shell("fontmap add Arial Bold '(TrueType) Arial' --yes").status);
  EXPECT_EQ("(TrueType) Arial", List()["map"][0]["font"]);

  // Each command here is refused with exit status 1 and prints its own message; the loop checks
  // both the status and that the message appears in the output.
  const std::pair<const char*, const char*> refused[] = {
      {"fontmap add 'No Such Family' Bold '(SHX) romans'", "No font family No Such Family is installed."},
      {"fontmap add Arial Heavy '(SHX) romans'", "A style is Regular, Italic, Bold or Bold Italic"},
      {"fontmap remove Arial Italic --yes", "The font map has no mapping of Arial Italic."},
      {"fontmap options width", "fontmap options takes NAME VALUE pairs."},
      {"fontmap options same-font '(SHX) nothing'", "No MicroStation font (SHX) nothing is offered."},
  };
  for (const auto& [words, message] : refused) {
    r = Shell(words);
    EXPECT_EQ(1, r.status) << words << "\n" << r.out;
    EXPECT_NE(std::string::npos, r.out.find(message)) << words << "\n" << r.out;
  }

  // Several NAME VALUE pairs are set in one command; a width factor of 0 is read back as "0.9",
  // and the other two switches are stored as given.
  ASSERT_EQ(0, Shell("fontmap options width-factor 0 auto-load on show-dialog off").status);
  nlohmann::json settings = List()["settings"];
  EXPECT_EQ("0.9", settings["widthFactor"]);
  EXPECT_TRUE(settings["autoLoad"]);
  EXPECT_FALSE(settings["showDialog"]);
  ASSERT_EQ(0, Shell("fontmap options same-font '*Active Font*'").status);
  settings = List()["settings"];
  EXPECT_EQ("*Active Font*", settings["sameFont"]);
  EXPECT_FALSE(settings["autoLoad"]);  // the same font for all turns automatic loading off

  // Turning the same font off and then saving, removing and loading the file is a round trip: the
  // map is empty after the removal and holds its one mapping again after the load.
  ASSERT_EQ(0, Shell("fontmap options same-font off").status);
  ASSERT_EQ(0, Shell("fontmap save " + dir.File("map.afm")).status);
  ASSERT_EQ(0, Shell("fontmap remove Arial Bold --yes").status);
  EXPECT_TRUE(List()["map"].empty());
  ASSERT_EQ(0, Shell("fontmap load " + dir.File("map.afm")).status);
  EXPECT_EQ(1u, List()["map"].size());
}

// A font the registry map could not keep is refused before it replaces a mapping.
TEST_F(FontMapShellTest, AFontThatIsNotLoadedLeavesTheMapAsItWas) {
  // This single mapping is the state that every refused add below must leave untouched, which the
  // check after the loop confirms.
  ASSERT_EQ(0, Shell("fontmap add Arial Bold '(SHX) romans'").status);
  const std::pair<const char*, const char*> refused[] = {
      {"fontmap add Arial Bold NoSuchFont --yes", "\"NoSuchFont\" names no MicroStation font that is loaded"},
      {"fontmap add Arial Bold '(SHX) NoSuchFont' --yes", "\"(SHX) NoSuchFont\" names no MicroStation font"},
      {"fontmap add Arial Bold \"$(printf '(SHX) ro\\tmans')\" --yes", "Invalid text style."},
      {"fontmap add Arial Italic NoSuchFont", "names no MicroStation font that is loaded"},
  };
  for (const auto& [words, message] : refused) {
    const ShellResult r = Shell(words);
    EXPECT_EQ(1, r.status) << words << "\n" << r.out;
    EXPECT_NE(std::string::npos, r.out.find(message)) << words << "\n" << r.out;
  }
  nlohmann::json map = List()["map"];
  ASSERT_EQ(1u, map.size()) << map;
  EXPECT_EQ("(SHX) romans", map[0]["font"]);

  // A name without its kind is the one font loaded under that name.
  ASSERT_EQ(0, Shell("fontmap add Arial Italic ROMANS").status);
  // The Italic mapping is added second, and the upper-case name it was given resolves to the
  // lower-case name under which the font is loaded.
  map = List()["map"];
  ASSERT_EQ(2u, map.size()) << map;
  EXPECT_EQ("(SHX) romans", map[1]["font"]);
}

TEST_F(FontMapShellTest, ThePlacingDialogMapsTheFacesGiven) {
  std::filesystem::copy_file(QV_SOURCE_DIR "/tests/fixtures/xlsx/Formatting.xlsx", dir.File("a.xlsx"));
  ASSERT_EQ(0, Shell("options set UseFontOpt 0").status);
  const std::string dgn = dir.File("plan.dgn");
  // --font-map answers the placing dialog with FACE|STYLE=FONT; the shell logs each dialog action,
  // and the checks below match those log lines in the output.
  ShellResult r = Shell("--design " + dgn + " --font-map 'Calibri|Regular=(SHX) romans' create --workbook " +
                        dir.File("a.xlsx") + " --range A1:B2 --at 0,0");
  ASSERT_EQ(0, r.status) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("[dialog] Font Map: pressed \"Update\"")) << r.out;
  EXPECT_NE(std::string::npos,
            r.out.find("[dialog] Font Map: typed \"(SHX) romans\" into \"Available fonts in MicroStation:\""))
      << r.out;
  EXPECT_EQ("(SHX) romans", List()["map"][0]["font"]);  // remembered for the next table

  // A face given without its |STYLE part is refused, and the command exits 1 before it places
  // anything.
  r = Shell("--design " + dgn + " --font-map 'Calibri=romans' create --workbook " + dir.File("a.xlsx") +
            " --range A1:B2 --at 0,100");
  EXPECT_EQ(1, r.status) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("--font-map needs FACE|STYLE=FONT")) << r.out;
}

}  // namespace
