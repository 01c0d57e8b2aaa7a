/*
 * An editing dialog for the font map. The user picks a system font family, a style and a host
 * font, then adds a row or replaces a matching one; each change is written to the registry map
 * before the list changes, and Remove deletes both the registry value and the row. The list is
 * filled from the configured font map file or from the registry under the same conditions as the
 * other font map dialog, but straight from the map, with no merging and no "*Not Found*" marking.
 * Load tries a copy fetched from the document server before falling back to a file dialog. OK
 * stores the same-font choice and the shared settings.
 */
#include "settings/FontMapOptionDlg.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/mssystem.h"
#include "platform/files.h"
#include "platform/fontenum.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "settings/FontListRows.h"
#include "settings/FontMapTexts.h"
#include "settings/FontResolution.h"
#include "settings/OptionNames.h"
#include "settings/Profile.h"
#include "support/ControlCharacters.h"
#include "support/TextCompare.h"
#include "support/TextConvert.h"
#include "ui/CommonDialogs.h"
#include "ui/UiTexts.h"

namespace {

// The ProjectWise component fetches the document for reading.
constexpr int kProjectWiseReadMode = 2;

// The font families the system offers, each once.
int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM context) {
  // context is the vector that FontFamilies passes. strnlen keeps the read inside the LF_FACESIZE
  // array.
  auto& names = *reinterpret_cast<std::vector<std::string>*>(context);
  const std::string name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
  bool present = false;
  // A family is skipped when any collected name starts with it, letter case aside. For example,
  // with "Arial Black" already collected, "Arial" is skipped; in the other order both are kept.
  // Returning 1 continues the enumeration.
  for (const std::string& known : names) present = present || StartsWithNoCase(known, name);
  if (!present && !name.empty()) names.push_back(name);
  return 1;
}

std::vector<std::string> FontFamilies(HWND window) {
  std::vector<std::string> names;
  HDC context = GetDC(window);
  // With DEFAULT_CHARSET and an empty face name, EnumFontFamiliesExA reports every family once per
  // character set it supports. The prefix check in AddFamily drops those repeats.
  LOGFONTA pattern{};
  pattern.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(context, &pattern, AddFamily, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(window, context);
  return names;
}

std::string Formatted(const char* format, const std::string& text) {
  char out[1200];
  // The format takes one %s. A longer result is cut to 1199 characters.
  std::snprintf(out, sizeof out, format, text.c_str());
  return out;
}

}  // namespace

CFontMapOptionDlg::CFontMapOptionDlg(int hostWindow)
    : CDialogPresenter(kFontMapOptionDlgTemplate, kFontMapCaption, mdlNativeWindow_getMainHandle(hostWindow)) {
  AddDropDownList(IDC_EXCEL_FONT);
  AddDropDownList(IDC_STYLE, false);
  AddComboBox(IDC_MS_FONT);
  AddControl(IDC_ADD, kLabelAdd);
  AddControl(IDC_REMOVE, kLabelRemove);
  AddControl(IDC_SAVE, kLabelSaveToFileKey);
  AddControl(IDC_LOAD, kLabelLoadFromFileKey);
  AddList(IDC_FONTS);
  AddCheckBox(IDC_AUTO_LOAD, kLabelAutoLoad);
  AddControl(IDC_FILE_PATH);
  AddCheckBox(IDC_USE_SAME_FONT, kLabelUseSameFont);
  // Here the same-font control is a drop-down list that ApplyEnabling enables only while its check
  // box is on.
  AddDropDownList(IDC_SAME_FONT);
  AddControl(IDC_WIDTH_FACTOR, kDefaultTextWFactor);
  AddCheckBox(IDC_SHOW_FONT_MAP, kLabelShowFontMap, true);
  AddControl(IDC_OK, kLabelOk);
  AddControl(IDC_CANCEL, kLabelCancel);
  AddLabel(IDC_EXCEL_FONT, kLabelFontName);
  AddLabel(IDC_STYLE, kLabelFontStyle);
  AddLabel(IDC_MS_FONT, kLabelFontInMicroStation);
  AddLabel(IDC_WIDTH_FACTOR, kLabelWidthFactor);
  AddLabel(IDC_SAME_FONT, kLabelUseSameFont);  // the check box's text reads on into it
  EnableControl(IDC_FILE_PATH, false);  // read-only
}

