/*
 * Turns one binary shape record into a drawing object of the table, plus a text cell for some
 * shapes that carry text. MakeShapeFromRecord views the bytes as a record of the fixed size and
 * drops it unless each checked floating field is finite and within kLargestValue. MakeShape then
 * picks the kind from the shape's type and AutoShape type (line or connector, polygon, oval, arc,
 * picture or chart) and fills the object through ShapeRecord's reads at fixed offsets.
 * ReceiveShapeTextRuns gives a text cell its runs, counted without the byte-order mark that
 * AddTextCell puts before the text.
 */
#include "output/DrawingObjectRecord.h"

#include <cmath>
#include <memory>

#include "automation/AddinContract.h"
#include "automation/ShapeRecordLayout.h"
#include "model/CQuorvelle.h"
#include "model/CharacterRuns.h"
#include "automation/ExcelEnumerations.h"
#include "model/RecordView.h"
#include "output/CLineShape.h"
#include "output/COvalShape.h"
#include "output/CPictureShape.h"
#include "output/CPolygonShape.h"
#include "settings/QuorvelleSetup.h"

namespace {

// Far beyond anything a sheet holds (its grid ends near 450 million points), and
// small enough that sums and products of these values stay finite.
constexpr double kLargestValue = 1e9;

// A line style by name and number, as DashStyleOf returns it.
struct DashStyle {
  const char* name;
  int number;
};

// MicroStation's nearest line style to Office's dash style; none for the others.
const DashStyle* DashStyleOf(int office) {
  // Static storage, so the pointers DashStyleOf returns stay valid after it returns.
  static constexpr DashStyle kContinuous{"CONTINUOUS", 0}, kDot{"DOT", 1}, kDashed{"DASHED", 3},
      kDashDot{"DASHDOT", 4}, kDivide{"DIVIDE", 6};
  // Several Office styles share one line style: square and round dots both give DOT (1), and dash
  // or long dash give DASHED (3).
  switch (office) {
    case kMsoLineSolid: return &kContinuous;
    case kMsoLineSquareDot:
    case kMsoLineRoundDot: return &kDot;
    case kMsoLineDash:
    case kMsoLineLongDash: return &kDashed;
    case kMsoLineDashDot:
    case kMsoLineLongDashDot: return &kDashDot;
    case kMsoLineDashDotDot: return &kDivide;
    default: return nullptr;
  }
}

// Typed reads of one shape record; it keeps a reference to the view, so it must not outlive the
// CRecordView it was built from.
class ShapeRecord {
 public:
  explicit ShapeRecord(const CRecordView& view) : r_(view) {}

  // Only these floating fields are checked, not the integer ones: a NaN left or a width of 2e9
  // fails, and then the record makes nothing.
  bool NumbersSound() const {
    for (std::size_t offset : {kShapeLeft, kShapeTop, kShapeWidth, kShapeHeight, kShapeRotation, kShapeFontSize,
                               kShapeLineWeight, kShapeFillTransparency, kShapeAdjustment1, kShapeAdjustment2}) {
      const double value = r_.Double(offset);
      if (!std::isfinite(value) || std::fabs(value) > kLargestValue) return false;
    }
    return true;
  }
  double Left() const { return r_.Double(kShapeLeft); }
  double Top() const { return r_.Double(kShapeTop); }
  double Width() const { return r_.Double(kShapeWidth); }
  double Height() const { return r_.Double(kShapeHeight); }
  double Adjustment1() const { return r_.Double(kShapeAdjustment1); }
  double Adjustment2() const { return r_.Double(kShapeAdjustment2); }
  bool VerticalFlip() const { return r_.Int32(kShapeVerticalFlip) != 0; }
  bool HorizontalFlip() const { return r_.Int32(kShapeHorizontalFlip) != 0; }
  int Int32(std::size_t offset) const { return r_.Int32(offset); }
  const CRecordView& View() const { return r_; }

  // What every object takes from the record; the rotation turns counter-clockwise.
  void Common(CAutoShape& shape) const {
    // Negated, so that the record's rotation turns counter-clockwise in the drawing.
    shape.Rotation = -r_.Double(kShapeRotation);
    shape.AutoShapeType = r_.Int32(kShapeAutoShapeType);
  }
  void Line(CAutoShape& shape) const {
    shape.LineColor = r_.Int32(kShapeLineColor);
    shape.LineVisible = r_.Int32(kShapeLineVisible);
    shape.LineWeight = r_.Double(kShapeLineWeight);
  }
  template <class Filled>
  void Fill(Filled& shape) const {
    shape.FillColor = r_.Int32(kShapeFillColor);
    shape.FillVisible = r_.Int32(kShapeFillVisible);
    shape.FillTransparency = r_.Double(kShapeFillTransparency);
  }
  void DashAndArrows(CLineShape& line) const {
    // A null style leaves the line's style name and number as the shape already held them.
    if (const DashStyle* style = DashStyleOf(r_.Int32(kShapeLineDashStyle))) {
      line.StyleName = style->name;
      line.StyleNumber = style->number;
    }
    line.BeginArrowStyle = r_.Int32(kShapeBeginArrowStyle);
    line.BeginArrowLength = r_.Int32(kShapeBeginArrowLength);
    line.BeginArrowWidth = r_.Int32(kShapeBeginArrowWidth);
    line.EndArrowStyle = r_.Int32(kShapeEndArrowStyle);
    line.EndArrowLength = r_.Int32(kShapeEndArrowLength);
    line.EndArrowWidth = r_.Int32(kShapeEndArrowWidth);
  }

