#include <string>
#include <vector>

#include "host/mselmdscr.h"
#include "host/mstext.h"
#include "model/CAutoCell.h"
#include "model/ExcelConstants.h"
#include "output/CQVUtiMStation.h"
#include "output/CellTextDrawing.h"

namespace {

struct CSizedLine {
  std::u16string text;
  TextSizeParam size;
};

// The size of the run holding the character at `index` of the text (without its
// byte-order mark); the cell's when that run has no size of its own.
TextSizeParam SizeAt(const CAutoCell& cell, const TextSizeParam& cellSize, long long index) {
  for (const CCharFont& run : cell.Font.Runs) {
    if (run.EndIndex < 0 || run.EndIndex < index) continue;
    if (!(run.Size > 0) || !(cellSize.height > 0)) return cellSize;
    TextSizeParam size = cellSize;
    size.width *= run.Size / cellSize.height;
    size.height = run.Size;
    return size;
  }
  return cellSize;
}

// The lines of the text, each paragraph wrapped at the size of the run it starts with.
std::vector<CSizedLine> SizedLines(const CAutoCell& cell, const CCellTextSetting& text) {
  std::vector<CSizedLine> lines;
  // The byte-order mark shows nothing, and run indices count without it.
  std::u16string_view whole = *cell.Text;
  if (!whole.empty() && whole.front() == kByteOrderMark) whole.remove_prefix(1);
  for (std::u16string_view paragraph : SegmentsAtFeeds(whole)) {
    const TextSizeParam size = SizeAt(cell, text.size, paragraph.data() - whole.data());
    CAutoCell piece = cell;
    piece.SetText(paragraph);
    piece.Font.Runs.RemoveAll();
    const TextParamWide params = CellTextParams(cell, size);
    std::vector<std::u16string> wrapped = CQVUtiMStation::SplitCellText(piece, size, params, false);
    if (wrapped.empty()) wrapped.emplace_back();  // an empty paragraph still takes its line
    for (std::u16string& line : wrapped) {
      line.erase(line.find_last_not_of(u' ') + 1);
      lines.push_back({std::move(line), size});
    }
  }
  return lines;
}

// The top-justified code of the cell's column.
int TopJustification(const CAutoCell& cell) {
  return cell.HorizontalAlignment == xlRight ? TXTJUST_RT : cell.HorizontalAlignment == xlCenter ? TXTJUST_CT : TXTJUST_LT;
}

}  // namespace

bool HasSizedRuns(const CAutoCell& cell) {
  for (const CCharFont& run : cell.Font.Runs)
    if (run.Size > 0) return true;
  return false;
}

int DrawSizedLines(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  const std::vector<CSizedLine> lines = SizedLines(cell, text);
  double height = 0;  // of the whole block, each line with the gap below it but the last
  for (size_t i = 0; i < lines.size(); ++i)
    height += lines[i].size.height * (i + 1 < lines.size() ? 1 + kLineSpacingRatio : 1);
  // The block stands where the cell's text stands: its top, middle or bottom at the
  // justification point.
  DPoint3d at = text.origin;
  if (cell.VerticalAlignment == xlBottom)
    at.y += height;
  else if (cell.VerticalAlignment == xlCenter)
    at.y += height / 2;

  MSElementDescr* node = nullptr;
  for (const CSizedLine& line : lines) {
    if (!line.text.empty()) {
      TextParamWide params = CellTextParams(cell, line.size);
      params.just = TopJustification(cell);
      params.lineSpacing = kLineSpacingRatio * line.size.height;
      if (!node) {
        const MSWChar* strings[] = {line.text.c_str()};
        if (mdlTextNode_createWithStringsWide(&node, strings, 1, nullptr, &at, &text.rotation, &line.size, &params,
                                              nullptr) != SUCCESS)
          node = nullptr;
      } else {
        MSElement element;
        if (mdlText_createWide(&element, nullptr, line.text.c_str(), &at, &text.rotation, &line.size, &params, nullptr,
                               nullptr) == SUCCESS)
          mdlElmdscr_appendElement(node, &element);
      }
    }
    at.y -= line.size.height * (1 + kLineSpacingRatio);
  }
  if (!node) return 0;
  mdlElmdscr_setSymbology(node, &text.color, nullptr, &text.weight, nullptr);
  mdlElmdscr_setProperties(node, &text.level, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (mdlElmdscr_appendDscr(cellDscr, node) != SUCCESS) {
    mdlElmdscr_freeAll(&node);
    return 0;
  }
  return 1;
}
