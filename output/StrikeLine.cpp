#include "host/mselement.h"
#include "host/mstext.h"
#include "output/CellTextDrawing.h"
#include "output/WorkingView.h"

namespace {

// Excel strikes a text through a little below the middle of its capitals.
constexpr double kStrikeHeightRatio = 0.4;

DPoint3d Between(const DPoint3d& a, const DPoint3d& b, double t) {
  return DPoint3d{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

int AppendStrikeLine(const MSElement& text, const CCellTextSetting& setting, MSElementDescr* cellDscr) {
  // The text's box: lower-left, lower-right, upper-right, upper-left, in its direction.
  DPoint3d shape[5];
  if (mdlText_extractShape(shape, nullptr, &text, 0, CommandView()) != SUCCESS) return 0;
  const DPoint3d ends[2] = {Between(shape[0], shape[3], kStrikeHeightRatio),
                            Between(shape[1], shape[2], kStrikeHeightRatio)};
  MSElement line;
  if (mdlLine_create(&line, nullptr, ends) != SUCCESS) return 0;
  mdlElement_setSymbology(&line, &setting.color, nullptr, &setting.weight);
  mdlElement_setProperties(&line, &setting.level, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return mdlElmdscr_appendElement(cellDscr, &line) == SUCCESS ? 1 : 0;
}
