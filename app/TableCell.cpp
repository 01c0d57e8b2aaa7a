/*
 * Builds the headers of new table cells and reads what a placed one carries. Both header makers
 * start from an empty named cell and write the link with SaveXlsInfoToLinkage, differing only in
 * whether a failed write still yields a header. The save-time helpers fill a link's LastSaveTime
 * from the table or from the file, and the path helpers decide whether a link's workbook must
 * exist on disk.
 */
#include "app/TableCell.h"

#include <cstdio>

#include "app/AppTexts.h"
#include "app/ModuleState.h"
#include "model/CQuorvelle.h"
#include "host/mslinkage.h"
#include "host/msmodel.h"
#include "host/mssystem.h"
#include "host/msoutput.h"
#include "host/msxattr.h"
#include "output/LinkLayout.h"
#include "output/LinkTexts.h"
#include "output/MasterUnitsScope.h"
#include "platform/paths.h"
#include "support/SupportTexts.h"
#include "support/TextCompare.h"
#include "support/TextConvert.h"

namespace {

MSElement EmptyTableHeader() {
  MSElement header;
  std::u16string name = NarrowToWide(kTableCellName);
  mdlCell_create(&header, name.c_str(), nullptr, 0);
  return header;
}

}  // namespace

MSElement MakeTableHeader(const xlslinkinfo& link, bool withProperties) {
  MSElement header = EmptyTableHeader();
  // When the link data does not fit, the writer leaves the header as it was and tells
  // the user: a new table is then drawn unlinked.
  SaveXlsInfoToLinkage(&header, link, withProperties, FuncState);
  return header;
}

std::optional<MSElement> MakeLinkedTableHeader(const xlslinkinfo& link, bool withProperties) {
  MSElement header = EmptyTableHeader();
  if (SaveXlsInfoToLinkage(&header, link, withProperties, FuncState) == 0) return std::nullopt;
  return header;
}

void TakeWorkbookSaveTime(xlslinkinfo& link, const CQuorvelle& table) {
  if (table.WorkbookSaveTime)
    link.LastSaveTime = *table.WorkbookSaveTime;
  else
    ReadWorkbookSaveTime(link);
}

void ReadWorkbookSaveTime(xlslinkinfo& link) {
  // On failure LastSaveTime keeps whatever it held before; only a message is shown.
  if (!ReadFileModificationTime(link.Path, &link.LastSaveTime))
    mdlOutput_printf(MSG_MESSAGE, kSaveTimeUnreadable, link.Path.c_str());
}

DPoint3d TakePlacementOf(const MSElement& cell, QuorvelleSetup& setup) {
  DPoint3d origin{};
  {
    CMasterUnitsScope masterUnits;
    mdlCell_extract(&origin, nullptr, &setup.rotation, &setup.tableScale, nullptr, 0, &cell);
  }
  // With an extracted scale of 2.0 and a placement scale of 4.0 the option set holds 0.5, and
  // placing multiplies by 4.0 again, giving 2.0.
  const double k = setup.PlacementScale();
  setup.tableScale.x /= k;
  setup.tableScale.y /= k;
  return origin;
}

bool IsLocalLinkPath(const std::string& path) {
  return path.find('*') == std::string::npos && path.find("https://") == std::string::npos;
}

bool WorkbookOfLinkFound(const xlslinkinfo& link) {
  // Non-local paths pass unchecked; a local one is resolved first, so a relative path is tested
  // where the design file places it.
  if (!IsLocalLinkPath(link.Path) || PathFileExistsA(ResolveLinkPath(link.Path).c_str())) return true;
  char text[1024];
  std::snprintf(text, sizeof text, kCannotFindWorkbook, link.Path.c_str());
  mdlDialog_openAdvisoryBox(DIALOGID_MsgBoxOK, kProductTitle, text, MSGBOX_ICON_WARNING);
  return false;
}
