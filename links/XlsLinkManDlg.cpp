/*
 * Dialog that shows the link manager's entries as list rows of file name, worksheet, range and
 * folder, and lets the user re-point, break, open or move them. The list itself is how a row is
 * tied to its entry: RowLink rebuilds the key from the folder and file columns, so the rows must
 * stay exactly as RowTexts writes them. Selecting a row copies its key into the edit fields.
 * Update and Break act on the selected row's key and then patch that row. Replace rewrites the
 * tables, then the manager's paths, and then refills the whole list.
 */
#include "links/XlsLinkManDlg.h"

#include <cstdio>
#include <vector>

#include "excel/ExcelUtils.h"
#include "host/mssystem.h"
#include "links/LinkManTexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "settings/Profile.h"
#include "support/TextConvert.h"
#include "ui/CommonDialogs.h"
#include "ui/UiTexts.h"

namespace {

// Column positions shared by RowTexts, which writes a row, and RowLink, which reads it back; their
// order must match.
enum Column { kColumnFile = 0, kColumnSheet = 1, kColumnRange = 2, kColumnFolderPart = 3 };

// Drive and folder ("C:\Data\") and file name with extension of a path.
struct PathParts {
  std::string folder;
  std::string file;
  std::string drive;
  std::string directory;
};

// Splits a path into its drive, folder and file name. "C:\Data\Book.xlsx" gives drive "C:",
// directory "\Data\", folder "C:\Data\" and file "Book.xlsx".
PathParts Split(const std::string& path) {
  // Each buffer is as long as the whole path plus its terminator, so any one part fits.
  const std::size_t room = path.size() + 1;
  std::vector<char> drive(room), dir(room), name(room), ext(room);
  PathParts parts;
  if (_splitpath_s(path.c_str(), drive.data(), room, dir.data(), room, name.data(), room, ext.data(), room) != 0)
    return parts;
  parts.drive = drive.data();
  parts.directory = dir.data();
  parts.folder = parts.drive + parts.directory;
  parts.file = std::string(name.data()) + ext.data();
  return parts;
}

std::vector<std::string> RowTexts(const xlslinkinfo& link) {
  // The path is stored split, folder in the last column, so the list shows file names first;
  // RowLink joins them back.
  const PathParts parts = Split(link.Path);
  return {parts.file, link.Worksheet, link.Range, parts.folder};
}

}  // namespace

CXlsLinkManDlg::CXlsLinkManDlg(const CXlsLinkMan& links, int hostWindow)
    : CDialogPresenter(kLinkManTemplate, kLinkManCaption, mdlNativeWindow_getMainHandle(hostWindow)), links_(links) {
  AddList(IDC_LINKS);
  AddControl(IDC_WORKBOOK);
  AddControl(IDC_BROWSE_WORKBOOK, kLabelBrowse);
  AddControl(IDC_WORKSHEET);
  AddControl(IDC_SELECTION);
  AddControl(IDC_OPEN_WORKBOOK, kLabelOpenWorkbook);
  AddControl(IDC_UPDATE, kLabelUpdate);
  AddControl(IDC_BREAK_LINK, kLabelBreakLink);
  AddControl(IDC_OLD_FOLDER);
  AddControl(IDC_NEW_FOLDER);
  AddControl(IDC_PICK_OLD_FOLDER, kLabelBrowse);
  AddControl(IDC_PICK_NEW_FOLDER, kLabelBrowse);
  AddControl(IDC_REPLACE, kLabelReplace);
  AddControl(IDC_CLOSE, kLabelClose);
  AddLabel(IDC_WORKBOOK, kLabelWorkbook);
  AddLabel(IDC_WORKSHEET, kLabelWorksheet);
  AddLabel(IDC_SELECTION, kLabelSelection);
  AddLabel(IDC_OLD_FOLDER, kLabelOldFolder);
  AddLabel(IDC_NEW_FOLDER, kLabelNewFolder);
}