 private:
  const CRecordView& r_;
};

// The text of a shape, drawn like a cell's text in the given box.
void AddTextCell(const ShapeRecord& record, double left, double top, double width, double height, CQuorvelle& table) {
  const CRecordView& r = record.View();
  const std::u16string text = r.WideString(kShapeText);
  // A shape with no text gets no text cell.
  if (text.empty()) return;
  // Uses the table's own setup when no option set is in force.
  QuorvelleSetup& setup = currentOptionSet ? *currentOptionSet : table.Setup;
  CAutoCell cell;
  cell.Left = left, cell.Top = top, cell.Width = cell.LayoutWidth = width, cell.Height = cell.LayoutHeight = height;
  // Octagons and hexagons centre their text, and triangles centre it and set it at the bottom;
  // other shapes take the alignments the record holds.
  switch (r.Int32(kShapeAutoShapeType)) {
    case kMsoShapeOctagon:
    case kMsoShapeHexagon: cell.HorizontalAlignment = xlCenter, cell.VerticalAlignment = xlCenter; break;
    case kMsoShapeIsoscelesTriangle: cell.HorizontalAlignment = xlCenter, cell.VerticalAlignment = xlBottom; break;
    default:
      cell.HorizontalAlignment = r.Int32(kShapeTextHorizontalAlignment);
      cell.VerticalAlignment = r.Int32(kShapeTextVerticalAlignment);
  }
  cell.WrapText = 1;
  CAutoFont& font = cell.Font;
  font.Bold = r.Byte(kShapeTextBold) != 0;
  font.Italic = r.Byte(kShapeTextItalic) != 0;
  font.Color = r.Int32(kShapeTextColor);
  const int underline = r.Int32(kShapeTextUnderline);
  // Both the none style and 0 count as no underline.
  font.Underline = underline != xlUnderlineStyleNone && underline != 0;
  // The point size is scaled by the option set's text scale factor.
  font.Size = r.Double(kShapeFontSize) * setup.TextScaleFactor();
  font.Name = r.String(kShapeFontName);
  // Registers the face and style in the font map so the cell's font can be found when drawn.
  setup.fontMap.AddExcelFont(font.Name, font.Bold, font.Italic);
  // The byte-order mark goes first; ReceiveShapeTextRuns strips it again before it matches runs to
  // the text.
  cell.SetText(kByteOrderMark + text);
  table.AddShapeTextCell(cell);
}

// A rectangle is a polygon both as an AutoShape and as a text box; the other listed shapes are
// polygons only as AutoShapes.
bool IsPolygonType(int type, int autoType) {
  switch (autoType) {
    case kMsoShapeRectangle: return type == kMsoAutoShape || type == kMsoTextBox;
    case kMsoShapeRoundedRectangle:
    case kMsoShapeOctagon:
    case kMsoShapeIsoscelesTriangle:
    case kMsoShapeHexagon:
    case kMsoShapeRightArrow:
    case kMsoShapeLeftArrow:
    case kMsoShapeUpArrow:
    case kMsoShapeDownArrow: return type == kMsoAutoShape;
    default: return false;
  }
}

// Of the polygons, only these five get a text cell; arrows are drawn without their text.
bool HasTextCell(int autoType) {
  return autoType == kMsoShapeRectangle || autoType == kMsoShapeRoundedRectangle || autoType == kMsoShapeOctagon ||
         autoType == kMsoShapeIsoscelesTriangle || autoType == kMsoShapeHexagon;
}

// The checks run in order, and the first that matches decides the kind; a shape no branch takes
// gives null.
std::unique_ptr<CAutoShape> MakeShape(const ShapeRecord& r, CQuorvelle& table, int excelVersion) {
  const int type = r.Int32(kShapeType), autoType = r.Int32(kShapeAutoShapeType);
  const double L = r.Left(), T = r.Top(), W = r.Width(), H = r.Height();
  const double a1 = r.Adjustment1(), a2 = r.Adjustment2();

  // A connector is a non-primitive AutoShape whose connector flag is set; its first adjustment
  // becomes the elbow ratio.
  const bool connector = type == kMsoAutoShape && autoType == kMsoShapeNotPrimitive && r.Int32(kShapeConnectorFlag);
  if ((autoType == kMsoShapeNotPrimitive && type == kMsoLine) || connector) {
    std::unique_ptr<CLineShape> line;
    if (connector) {
      auto elbow = std::make_unique<CConnectorShape>();
      elbow->ConnectorType = r.Int32(kShapeConnectorType);
      elbow->ElbowRatio = a1;
      line = std::move(elbow);
    } else {
      line = std::make_unique<CLineShape>();
    }
    r.Common(*line);
    line->SetFromBox(L, T, W, H, r.VerticalFlip(), r.HorizontalFlip());
    r.Line(*line);
    r.DashAndArrows(*line);
    return line;
  }
  if (IsPolygonType(type, autoType)) {
    auto polygon = std::make_unique<CPolygonShape>();
    r.Common(*polygon);
    polygon->ExcelVersion = excelVersion;
    polygon->SetFromBox(L, T, W, H, a1, a2, r.VerticalFlip(), r.HorizontalFlip());
    r.Line(*polygon);
    r.Fill(*polygon);
    if (HasTextCell(autoType)) AddTextCell(r, L, T, W, H, table);
    return polygon;
  }
  // The oval is the only non-polygon with a text cell: with W = 100 the text box starts 14.645 in
  // from the left and is 70.71 wide.
  if (autoType == kMsoShapeOval) {
    auto oval = std::make_unique<COvalShape>();
    r.Common(*oval);
    oval->SetFromBox(L, T, W, H);
    r.Line(*oval);
    r.Fill(*oval);
    // The text stays inside the ellipse: the box shrunk to the inscribed rectangle.
    AddTextCell(r, L + W * 0.2929 / 2, T + H * 0.2929 / 2, W * 0.7071, H * 0.7071, table);
    return oval;
  }
  // An arc whose two adjustments agree within 1e-6 becomes an oval with its fill turned off.
  if (autoType == kMsoShapeArc && std::fabs(a1 - a2) <= 1e-6) {
    auto oval = std::make_unique<COvalShape>();
    r.Common(*oval);
    oval->SetFromBox(L, T, W, H);
    r.Line(*oval);
    oval->FillVisible = 0;
    return oval;
  }
  if (autoType == kMsoShapeArc) {
    auto arc = std::make_unique<CArcShape>();
    r.Common(*arc);
    arc->ExcelVersion = excelVersion;
    // When the arc cannot be built from its box and adjustments, the record makes no object.
    if (!arc->SetFromBox(L, T, W, H, a1, a2, r.VerticalFlip(), r.HorizontalFlip())) return nullptr;
    r.Line(*arc);
    return arc;
  }
  // Pictures, and charts that are non-primitive shapes, become picture shapes that keep the file
  // path from the record and the shape type.
  if (type == kMsoPicture || (autoType == kMsoShapeNotPrimitive && type == kMsoChart)) {
    auto picture = std::make_unique<CPictureShape>();
    r.Common(*picture);
    picture->Left = L, picture->Top = T, picture->Width = W, picture->Height = H;
    picture->FilePath = r.View().String(kShapePicturePath);
    picture->ShapeType = type;
    return picture;
  }
  return nullptr;
}

}  // namespace

