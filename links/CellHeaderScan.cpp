/*
 * Collects the file positions of every cell header in the active model with one scan that is read
 * in batches. The result is the whole list or nothing: any scan status other than a full buffer or
 * the end of the design file ends the loop and discards what was gathered.
 */
#include "links/CellHeaderScan.h"

#include "host/mselement.h"
#include "host/msmodel.h"
#include "host/msoutput.h"
#include "host/msscan.h"
#include "links/LinkManTexts.h"
#include "platform/wintypes.h"

namespace {

constexpr int kScanBufferPositions = 1024;

}  // namespace

std::optional<std::vector<ULong>> CellHeaderPositions() {
  std::vector<ULong> positions;
  ScanCriteria* scan = mdlScanCriteria_create();
  if (!scan) {
    mdlOutput_error(kTableScanNotStarted);
    return std::nullopt;
  }
  mdlScanCriteria_addSingleElementTypeTest(scan, CELL_HEADER_ELM);
  mdlScanCriteria_setModel(scan, mdlModelRef_getActive());
  mdlScanCriteria_setReturnType(scan, MSSCANCRIT_RETURN_FILEPOS, FALSE, FALSE);
  // The scan fills the buffer and says so; it goes on from where it stopped.
  int status = BUFF_FULL;
  // BUFF_FULL means more headers remain, so the loop calls the scan again on the same criteria,
  // which resumes where the last batch ended.
  while (status == BUFF_FULL) {
    ULong buffer[kScanBufferPositions];
    // The size goes in as a word count, two per 32-bit position, and comes back the same way;
    // hence the halving below.
    int words = 2 * kScanBufferPositions;
    ULong next = 0;
    status = mdlScanCriteria_scan(scan, buffer, &words, &next);
    // An unexpected status leaves status unequal to END_OF_DGN, so the check after the loop
    // reports it and returns no list.
    if (status != BUFF_FULL && status != END_OF_DGN) break;
    for (int i = 0; i < words / 2; ++i) positions.push_back(buffer[i]);
  }
  mdlScanCriteria_free(scan);
  if (status != END_OF_DGN) {
    mdlOutput_printf(MSG_ERROR, kTableScanFailed, status);
    return std::nullopt;
  }
  return positions;
}
