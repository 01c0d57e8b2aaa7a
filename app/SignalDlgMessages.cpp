// The add-in's messages: the start and end of a range, its records, and the
// workbook path and texts it sends outside a range.
#include <cstring>

#include "app/Lifecycle.h"
#include "app/ModuleState.h"
#include "app/SignalDlg.h"
#include "host/msoutput.h"
#include "host/msstate.h"
#include "host/mssystem.h"
#include "model/CQuorvelle.h"
#include "output/DrawingObjectRecord.h"
#include "output/WorkingView.h"
#include "settings/ReadOptions.h"

// Starts a range: lParam, the cells per row, goes to the row assembly, and the per-range state is
// reset so that this range's end message is handled once.
LRESULT CSignalDlg::OnBeginTable(WPARAM wParam, LPARAM lParam) {
  beginWParam = static_cast<int>(wParam);
  rows.Start(static_cast<int>(lParam));
  receiving = 1;
  lastShapeTextCell.reset();
  endFlags = 0;
  // rangeIndex starts at -1, so in create mode the first range fills currentTable as it is and
  // each later one gets a new table owned by furtherTables; for three ranges the index runs 0, 1,
  // 2 and two tables are added.
  if (FuncState == kFuncCreate && ++rangeIndex > 0) {
    furtherTables.push_back(std::make_unique<CQuorvelle>());
    currentTable = furtherTables.back().get();
  }
  if (currentTable) {
    currentTable->WorkbookPath = linkInfo.Path;
    if (listImportMode) currentTable->WorkbookSaveTime = importedSaveTime;
  }
  ReadOptions(FuncState, CommandView());
  return 0;
}

namespace {
// The text of a copy-data block, never read past its bytes.
std::string BlockText(const COPYDATASTRUCT* block) {
  if (!block || !block->lpData || block->cbData == 0) return {};
  const char* data = static_cast<const char*>(block->lpData);
  // strnlen stops at cbData, so a block without a NUL ends at its last byte.
  return std::string(data, strnlen(data, block->cbData));
}
}  // namespace

LRESULT CSignalDlg::OnCopyData(WPARAM wParam, LPARAM lParam) {
  const auto* block = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  HWND hwnd = hwnd_;
  if (block) {
    // Records count only inside a range with a table; outside one, only path and message blocks
    // are taken.
    if (receiving && currentTable) {
      std::vector<CAutoCell>& textCells = currentTable->ShapeTextCells;
      if (block->dwData == kCopyDataTextRuns) {
        if (lastShapeTextCell && *lastShapeTextCell < textCells.size())
          ReceiveShapeTextRuns(BlockText(block), textCells[*lastShapeTextCell], *currentTable);
        lastShapeTextCell.reset();
      } else if (block->dwData == kCopyDataRecord && block->cbData == kCellRecordSize) {
        lastShapeTextCell.reset();
        rows.Receive(*currentTable, block->lpData, block->cbData);
      } else if (block->dwData == kCopyDataRecord && block->cbData == kShapeRecordSize) {
        const std::size_t before = textCells.size();
        MakeShapeFromRecord(static_cast<const unsigned char*>(block->lpData), block->cbData, *currentTable,
                            excelVersion);
        lastShapeTextCell.reset();
        // Only a record that added a text cell becomes the target of a following text-runs block;
        // every other record clears it, so runs never land on an older cell.
        if (textCells.size() > before) lastShapeTextCell = textCells.size() - 1;
      }
    } else if (block->dwData == kCopyDataPath) {
      transferredPath = BlockText(block);
    } else if (block->dwData == kCopyDataMessage) {
      // The add-in's text is shown as it is, never taken as a format.
      mdlOutput_printf(MSG_MESSAGE, "%s", BlockText(block).c_str());
    }
  }
  return DefWindowProcA(hwnd, WM_COPYDATA, wParam, lParam);
}

LRESULT CSignalDlg::OnEndTable(WPARAM wParam, LPARAM lParam) {
  receiving = 0;
  rows.cellsInRow = 0;
  // A repeated end message of one range, or one without a table, is ignored: endFlags stays
  // non-zero until the next begin resets it.
  if (endFlags != 0 || !currentTable) return 0;
  endFlags = static_cast<unsigned char>(lParam & 0xFF);
  // Cancel is checked first, so it wins when both flags are set; noAutoOutput holds back only the
  // output request.
  if (endFlags & kEndFlagCancel)
    PostMessageA(hwnd_, kMsgCancelTransfer, wParam, lParam);
  else if (!noAutoOutput && (endFlags & kEndFlagOutput))
    PostMessageA(hwnd_, kMsgOutputToDgn, wParam, lParam);
  return 0;
}

LRESULT CSignalDlg::OnCancelTransfer(WPARAM, LPARAM) {
  HWND main = mdlNativeWindow_getMainHandle(0);
  // The host's main window is restored and raised before the clean-up returns control to the user.
  if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
  SetForegroundWindow(main);
  CleanUpAndEnd();  // this window is gone from here on
  return 0;
}