void MakeShapeFromRecord(const unsigned char* bytes, std::size_t size, CQuorvelle& table, int excelVersion) {
  // FromMessage gives no view when the bytes do not make a record of kShapeRecordSize.
  const std::optional<CRecordView> view = CRecordView::FromMessage(bytes, size, kShapeRecordSize);
  if (!view) return;
  const ShapeRecord record(*view);
  if (!record.NumbersSound()) return;
  // MakeShape returns null for kinds it does not draw.
  table.AddShape(MakeShape(record, table, excelVersion));
}

void ReceiveShapeTextRuns(std::string_view description, CAutoCell& textCell, CQuorvelle& table) {
  // A cell without text, or a description of kMaxTextRunsBytes or more, leaves the cell's runs as
  // they were.
  if (!textCell.HasText() || description.size() >= kMaxTextRunsBytes) return;
  QuorvelleSetup& setup = currentOptionSet ? *currentOptionSet : table.Setup;
  std::u16string_view text = *textCell.Text;
  // The byte-order mark added by AddTextCell is skipped, so run indices count from the first
  // visible character.
  if (!text.empty() && text.front() == kByteOrderMark) text.remove_prefix(1);
  // The runs replace any the cell had, and AddRunFontsToMap then adds their faces to the font map.
  textCell.Font.Runs = RunsFromDescription(description, text, setup);
  AddRunFontsToMap(textCell.Font.Runs, setup);
}
