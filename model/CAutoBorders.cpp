/*
 * Maps Excel's border indexes onto the six edges a cell keeps in Edges, so an edge can be asked
 * for by the index Excel uses.
 */
#include "model/CAutoBorders.h"

#include "automation/ExcelEnumerations.h"

namespace {

int EdgePosition(int excelBorderIndex) {
  switch (excelBorderIndex) {
    case xlDiagonalDown: return kEdgeDiagonalDown;
    case xlDiagonalUp: return kEdgeDiagonalUp;
    case xlEdgeTop: return kEdgeTop;
    case xlEdgeBottom: return kEdgeBottom;
    case xlEdgeLeft: return kEdgeLeft;
    case xlEdgeRight: return kEdgeRight;
    // Any index not listed gives -1, which GetBorder turns into null and GetBorderKind into
    // kEdgeKindNone.
    default: return -1;
  }
}

}  // namespace

CAutoBorder* CAutoBorders::GetBorder(int excelBorderIndex) {
  int position = EdgePosition(excelBorderIndex);
  return position < 0 ? nullptr : &Edges[position];
}

const CAutoBorder* CAutoBorders::GetBorder(int excelBorderIndex) const {
  int position = EdgePosition(excelBorderIndex);
  return position < 0 ? nullptr : &Edges[position];
}

int CAutoBorders::GetBorderKind(int excelBorderIndex) const {
  const CAutoBorder* edge = GetBorder(excelBorderIndex);
  return edge ? edge->GetKind() : kEdgeKindNone;
}
