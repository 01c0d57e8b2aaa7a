#include <algorithm>
#include <string>
#include <vector>

#include "host/mselmdscr.h"
#include "host/mstext.h"
#include "model/CAutoCell.h"
#include "automation/ExcelEnumerations.h"
#include "output/CQVUtiMStation.h"
#include "output/CellTextDrawing.h"

namespace {

// One paragraph of the text, as a cell of its own: its runs counted from its start.
struct CParagraph {
  CAutoCell cell;
  TextSizeParam size;      // of the run it starts with
  TextParamWide params;    // of the run it starts with
  std::vector<std::u16string> lines;
  bool ofRuns = false;     // one line of several runs: drawn run by run
};

// The paragraph of the text (without its byte-order mark) from `start` on, with the
// runs that reach into it cut to it.
CParagraph Paragraph(const CAutoCell& cell, const CCellTextSetting& text, std::u16string_view paragraph,
                     long long start) {
  CParagraph p{cell, text.size, text.params, {}, false};
  p.cell.SetText(paragraph);
  p.cell.Font.Runs.RemoveAll();
  const long long end = start + static_cast<long long>(paragraph.size()) - 1;
  long long from = start;  // the first character of the next piece
  for (const CCharFont& run : cell.Font.Runs) {
    if (run.EndIndex < from) continue;
    if (from == start) {
      p.size = RunTextSize(run, text.size);
      p.params = RunTextParams(run, CellTextParams(cell, p.size));
      p.params.flags &= ~(TXTFLAG_SUPERSCRIPT | TXTFLAG_SUBSCRIPT);  // the paragraph's, not a run's
    }
    if (from > end) break;
    const long long last = std::min<long long>(run.EndIndex, end);
    CCharFont piece = run;
    piece.EndIndex = static_cast<int>(last - start);
    piece.SetRunText(paragraph.substr(static_cast<size_t>(from - start), static_cast<size_t>(last - from + 1)));
    p.cell.Font.Runs.Add(piece);
    from = last + 1;
  }
  return p;
}

}  // namespace

bool HasSizedRuns(const CAutoCell& cell) {
  for (const CCharFont& run : cell.Font.Runs)
    if (run.Size > 0) return true;
  return false;
}

int DrawSizedLines(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  // The byte-order mark shows nothing, and run indices count without it.
  std::u16string_view whole = *cell.Text;
  if (!whole.empty() && whole.front() == kByteOrderMark) whole.remove_prefix(1);
  std::vector<CParagraph> paragraphs;
  for (std::u16string_view paragraph : SegmentsAtFeeds(whole)) {
    CParagraph p = Paragraph(cell, text, paragraph, paragraph.data() - whole.data());
    p.params.just = TopJustification(cell);
    p.params.lineSpacing = kLineSpacingRatio * p.size.height;
    p.lines = CQVUtiMStation::SplitCellText(p.cell, p.size, p.params, false);
    for (std::u16string& line : p.lines) line = TrimTrailingSpaces(std::move(line));
    if (p.lines.empty()) p.lines.emplace_back();  // an empty paragraph still takes its line
    p.ofRuns = p.lines.size() == 1 && p.cell.Font.Runs.size() > 1;
    paragraphs.push_back(std::move(p));
  }
  // The block of lines, each with the gap below it but the last, stands where the
  // cell's text stands: its top, middle or bottom at the justification point.
  double height = 0, lastGap = 0;
  for (const CParagraph& p : paragraphs) {
    height += static_cast<double>(p.lines.size()) * p.size.height * (1 + kLineSpacingRatio);
    lastGap = kLineSpacingRatio * p.size.height;
  }
  height -= lastGap;
  DPoint3d at = text.origin;
  if (cell.VerticalAlignment == xlBottom)
    at.y += height;
  else if (cell.VerticalAlignment == xlCenter)
    at.y += height / 2;

  int drawn = 0;
  MSElementDescr* node = nullptr;  // the lines drawn whole
  for (const CParagraph& p : paragraphs) {
    if (p.ofRuns) {
      CCellTextSetting line = text;
      line.origin = at;
      line.size = p.size;
      line.params = p.params;
      line.clipped = false;
      if (DrawCellTextRuns(p.cell, line, cellDscr)) {
        drawn = 1;
        at.y -= p.size.height * (1 + kLineSpacingRatio);
        continue;
      }
    }
    for (const std::u16string& line : p.lines) {
      if (!line.empty()) {
        if (!node) {
          const MSWChar* strings[] = {line.c_str()};
          if (mdlTextNode_createWithStringsWide(&node, strings, 1, nullptr, &at, &text.rotation, &p.size, &p.params,
                                                nullptr) != SUCCESS)
            node = nullptr;
        } else {
          MSElement element;
          if (mdlText_createWide(&element, nullptr, line.c_str(), &at, &text.rotation, &p.size, &p.params, nullptr,
                                 nullptr) == SUCCESS)
            mdlElmdscr_appendElement(node, &element);
        }
      }
      at.y -= p.size.height * (1 + kLineSpacingRatio);
    }
  }
  if (!node) return drawn;
  return AppendTextNode(node, text, cellDscr) ? 1 : drawn;
}