void CFontMapOptionDlg::OnInitDialog() {
  CListModel& list = List(IDC_FONTS);
  list.InsertColumn(kColumnFace, kColumnExcelFont, 100);
  list.InsertColumn(kColumnStyle, kColumnFontStyle, 60);
  list.InsertColumn(kColumnMapped, kColumnMSFont, 220);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

  for (const std::string& family : FontFamilies(Parent())) AddString(IDC_EXCEL_FONT, family);
  // Selects "Arial" and then the first style, "Regular", as the starting choice.
  OnTyped(IDC_EXCEL_FONT, kDefaultExcelFace);
  for (const char* style : kFontStyles) AddString(IDC_STYLE, style);
  OnTyped(IDC_STYLE, kFontStyles[0]);
  for (const ExcelFontMap& font : CollectMSFonts().entries) {
    AddString(IDC_MS_FONT, font.GetDisplayName());
    AddString(IDC_SAME_FONT, font.GetDisplayName());
  }
  AddString(IDC_MS_FONT, kActiveFont);
  AddString(IDC_SAME_FONT, kActiveFont);
  // The host font box shows the active font's display name, while the same-font list selects the
  // "*Active Font*" item itself.
  SetDlgItemText(IDC_MS_FONT, MakeActiveFontEntry().GetDisplayName());
  OnTyped(IDC_SAME_FONT, kActiveFont);

  CheckDlgButton(IDC_SHOW_FONT_MAP,
                 GetProfileInt(kProductSection, kValueShowFontMap, IsDlgButtonChecked(IDC_SHOW_FONT_MAP)));
  // Unlike the other dialog, a missing profile value counts as 0 here, not as the check box's
  // state.
  const bool useSame = GetProfileInt(kProductSection, kValueUseSameTextStyle, 0);
  CheckDlgButton(IDC_USE_SAME_FONT, useSame);
  OnTyped(IDC_SAME_FONT, GetProfileString(kProductSection, kValueSameTextStyle, kActiveFont));
  SetDlgItemText(IDC_WIDTH_FACTOR,
                 GetProfileString(kProductSection, kValueTextWFactor, GetDlgItemText(IDC_WIDTH_FACTOR)));
  const bool autoLoad = GetProfileInt(kProductSection, kValueAutoLoadFontMap, 0);
  CheckDlgButton(IDC_AUTO_LOAD, autoLoad);
  filePath_ = ConfiguredFontMapFile();
  SetDlgItemText(IDC_FILE_PATH, filePath_);

  if (autoLoad && !filePath_.empty() && PathFileExistsA(filePath_.c_str()) && !useSame) {
    fileMap_.LoadFromFile(filePath_, Parent());
    // No known fonts are passed, so unknown display names are shown without the marker.
    FillFontList(List(IDC_FONTS), fileMap_);
    SetCaption(FontMapCaptionFor(filePath_));
  } else {
    if (!filePath_.empty() && !PathFileExistsA(filePath_.c_str())) Tell(Formatted(kFontMapFileNotFound, filePath_));
    FillFromRegistry();
  }
  ApplyEnabling();
}

void CFontMapOptionDlg::OnCommand(int controlId) {
  switch (controlId) {
    case IDC_USE_SAME_FONT: return ApplyEnabling();
    case IDC_AUTO_LOAD: return OnAutoLoadChanged();
    case IDC_ADD: return OnAdd();
    case IDC_REMOVE: return OnRemove();
    case IDC_SAVE: return OnSave();
    case IDC_LOAD: return OnLoad();
    case IDC_OK: return OnOk();
    default: return CDialogPresenter::OnCommand(controlId);
  }
}

