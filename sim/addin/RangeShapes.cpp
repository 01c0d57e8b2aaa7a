/*
 * DescribeRangeShapes turns a sheet's drawing objects into ShapeDescription lists, one list for
 * each requested area, with positions relative to that area. CShapeDescriber measures anchors and
 * areas in points from the sheet's top-left corner through CSheetGeometry, fills in each
 * description's kind, line, fill and text, and saves a picture file for objects with a media part.
 * It gathers a list of messages, each text once, for objects that are skipped and for the reader's
 * warnings; TakeMessages is called last, after every Describe and Say. The folder for picture
 * files is looked up once, on the first picture, and kept for the rest of the run.
 */
#include "sim/addin/RangeShapes.h"

#include <algorithm>
#include <cmath>

#include "sim/Strings.h"
#include "sim/addin/CellTexts.h"
#include "sim/addin/ExcelEnumerations.h"
#include "sim/addin/PictureFiles.h"
#include "sim/addin/ShapeEnumerations.h"
#include "sim/excel/xlsx/SheetGeometry.h"

namespace sim {
namespace {

// A box in points; width and height come out negative for an object whose corners are in reverse
// order.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

// Sums of the same column widths and row heights meet exactly; the margin takes
// what rounding the fractions of a group's members leave.
constexpr double kEdgeMargin = 1e-6;

// Containment with each side inclusive and loosened by kEdgeMargin.
bool Within(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kEdgeMargin && inner.top >= outer.top - kEdgeMargin &&
         inner.Right() <= outer.Right() + kEdgeMargin && inner.Bottom() <= outer.Bottom() + kEdgeMargin;
}

// Converts a plain RGB into Excel's RGB value through ColorData::ExcelRgb.
std::uint32_t ExcelRgbOf(std::uint32_t rgb) {
  ColorData color;
  color.rgb = rgb;
  return color.ExcelRgb();
}

// Both straight lines and straight connectors are reported as lines.
bool IsStraightLine(std::string_view geometry) { return geometry == "line" || geometry == "straightConnector1"; }

class CShapeDescriber {
 public:
  CShapeDescriber(const WorkbookData& book, const SheetData& sheet, const std::string& workbookPath,
                  const FittedRowHeights& fitted)
      : book_(book), sheet_(sheet), geometry_(CSheetGeometry::Of(book, sheet, fitted)), workbookPath_(workbookPath) {}

  // For C3:D4 the box starts after the widths of columns A and B and the heights of rows 1 and 2,
  // and spans columns C to D and rows 3 to 4.
  Box AreaBox(const CellRect& area) const {
    return {geometry_.ColumnsWidth(1, area.firstColumn - 1), geometry_.RowsHeight(1, area.firstRow - 1),
            geometry_.ColumnsWidth(area.firstColumn, area.lastColumn), geometry_.RowsHeight(area.firstRow, area.lastRow)};
  }

  // The anchor's box from the sheet's top-left corner. An offset past its cell ends
  // at the cell's far edge, and a hidden row or column takes its objects' room with it.
  Box AnchorBox(const DrawingAnchor& anchor) const {
    // An absolute anchor holds its box directly; a one-cell anchor places a stored size at its
    // start marker; a two-cell anchor spans from one marker to the other.
    if (anchor.kind == DrawingAnchor::Kind::Absolute) return {anchor.x, anchor.y, anchor.width, anchor.height};
    const double left = X(anchor.from), top = Y(anchor.from);
    if (anchor.kind == DrawingAnchor::Kind::OneCell) return {left, top, anchor.width, anchor.height};
    return {left, top, X(anchor.to) - left, Y(anchor.to) - top};
  }

  // The object's box within its anchor is given as fractions: boxLeft 0.5 in an anchor 100 points
  // wide starts 50 points in.
  Box ObjectBox(const DrawingObjectData& object) const {
    const Box anchor = AnchorBox(object.anchor);
    return {anchor.left + object.boxLeft * anchor.width, anchor.top + object.boxTop * anchor.height,
            object.boxWidth * anchor.width, object.boxHeight * anchor.height};
  }

  // The object as the add-in sends it; none with a message when it is not sent.
  std::optional<ShapeDescription> Describe(const DrawingObjectData& object, const Box& box, const Box& area) {
    ShapeDescription shape;
    shape.left = box.left - area.left;
    shape.top = box.top - area.top;
    shape.width = box.width;
    shape.height = box.height;
    // A negative size, or a NaN that fails both comparisons, skips the object; the box here is the
    // unsorted one, so an object whose reversed corners still fall inside an area is refused at
    // this point.
    if (!(box.width >= 0 && box.height >= 0)) {
      Skip("drawing object", object, "its corners are out of order");
      return std::nullopt;
    }
    shape.rotation = object.rotation;
    shape.horizontalFlip = object.flipH;
    shape.verticalFlip = object.flipV;
    DescribeKind(object, shape);
    DescribeLineAndFill(object, shape);
    if (object.hasText) DescribeText(object.text, shape);
    // Checked after the object is described, so the chart is dropped with this message instead of
    // a Skip message.
    if (object.kind == DrawingKind::Chart && object.mediaPart.empty()) {
      Say("The chart \"" + object.name + "\" of the sheet \"" + sheet_.name +
          "\" has no picture in the workbook and is not sent.");
      return std::nullopt;
    }
    // SavePictureOf has already given the reason when it fails.
    if (!object.mediaPart.empty() && !SavePictureOf(object, shape)) return std::nullopt;
    return shape;
  }

