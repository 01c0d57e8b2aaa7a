// Modal dialogs and the common file and folder dialogs, shown to a script.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "platform/commdlg.h"
#include "platform/msgbox.h"
#include "platform/shellfolders.h"
#include "sim/SimDialogs.h"
#include "sim/SimOutput.h"
#include "sim/platform/TextCase.h"
#ifndef _WIN32
#include "sim/platform/ItemIdLists.h"
#endif

namespace sim {
namespace {

std::deque<DialogScript>& Scripts() {
  // One-shot scripts, each used by the next modal dialog in turn.
  static std::deque<DialogScript> scripts;
  return scripts;
}
std::map<std::string, DialogScript>& StandingScripts() {
  // Scripts by dialog template name, run whenever the one-shot queue is empty, until replaced or
  // removed.
  static std::map<std::string, DialogScript> scripts;
  return scripts;
}
std::deque<std::string>& FileChoices() {
  // Answers for the file dialogs, one per dialog; an empty queue reads as a cancel.
  static std::deque<std::string> choices;
  return choices;
}
std::deque<std::string>& FolderChoices() {
  static std::deque<std::string> choices;
  return choices;
}

// Adds a Dialog event to the output transcript, which all the actions below write to.
void Record(const std::string& title, const std::string& text) {
  OutputEvent event;
  event.kind = OutputKind::Dialog;
  event.title = title;
  event.text = text;
  RecordOutput(std::move(event));
}

bool Open(const IDialogPresenter& dialog) {
  LONG_PTR result = 0;
  // A dialog counts as open until Ended reports it finished; the result is discarded.
  return !dialog.Ended(&result);
}

// A text as the person reads it, without its access key marker and the blanks
// around it.
std::string Readable(std::string text) {
  // Every '&' is removed, then blanks are trimmed at both ends: "  &Save " reads as "Save".
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  return text;
}

// The label of a button as the person reads it.
std::string ButtonName(const IDialogPresenter& dialog, int controlId) {
  const std::string text = Readable(dialog.ControlText(controlId));
  // A Cancel button with no label is named as the key that presses it.
  if (text.empty()) return controlId == IDCANCEL ? "Escape" : "button " + std::to_string(controlId);
  return "\"" + text + "\"";
}

// An edit box or list named by the static text beside it, so that a reader of the
// transcript can tell the fields apart; by its id when it has none.
std::string FieldName(const IDialogPresenter& dialog, int controlId) {
  const std::string label = Readable(dialog.ControlLabel(controlId));
  if (label.empty()) return "field " + std::to_string(controlId);
  return "\"" + label + "\"";
}

// A column of a list named by its header.
std::string ColumnName(const IDialogPresenter& dialog, int listId, int column) {
  const auto columns = dialog.ListColumns(listId);
  // A column outside the header list is named by its number.
  if (column < 0 || static_cast<std::size_t>(column) >= columns.size()) return "column " + std::to_string(column);
  return "column \"" + columns[column] + "\"";
}

#ifndef _WIN32
std::string Take(std::deque<std::string>& queue) {
  // An empty string is what the callers read as a cancel.
  if (queue.empty()) return "";
  std::string choice = queue.front();
  queue.pop_front();
  return choice;
}

BOOL ChooseFile(LPOPENFILENAMEA ofn, const char* what) {
  // A bad request fails without a transcript entry.
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  const std::string choice = Take(FileChoices());
  Record(ofn->lpstrTitle ? ofn->lpstrTitle : what, choice.empty() ? "cancelled" : "chose " + choice);
  // The copy needs room for the terminator, so a choice of nMaxFile characters or more fails even
  // though it was recorded.
  if (choice.empty() || choice.size() >= ofn->nMaxFile) return FALSE;
  std::memcpy(ofn->lpstrFile, choice.c_str(), choice.size() + 1);
  return TRUE;
}
#endif

}  // namespace

void PushDialogScript(DialogScript script) { Scripts().push_back(std::move(script)); }
void PushFileChoice(const std::string& windowsPath) { FileChoices().push_back(windowsPath); }
void PushFolderChoice(const std::string& windowsPath) { FolderChoices().push_back(windowsPath); }
void SetStandingDialogScript(const std::string& templateName, DialogScript script) {
  // An empty script removes the standing one for that template.
  if (script)
    StandingScripts()[templateName] = std::move(script);
  else
    StandingScripts().erase(templateName);
}

void ClearDialogScripts() {
  Scripts().clear();
  StandingScripts().clear();
  FileChoices().clear();
  FolderChoices().clear();
}

bool TypeInto(IDialogPresenter& dialog, int controlId, const std::string& text) {
  // Actions on a closed dialog do nothing and report false; each recorded action is written before
  // the dialog hears of it.
  if (!Open(dialog)) return false;
  Record(dialog.Caption(), "typed \"" + text + "\" into " + FieldName(dialog, controlId));
  dialog.OnTyped(controlId, text);
  return true;
}

bool SelectRows(IDialogPresenter& dialog, int listId, const std::vector<int>& rows) {
  if (!Open(dialog)) return false;
  std::string said = "selected";
  for (int row : rows) said += " row " + std::to_string(row);
  Record(dialog.Caption(), rows.empty() ? "selected no row" : said);
  dialog.OnRowsSelected(listId, rows);
  return true;
}

bool Press(IDialogPresenter& dialog, int controlId) {
  if (!Open(dialog)) return false;
  // Escape works whatever the dialog shows; a button must be there and enabled.
  if (controlId != IDCANCEL && !dialog.ControlEnabled(controlId)) {
    // The enabled check comes before the shown check, so a button that is both disabled and hidden
    // is reported as not enabled.
    Record(dialog.Caption(), "cannot press " + ButtonName(dialog, controlId) + ": it is not enabled");
    return false;
  }
  if (controlId != IDCANCEL && !dialog.ControlVisible(controlId)) {
    Record(dialog.Caption(), "cannot press " + ButtonName(dialog, controlId) + ": it is not shown");
    return false;
  }
  Record(dialog.Caption(), "pressed " + ButtonName(dialog, controlId));
  // A check box turns over when clicked, before the dialog hears of it.
  if (const int check = dialog.ControlCheck(controlId); check >= 0) dialog.OnChecked(controlId, check == 0);
  dialog.OnCommand(controlId);
  return true;
}

bool SetChecked(IDialogPresenter& dialog, int controlId, bool checked) {
  const int check = dialog.ControlCheck(controlId);
  if (check < 0) return false;
  // Already in the wanted state counts as success without a press; otherwise the press flips it.
  return check == (checked ? 1 : 0) || Press(dialog, controlId);
}

bool EditCell(IDialogPresenter& dialog, int listId, int row, int column, const std::string& text, int key) {
  if (!Open(dialog)) return false;
  Record(dialog.Caption(), "double-clicked row " + std::to_string(row) + " " + ColumnName(dialog, listId, column));
  dialog.OnCellDoubleClicked(listId, row, column);
  // If the double-click opened no cell editor the edit ends here, after only the double-click was
  // recorded.
  if (!dialog.EditingCell(listId, nullptr, nullptr)) return false;
  const char* how = key == 13 ? "Enter" : key == 27 ? "Escape" : "moving away";
  Record(dialog.Caption(), "typed \"" + text + "\" in the cell and ended with " + how);
  dialog.OnCellEditEnded(listId, text, key);
  return true;
}

int FindRow(const IDialogPresenter& dialog, int listId, const std::vector<std::string>& cells) {
  const auto rows = dialog.ListRows(listId);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    bool same = rows[r].size() >= cells.size();
    // A row matches when its leading cells equal the given ones ignoring case; extra cells are
    // ignored, e.g. {"a"} matches {"A", "x"}; no cells match the first row.
    for (std::size_t c = 0; same && c < cells.size(); ++c) same = EqualsIgnoringCase(rows[r][c], cells[c]);
    if (same) return static_cast<int>(r);
  }
  return -1;
}

}  // namespace sim