void CFontMapOptionDlg::ApplyEnabling() {
  const bool useSame = IsDlgButtonChecked(IDC_USE_SAME_FONT);
  if (useSame) CheckDlgButton(IDC_AUTO_LOAD, false);
  // The adding, removing and file controls work only while neither "same font" nor automatic
  // loading is on. The list is disabled only by "same font".
  const bool editable = !useSame && !IsDlgButtonChecked(IDC_AUTO_LOAD);
  for (int id : {IDC_EXCEL_FONT, IDC_STYLE, IDC_MS_FONT, IDC_ADD, IDC_REMOVE, IDC_LOAD, IDC_SAVE})
    EnableControl(id, editable);
  EnableControl(IDC_FONTS, !useSame);
  EnableControl(IDC_SAME_FONT, useSame);
  EnableControl(IDC_AUTO_LOAD, !useSame);
}

void CFontMapOptionDlg::OnAdd() {
  const std::string face = GetDlgItemText(IDC_EXCEL_FONT);
  const std::string style = GetDlgItemText(IDC_STYLE);
  const std::string font = GetDlgItemText(IDC_MS_FONT);
  // A '*' is refused because the registry value name joins face and style with '*' (see OnRemove).
  // void(...) drops the int result of Tell.
  if (face.empty() || face.find('*') != std::string::npos) return void(Tell(kInvalidFontName, MB_OK));
  if (font.empty()) return void(Tell(kInvalidTextStyle, MB_OK));
  // A mapping the registry map would not keep is refused before it replaces one.
  if (HasControlCharacter(font)) return void(Tell(kInvalidTextStyle, MB_OK));
  // The checks run in order (face, empty font, control characters, loaded font), and the first
  // failure shows its message and changes nothing.
  if (!NamesLoadedFont(font)) return void(Tell(Formatted(kFontNotLoaded, font), MB_OK));
  CListModel& list = List(IDC_FONTS);
  for (int row = 0; row < list.GetItemCount(); ++row) {
    // A row matches on face and style, letter case aside. The user must confirm before its mapped
    // font is replaced.
    if (!EqualsNoCase(list.GetItemText(row, kColumnFace), face) || !EqualsNoCase(list.GetItemText(row, kColumnStyle), style))
      continue;
    if (Tell(kReplaceSameFont, MB_YESNO) != IDYES) return;
    // The registry is written before the list, so a failed write leaves both as they were.
    if (!WriteFontMapEntry(face, style, font)) return void(Tell(kFontMapNotStored, MB_OK));
    list.SetItemText(row, kColumnMapped, font);
    return;
  }
  if (!WriteFontMapEntry(face, style, font)) return void(Tell(kFontMapNotStored, MB_OK));
  list.InsertItem(list.GetItemCount(), {face, style, font});
}

void CFontMapOptionDlg::OnRemove() {
  // Asks before looking at the selection. Only the first selected row is removed, and nothing
  // happens without a selection.
  if (Tell(kConfirmRemoveFont, MB_YESNO) != IDYES) return;
  CListModel& list = List(IDC_FONTS);
  const int row = list.GetFirstSelected();
  if (row < 0) return;
  // The value name is face, '*' and style; for example, "Arial" and "Bold" give "Arial*Bold".
  DeleteProfileValue(kFontMapSection, list.GetItemText(row, kColumnFace) + "*" + list.GetItemText(row, kColumnStyle));
  list.DeleteItem(row);
}

void CFontMapOptionDlg::OnSave() {
  SaveFontListToFile(Parent(), List(IDC_FONTS), GetDlgItemText(IDC_WIDTH_FACTOR));
}