  // Each text is kept once in first-seen order, so an object described for several areas reports
  // its problem once.
  void Say(std::string text) {
    if (std::find(messages_.begin(), messages_.end(), text) == messages_.end()) messages_.push_back(std::move(text));
  }
  // Leaves messages_ moved from; called once, after all objects.
  std::vector<std::string> TakeMessages() { return std::move(messages_); }

 private:
  // The marker counts columns from 0: column 2 starts after the widths of A and B, and its offset
  // is capped at the width of C, so a 30-point offset in a 20-point column adds 20 and a hidden
  // column adds nothing.
  double X(const DrawingMarker& marker) const {
    return geometry_.ColumnsWidth(1, marker.column) + std::min(marker.columnOffset, geometry_.ColumnWidth(marker.column + 1));
  }
  double Y(const DrawingMarker& marker) const {
    return geometry_.RowsHeight(1, marker.row) + std::min(marker.rowOffset, geometry_.RowHeight(marker.row + 1));
  }

  // Gives "The <what> \"<name>\" of the sheet \"<sheet>\" is not sent: <reason>."
  void Skip(const std::string& what, const DrawingObjectData& object, const std::string& reason) {
    Say("The " + what + " \"" + object.name + "\" of the sheet \"" + sheet_.name + "\" is not sent: " + reason + ".");
  }

  static void DescribeKind(const DrawingObjectData& object, ShapeDescription& shape) {
    const std::string& geometry = object.geometry;
    const ShapeAdjustments adjustments = AdjustmentsOf(geometry, object.adjustments);
    shape.adjustment1 = adjustments.first;
    shape.adjustment2 = adjustments.second;
    // Stays not primitive for lines, pictures and charts; only shapes other than straight lines,
    // and text boxes, take a type of their own.
    shape.autoShapeType = kMsoShapeNotPrimitive;
    switch (object.kind) {
      case DrawingKind::Shape:
        shape.shapeType = IsStraightLine(geometry) ? kMsoLine : kMsoAutoShape;
        if (!IsStraightLine(geometry)) shape.autoShapeType = AutoShapeTypeOf(geometry);
        break;
      case DrawingKind::TextBox:
        shape.shapeType = kMsoTextBox;
        shape.autoShapeType = AutoShapeTypeOf(geometry);
        break;
      case DrawingKind::Connector:
        // Excel reports a straight connector as a line; elbows and curves as
        // AutoShapes of no type of their own.
        shape.connector = 1;
        shape.shapeType = IsStraightLine(geometry) ? kMsoLine : kMsoAutoShape;
        // The connector type follows the geometry's prefix, whatever shapeType was set to above.
        shape.connectorType = geometry.starts_with("bentConnector")     ? kMsoConnectorElbow
                              : geometry.starts_with("curvedConnector") ? kMsoConnectorCurve
                                                                        : kMsoConnectorStraight;
        break;
      case DrawingKind::Picture:
        shape.shapeType = kMsoPicture;
        break;
      case DrawingKind::Chart:
        shape.shapeType = kMsoChart;
        break;
    }
  }

  // Colours are converted whether the line or fill is visible or not.
  static void DescribeLineAndFill(const DrawingObjectData& object, ShapeDescription& shape) {
    const DrawingLineData& line = object.line;
    shape.lineVisible = line.visible;
    shape.lineColor = static_cast<int>(ExcelRgbOf(line.rgb));
    shape.lineWeight = line.weight;
    shape.lineDashStyle = DashStyleOf(line.dash);
    shape.beginArrowStyle = ArrowheadStyleOf(line.head.type);
    shape.beginArrowLength = ArrowheadSizeOf(line.head.length);
    shape.beginArrowWidth = ArrowheadSizeOf(line.head.width);
    shape.endArrowStyle = ArrowheadStyleOf(line.tail.type);
    shape.endArrowLength = ArrowheadSizeOf(line.tail.length);
    shape.endArrowWidth = ArrowheadSizeOf(line.tail.width);
    shape.fillVisible = object.fill.visible;
    shape.fillColor = static_cast<int>(ExcelRgbOf(object.fill.rgb));
    shape.fillTransparency = object.fill.transparency;
  }

