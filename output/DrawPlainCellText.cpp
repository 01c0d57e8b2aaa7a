/*
 * Turns a cell's plain text into host text: one line becomes a text element and several become a
 * text node. Each gets the setting's colour, weight and level, with strike lines when asked.
 * DrawPlainCellText sends sized-run text to DrawSizedLines and splits the rest into lines. It
 * drops lines beyond the cell's height and, when clipped, trims each line to the room before
 * AppendTextLines picks element or node.
 */
#include <cmath>
#include <cstddef>

#include "host/msfont.h"
#include "host/mstext.h"
#include "model/CAutoCell.h"
#include "automation/ExcelEnumerations.h"
#include "output/CQVUtiMStation.h"
#include "output/CellTextDrawing.h"

std::u16string TrimTrailingSpaces(std::u16string line) {
  // For an all-space or empty line, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole line is erased.
  line.erase(line.find_last_not_of(u' ') + 1);
  return line;
}

namespace {

int AppendElement(const std::u16string& line, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  MSElement element;
  if (mdlText_createWide(&element, nullptr, line.c_str(), &text.origin, &text.rotation, &text.size,
                         &text.params, nullptr, nullptr) != SUCCESS)
    return 0;
  mdlElement_setSymbology(&element, &text.color, nullptr, &text.weight);
  mdlElement_setProperties(&element, &text.level, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (mdlElmdscr_appendElement(cellDscr, &element) != SUCCESS) return 0;
  if (text.strikethrough) AppendStrikeLine(element, text, cellDscr);
  return 1;
}

int AppendNode(std::vector<std::u16string>& lines, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  // Fonts without a byte-order mark of their own would show it.
  if (!mdlFontMgr_isTrueTypeFont(text.params.font) && lines[0].starts_with(kByteOrderMark)) lines[0].erase(0, 1);
  std::vector<const MSWChar*> strings;
  for (auto& line : lines) {
    // Lines are trimmed in place and not resized afterwards, so each pointer taken stays valid
    // until the node is created.
    line = TrimTrailingSpaces(std::move(line));
    strings.push_back(line.c_str());
  }
  MSElementDescr* node = nullptr;
  if (mdlTextNode_createWithStringsWide(&node, strings.data(), static_cast<int>(strings.size()), nullptr, &text.origin,
                                        &text.rotation, &text.size, &text.params, nullptr) != SUCCESS)
    return 0;
  std::vector<MSElement> struck;  // the node's lines, kept before the node is handed over
  if (text.strikethrough)
    for (const MSElementDescr* line = node->h.firstElem; line; line = line->h.next) struck.push_back(line->el);
  // On failure AppendTextNode has already freed the node.
  if (!AppendTextNode(node, text, cellDscr)) return 0;
  for (const MSElement& line : struck) AppendStrikeLine(line, text, cellDscr);
  return 1;
}

// The lines that fit the cell's height, a line and its gap at a time; at least one,
// as Excel shows the part of a line that a low row has room for. Top-aligned text
// keeps its first lines, bottom-aligned its last, centred its middle ones.
void KeepLinesThatFit(std::vector<std::u16string>& lines, const CCellTextSetting& text, int verticalAlignment) {
  const double height = text.size.height, gap = kLineSpacingRatio * height;
  if (!(height > 0) || lines.size() < 2) return;
  // n lines fit when n·height + (n−1)·gap ≤ lineRoom: height 10, gap 7.5 and lineRoom 30 give
  // floor(37.5 / 17.5) = 2. The 1e-9 keeps an exact fit from rounding down.
  const double fitting = std::floor((text.lineRoom + gap) / (height + gap) + 1e-9);
  const size_t kept = fitting < 1 ? 1 : fitting >= static_cast<double>(lines.size()) ? lines.size()
                                                                                      : static_cast<size_t>(fitting);
  const size_t dropped = lines.size() - kept;
  // With 5 lines and 2 kept, bottom alignment drops the first 3, while centring drops 1 above and
  // 2 below.
  const size_t fromTop = verticalAlignment == xlBottom ? dropped : verticalAlignment == xlCenter ? dropped / 2 : 0;
  // The tail is erased first so that the head's indices stay valid.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(fromTop + kept), lines.end());
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(fromTop));
}

}  // namespace

int AppendTextNode(MSElementDescr* node, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  mdlElmdscr_setSymbology(node, &text.color, nullptr, &text.weight, nullptr);
  mdlElmdscr_setProperties(node, &text.level, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (mdlElmdscr_appendDscr(cellDscr, node) == SUCCESS) return 1;
  // The node is freed here, so callers must not touch it after a 0.
  mdlElmdscr_freeAll(&node);
  return 0;
}

int AppendTextLines(std::vector<std::u16string> lines, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  if (lines.empty()) return 0;
  if (lines.size() == 1) return AppendElement(lines[0], text, cellDscr);
  return AppendNode(lines, text, cellDscr);
}

int DrawPlainCellText(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr) {
  // Only horizontal text whose runs have sizes of their own is laid out by run height.
  if (!text.rotated && HasSizedRuns(cell)) return DrawSizedLines(cell, text, cellDscr);
  std::vector<std::u16string> lines = CQVUtiMStation::SplitCellText(cell, text.size, text.params, text.rotated);
  if (text.heightLimited) KeepLinesThatFit(lines, text, cell.VerticalAlignment);
  if (text.clipped) {
    bool anything = false;
    for (auto& line : lines) {
      line = TextThatFits(line, text.size, text.params, text.room, text.keep);
      // A line left as only a byte-order mark shows nothing, so it does not count.
      anything = anything || line.find_first_not_of(kByteOrderMark) != std::u16string::npos;
    }
    // When nothing visible fits the room, nothing is drawn.
    if (!anything) return 0;
  }
  return AppendTextLines(std::move(lines), text, cellDscr);
}
