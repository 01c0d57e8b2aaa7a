/*
 * Shows the font map as a three-column list (face, style, mapped font) and lets the user point the
 * selected rows, or every font at once, at one font. OnInitDialog reads the product profile and
 * fills m_tableMap in one of two ways: from the configured font map file when automatic loading is
 * on, the file exists and "same font" is off, or else from the registry map. Both go through
 * MergeFrom with defaultTextStyle_, and Fill redraws the list from m_tableMap. Update and Load
 * write the registry at once. OK rebuilds m_tableMap from the list rows and then writes the shared
 * settings.
 */
#include "settings/FontMapDlg.h"

#include <cstdio>

#include "host/mssystem.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "settings/FontListRows.h"
#include "settings/FontMapTexts.h"
#include "settings/FontResolution.h"
#include "settings/OptionNames.h"
#include "settings/Profile.h"

CFontMapDlg::CFontMapDlg(int hostWindow)
    : CDialogPresenter(kFontMapDlgTemplate, kFontMapCaption, mdlNativeWindow_getMainHandle(hostWindow)) {
  AddList(IDC_FONTS);
  AddCheckBox(IDC_AUTO_LOAD, kLabelAutoLoad);
  AddControl(IDC_FILE_PATH);
  AddCheckBox(IDC_USE_SAME_FONT, kLabelUseSameFont);
  AddControl(IDC_SAME_FONT, kActiveFont);
  AddDropDownList(IDC_MS_FONT);
  AddControl(IDC_UPDATE, kLabelUpdate);
  AddControl(IDC_WIDTH_FACTOR, kDefaultTextWFactor);
  AddControl(IDC_LOAD, kLabelLoadFromFile);
  AddControl(IDC_SAVE, kLabelSaveToFile);
  AddControl(IDC_OK, kLabelOk);
  AddCheckBox(IDC_SHOW_FONT_MAP, kLabelShowFontMap, true);
  AddLabel(IDC_MS_FONT, kLabelAvailableFonts);
  AddLabel(IDC_WIDTH_FACTOR, kLabelWidthFactor);
  AddLabel(IDC_SAME_FONT, kLabelUseSameFont);  // the check box's text reads on into it
  EnableControl(IDC_FILE_PATH, false);  // read-only
  // No method of this class enables the same-font box again. Its text changes only through Update
  // while the check box is on.
  EnableControl(IDC_SAME_FONT, false);
}

