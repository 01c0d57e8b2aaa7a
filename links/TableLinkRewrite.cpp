/*
 * Reads a table cell from the active model by file position, changes its workbook link and writes
 * it back over the same position. Cells that carry the link attribute record are changed through
 * RewriteLinkRecord. Other cells get string linkages set on a copy, and that copy is rewritten
 * against the element as it was read. Every entry point returns Skipped when the element cannot be
 * read.
 */
#include "links/TableLinkRewrite.h"

#include "host/mslinkage.h"
#include "host/msmodel.h"
#include "host/msoutput.h"
#include "links/LinkManTexts.h"
#include "output/LinkElement.h"
#include "output/LinkLayout.h"
#include "output/LinkTextFit.h"
#include "output/LinkTexts.h"
#include "output/LinkageText.h"

namespace {

// True when the cell carries the kAttrLink attribute; such cells are changed through the record
// rather than through string linkages.
bool HasLinkRecord(const MSElement* cell) {
  XAttributeHandle record;
  return ReadLinkAttribute(cell, kAttrLink, &record);
}

// Damaged becomes Stop, which ends a whole multi-table operation, Refused stays Refused, and any
// other result counts as Done.
TableRewrite Outcome(LinkRecordRewrite rewrite) {
  switch (rewrite) {
    case LinkRecordRewrite::Damaged: return TableRewrite::Stop;
    case LinkRecordRewrite::Refused: return TableRewrite::Refused;
    default: return TableRewrite::Done;
  }
}

// The host call returns non-zero on success, so zero becomes Refused.
TableRewrite Rewrite(MSElement& cell, const MSElement& old, ULong filePos) {
  return mdlElement_rewrite(&cell, &old, filePos) != 0 ? TableRewrite::Done : TableRewrite::Refused;
}

}  // namespace

TableRewrite RelinkTable(ULong filePos, const xlslinkinfo& key) {
  MSElement element;
  if (mdlElement_read(&element, mdlModelRef_getActive(), filePos) != SUCCESS) return TableRewrite::Skipped;
  if (HasLinkRecord(&element)) return Outcome(RewriteLinkRecord(&element, key.Path, &key.Worksheet, &key.Range));
  // The copy takes the changes, and element stays as read so that Rewrite can pass it as the
  // original.
  MSElement cell = element;
  // Each linkage is set on the copy; the table is rewritten only with all of them.
  bool complete = SetTextLinkage(&cell, kKeyPath, key.Path, kMaxLinkTextChars) == SUCCESS &&
                  SetTextLinkage(&cell, kKeyWorksheet, key.Worksheet, kMaxLinkTextChars) == SUCCESS &&
                  SetTextLinkage(&cell, kKeyRange, key.Range, kMaxLinkTextChars) == SUCCESS;
  // The update compares this with the workbook's save time: a workbook saved after
  // the relinking is newer than the table.
  complete = complete &&
             SetTextLinkage(&cell, kKeySaveTime, COleDateTime::GetCurrentTime().Format(), kMaxLinkTextChars) == SUCCESS;
  if (!complete) {
    mdlOutput_error(kLinkChangeNotWritten);
    return TableRewrite::Refused;
  }
  return Rewrite(cell, element, filePos);
}

bool RelinkFits(ULong filePos, const xlslinkinfo& key) {
  MSElement element;
  // An unreadable element counts as fitting; RelinkTable then returns Skipped for it rather than
  // this check refusing it.
  if (mdlElement_read(&element, mdlModelRef_getActive(), filePos) != SUCCESS) return true;
  return LinkTextsFit(&element, key.Path, &key.Worksheet, &key.Range);
}

TableRewrite UnlinkTable(ULong filePos) {
  MSElement element;
  if (mdlElement_read(&element, mdlModelRef_getActive(), filePos) != SUCCESS) return TableRewrite::Skipped;
  MSElement cell = element;
  // Each key is deleted repeatedly until the host reports a failure, so duplicate linkages of one
  // key are all removed.
  for (UShort key : {kKeyPath, kKeyWorksheet, kKeyRange, kKeySaveTime})
    while (mdlLinkage_deleteStringLinkage(&cell, key, 0) == SUCCESS) {
    }
  return Rewrite(cell, element, filePos);
}

TableRewrite MoveTableToFolder(ULong filePos, const std::string& oldFolder, const std::string& newFolder) {
  MSElement element;
  if (mdlElement_read(&element, mdlModelRef_getActive(), filePos) != SUCCESS) return TableRewrite::Skipped;
  if (!IsQuorvelleCell(&element)) {
    mdlOutput_printf(MSG_MESSAGE, "%s", kNotATable);
    return TableRewrite::Skipped;
  }
  // A damaged record stops the whole move, which the reader below would only skip.
  XAttributeHandle record;
  // A record whose size differs from kLinkRecordSize is treated as damaged.
  if (ReadLinkAttribute(&element, kAttrLink, &record) && record.GetSize() != kLinkRecordSize) {
    ReportCellMessage(kLinkCorrupted, &element);
    return TableRewrite::Stop;
  }
  xlslinkinfo link;
  if (!ReadXlsInfo(&element, &link, false)) return TableRewrite::Skipped;
  // IsUnderFolder must hold before the substr below, which keeps only what follows oldFolder; for
  // oldFolder "C:\A", path "C:\A\b.xlsx" and newFolder "D:\X", the new path is "D:\X\b.xlsx".
  if (!IsUnderFolder(link.Path, oldFolder)) return TableRewrite::Skipped;
  const std::string newPath = newFolder + link.Path.substr(oldFolder.size());
  // The length check comes before either way of writing, so a path too long for the link is
  // refused before anything changes.
  if (!LinkTextsFit(&element, newPath, nullptr, nullptr)) return TableRewrite::Refused;
  if (HasLinkRecord(&element)) return Outcome(RewriteLinkRecord(&element, newPath, nullptr, nullptr));
  MSElement cell = element;
  const TableRewrite rewrite = SetTextLinkage(&cell, kKeyPath, newPath, kMaxLinkTextChars) == SUCCESS
                                   ? Rewrite(cell, element, filePos)
                                   : TableRewrite::Refused;
  // Only the linkage branch reports its own failure here; the record branch reports through
  // Outcome.
  if (rewrite == TableRewrite::Refused)
    mdlOutput_printf(MSG_ERROR, kLinkNotChanged, link.Path.c_str(), newPath.c_str());
  return rewrite;
}
