/*
 * Turns a JSON description of one or more ranges into a transcript of cell records, as the add-in
 * would send them. TranscriptFromDescription writes the workbook path, then the messages, then
 * hands each range to DescribeRange. For each range, DescribeRange lays the cells out from column
 * widths and row heights, collects the merged areas, then builds every cell's CellDescription from
 * the cell's keys with the range's as fallbacks and encodes it between Begin and End. Every
 * problem is thrown as an exception and caught once at the top, where it becomes the error text.
 */
#include "sim/addin/TableDescription.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "automation/ExcelEnumerations.h"
#include "sim/Strings.h"
#include "sim/addin/CellRecordEncoder.h"
#include "sim/excel/RangeAddress.h"

using nlohmann::json;

namespace sim {
namespace {

// Ranges larger than this are not a description a person writes.
constexpr size_t kMaxCells = 100000;

// Absolute reference: "$", ColumnLetters of the column, "$", then the row. It is used for each
// cell's address, the range's address and the merged areas.
std::string Address(int row, int column) { return "$" + ColumnLetters(column) + "$" + std::to_string(row); }

// Reads the leading letters as a bijective base-26 column (A = 1, Z = 26, AB = 1 * 26 + 2 = 28)
// and the rest as the row. A name with no letters, nothing after the letters, a column past 16384
// or a row below 1 is rejected; std::stoi throws std::invalid_argument when the rest does not
// start with a number, and the top-level handler catches that as well.
void ParseCellName(const std::string& name, int* row, int* column) {
  size_t i = 0;
  *column = 0;
  while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
    *column = *column * 26 + (std::toupper(static_cast<unsigned char>(name[i++])) - 'A' + 1);
  if (i == 0 || i == name.size() || *column > 16384) throw std::runtime_error("\"" + name + "\" is not a cell name");
  *row = std::stoi(name.substr(i));
  if (*row <= 0) throw std::runtime_error("\"" + name + "\" is not a cell name");
}

// "#RRGGBB" to an Excel colour (red in the low byte).
int Colour(const json& value) {
  std::string s = value.get<std::string>();
  // Only the length and the leading # are checked here; std::stoul throws on text that does not
  // begin with a hex digit.
  if (s.size() != 7 || s[0] != '#') throw std::runtime_error("a colour is written #RRGGBB, not " + s);
  // The digits read as 0xRRGGBB, and the swap below moves red to the low byte: "#FF8000" is
  // 0xFF8000 and becomes 0x0080FF.
  unsigned long rgb = std::stoul(s.substr(1), nullptr, 16);
  return static_cast<int>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Each named style sets an Excel line style and weight: double is drawn with the thick weight, and
// none carries the thin weight. An unknown name throws, so the whole description fails.
EdgeDescription Edge(const std::string& style, int colour) {
  struct Style {
    const char* name;
    int lineStyle, weight;
  } styles[] = {{"thin", xlContinuous, xlThin},     {"medium", xlContinuous, xlMedium},
                {"thick", xlContinuous, xlThick},   {"double", xlDouble, xlThick},
                {"dashed", xlDash, xlThin},         {"dotted", xlDot, xlThin},
                {"hair", xlContinuous, xlHairline}, {"dashDot", xlDashDot, xlThin},
                {"dashDotDot", xlDashDotDot, xlThin}, {"none", xlLineStyleNone, xlThin}};
  for (const auto& s : styles)
    if (style == s.name) return {s.lineStyle, s.weight, colour, 0};
  throw std::runtime_error("unknown border style " + style);
}

// nlohmann::json stores objects in a std::map, so items() walks the sides in key order, not as
// written. "all" sorts before bottom, left, right and top, so those override it whatever order the
// description uses. Every side takes the same colour.
void ApplyBorders(const json& borders, int colour, CellDescription& cell) {
  for (const auto& [side, value] : borders.items()) {
    EdgeDescription e = Edge(value.get<std::string>(), colour);
    if (side == "all") {
      cell.leftEdge = cell.topEdge = cell.rightEdge = cell.bottomEdge = e;
    } else if (side == "top") {
      cell.topEdge = e;
    } else if (side == "bottom") {
      cell.bottomEdge = e;
    } else if (side == "left") {
      cell.leftEdge = e;
    } else if (side == "right") {
      cell.rightEdge = e;
    } else if (side == "diagonalUp") {
      cell.diagonalUp = e;
    } else if (side == "diagonalDown") {
      cell.diagonalDown = e;
    } else {
      throw std::runtime_error("unknown border side " + side);
    }
  }
}

// One table serves both "align" and "valign", so either key accepts any of these names.
int Alignment(const std::string& a) {
  if (a == "left") return xlLeft;
  if (a == "center") return xlCenter;
  if (a == "right") return xlRight;
  if (a == "general") return xlGeneral;
  if (a == "centerAcross") return xlCenterAcrossSelection;
  if (a == "top") return xlTop;
  if (a == "bottom") return xlBottom;
  throw std::runtime_error("unknown alignment " + a);
}

// row and column are offsets from the range's top-left cell, counting from 0; rows and columns are
// the area's size.
struct Merge {
  int row, column, rows, columns;
};

void DescribeRange(const json& r, bool last, TranscriptWriter* out) {
  int originRow = 1, originColumn = 1;
  // The origin defaults to "A1"; the range's addresses all count from it.
  ParseCellName(r.value("origin", "A1"), &originRow, &originColumn);
  std::vector<double> widths = r.at("columnWidths").get<std::vector<double>>();
  std::vector<double> heights = r.at("rowHeights").get<std::vector<double>>();
  const json& rows = r.at("rows");
  if (!rows.is_array() || rows.size() != heights.size())
    throw std::runtime_error("a range needs one row height per row");
  // Counts cells, not rows: 400 columns by 300 rows is 120000 cells and is refused.
  if (widths.size() * heights.size() > kMaxCells) throw std::runtime_error("the range is too large");
  std::string sheet = r.value("sheet", "Sheet1");
  // Origin B2 with 3 widths and 2 heights gives the absolute addresses of B2 and D3 joined by a
  // colon.
  std::string rangeAddress = Address(originRow, originColumn) + ":" +
                             Address(originRow + static_cast<int>(heights.size()) - 1,
                                     originColumn + static_cast<int>(widths.size()) - 1);
  // Prefix sums give each cell's offset from the range's top-left corner: widths {10, 20} give
  // lefts {0, 10, 30}. The extra last entry lets a merged area's width be taken as a difference.
  std::vector<double> lefts(widths.size() + 1, 0), tops(heights.size() + 1, 0);
  for (size_t j = 0; j < widths.size(); ++j) lefts[j + 1] = lefts[j] + widths[j];
  for (size_t i = 0; i < heights.size(); ++i) tops[i + 1] = tops[i] + heights[i];

  // Merged areas first, so that every cell knows the area it lies in.
  std::vector<Merge> merges;
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j)
      if (rows[i][j].contains("merge")) {
        // A span is written [columns, rows], both at least 1 and within the range counted from the
        // cell that holds it; Merge stores rows first, then columns.
        auto span = rows[i][j].at("merge").get<std::vector<int>>();
        if (span.size() != 2 || span[0] < 1 || span[1] < 1 || j + span[0] > widths.size() || i + span[1] > heights.size())
          throw std::runtime_error("a merged area goes outside the range");
        merges.push_back({static_cast<int>(i), static_cast<int>(j), span[1], span[0]});
      }

  // Begin takes the number of cells per row, which is the number of widths.
  out->Begin(static_cast<int>(widths.size()));
  for (size_t i = 0; i < heights.size(); ++i) {
    if (rows[i].size() > widths.size()) throw std::runtime_error("a row has more cells than the range has columns");
    for (size_t j = 0; j < widths.size(); ++j) {
      // A row may be shorter than the range; its missing cells are empty objects and take every
      // default.
      json c = j < rows[i].size() ? rows[i][j] : json::object();
      CellDescription cell;
      cell.rangeAddress = rangeAddress;
      cell.sheetName = sheet;
      cell.left = lefts[j];
      cell.top = tops[i];
      cell.width = cell.layoutWidth = widths[j];
      cell.height = cell.layoutHeight = heights[i];
      int row = originRow + static_cast<int>(i), column = originColumn + static_cast<int>(j);
      // A placeholder cell sends an empty address, and therefore an empty mergeAddress unless it
      // lies in a merged area.
      cell.address = c.value("placeholder", false) ? "" : Address(row, column);
      cell.mergeAddress = cell.address;
      // A cell inside more than one listed area takes the last one, in row-major order of the
      // cells that declare them. Its layout size becomes the size of that whole area.
      for (const auto& m : merges)
        if (static_cast<int>(i) >= m.row && static_cast<int>(i) < m.row + m.rows && static_cast<int>(j) >= m.column &&
            static_cast<int>(j) < m.column + m.columns) {
          cell.mergeAddress = Address(originRow + m.row, originColumn + m.column) + ":" +
                              Address(originRow + m.row + m.rows - 1, originColumn + m.column + m.columns - 1);
          cell.layoutWidth = lefts[m.column + m.columns] - lefts[m.column];
          cell.layoutHeight = tops[m.row + m.rows] - tops[m.row];
        }
      // The cell's font and size take precedence over the range's, which take precedence over
      // Arial and 10.
      cell.fontName = c.value("font", r.value("font", std::string("Arial")));
      cell.fontSize = c.value("size", r.value("size", 10.0));
      cell.text = Utf8ToUtf16(c.value("text", std::string()));
      cell.bold = c.value("bold", false);
      cell.italic = c.value("italic", false);
      cell.underline = c.value("underline", false) ? 2 : -4142;
      cell.wrapText = c.value("wrap", false);
      cell.shrinkToFit = c.value("shrink", false);
      cell.strikethrough = c.value("strike", false);
      cell.indentLevel = c.value("indent", 0);
      if (c.contains("color")) cell.fontColor = Colour(c["color"]);
      // A fill implies a solid pattern; an explicit "pattern", applied after it, replaces that.
      if (c.contains("fill")) {
        cell.fillColor = Colour(c["fill"]);
        cell.fillColorIndex = 1;
        cell.pattern = 1;  // solid
      }
      if (c.contains("pattern")) cell.pattern = c["pattern"].get<int>();
      if (c.contains("patternColor")) cell.patternColor = Colour(c["patternColor"]);
      if (c.contains("align")) cell.horizontalAlignment = Alignment(c["align"].get<std::string>());
      if (c.contains("valign")) cell.verticalAlignment = Alignment(c["valign"].get<std::string>());
      std::string orientation = c.value("orientation", std::string("horizontal"));
      // Only "up" and "down" are recognised; any other text takes the horizontal value.
      cell.orientation = orientation == "up" ? -4171 : orientation == "down" ? -4170 : -4128;
      // The border colour belongs to the cell, so range-wide borders drawn in this cell take the
      // cell's colour too, or 0 when it names none.
      int borderColour = c.contains("borderColor") ? Colour(c["borderColor"]) : 0;
      // The range's borders go first and the cell's second, so a side the cell names replaces the
      // range's.
      if (r.contains("borders")) ApplyBorders(r["borders"], borderColour, cell);
      if (c.contains("borders")) ApplyBorders(c["borders"], borderColour, cell);
      cell.runDescription = c.value("runs", std::string());
      out->Record(EncodeCellRecord(cell));
    }
  }
  // The add-in asks for the output only at the end of the transfer's last range.
  out->End(r.value("end", last ? 1 : 0));
}

}  // namespace

// Parse errors, missing keys, wrong JSON types and the checks above all end here: the function
// returns false with the message, after whatever was already written to the transcript.
bool TranscriptFromDescription(const std::string& jsonText, TranscriptWriter* transcript, std::string* error) {
  try {
    json d = json::parse(jsonText);
    if (d.contains("workbook")) transcript->Path(d["workbook"].get<std::string>());
    if (d.contains("messages"))
      for (const auto& m : d["messages"]) transcript->Message(m.get<std::string>());
    const json& ranges = d.at("ranges");
    if (!ranges.is_array() || ranges.empty()) throw std::runtime_error("a description needs at least one range");
    // Only the last range defaults to end = 1; a range's own "end" key overrides that default.
    for (size_t i = 0; i < ranges.size(); ++i) DescribeRange(ranges[i], i + 1 == ranges.size(), transcript);
    return true;
  } catch (const std::exception& e) {
    *error = std::string("The table description is not sound: ") + e.what();
    return false;
  }
}

}  // namespace sim
