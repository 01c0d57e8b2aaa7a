/*
 * Draws a loaded table into the given cell descriptor and then places it. It builds the option
 * set, prepares the font map, adjusts merged cells, sizes and splits, then draws text, borders and
 * objects. Each stage records a numbered step under kOutputOperationName, so the last step
 * recorded shows where a run stopped.
 */
#include "host/msmodel.h"
#include "host/msoutput.h"
#include "model/CQuorvelle.h"
#include "model/LayoutPasses.h"
#include "output/CQVUtiMStation.h"
#include "output/MasterUnitsScope.h"
#include "output/OptionSetInForce.h"
#include "output/OutputTexts.h"
#include "output/SplitRowsIntoColumns.h"
#include "platform/wintypes.h"
#include "settings/PrepareFontMap.h"
#include "support/Breadcrumbs.h"

namespace {

void Step(int step) { RecordStep(kOutputOperationName, step); }

}  // namespace

int CQVUtiMStation::OutputTableToDgn(CQuorvelle& table, MSElementDescr*& cellDscr, const DPoint3d* origin,
                                     EFuncState mode) {
  Step(1);
  // An empty table or a null descriptor returns 0 before any option set is built.
  if (!table.HasContents() || !cellDscr) return 0;
  COptionSetInForce setup(table);

  Step(2);
  PrepareFontMap(*setup, mode);

  Step(3);
  ApplyCentreAcrossSelection(table);
  NormaliseMergedCells(table);

  Step(4);
  // Only scale option 2 replaces the sheet's column widths and row heights with the setup's
  // tables.
  if (setup->CellScaleOpt == 2) {
    ChangeColumnWidths(table, setup->ColumnWidths);
    ChangeRowHeights(table, setup->RowHeights, *setup);
  }

  Step(5);
  if (setup->FontScaleOpt == 2) ChangeFontHeights(table, setup->FontSizes, *setup);

  Step(6);
  SplitRowsIntoColumns(table, *setup);

  // Stays 1 unless the placed table is empty or PlaceTableCell fails.
  int result = 1;
  {
    // The braces keep the master-units scope alive through Step 10 and end it before the return.
    Step(7);
    // The drawers work in master units.
    CMasterUnitsScope masterUnits;

    Step(8);
    OutputTableTextAndBK(table, cellDscr);
    DrawBorders(table, cellDscr);
    DrawObjects(table, cellDscr);

    Step(9);
    if (origin && !HasSomethingToPlace(table, cellDscr)) {
      // A table cell without members or pictures is no table: it is not placed, and a
      // table it was to replace stays.
      mdlElmdscr_freeAll(&cellDscr);
      mdlOutput_printf(MSG_ERROR, kRangeHoldsNothing, table.RangeAddress.c_str(), table.SheetName.c_str());
      result = 0;
    } else if (origin) {
      if (!PlaceTableCell(table, cellDscr, *origin, setup->tableScale)) result = 0;
    } else {
      // Without an origin nothing is placed, the result stays 1 and the user is asked for the
      // origin.
      mdlOutput_prompt(kOutputPromptTableOrigin);
    }

    Step(10);
  }
  return result;
}
