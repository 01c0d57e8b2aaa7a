// The link manager's list and its re-pointing and breaking of links: which tables
// each row stands for, and what each action writes into them.
#include "sim/SimFailures.h"
#include "support/OleDateTime.h"
#include "tests/links/LinkManagerTestSupport.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

TEST_F(LinkManagerTest, TablesOfOneLinkShowAsOneRowAndAnUpdateRewritesThemAll) {
  const MSElement first = PlaceLink("C:\\Data\\Book1.xlsx");
  const MSElement second = PlaceLink("c:\\data\\BOOK1.xlsx", "SHEET1", "$a$1:$c$3");
  const MSElement other = PlaceLink("C:\\Data\\Book2.xlsx");
  MSElement plain;
  mdlCell_create(&plain, u"Cell_Other", nullptr, 0);
  const MSElement notATable = Place(plain);

  // RunManager hands the elements to the dialog in the order given and runs the lambda against it.
  // It returns the rows the list still holds after the lambda has acted.
  const Rows shown = RunManager({first, notATable, second, other}, [](IDialogPresenter& d) {
    // Each row splits the path into workbook name and folder, and the folder keeps its trailing
    // backslash. Only the first table's spelling of the case-insensitive duplicate appears, and
    // the plain cell gives no row at all.
    EXPECT_EQ((Rows{{"Book1.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}, {"Book2.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}}),
              d.ListRows(Dlg::IDC_LINKS));
    EXPECT_EQ((std::vector<std::string>{"Workbook", "Worksheet", "Selection", "Folder"}), d.ListColumns(Dlg::IDC_LINKS));
    // Selecting a row fills the three edit fields from it, with folder and workbook name joined
    // back into one path.
    sim::SelectRows(d, Dlg::IDC_LINKS, {0});
    EXPECT_EQ("C:\\Data\\Book1.xlsx", d.ControlText(Dlg::IDC_WORKBOOK));
    EXPECT_EQ("Sheet1", d.ControlText(Dlg::IDC_WORKSHEET));
    EXPECT_EQ("$A$1:$C$3", d.ControlText(Dlg::IDC_SELECTION));
    SelectAndType(d, 0, "D:\\New\\Book9.xlsx", "Doors", "$B$2:$D$4");
    sim::Press(d, Dlg::IDC_UPDATE);
    // A successful update empties the workbook field.
    EXPECT_EQ("", d.ControlText(Dlg::IDC_WORKBOOK));
  });

  // The updated row keeps its place ahead of the Book2 row rather than being appended.
  EXPECT_EQ((Rows{{"Book9.xlsx", "Doors", "$B$2:$D$4", "D:\\New\\"}, {"Book2.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}}),
            shown);
  // This printf line is expected even though the update succeeds.
  EXPECT_EQ(std::vector<std::string>{"Unable to update. You did not save the Excel file originally.\n"},
            sim::OutputTexts(sim::OutputKind::Printf));
  // COleDateTime counts days, so 120.0 / 86400 is a two-minute tolerance between the test's clock
  // and the stored save time.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  // Both tables behind the merged row take the new key, not only the one that was listed.
  for (const MSElement* table : {&first, &second}) {
    EXPECT_EQ("D:\\New\\Book9.xlsx|Doors|$B$2:$D$4", KeyOf(*table));
    // The save time is the moment of the relinking: the update compares it with the
    // workbook's.
    COleDateTime stored;
    ASSERT_TRUE(stored.ParseDateTime(TextOf(ReadBack(*table), 3)));
    EXPECT_NEAR(now.m_dt, stored.m_dt, 120.0 / 86400);
  }
  // The table of the other workbook keeps both its key and its original save time in slot 3.
  EXPECT_EQ("C:\\Data\\Book2.xlsx|Sheet1|$A$1:$C$3", KeyOf(other));
  EXPECT_EQ("01/02/2020 03:04:05", TextOf(ReadBack(other), 3));
  // After the manager closes, the selection set is emptied and the running command returns to
  // "default".
  EXPECT_EQ(0, mdlSelect_numSelected());
  EXPECT_EQ("default", sim::RunningCommand());
}

// Sheet and folder names in other alphabets are the same names in either case, as
// Excel and Windows take them: one row each.
TEST_F(LinkManagerTest, NamesOfEveryAlphabetAreOneLinkInEitherCase) {
  // Each pair differs only in the letter case of its non-ASCII path, sheet and range text, and the
  // list keeps the first spelling of each pair.
  const MSElement tables[] = {PlaceLink("C:\\Büro\\Book1.xlsx", "Übersicht", "$A$1:$C$3"),
                              PlaceLink("c:\\BÜRO\\book1.xlsx", "übersicht", "$a$1:$c$3"),
                              PlaceLink("C:\\Data\\Book2.xlsx", "ΑΒΓ", "$A$1:$C$3"),
                              PlaceLink("C:\\Data\\Book2.xlsx", "αβγ", "$A$1:$C$3"),
                              PlaceLink("C:\\Data\\Book2.xlsx", "Сводка", "$A$1:$C$3"),
                              PlaceLink("C:\\Data\\Book2.xlsx", "сводка", "$A$1:$C$3")};
  const Rows shown = RunManager({tables[0], tables[1], tables[2], tables[3], tables[4], tables[5]}, [](IDialogPresenter&) {});
  EXPECT_EQ((Rows{{"Book1.xlsx", "Übersicht", "$A$1:$C$3", "C:\\Büro\\"},
                  {"Book2.xlsx", "ΑΒΓ", "$A$1:$C$3", "C:\\Data\\"},
                  {"Book2.xlsx", "Сводка", "$A$1:$C$3", "C:\\Data\\"}}),
            shown);
}

// Each case leaves the list row, the table's key and its save time as they were. Only the
// case-insensitive match of the existing key stays silent.
TEST_F(LinkManagerTest, AnUpdateThatCannotBeDoneSaysWhyAndChangesNothing) {
  const MSElement table = PlaceLink("C:\\Data\\Book1.xlsx");
  struct Case {
    const char* name;
    bool select;
    const char* path;
    const char* sheet;
    const char* message;  // nullptr: nothing said
  } cases[] = {
      {"no row selected", false, "D:\\x.xlsx", "S", "You must select a link first."},
      {"no workbook", true, "", "S", "You must enter a valid workbook path."},
      {"no worksheet", true, "D:\\x.xlsx", "", "You must enter a valid worksheet name."},
      {"the same key but for letter case", true, "c:\\DATA\\book1.XLSX", "SHEET1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is cleared per case so that BoxTexts holds only this case's message.
    sim::ClearOutputLog();
    const Rows shown = RunManager({table}, [&](IDialogPresenter& d) {
      // An empty index list leaves no row selected.
      sim::SelectRows(d, Dlg::IDC_LINKS, c.select ? std::vector<int>{0} : std::vector<int>{});
      sim::TypeInto(d, Dlg::IDC_WORKBOOK, c.path);
      sim::TypeInto(d, Dlg::IDC_WORKSHEET, c.sheet);
      // The lower-case range matters for the last case: together with its path and sheet, the
      // typed key equals the stored one apart from letter case.
      sim::TypeInto(d, Dlg::IDC_SELECTION, "$a$1:$c$3");
      sim::Press(d, Dlg::IDC_UPDATE);
    });
    EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, BoxTexts());
    EXPECT_EQ((Rows{{"Book1.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}}), shown);
    EXPECT_EQ("C:\\Data\\Book1.xlsx|Sheet1|$A$1:$C$3", KeyOf(table));
    EXPECT_EQ("01/02/2020 03:04:05", TextOf(ReadBack(table), 3));
  }
  // Whatever message boxes the cases raised, each must carry the add-in's title.
  for (const sim::OutputEvent& e : sim::OutputLog())
    if (e.kind == sim::OutputKind::WindowsMessageBox) {
      EXPECT_EQ("Korvu Quorvelle for MicroStation V8i", e.title);
    }
}

// Re-pointing A onto B's existing key merges the two into a single row, and B's row is left as it
// was.
TEST_F(LinkManagerTest, UpdatingOneLinkOntoAnotherLeavesTheOtherRowAlone) {
  const MSElement a = PlaceLink("C:\\Data\\A.xlsx");
  const MSElement b = PlaceLink("C:\\Data\\B.xlsx", "Doors", "$A$1:$B$9");
  const Rows shown = RunManager({a, b}, [](IDialogPresenter& d) {
    SelectAndType(d, 0, "C:\\Data\\B.xlsx", "Doors", "$A$1:$B$9");
    sim::Press(d, Dlg::IDC_UPDATE);
  });
  EXPECT_EQ((Rows{{"B.xlsx", "Doors", "$A$1:$B$9", "C:\\Data\\"}}), shown);
  // The re-pointed table now carries B's key, so the list cannot tell the two tables apart any
  // longer.
  EXPECT_EQ("C:\\Data\\B.xlsx|Doors|$A$1:$B$9", KeyOf(a));
}

// Tables placed by earlier versions keep their link in a record that the readers
// prefer: an update re-points the record, keeping its save time.
TEST_F(LinkManagerTest, ALegacyRecordIsRePointedAndADamagedOneStopsTheUpdate) {
  const MSElement legacy = PlaceLink("C:\\Data\\Old.xlsx");
  // The record written at attribute slot 0 carries its own save time, which the update must keep.
  WriteAttribute(legacy, 0, LinkRecord(u"C:\\Data\\Old.xlsx", u"Sheet1", u"$A$1:$C$3", u"12/10/2026 14:03:27"));
  RunManager({legacy}, [](IDialogPresenter& d) {
    SelectAndType(d, 0, "D:\\New\\Old.xlsx", "Sheet2", "$B$1");
    sim::Press(d, Dlg::IDC_UPDATE);
  });
  const xlslinkinfo link = LinkOf(legacy);
  EXPECT_EQ("D:\\New\\Old.xlsx|Sheet2|$B$1", link.Path + "|" + link.Worksheet + "|" + link.Range);
  // Unlike a string link, which takes the moment of relinking (see the first test), the record
  // keeps its stored save time.
  EXPECT_EQ("12/10/2026 14:03:27", link.LastSaveTime.Format());

  // Two tables of one link; the second's record is damaged while the dialog is open.
  const MSElement first = PlaceLink("C:\\Data\\Two.xlsx");
  const MSElement second = PlaceLink("C:\\Data\\Two.xlsx");
  // Before the dialog opens, the second table's record is readable, with an empty save time, so
  // both tables list as one row.
  WriteAttribute(second, 0, LinkRecord(u"C:\\Data\\Two.xlsx", u"Sheet1", u"$A$1:$C$3", u""));
  sim::ClearOutputLog();
  const Rows shown = RunManager({first, second}, [&](IDialogPresenter& d) {
    // A hundred zero bytes written after the list is built leave the record unreadable only when
    // the update reaches it.
    WriteAttribute(second, 0, std::vector<std::uint8_t>(100, 0));
    SelectAndType(d, 0, "D:\\New\\Two.xlsx", "Sheet1", "$A$1:$C$3");
    sim::Press(d, Dlg::IDC_UPDATE);
  });
  // Boxes returns the full box entries, and CellMessage fills in the second table's element id.
  EXPECT_EQ(std::vector<std::string>{CellMessage("The link information corrupted. Element Id: %ld.", second)}, Boxes());
  EXPECT_EQ(std::vector<std::string>{"Unable to update the specified link."}, BoxTexts());
  // The failed update keeps the list on the old link, even though the first table was already
  // re-pointed.
  EXPECT_EQ((Rows{{"Two.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}}), shown);
  EXPECT_EQ("D:\\New\\Two.xlsx", LinkOf(first).Path);  // rewritten before the damaged one was met
}

// The host refusing to rewrite one table: the others are re-pointed, but the update
// is not reported as done and the list keeps the old link.
TEST_F(LinkManagerTest, ARefusedRewriteIsNotReportedAsAnUpdate) {
  const MSElement first = PlaceLink("C:\\Data\\Book1.xlsx");
  const MSElement second = PlaceLink("C:\\Data\\Book1.xlsx");
  const Rows shown = RunManager({first, second}, [](IDialogPresenter& d) {
    // From here on the host's element rewrite is made to fail. The expectations show the first
    // table unchanged and the second re-pointed, so the update goes on past the refusal.
    sim::FailOperation("mdlElement_rewrite");
    SelectAndType(d, 0, "D:\\New\\Book1.xlsx", "Sheet1", "$A$1:$C$3");
    sim::Press(d, Dlg::IDC_UPDATE);
  });
  // One refused rewrite is enough for the update to be reported as failed.
  EXPECT_EQ(std::vector<std::string>{"Unable to update the specified link."}, BoxTexts());
  EXPECT_EQ((Rows{{"Book1.xlsx", "Sheet1", "$A$1:$C$3", "C:\\Data\\"}}), shown);
  EXPECT_EQ("C:\\Data\\Book1.xlsx", LinkOf(first).Path);
  EXPECT_EQ("D:\\New\\Book1.xlsx", LinkOf(second).Path);
}

TEST_F(LinkManagerTest, BreakLinkRemovesStringLinksOnlyAndAsksFirst) {
  const MSElement table = PlaceLink("C:\\Data\\Book1.xlsx");
  const MSElement legacy = PlaceLink("C:\\Data\\Old.xlsx");
  WriteAttribute(legacy, 0, LinkRecord(u"C:\\Data\\Old.xlsx", u"Sheet1", u"$A$1:$C$3", u""));

  // The queued IDNO answers the break confirmation, so nothing is removed in this first run.
  sim::PushBoxAnswer(IDNO);
  Rows shown = RunManager({table, legacy}, [](IDialogPresenter& d) {
    sim::SelectRows(d, Dlg::IDC_LINKS, {0});
    sim::Press(d, Dlg::IDC_BREAK_LINK);
  });
  EXPECT_EQ(2u, shown.size());
  // Slot 4 of the table's string data still holds the workbook path.
  EXPECT_EQ("C:\\Data\\Book1.xlsx", TextOf(ReadBack(table), 4));

  sim::ClearOutputLog();
  // No answer is queued in this run, and the empty list afterwards shows the confirmations go
  // ahead.
  shown = RunManager({table, legacy}, [](IDialogPresenter& d) {
    sim::Press(d, Dlg::IDC_BREAK_LINK);  // nothing selected: asked, then told
    sim::SelectRows(d, Dlg::IDC_LINKS, {0});
    sim::Press(d, Dlg::IDC_BREAK_LINK);
    // After the first break the list has shrunk, so the remaining legacy row is row 0 again.
    sim::SelectRows(d, Dlg::IDC_LINKS, {0});
    sim::Press(d, Dlg::IDC_BREAK_LINK);
  });
  EXPECT_EQ((std::vector<std::string>{"Are you sure you want to break this link?", "You must select a link first.",
                                      "Are you sure you want to break this link?",
                                      "Are you sure you want to break this link?"}),
            BoxTexts());
  EXPECT_TRUE(shown.empty());
  // Breaking a string link removes every key from the table's string data.
  EXPECT_EQ((std::vector<int>{}), KeysOf(ReadBack(table)));
  // The legacy record is not the link manager's to remove: the table keeps its link.
  EXPECT_EQ("C:\\Data\\Old.xlsx", LinkOf(legacy).Path);
}

// With no element selected, the command starts a locate command of its own and prompts for a
// table.
TEST_F(LinkManagerTest, WithoutASelectionTheCommandAsksForATable) {
  mdlSelect_freeAll();
  Quorvelle_ManageLink();
  EXPECT_EQ("QUORVELLE LINKS", sim::RunningCommand());
  EXPECT_EQ("Identify an Quorvelle:", sim::OutputTexts(sim::OutputKind::Prompt).back());
}

}  // namespace
