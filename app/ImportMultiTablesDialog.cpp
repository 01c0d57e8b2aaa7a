/*
 * A modal dialog that builds a list of workbook, worksheet and range items to import. The rows
 * live in the list control, and each change that is accepted (Add, Remove, an edit in place, Load
 * List) is written to the registry list at once; OnInitDialog reads that list back when the dialog
 * next opens. Browse opens the workbook in Excel only to fill the worksheet drop-down, then
 * releases Excel. Import copies the rows into items_ and ends the dialog with IDOK. Save List
 * writes the rows to a list file, and Load List replaces the whole list with the items of a file.
 */
#include "app/ImportMultiTablesDialog.h"

#include <algorithm>
#include <cstdio>

#include "app/ImportTexts.h"
#include "automation/ComError.h"
#include "excel/ExcelUtils.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support/ControlCharacters.h"
#include "support/FileIo.h"
#include "support/RangeText.h"
#include "support/SupportTexts.h"
#include "support/TextCompare.h"
#include "ui/CommonDialogs.h"
#include "ui/UiTexts.h"

namespace {

// The order of the list's columns; RowItem and SetRow index the cells by these.
enum Column { kColumnWorkbook = 0, kColumnWorksheet = 1, kColumnRange = 2 };

// Cuts spaces, tabs and line breaks from both ends, and text made only of these becomes empty; for
// example, "  Sheet1 \r\n" gives "Sheet1".
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// snprintf cuts any output past 2047 characters; b fills a second %s when the format has one.
std::string Formatted(const char* format, const std::string& a, const std::string& b = "") {
  char text[2048];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

// The visible worksheets of the workbook when it is the one Excel has current (it may
// have failed to open in an Excel that runs with other workbooks).
std::vector<std::string> VisibleSheets(const std::string& path) {
  std::vector<std::string> names;
  auto book = ExcelUtils::CurrentWorkbook();
  // The full name is compared with the browsed path without regard to case, so a different current
  // workbook gives no names rather than wrong ones.
  if (!book || !EqualsNoCase(book->FullName(), path)) return names;
  auto sheets = book->Worksheets();
  // Excel collections count from 1; a sheet whose Visible is 0 is left out.
  for (int i = 1; sheets && i <= sheets->Count(); ++i)
    if (auto sheet = sheets->Item(i); sheet && sheet->Visible() != 0) names.push_back(sheet->Name());
  return names;
}

}  // namespace

// Only registers the controls and labels; the list's columns and rows are set up in OnInitDialog.
CImportMultiTablesDialog::CImportMultiTablesDialog(HWND parent)
    : CDialogPresenter(kImportTemplate, kImportCaption, parent) {
  AddControl(IDC_WORKBOOK);
  AddControl(IDC_BROWSE, kImportLabelBrowse);
  AddDropDownList(IDC_WORKSHEET);
  AddControl(IDC_RANGE);
  AddControl(IDC_ADD, kImportLabelAdd);
  AddControl(IDC_REMOVE, kImportLabelRemove);
  AddControl(IDC_SAVE_LIST, kImportLabelSaveList);
  AddControl(IDC_LOAD_LIST, kImportLabelLoadList);
  AddEditableList(IDC_ITEMS);
  AddControl(IDC_IMPORT, kImportLabelImport);
  AddControl(IDC_CANCEL, kImportLabelCancel);
  AddLabel(IDC_WORKBOOK, kImportLabelWorkbook);
  AddLabel(IDC_WORKSHEET, kImportLabelWorksheet);
  AddLabel(IDC_RANGE, kImportLabelRange);
}

void CImportMultiTablesDialog::OnInitDialog() {
  CListModel& list = List(IDC_ITEMS);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  list.InsertColumn(kColumnWorkbook, kImportColumnWorkbook, 200);
  list.InsertColumn(kColumnWorksheet, kImportColumnWorksheet, 120);
  list.InsertColumn(kColumnRange, kImportColumnRange, 80);
  // The registry rows go through AddImportItem, so any duplicates are dropped and the rows come
  // out ordered by workbook.
  for (const ImportItem& item : ReadRegistryImportList()) AddImportItem(item);
}

void CImportMultiTablesDialog::OnCommand(int controlId) {
  switch (controlId) {
    case IDC_BROWSE: return OnBrowse();
    case IDC_ADD: return OnAdd();
    case IDC_REMOVE: return OnRemove();
    case IDC_SAVE_LIST: return OnSaveList();
    case IDC_LOAD_LIST: return OnLoadList();
    case IDC_IMPORT:
      // items_ is rebuilt from the rows as they stand, in list order, with any edits in place
      // included.
      items_.clear();
      for (int row = 0; row < List(IDC_ITEMS).GetItemCount(); ++row) items_.push_back(RowItem(row));
      return EndDialog(IDOK);
    default: return CDialogPresenter::OnCommand(controlId);
  }
}

int CImportMultiTablesDialog::AddImportItem(const ImportItem& item) {
  CListModel& list = List(IDC_ITEMS);
  int row = 0;
  for (; row < list.GetItemCount(); ++row) {
    const ImportItem present = RowItem(row);
    if (SameImportItem(present, item)) return -1;
    if (CompareNoCase(present.workbook, item.workbook) > 0) break;
  }
  // Edits in place do not sort the rows again, so the same item may stand further
  // down: look on.
  for (int later = row; later < list.GetItemCount(); ++later)
    if (SameImportItem(RowItem(later), item)) return -1;
  return list.InsertItem(row, {item.workbook, item.worksheet, item.range});
}

void CImportMultiTablesDialog::OnBrowse() {
  std::string path;
  if (!PickFileToOpen(Parent(), kWorkbookExtensions, kWorkbookFilter, &path)) return;
  SetDlgItemText(IDC_WORKBOOK, path);
  SetDlgItemText(IDC_RANGE, "");
  // These four controls stay disabled while Excel works, so the fields cannot change meanwhile;
  // the same four are enabled again after ReleaseExcel.
  for (int id : {IDC_BROWSE, IDC_WORKBOOK, IDC_RANGE, IDC_WORKSHEET}) EnableControl(id, false);
  ResetContent(IDC_WORKSHEET);
  // The worksheet names are a help, not a need: any failure leaves the list empty.
  try {
    // Attaching to a running Excel is tried first; only when that fails is Excel started and the
    // workbook opened.
    bool opened = ExcelUtils::AttachExcel(true, &path, 1, 0) != 0;
    if (!opened) opened = ExcelUtils::StartExcel(true) && ExcelUtils::OpenWorkbook(path, 1, 0);
    if (opened && ExcelUtils::EnsureWorkbook())
      for (const std::string& name : VisibleSheets(path)) AddString(IDC_WORKSHEET, name);
  } catch (...) {
  }
  // Comes after the try block, so Excel is released whether the listing worked or failed.
  ExcelUtils::ReleaseExcel();
  for (int id : {IDC_BROWSE, IDC_WORKBOOK, IDC_RANGE, IDC_WORKSHEET}) EnableControl(id, true);
}

void CImportMultiTablesDialog::OnAdd() {
  // Only the worksheet is trimmed; the workbook and the range are taken as typed.
  ImportItem item{GetDlgItemText(IDC_WORKBOOK), Trimmed(GetDlgItemText(IDC_WORKSHEET)), GetDlgItemText(IDC_RANGE)};
  // A path that holds '*' or is not found on disk is refused.
  if (item.workbook.find('*') != std::string::npos || !PathFileExistsA(item.workbook.c_str()))
    return void(Tell(Formatted(kImportCannotFind, item.workbook), MB_ICONINFORMATION));
  if (item.worksheet.empty() || item.worksheet.find('*') != std::string::npos || HasControlCharacter(item.worksheet))
    return void(Tell(kImportInvalidWorksheet, MB_ICONINFORMATION));
  // A range no sheet has would only fail at the import, and a control character
  // would not survive the list file.
  if (!item.range.empty() && !IsRangeText(item.range)) return void(Tell(kImportInvalidRange, MB_ICONINFORMATION));
  // The registry gets the item only after the list has taken it, so a duplicate never reaches the
  // registry.
  if (AddImportItem(item) < 0) return void(Tell(kImportDuplicateItem, MB_ICONINFORMATION));
  WriteRegistryImportItem(item);
}

void CImportMultiTablesDialog::OnRemove() {
  if (Tell(kImportConfirmRemove, MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
  CListModel& list = List(IDC_ITEMS);
  const std::vector<int> selected = list.GetSelection();
  // Deletes from the highest index down, so the lower selected indexes stay valid; a selection of
  // {1, 3} deletes row 3 and then row 1. Each row is read before it goes, so its registry entry
  // can be removed.
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
    DeleteRegistryImportItem(RowItem(*row));
    list.DeleteItem(*row);
  }
}

void CImportMultiTablesDialog::OnSaveList() {
  std::string path;
  if (!PickFileToSave(Parent(), kImportListExtension, kImportListFilter, &path)) return;
  std::vector<ImportItem> rows;
  for (int row = 0; row < List(IDC_ITEMS).GetItemCount(); ++row) rows.push_back(RowItem(row));
  // On failure, the error code goes to ReportFileError and the list is not touched.
  if (DWORD error = 0; !WriteWholeFile(path, FormatImportList(rows), &error)) ReportFileError(path, error);
}

void CImportMultiTablesDialog::OnLoadList() {
  std::string path;
  if (!PickFileToOpen(Parent(), kImportListExtension, kImportListFilter, &path)) return;
  std::vector<std::uint8_t> bytes;
  // A file that cannot be read is reported before anything changes.
  if (DWORD error = 0; !ReadWholeFile(path, &bytes, &error)) return ReportFileError(path, error);
  // The file's items, each once, before the list is touched.
  std::vector<ImportItem> items;
  std::size_t leftOut = 0;
  bool full = false;
  ForEachImportLine(
      bytes,
      [&](const ImportItem& item) {
        // Duplicates within the file are skipped silently and do not count toward kMaxItems.
        if (std::any_of(items.begin(), items.end(), [&](const ImportItem& i) { return SameImportItem(i, item); }))
          return true;
        // Once kMaxItems items are held, the assignment sets full and the negation gives false,
        // which is handed back to ForEachImportLine.
        if (items.size() >= static_cast<std::size_t>(kMaxItems)) return !(full = true);
        items.push_back(item);
        return true;
      },
      &leftOut);
  char text[2048];
  // A file that yields no item is no list of ranges: the list stays as it was.
  if (items.empty()) {
    std::snprintf(text, sizeof text, kImportListHoldsNoItem, path.c_str());
    return void(Tell(text, MB_ICONINFORMATION));
  }
  // The old rows and the registry list are cleared only now, after the file has given at least one
  // item.
  List(IDC_ITEMS).DeleteAllItems();
  DeleteRegistryImportList();
  for (const ImportItem& item : items)
    if (AddImportItem(item) >= 0) WriteRegistryImportItem(item);
  if (leftOut > 0) {
    std::snprintf(text, sizeof text, kImportLinesLeftOut, static_cast<int>(leftOut), path.c_str());
    Tell(text, MB_ICONINFORMATION);
  }
  if (full) {
    std::snprintf(text, sizeof text, kImportListTooLong, path.c_str(), kMaxItems);
    Tell(text, MB_ICONINFORMATION);
  }
}

void CImportMultiTablesDialog::OnListNotify(int listId, UINT message, int row, int) {
  if (listId != IDC_ITEMS) return;
  // Keeps the row as it was before the edit, so a cell whose commit is rejected can be put back.
  if (message == kMsgCellEditBegin) editedRow_ = RowItem(row);
  if (message == kMsgCellEditCommitted) OnEditCommitted(row);
}

void CImportMultiTablesDialog::OnEditCommitted(int row) {
  ImportItem now = RowItem(row);
  // Each check restores only the column at fault and returns, leaving the registry unchanged.
  if (now.workbook.empty()) {
    Tell(kImportInvalidWorkbook, MB_ICONINFORMATION);
    List(IDC_ITEMS).SetItemText(row, kColumnWorkbook, editedRow_.workbook);
    return;
  }
  if (now.worksheet.empty() || HasControlCharacter(now.worksheet)) {
    Tell(kImportInvalidWorksheet, MB_ICONINFORMATION);
    List(IDC_ITEMS).SetItemText(row, kColumnWorksheet, editedRow_.worksheet);
    return;
  }
  if (!now.range.empty() && !IsRangeText(now.range)) {
    Tell(kImportInvalidRange, MB_ICONINFORMATION);
    List(IDC_ITEMS).SetItemText(row, kColumnRange, editedRow_.range);
    return;
  }
  // Nothing changed, so nothing is written.
  if (now.workbook == editedRow_.workbook && now.worksheet == editedRow_.worksheet && now.range == editedRow_.range)
    return;
  for (int other = 0; other < List(IDC_ITEMS).GetItemCount(); ++other)
    if (other != row && SameImportItem(RowItem(other), now)) {
      Tell(kImportDuplicateItem, MB_ICONINFORMATION);
      // A duplicate puts the whole row back as it was before the edit.
      return SetRow(row, editedRow_);
    }
  // The old registry entry is deleted only if it had a workbook and a worksheet; the new one is
  // written in either case.
  if (!editedRow_.workbook.empty() && !editedRow_.worksheet.empty()) DeleteRegistryImportItem(editedRow_);
  WriteRegistryImportItem(now);
}

// Read from the cells' current texts, so the item includes any edits in place.
ImportItem CImportMultiTablesDialog::RowItem(int row) {
  const CListModel& list = List(IDC_ITEMS);
  return {list.GetItemText(row, kColumnWorkbook), list.GetItemText(row, kColumnWorksheet),
          list.GetItemText(row, kColumnRange)};
}

void CImportMultiTablesDialog::SetRow(int row, const ImportItem& item) {
  CListModel& list = List(IDC_ITEMS);
  list.SetItemText(row, kColumnWorkbook, item.workbook);
  list.SetItemText(row, kColumnWorksheet, item.worksheet);
  list.SetItemText(row, kColumnRange, item.range);
}

// Returns the button MessageBoxA reports, such as IDYES, which OnRemove tests.
int CImportMultiTablesDialog::Tell(const std::string& text, unsigned type) const {
  return MessageBoxA(Parent(), text.c_str(), kProductTitle, type);
}
