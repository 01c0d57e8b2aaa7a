/*
 * Gives the setup's font map its entries before a table is drawn, and does nothing when texts take
 * their font by name. Otherwise the profile decides between three paths: show the font map dialog
 * on a copy of the map, give every entry one text style, or merge in a map read from a named file
 * or from the registry. A width factor carried by a loaded file replaces the current option set's
 * TextWFactor only when Draws accepts it. Each path returns on its own, so at most one of them
 * touches the map.
 */
#include "settings/PrepareFontMap.h"

#include "host/msoutput.h"
#include "platform/paths.h"
#include "settings/FontMapDlg.h"
#include "settings/OptionChecks.h"
#include "settings/OptionNames.h"
#include "settings/FontMapTexts.h"
#include "settings/Profile.h"
#include "settings/QuorvelleSetup.h"
#include "support/DecimalText.h"

void PrepareFontMap(QuorvelleSetup& setup, EFuncState mode) {
  if (setup.UseFontOpt) return;  // texts take the Excel face names directly
  // The dialog is shown unless the profile turns it off (its default is 1), but never for
  // kFuncUpdate; the dialog edits a copy, which is written back only after DoModal returns.
  if (GetProfileInt(kProductSection, kValueShowFontMap, 1) && mode != kFuncUpdate) {
    CFontMapDlg dialog(0);
    dialog.m_tableMap = setup.fontMap;
    dialog.DoModal();
    setup.fontMap = dialog.m_tableMap;
    return;
  }
  if (GetProfileInt(kProductSection, kValueUseSameTextStyle, 0)) {
    std::string same = GetProfileString(kProductSection, kValueSameTextStyle, kActiveFont);
    // A stored but empty style name would give every entry an empty font, so it falls back to
    // kActiveFont as well.
    if (same.empty()) same = kActiveFont;
    for (auto& e : setup.fontMap.entries) e.SetMSFont(same);
    return;
  }
  std::string path;
  if (GetProfileInt(kProductSection, kValueAutoLoadFontMap, 0))
    path = GetProfileString(kProductSection, kValueAfmFile, "");
  ExcelFontMapArray fileMap;
  // The file is used only when auto-loading is on, a path is stored and the file exists; in every
  // other case the registry map is used.
  if (!path.empty() && PathFileExistsA(path.c_str())) {
    fileMap.LoadFromFile(path, nullptr);
    const double factor = DecimalPrefixToDouble(fileMap.m_strTextWFactor);
    // The factor is parsed before this test, but it is applied only when the file gave a factor
    // text and an option set exists; a factor Draws refuses is reported and the option set keeps
    // its own.
    if (!fileMap.m_strTextWFactor.empty() && currentOptionSet) {
      if (Draws(kTextWFactorOption, factor))
        currentOptionSet->TextWFactor = factor;
      else
        mdlOutput_printf(MSG_MESSAGE, kFontMapWidthFactorCannotDraw, fileMap.m_strTextWFactor.c_str(), path.c_str());
    }
  } else {
    // Only a path that was stored but is missing is reported; with auto-loading off the path is
    // empty and the registry is read silently.
    if (!path.empty()) mdlOutput_printf(MSG_MESSAGE, kFontMapFileMissing, path.c_str());
    fileMap.LoadFromRegistry();
  }
  setup.fontMap.MergeFrom(fileMap, kActiveFont);
}
