// The two ways a cell's text is drawn, and what the cell text drawer settles for
// them first: where the text goes, how it turns, its size, parameters and
// symbology. Lengths are in table units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/mselmdscr.h"
#include "host/msgeom.h"

class CAutoCell;
class CAutoFont;
class CCharFont;
class QuorvelleSetup;

// The gap between the lines of a text, in text heights.
constexpr double kLineSpacingRatio = 0.75;

// Which characters of a text too wide for its room stay: the first ones (a text that
// runs to the right), the last ones (to the left), or the middle ones (centred).
enum class ETextKeep { Start, End, Middle };

struct CCellTextSetting {
  DPoint3d origin;         // the justification point
  RotMatrix rotation;
  bool rotated = false;    // upward or downward text
  TextSizeParam size;
  TextParamWide params;
  UInt32 color = 0;
  UInt32 weight = 0;
  LevelID level = 0;
  bool strikethrough = false;  // each line struck through (AppendStrikeLine)
  // Set when the cells beside the cell are known: the width a horizontal one-line text
  // may take, the cell's own and that of the empty cells it may spill into.
  bool clipped = false;
  double room = 0;
  ETextKeep keep = ETextKeep::Start;
  // Set for the horizontal text of a cell of the sheet: the height its lines may take
  // below the top margin. Lines beyond it are not drawn, as Excel shows only what fits
  // inside the cell.
  bool heightLimited = false;
  double lineRoom = 0;
};

// The size of a cell's text, by its font and the options.
TextSizeParam CellTextSize(const CAutoFont& font, const QuorvelleSetup& setup);
// The font and style of a cell's text; the justification and line spacing come with
// its placement.
TextParamWide CellTextParams(const CAutoCell& cell, const TextSizeParam& size);

// The parameters a run is drawn with: its own font (the one the map in force gives its
// face, else the cell's), style and script; fraction pieces take the cell's, set as
// stacked fractions.
TextParamWide RunTextParams(const CCharFont& run, const TextParamWide& cellParams);
// The size a run is drawn at: its own, with the text's width factor, else the text's.
TextSizeParam RunTextSize(const CCharFont& run, const TextSizeParam& textSize);
// The cell's character runs as one text node, appended to the cell when it fits the
// cell's width; false, with nothing appended, when it does not fit or cannot be made.
bool DrawCellTextRuns(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr);
// The cell's text as one text element, or as a node of its lines; 1 when appended.
int DrawPlainCellText(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr);
// Whether any run of the cell's text has a size of its own (a text box's text).
bool HasSizedRuns(const CAutoCell& cell);
// A horizontal text whose runs have sizes of their own, as one node of lines: each
// paragraph wrapped at the size of the run it starts with, the lines stacked by their
// own heights and placed as a block by the cell's alignments; 1 when appended.
int DrawSizedLines(const CAutoCell& cell, const CCellTextSetting& text, MSElementDescr* cellDscr);
// The top-justified code of the cell's horizontal alignment: left-top, centre-top or
// right-top.
int TopJustification(const CAutoCell& cell);
// A line broken at a space keeps that space at its end, where it shows nothing; the
// spaces a line starts with are the text's own (an indented second paragraph) and
// stay, as Excel shows them.
std::u16string TrimTrailingSpaces(std::u16string line);
// Gives the text node the setting's colour, weight and level and appends it to the
// cell; 1 when appended, else 0 with the node freed.
int AppendTextNode(MSElementDescr* node, const CCellTextSetting& text, MSElementDescr* cellDscr);
// Lines as one text element, or as a node of the lines without their trailing
// spaces; 1 when appended.
int AppendTextLines(std::vector<std::u16string> lines, const CCellTextSetting& text, MSElementDescr* cellDscr);
// A line through the text element, as Excel strikes a text through (the host has no
// such text attribute), with the setting's colour, weight and level; 1 when appended.
int AppendStrikeLine(const MSElement& text, const CCellTextSetting& setting, MSElementDescr* cellDscr);
// A text turned by an angle between the right ones: its lines as one block, turned
// about its centre, whose upright bounding box sits in the cell by its alignments.
int DrawAngledCellText(const CAutoCell& cell, CCellTextSetting text, MSElementDescr* cellDscr);
// Stacked text: one character under the other, top to bottom, upright.
int DrawStackedCellText(const CAutoCell& cell, CCellTextSetting text, MSElementDescr* cellDscr);
// The pieces of a text between its line feeds (the feeds left out); one for a text
// without feeds.
std::vector<std::u16string_view> SegmentsAtFeeds(std::u16string_view text);
// The whole characters of the text that fit the width, the ones the keep names; a
// leading byte-order mark stays. Measured as the host draws the text.
std::u16string TextThatFits(std::u16string_view text, const TextSizeParam& size, const TextParamWide& params,
                            double width, ETextKeep keep);
// How far a text holding one of the characters the user marked as special moves
// (down, or right when rotated): the user's shift times the placement scale; 0 for
// other texts.
double SpecialCharShift(const std::u16string& text);