LONG_PTR DoModalDialog(HWND parent, IDialogPresenter& dialog) {
  // The order is fixed: init, "shown", at most one script with the queue before the standing ones,
  // Escape if still open, then "closed".
  dialog.OnInitDialog();
  sim::Record(dialog.Caption(), "shown");
  if (!sim::Scripts().empty()) {
    sim::DialogScript script = std::move(sim::Scripts().front());
    sim::Scripts().pop_front();
    script(dialog);
  } else if (auto standing = sim::StandingScripts().find(dialog.TemplateName());
             standing != sim::StandingScripts().end()) {
    const sim::DialogScript script = standing->second;  // it may set another while it runs
    script(dialog);
  }
  // Escape, as a person leaving the dialog does.
  if (sim::Open(dialog)) sim::Press(dialog, IDCANCEL);
  // Preset so the dialog reports Cancel unless Ended supplies another result.
  LONG_PTR result = IDCANCEL;
  dialog.Ended(&result);
  sim::Record(dialog.Caption(), "closed");
  return result;
}

// The common file and folder dialogs are the system's own on Windows, where the
// queued choices have no one to answer.
#ifndef _WIN32
BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) { return sim::ChooseFile(ofn, "Open"); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) { return sim::ChooseFile(ofn, "Save As"); }

PIDLIST_ABSOLUTE SHBrowseForFolderA(BROWSEINFOA* lpbi) {
  if (!lpbi) return nullptr;
  const std::string choice = sim::Take(sim::FolderChoices());
  sim::Record(lpbi->lpszTitle ? lpbi->lpszTitle : "Browse For Folder", choice.empty() ? "cancelled" : "chose " + choice);
  if (choice.empty()) return nullptr;
  PIDLIST_ABSOLUTE list = sim::NewItemIdList(choice);
  if (list && lpbi->pszDisplayName) {
    // The search starts before the last character, so a trailing backslash is passed over:
    // "C:\Data\Out\" yields "Out\", trimmed below to "Out".
    const std::size_t slash = choice.find_last_of('\\', choice.size() > 1 ? choice.size() - 2 : 0);
    std::string name = choice.substr(slash == std::string::npos ? 0 : slash + 1);
    if (!name.empty() && name.back() == '\\') name.pop_back();
    // Copies at most MAX_PATH - 1 characters and ends the name explicitly, since strncpy leaves
    // long names unterminated.
    std::strncpy(lpbi->pszDisplayName, name.c_str(), MAX_PATH - 1);
    lpbi->pszDisplayName[MAX_PATH - 1] = '\0';
  }
  return list;
}
#endif