void CFontMapOptionDlg::OnLoad() {
  // A font map kept on the ProjectWise server comes as a local copy, used and deleted.
  std::u16string fetched;
  // When the fetch fails, the file dialog follows directly. When it succeeds but no local copy
  // exists, a message comes first.
  if (FetchProjectWiseDocument(Parent(), ProjectWiseLibraryPath(), kProjectWiseReadMode, &fetched)) {
    const std::string copy = WideToNarrow(fetched);
    if (!copy.empty() && PathFileExistsA(copy.c_str())) {
      ExcelFontMapArray loaded;
      if (loaded.LoadFromFile(copy, Parent())) {
        // The loaded map replaces the list rows and is stored in the registry. fileMap_, the width
        // factor and the caption are left as they were.
        FillFontList(List(IDC_FONTS), loaded);
        loaded.SaveToRegistry();
      }
      // The local copy is deleted whether or not it loaded.
      DeleteFileA(copy.c_str());
      return;
    }
    MessageBoxA(Parent(), Formatted(kFontMapFileNotFound, copy).c_str(), kProjectWiseBoxTitle, MB_OK | MB_ICONINFORMATION);
  }
  std::string path;
  if (!PickFontMapFileToOpen(Parent(), &path)) return;
  ExcelFontMapArray loaded;
  if (!loaded.LoadFromFile(path, Parent())) return;
  FillFontList(List(IDC_FONTS), loaded);
  loaded.SaveToRegistry();
}

void CFontMapOptionDlg::OnAutoLoadChanged() {
  const bool autoLoad = IsDlgButtonChecked(IDC_AUTO_LOAD);
  for (int id : {IDC_EXCEL_FONT, IDC_STYLE, IDC_MS_FONT, IDC_ADD, IDC_REMOVE, IDC_LOAD, IDC_SAVE})
    EnableControl(id, !autoLoad);
  SetCaption(kFontMapCaption);
  // Turning automatic loading on reads the configured file only once, into fileMap_, and changes
  // the caption, but the list keeps its rows. Turning it off refills the list from the registry.
  if (autoLoad && fileMap_.entries.empty()) {
    if (std::string configured = ConfiguredFontMapFile(); !configured.empty()) filePath_ = configured;
    SetDlgItemText(IDC_FILE_PATH, filePath_);
    // On a missing file, the caption stays at the plain text set above.
    if (!PathFileExistsA(filePath_.c_str())) return void(Tell(Formatted(kFontMapFileNotFound, filePath_)));
    fileMap_.LoadFromFile(filePath_, Parent());
    SetCaption(FontMapCaptionFor(filePath_));
  } else if (autoLoad) {
    SetCaption(FontMapCaptionFor(filePath_));
  } else {
    FillFromRegistry();
  }
}

void CFontMapOptionDlg::OnOk() {
  const std::string same = GetDlgItemText(IDC_SAME_FONT);
  // The same-font list must have a text even when its check box is off. The name is stored only
  // when the check box is on.
  if (same.empty()) return void(Tell(kInvalidTextStyle, MB_OK));
  const bool useSame = IsDlgButtonChecked(IDC_USE_SAME_FONT);
  if (useSame) WriteProfileString(kProductSection, kValueSameTextStyle, same);
  WriteFontMapSettings(useSame, IsDlgButtonChecked(IDC_SHOW_FONT_MAP), GetDlgItemText(IDC_WIDTH_FACTOR),
                       IsDlgButtonChecked(IDC_AUTO_LOAD));
  EndDialog(IDOK);
}

void CFontMapOptionDlg::FillFromRegistry() {
  ExcelFontMapArray stored;
  stored.LoadFromRegistry();
  FillFontList(List(IDC_FONTS), stored);
}

// Returns the button pressed, which OnAdd and OnRemove compare with IDYES.
int CFontMapOptionDlg::Tell(const std::string& text, unsigned type) const {
  return MessageBoxA(Parent(), text.c_str(), kFontMapBoxTitle, type);
}