void CFontMapDlg::OnInitDialog() {
  CListModel& list = List(IDC_FONTS);
  list.InsertColumn(kColumnFace, kColumnExcelFont, 100);
  list.InsertColumn(kColumnStyle, kColumnFontStyle, 60);
  list.InsertColumn(kColumnMapped, kColumnMSFont, 200);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

  // msFonts_ keeps the same names in the same order as the drop-down, ending with the active font
  // item. Fill passes it so that a mapped name none of them starts with gets the "*Not Found*"
  // marker.
  for (const ExcelFontMap& font : CollectMSFonts().entries) {
    msFonts_.push_back(font.GetDisplayName());
    AddString(IDC_MS_FONT, msFonts_.back());
  }
  msFonts_.push_back(kActiveFont);
  AddString(IDC_MS_FONT, kActiveFont);
  // The first item is shown first, then OnTyped is given the active font's display name, so the
  // drop-down starts on that font when it is present.
  const std::vector<std::string> items = ControlItems(IDC_MS_FONT);
  if (!items.empty()) SetDlgItemText(IDC_MS_FONT, items.front());
  // The active font's display name is also the fallback for DefaultTextStyle. The value read from
  // the profile is what every MergeFrom of this dialog receives.
  defaultTextStyle_ = MakeActiveFontEntry().GetDisplayName();
  OnTyped(IDC_MS_FONT, defaultTextStyle_);
  defaultTextStyle_ = GetProfileString(kProductSection, kValueDefaultTextStyle, defaultTextStyle_);

  // The check box states set by the constructor serve as defaults when the profile has no value.
  const bool useSame = GetProfileInt(kProductSection, kValueUseSameTextStyle, IsDlgButtonChecked(IDC_USE_SAME_FONT));
  const bool autoLoad = GetProfileInt(kProductSection, kValueAutoLoadFontMap, IsDlgButtonChecked(IDC_AUTO_LOAD));
  CheckDlgButton(IDC_USE_SAME_FONT, useSame);
  CheckDlgButton(IDC_AUTO_LOAD, autoLoad);
  filePath_ = ConfiguredFontMapFile();
  SetDlgItemText(IDC_FILE_PATH, filePath_);
  // All four conditions must hold for the file to be used. With "same font" on, the registry map
  // is shown even if the profile has automatic loading on, and ApplyEnabling below then clears
  // that check box.
  if (autoLoad && !filePath_.empty() && PathFileExistsA(filePath_.c_str()) && !useSame) {
    fileMap_.LoadFromFile(filePath_, Parent());
    m_tableMap.MergeFrom(fileMap_, defaultTextStyle_);
    SetCaption(FontMapCaptionFor(filePath_));
  } else {
    // The message appears only when a file is named but missing. An empty path (no configuration
    // variable) falls back to the registry silently.
    if (!filePath_.empty() && !PathFileExistsA(filePath_.c_str())) {
      char text[1200];
      // snprintf cuts a path too long for the 1200-character buffer instead of writing past it.
      std::snprintf(text, sizeof text, kFontMapFileNotFound, filePath_.c_str());
      Tell(text);
    }
    ExcelFontMapArray stored;
    stored.LoadFromRegistry();
    m_tableMap.MergeFrom(stored, defaultTextStyle_);
  }
  Fill();

  std::string same = GetProfileString(kProductSection, kValueSameTextStyle, kActiveFont);
  // A stored same-font name that no drop-down item starts with is shown behind the marker. For
  // example, a stored "Foo" that is not listed shows "*Not Found*Foo", and OnOk strips the marker
  // again.
  if (!AnyStartsWith(ControlItems(IDC_MS_FONT), same)) same = kNotFoundMarker + same;
  SetDlgItemText(IDC_SAME_FONT, same);
  CheckDlgButton(IDC_SHOW_FONT_MAP,
                 GetProfileInt(kProductSection, kValueShowFontMap, IsDlgButtonChecked(IDC_SHOW_FONT_MAP)));
  SetDlgItemText(IDC_WIDTH_FACTOR,
                 GetProfileString(kProductSection, kValueTextWFactor, GetDlgItemText(IDC_WIDTH_FACTOR)));
  // Runs last, so the enabling matches the check boxes just read from the profile.
  ApplyEnabling();
}

void CFontMapDlg::OnCommand(int controlId) {
  switch (controlId) {
    case IDC_USE_SAME_FONT: return ApplyEnabling();
    case IDC_AUTO_LOAD: return OnAutoLoadChanged();
    case IDC_UPDATE: return OnUpdate();
    case IDC_SAVE: return OnSave();
    case IDC_LOAD: return OnLoad();
    case IDC_OK: return OnOk();
    default: return CDialogPresenter::OnCommand(controlId);
  }
}

void CFontMapDlg::ApplyEnabling() {
  const bool useSame = IsDlgButtonChecked(IDC_USE_SAME_FONT);
  // Keeps the two check boxes exclusive: choosing one font for all clears automatic loading. Load
  // and Save stay usable only while neither box is checked.
  if (useSame) CheckDlgButton(IDC_AUTO_LOAD, false);
  const bool autoLoad = IsDlgButtonChecked(IDC_AUTO_LOAD);
  EnableControl(IDC_FONTS, !useSame);
  EnableControl(IDC_LOAD, !useSame && !autoLoad);
  EnableControl(IDC_SAVE, !useSame && !autoLoad);
  EnableControl(IDC_AUTO_LOAD, !useSame);
}

void CFontMapDlg::OnUpdate() {
  const std::string font = GetDlgItemText(IDC_MS_FONT);
  if (font.empty()) return;
  // With "same font" on, the choice goes to the profile immediately, before OK, and no list row
  // changes.
  if (IsDlgButtonChecked(IDC_USE_SAME_FONT)) {
    WriteProfileString(kProductSection, kValueSameTextStyle, font);
    SetDlgItemText(IDC_SAME_FONT, font);
    return;
  }
  CListModel& list = List(IDC_FONTS);
  // Each selected row is written to the registry before its cell changes. The first failed write
  // stops the loop, leaving earlier rows written and the rest unchanged.
  for (int row : list.GetSelection()) {
    if (!WriteFontMapEntry(list.GetItemText(row, kColumnFace), list.GetItemText(row, kColumnStyle), font))
      return Tell(kFontMapNotStored);
    list.SetItemText(row, kColumnMapped, font);
  }
}