void CXlsLinkManDlg::OnInitDialog() {
  CListModel& list = List(IDC_LINKS);
  // Columns must exist before FillList inserts rows into them.
  list.InsertColumn(kColumnFile, kColumnWorkbook, 80);
  list.InsertColumn(kColumnSheet, kColumnWorksheet, 80);
  list.InsertColumn(kColumnRange, kColumnSelection, 80);
  list.InsertColumn(kColumnFolderPart, kColumnFolder, 160);
  FillList();
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

void CXlsLinkManDlg::OnCommand(int controlId) {
  switch (controlId) {
    case IDC_BROWSE_WORKBOOK: return OnBrowseWorkbook();
    case IDC_UPDATE: return OnUpdate();
    case IDC_BREAK_LINK: return OnBreakLink();
    case IDC_OPEN_WORKBOOK: return OnOpenWorkbook();
    case IDC_PICK_OLD_FOLDER: return OnPickFolder(IDC_OLD_FOLDER);
    case IDC_PICK_NEW_FOLDER: return OnPickFolder(IDC_NEW_FOLDER);
    case IDC_REPLACE: return OnReplace();
    default: return CDialogPresenter::OnCommand(controlId);
  }
}

// Fills the edit fields from the selected row's key, not from the manager, so what is shown is
// what Update will search for.
void CXlsLinkManDlg::OnSelectionChanged(int listId) {
  const int row = List(IDC_LINKS).GetFirstSelected();
  if (listId != IDC_LINKS || row < 0) return;
  const xlslinkinfo link = RowLink(row);
  SetDlgItemText(IDC_WORKBOOK, link.Path);
  SetDlgItemText(IDC_WORKSHEET, link.Worksheet);
  SetDlgItemText(IDC_SELECTION, link.Range);
}

void CXlsLinkManDlg::OnBrowseWorkbook() {
  std::u16string document;
  // The document picker is tried first; only when it yields nothing does the ordinary file dialog
  // open.
  if (PickProjectWiseDocument(Parent(), ProjectWiseLibraryPath(), &document)) {
    SetDlgItemText(IDC_WORKBOOK, WideToNarrow(document));
    return;
  }
  std::string path;
  if (PickFileToOpen(Parent(), kWorkbookExtensions, kWorkbookFilter, &path)) SetDlgItemText(IDC_WORKBOOK, path);
}

void CXlsLinkManDlg::OnUpdate() {
  const xlslinkinfo edited = EditedLink();
  CListModel& list = List(IDC_LINKS);
  const int row = list.GetFirstSelected();
  // Checks run in this order and stop at the first failure; an empty range is accepted.
  if (row < 0) return void(Tell(kSelectLinkFirst, MB_OK | MB_ICONINFORMATION));
  if (edited.Path.empty()) return void(Tell(kEnterWorkbookPath, MB_OK | MB_ICONINFORMATION));
  if (edited.Worksheet.empty()) return void(Tell(kEnterWorksheetName, MB_OK | MB_ICONINFORMATION));
  const xlslinkinfo old = RowLink(row);
  // Editing nothing away from the row's key is not an update and leaves the edit fields as they
  // are.
  if (SameLinkKey(old, edited)) return;
  // On failure the row stays, matching an entry that kept its old key because a table refused the
  // new one.
  if (!links_.UpdateLink(edited, old)) return void(Tell(kUnableToUpdateLink, MB_OK | MB_ICONINFORMATION));
  list.DeleteItem(row);
  bool shown = false;
  // The manager may now hold a second entry with the new key; one row for that key is enough, so
  // none is inserted when another row already shows it.
  for (int other = 0; other < list.GetItemCount() && !shown; ++other) shown = SameLinkKey(RowLink(other), edited);
  if (!shown) list.InsertItem(row, RowTexts(edited));
  ClearLinkEdits();
}

void CXlsLinkManDlg::OnBreakLink() {
  // Confirmation is asked before the selection is checked.
  if (Tell(kConfirmBreakLink, MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
  CListModel& list = List(IDC_LINKS);
  const int row = list.GetFirstSelected();
  if (row < 0) return void(Tell(kSelectLinkFirst, MB_OK | MB_ICONINFORMATION));
  // Breaks every entry with the row's key, but only the selected row is taken out of the list.
  links_.BreakLink(RowLink(row));
  list.DeleteItem(row);
  ClearLinkEdits();
}

void CXlsLinkManDlg::OnOpenWorkbook() {
  // Opens what the edit fields hold, not the selected row, so a path typed or browsed can be tried
  // before Update.
  const xlslinkinfo link = EditedLink();
  if (link.Path.empty()) return;
  const std::string path = ResolveLinkPath(link.Path);
  // A workbook that cannot be found is passed over without a message.
  if (!PathFileExistsA(path.c_str())) return;
  if (ExcelUtils::StartExcel(true)) {
    ExcelUtils::OpenAndSelect(path, link.Worksheet, link.Range, 1, 0);
    // Excel is released only when StartExcel succeeded.
    ExcelUtils::ReleaseExcel();
  }
}

void CXlsLinkManDlg::OnPickFolder(int editId) {
  std::string folder;
  if (PickFolder(Parent(), kPickDirectoryTitle, &folder)) SetDlgItemText(editId, folder);
}

void CXlsLinkManDlg::OnReplace() {
  std::string oldFolder = GetDlgItemText(IDC_OLD_FOLDER);
  std::string newFolder = GetDlgItemText(IDC_NEW_FOLDER);
  if (oldFolder.empty() || newFolder.empty()) return void(Tell(kEnterValidFolder, MB_OK | MB_ICONINFORMATION));
  // A new folder that does not exist yet is allowed once the user agrees; the old folder is not
  // checked on disk.
  if (!PathIsDirectoryA(newFolder.c_str()) && Tell(kConfirmMissingFolder, MB_YESNO) != IDYES) return;
  for (std::string* folder : {&oldFolder, &newFolder})
    if (folder->back() != '\\') *folder += '\\';
  const PathParts oldParts = Split(oldFolder);
  const PathParts newParts = Split(newFolder);
  // Both must name a folder on a drive: a share or a relative path moves nothing
  // predictable.
  if (oldParts.drive.empty() || oldParts.directory.empty() || newParts.drive.empty() || newParts.directory.empty())
    return void(Tell(kEnterValidFolder, MB_OK | MB_ICONINFORMATION));
  // The tables are rewritten first; when that fails, the list and the manager stay as they were.
  if (!ReplaceAllLink(oldParts.folder, newParts.folder)) return;
  ClearLinkEdits();
  links_.ReplaceFolder(oldParts.folder, newParts.folder);
  // Any number of rows may have changed their folder, so the list is rebuilt rather than patched.
  FillList();
  char text[1200];
  // A message too long for the buffer is cut short by snprintf.
  std::snprintf(text, sizeof text, kFolderReplaced, oldParts.folder.c_str(), newParts.folder.c_str());
  Tell(text, MB_OK | MB_ICONINFORMATION);
}

void CXlsLinkManDlg::FillList() {
  CListModel& list = List(IDC_LINKS);
  list.DeleteAllItems();
  // Rows follow the manager's order.
  for (const xlslinkinfo& link : links_.Links()) list.InsertItem(list.GetItemCount(), RowTexts(link));
}

xlslinkinfo CXlsLinkManDlg::RowLink(int row) {
  const CListModel& list = List(IDC_LINKS);
  xlslinkinfo link;
  // Only the key is rebuilt; save time and file positions stay empty, so the result is good only
  // for SameLinkKey and for passing as a key.
  link.Path = list.GetItemText(row, kColumnFolderPart) + list.GetItemText(row, kColumnFile);
  link.Worksheet = list.GetItemText(row, kColumnSheet);
  link.Range = list.GetItemText(row, kColumnRange);
  return link;
}

xlslinkinfo CXlsLinkManDlg::EditedLink() const {
  xlslinkinfo link;
  link.Path = GetDlgItemText(IDC_WORKBOOK);
  link.Worksheet = GetDlgItemText(IDC_WORKSHEET);
  link.Range = GetDlgItemText(IDC_SELECTION);
  return link;
}

void CXlsLinkManDlg::ClearLinkEdits() {
  // Empties only the link fields; the folder fields keep their text.
  for (int id : {IDC_WORKBOOK, IDC_WORKSHEET, IDC_SELECTION}) SetDlgItemText(id, "");
}

int CXlsLinkManDlg::Tell(const std::string& text, unsigned type) const {
  // Returns the button pressed, such as IDYES, which callers test for confirmations.
  return MessageBoxA(Parent(), text.c_str(), kLinkManBoxTitle, type);
}
