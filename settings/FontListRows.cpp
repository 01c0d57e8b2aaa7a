/*
 * Moves the font map between the dialog's list (face, style and mapped-font columns) and
 * ExcelFontMapArray. It also stores the dialog's options and single entries in the profile.
 * FillFontList prefixes mapped fonts missing from a list of known names with a marker.
 * ReadFontList strips that marker again before resolving the name. The file pickers store the last
 * chosen folder in the profile, so the next dialog opens there.
 */
#include "settings/FontListRows.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/mssystem.h"
#include "platform/paths.h"
#include "settings/FontMapTexts.h"
#include "settings/OptionNames.h"
#include "settings/Profile.h"
#include "support/DecimalText.h"
#include "support/TextCompare.h"
#include "ui/CommonDialogs.h"

std::string WithoutNotFoundMarker(const std::string& text) {
  // n is the marker's length without its terminating zero; a text that is only the marker is kept
  // whole.
  const std::size_t n = sizeof kNotFoundMarker - 1;
  return text.size() > n && StartsWithNoCase(text, kNotFoundMarker) ? text.substr(n) : text;
}

ExcelFontMapArray ReadFontList(const CListModel& list) {
  ExcelFontMapArray map;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    ExcelFontMap entry;
    entry.m_strExcelFont = list.GetItemText(row, kColumnFace);
    entry.m_strStyle = list.GetItemText(row, kColumnStyle);
    // A row whose text resolves to nothing keeps number -1 and the TrueType kind; the map's width
    // factor text stays empty.
    entry.SetMSFont(WithoutNotFoundMarker(list.GetItemText(row, kColumnMapped)));
    map.entries.push_back(entry);
  }
  return map;
}

bool AnyStartsWith(const std::vector<std::string>& texts, const std::string& prefix) {
  for (const std::string& text : texts)
    if (StartsWithNoCase(text, prefix)) return true;
  return false;
}

void FillFontList(CListModel& list, const ExcelFontMapArray& map, const std::vector<std::string>* known) {
  list.DeleteAllItems();
  for (const ExcelFontMap& entry : map.entries) {
    std::string shown = entry.GetDisplayName();
    // With known null nothing is marked; a known name that merely begins with the display name
    // also counts as found.
    if (known && !AnyStartsWith(*known, shown)) shown = kNotFoundMarker + shown;
    list.InsertItem(list.GetItemCount(), {entry.m_strExcelFont, entry.m_strStyle, shown});
  }
}

std::string ValidWidthFactor(const std::string& text) {
  const double value = DecimalPrefixToDouble(text);
  // The text is stored as typed, not reformatted: "0.5" stays, while "0" or a negative value gives
  // the default.
  return std::isfinite(value) && value >= 1e-6 ? text : kDefaultTextWFactor;
}

void WriteFontMapSettings(bool useSameFont, bool showDialog, const std::string& widthFactor, bool autoLoad) {
  WriteProfileInt(kProductSection, kValueUseSameTextStyle, useSameFont);
  WriteProfileInt(kProductSection, kValueShowFontMap, showDialog);
  WriteProfileString(kProductSection, kValueTextWFactor, ValidWidthFactor(widthFactor));
  // Auto-loading is stored as 0 whenever the same text style is used, whatever autoLoad says.
  WriteProfileInt(kProductSection, kValueAutoLoadFontMap, useSameFont ? 0 : autoLoad);
}

bool WriteFontMapEntry(const std::string& face, const std::string& style, const std::string& font) {
  // The key joins face and style with '*', e.g. "Arial*Bold".
  return WriteProfileString(kFontMapSection, face + "*" + style, font);
}

void SaveFontListToFile(HWND owner, const CListModel& list, const std::string& widthFactor) {
  ExcelFontMapArray map = ReadFontList(list);
  std::string path;
  // An empty list opens no dialog, and a cancelled pick saves nothing; the width factor goes only
  // into this copy.
  if (map.entries.empty() || !PickFontMapFileToSave(owner, &path)) return;
  map.m_strTextWFactor = widthFactor;
  map.SaveToFile(path);
}

namespace {

bool PickFontMapFile(HWND owner, bool save, std::string* path) {
  const std::string folder = GetProfileString(kProductSection, kValueFontMapDlgInitFolder, "");
  const bool chosen = save ? PickFileToSave(owner, kFontMapExtension, kFontMapFilter, path, folder, kFontMapUntitled)
                           : PickFileToOpen(owner, kFontMapExtension, kFontMapFilter, path, folder);
  if (!chosen) return false;
  std::string chosenFolder = *path;
  // PathRemoveFileSpecA writes a terminator into the buffer without changing the string's size, so
  // reassigning from c_str() trims it; e.g. "C:\maps\a.afm" becomes "C:\maps\". When nothing is
  // removed the folder is not stored, but the pick still succeeds.
  if (PathRemoveFileSpecA(chosenFolder.data())) {
    chosenFolder = chosenFolder.c_str();
    if (!chosenFolder.empty() && chosenFolder.back() != '\\') chosenFolder += '\\';
    WriteProfileString(kProductSection, kValueFontMapDlgInitFolder, chosenFolder);
  }
  return true;
}

}  // namespace

bool PickFontMapFileToOpen(HWND owner, std::string* path) { return PickFontMapFile(owner, false, path); }
bool PickFontMapFileToSave(HWND owner, std::string* path) { return PickFontMapFile(owner, true, path); }

std::string ConfiguredFontMapFile() {
  char* value = mdlSystem_getExpandedCfgVar(kFontMapFileCfgVar);
  // A missing configuration variable gives an empty path; the host's buffer is freed once copied.
  if (!value) return "";
  std::string path = value;
  mdlSystem_freeCfgVarBuffer(value);
  return path;
}

std::string FontMapCaptionFor(const std::string& path) {
  char text[1200];
  // Only the file name part of the path goes into the caption, cut to the buffer's 1199
  // characters.
  std::snprintf(text, sizeof text, kFontMapCaptionWithFile, PathFindFileNameA(path.c_str()));
  return text;
}