void CFontMapDlg::OnAutoLoadChanged() {
  const bool autoLoad = IsDlgButtonChecked(IDC_AUTO_LOAD);
  EnableControl(IDC_LOAD, !autoLoad);
  EnableControl(IDC_SAVE, !autoLoad);
  // The caption is reset first, so it names a file only when one is actually used.
  SetCaption(kFontMapCaption);
  // Three cases. Turning automatic loading on when a file map is already loaded reuses it without
  // reading the file again. Turning it on with none loaded reads the configured file. Turning it
  // off shows the registry map again.
  if (autoLoad && !fileMap_.entries.empty()) {
    m_tableMap.MergeFrom(fileMap_, defaultTextStyle_);
    SetDlgItemText(IDC_WIDTH_FACTOR, fileMap_.m_strTextWFactor);
    SetCaption(FontMapCaptionFor(filePath_));
  } else if (autoLoad) {
    // The configured path replaces filePath_ only when it is not empty; otherwise the path from
    // initialisation is tried.
    if (std::string configured = ConfiguredFontMapFile(); !configured.empty()) filePath_ = configured;
    SetDlgItemText(IDC_FILE_PATH, filePath_);
    if (!PathFileExistsA(filePath_.c_str())) {
      char text[1200];
      std::snprintf(text, sizeof text, kFontMapFileNotFound, filePath_.c_str());
      Tell(text);
      // Returns before Fill, so the list keeps its previous rows.
      return;
    }
    fileMap_.LoadFromFile(filePath_, Parent());
    SetDlgItemText(IDC_WIDTH_FACTOR, fileMap_.m_strTextWFactor);
    m_tableMap.MergeFrom(fileMap_, defaultTextStyle_);
    SetCaption(FontMapCaptionFor(filePath_));
  } else {
    ExcelFontMapArray stored;
    stored.LoadFromRegistry();
    m_tableMap.MergeFrom(stored, defaultTextStyle_);
  }
  Fill();
}

void CFontMapDlg::OnSave() { SaveFontListToFile(Parent(), List(IDC_FONTS), GetDlgItemText(IDC_WIDTH_FACTOR)); }

void CFontMapDlg::OnLoad() {
  std::string path;
  if (!PickFontMapFileToOpen(Parent(), &path)) return;
  ExcelFontMapArray loaded;
  // A cancelled dialog or a file that fails to load leaves both the list and the registry
  // unchanged.
  if (!loaded.LoadFromFile(path, Parent())) return;
  m_tableMap.MergeFrom(loaded, defaultTextStyle_);
  Fill();
  // Stores the loaded map, not the merged table, in the registry. fileMap_, the caption and the
  // width factor are left as they were.
  loaded.SaveToRegistry();
}

void CFontMapDlg::OnOk() {
  // OK takes the list rows as the truth, so edits made with Update end up in m_tableMap.
  m_tableMap = ReadFontList(List(IDC_FONTS));
  const bool useSame = IsDlgButtonChecked(IDC_USE_SAME_FONT);
  if (useSame)
    for (ExcelFontMap& entry : m_tableMap.entries) entry.SetMSFont(WithoutNotFoundMarker(GetDlgItemText(IDC_SAME_FONT)));
  WriteFontMapSettings(useSame, IsDlgButtonChecked(IDC_SHOW_FONT_MAP), GetDlgItemText(IDC_WIDTH_FACTOR),
                       IsDlgButtonChecked(IDC_AUTO_LOAD));
  EndDialog(IDOK);
}

void CFontMapDlg::Fill() { FillFontList(List(IDC_FONTS), m_tableMap, &msFonts_); }

void CFontMapDlg::Tell(const std::string& text) const {
  MessageBoxA(Parent(), text.c_str(), kFontMapBoxTitle, MB_OK);
}