  static void DescribeText(const DrawingTextData& text, ShapeDescription& shape) {
    shape.text = Utf8ToUtf16(text.text);
    shape.fontName = text.fontName;
    shape.fontSize = text.fontSize;
    shape.textBold = text.bold;
    shape.textItalic = text.italic;
    // "dbl" is a double underline, any other non-empty name a single one, and "" is not in the
    // table, so it gives xlNone.
    shape.textUnderline = ExcelUnderline(text.underline.empty() ? "" : text.underline == "dbl" ? "double" : "single");
    shape.textColor = static_cast<int>(ExcelRgbOf(text.rgb));
    shape.textHorizontalAlignment = TextHorizontalAlignmentOf(text.align);
    shape.textVerticalAlignment = TextVerticalAlignmentOf(text.anchor);
    shape.runDescription = TextRunsDescription(text);
  }

  // The runs of a text of several fonts or sizes as the add-in describes them; empty
  // when they come to one font.
  static std::string TextRunsDescription(const DrawingTextData& text) {
    // A text of fewer than two runs carries no description.
    if (text.runs.size() < 2) return "";
    CellText rich{text.text, {}};
    for (const DrawingTextRun& run : text.runs) {
      FontData font;
      font.name = run.fontName;
      font.size = run.fontSize;
      font.bold = run.bold;
      font.italic = run.italic;
      font.strike = run.strike;
      font.vertAlign = run.script == 1 ? "superscript" : run.script == 2 ? "subscript" : "";
      rich.runs.push_back({run.text, font});
    }
    // Sizes are included so runs differing only in size stay apart; the cell font is a default
    // FontData.
    std::string description = RunDescription(rich, FontData{}, kMaxTextRunsBytes, true);
    // Without ':' the runs merged into one, or the description did not fit, so nothing is sent:
    // two runs of the same font and size that differ only in colour give "".
    return description.find(':') == std::string::npos ? "" : description;
  }

  bool SavePictureOf(const DrawingObjectData& object, ShapeDescription& shape) {
    const std::string what = object.kind == DrawingKind::Chart ? "chart" : "picture";
    // An empty folder is kept too, so every later picture of this call is skipped with the same
    // reason.
    if (!folder_) folder_ = PictureFolder();
    if (folder_->empty()) {
      Skip(what, object, "no folder for its file can be written");
      return false;
    }
    const std::string path = *folder_ + PictureFileName(workbookPath_, sheet_.name, object.id, object.mediaPart);
    // The slot holds the path and its NUL: a slot of N bytes takes at most N - 1 characters.
    if (path.size() >= kShapePicturePath.size) {
      Skip(what, object,
           "the path of its file, " + path + ", is longer than " + std::to_string(kShapePicturePath.size - 1) +
               " characters");
      return false;
    }
    std::string reason;
    // SavePicture fills the reason when it fails; the shape is then not sent.
    if (!SavePicture(book_, object.mediaPart, path, &reason)) {
      Skip(what, object, reason);
      return false;
    }
    shape.picturePath = path;
    return true;
  }

  const WorkbookData& book_;
  const SheetData& sheet_;
  CSheetGeometry geometry_;
  const std::string& workbookPath_;
  std::optional<std::string> folder_;
  std::vector<std::string> messages_;
};

}  // namespace

// The result has one list for each area, in the order of `areas`, even when the sheet has nothing
// to send.
RangeShapes DescribeRangeShapes(const WorkbookData& book, int sheetIndex, const std::vector<CellRect>& areas,
                                const std::string& workbookPath, const FittedRowHeights& fitted) {
  RangeShapes out;
  out.areas.resize(areas.size());
  const SheetData& sheet = book.sheets.at(static_cast<std::size_t>(sheetIndex));
  // A sheet with no objects and no warnings needs no geometry or describer.
  if (sheet.drawings.empty() && sheet.drawingWarnings.empty()) return out;
  CShapeDescriber describer(book, sheet, workbookPath, fitted);
  std::vector<Box> areaBoxes;
  for (const CellRect& area : areas) areaBoxes.push_back(describer.AreaBox(area));
  // The reader's warnings about the objects of the range, or about the whole drawing.
  for (const DrawingWarning& warning : sheet.drawingWarnings)
    if (!warning.anchor || std::any_of(areaBoxes.begin(), areaBoxes.end(), [&](const Box& area) {
          // A warning without an anchor is always reported; an anchored one only when its anchor
          // box lies within one of the areas. Warnings come before the objects' own messages.
          return Within(describer.AnchorBox(*warning.anchor), area);
        }))
      describer.Say(warning.text);
  for (const DrawingObjectData& object : sheet.drawings) {
    const Box box = describer.ObjectBox(object);
    // An object's box with its corners in either order.
    const Box corners{std::min(box.left, box.Right()), std::min(box.top, box.Bottom()), std::abs(box.width),
                      std::abs(box.height)};
    // An object within several areas is described once for each, relative to that area, and is
    // left out of an area it only partly overlaps.
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (Within(corners, areaBoxes[i]))
        if (std::optional<ShapeDescription> shape = describer.Describe(object, box, areaBoxes[i]))
          out.areas[i].push_back(std::move(*shape));
  }
  // Taken after every object is described so the list is complete.
  out.messages = describer.TakeMessages();
  return out;
}

}  // namespace sim
