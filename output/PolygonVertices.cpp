/*
 * Builds the outline of a few Excel auto-shapes as a vertex list from a box given by left, top,
 * width, height and adjustment fractions. Each shape repeats its first vertex last, so the outline
 * is closed. Y is negated, so going down the sheet goes toward negative y. Corner insets scale
 * with s, the box's shorter side. Unknown shape types give an empty list.
 */
#include "output/PolygonVertices.h"

#include <algorithm>
#include <cmath>

#include "automation/ShapeRecordLayout.h"
#include "output/ShapeElements.h"

namespace {

// Every vertex lies at z 0.
DPoint3d P(double x, double y) { return DPoint3d{x, y, 0}; }

std::vector<DPoint3d> Rectangle(const PolygonBox& b) {
  // For left 10, top 20, width 30 and height 5 the outline is (10,-20), (40,-20), (40,-25),
  // (10,-25) and back to (10,-20).
  const double l = b.left, r = b.left + b.width, t = -b.top, d = -b.top - b.height;
  return {P(l, t), P(r, t), P(r, d), P(l, d), P(l, t)};
}

std::vector<DPoint3d> RoundedRectangle(const PolygonBox& b, double s) {
  // The corners are cut by straight chamfers of size r rather than arcs. For example, width 40,
  // height 10 and adjustment 0.2 give r = 2.
  const double r = std::fabs(b.adjustment1) * s;
  const double L = b.left, T = b.top, W = b.width, H = b.height;
  return {P(L + r, -T),         P(L + W - r, -T), P(L + W, -T - r), P(L + W, -T - H + r), P(L + W - r, -T - H),
          P(L + r, -T - H),     P(L, -T - H + r), P(L, -T - r),     P(L + r, -T)};
}

std::vector<DPoint3d> Octagon(const PolygonBox& b, double s) {
  // Each corner is cut by a along both axes.
  const double a = b.adjustment1 * s;
  const double L = b.left, T = b.top, W = b.width, H = b.height;
  return {P(L + a, -T),         P(L + W - a, -T),     P(L + W, -T - a), P(L + W, -T - (H - a)),
          P(L + W - a, -T - H), P(L + a, -T - H),     P(L, -T - (H - a)), P(L, -T - a),
          P(L + a, -T)};
}

std::vector<DPoint3d> Triangle(const PolygonBox& b) {
  const double L = b.left, T = b.top, W = b.width, H = b.height;
  // The apex lies at the adjustment's fraction of the width along the top edge; 0.5 centres it.
  return {P(L + W * b.adjustment1, -T), P(L + W, -T - H), P(L, -T - H), P(L + W * b.adjustment1, -T)};
}

std::vector<DPoint3d> Hexagon(const PolygonBox& b, double s) {
  const double a = b.adjustment1 * s;
  const double L = b.left, T = b.top, W = b.width, H = b.height;
  // The two side points sit at half height, with the top and bottom edges inset by a.
  return {P(L, -T - H / 2),     P(L + a, -T),     P(L + W - a, -T), P(L + W, -T - H / 2),
          P(L + W - a, -T - H), P(L + a, -T - H), P(L, -T - H / 2)};
}

// A block arrow pointing along theta from its tail, its sides to n+ and n-.
std::vector<DPoint3d> BlockArrow(int type, const PolygonBox& b, double s) {
  const bool horizontal = type == kMsoShapeRightArrow || type == kMsoShapeLeftArrow;
  // Along is the box's extent in the direction the arrow points, and across is the other extent.
  const double along = horizontal ? b.width : b.height;
  const double across = horizontal ? b.height : b.width;
  double theta = 0, plus = 0, minus = 0;
  switch (type) {
    case kMsoShapeRightArrow: theta = 0, plus = fc_pi / 2, minus = -fc_pi / 2; break;
    case kMsoShapeLeftArrow: theta = fc_pi, plus = -fc_pi / 2, minus = fc_pi / 2; break;
    case kMsoShapeUpArrow: theta = fc_pi / 2, plus = fc_pi, minus = 0; break;
    default: theta = -fc_pi / 2, plus = 0, minus = -fc_pi; break;
  }
  // From Excel 2007 on the first adjustment is the shaft's thickness across the arrow,
  // whichever way it points. Before, it was where the head begins, measured from the
  // box's left or top edge: from the tail for right and down arrows, from the tip for
  // left and up ones.
  const bool fromTail = b.excelVersion >= 12 || type == kMsoShapeRightArrow || type == kMsoShapeDownArrow;
  const double t = fromTail ? b.adjustment1 : 1 - b.adjustment1;
  double E, J, K;
  // For a 2007-or-later right arrow of width 100, height 20 and both adjustments 0.5 (s = 20): E =
  // 5 is the shaft's half-thickness, J = 90 is where the head begins from the tail, and K = 5 is
  // how far the head flares beyond the shaft.
  if (b.excelVersion >= 12) {
    E = across * t / 2;
    J = along - b.adjustment2 * s;
    K = across * (1 - t) / 2;
  } else {
    E = across * (0.5 - b.adjustment2);
    J = along * t;
    K = across * b.adjustment2;
  }
  const DPoint3d centre = P(b.left + b.width / 2, -b.top - b.height / 2);
  // Tail and tip are offset by -along/2 and along/2 from the box's centre along theta.
  const DPoint3d tail = PointAt(centre, theta, -along / 2);
  const DPoint3d tip = PointAt(centre, theta, along / 2);
  const DPoint3d sidePlus = PointAt(tail, plus, E), sideMinus = PointAt(tail, minus, E);
  const DPoint3d neckPlus = PointAt(sidePlus, theta, J), neckMinus = PointAt(sideMinus, theta, J);
  // The outline runs from the shaft side to the neck, the head corner, the tip, the other head
  // corner, the other neck and the other side, then closes.
  return {sidePlus, neckPlus, PointAt(neckPlus, plus, K), tip, PointAt(neckMinus, minus, K), neckMinus, sideMinus,
          sidePlus};
}

}  // namespace

std::vector<DPoint3d> PolygonVertices(int autoShapeType, const PolygonBox& box) {
  // s is the box's shorter side, so an inset stays within both dimensions when the adjustment is
  // at most 0.5.
  const double s = std::min(box.width, box.height);
  switch (autoShapeType) {
    case kMsoShapeRectangle: return Rectangle(box);
    case kMsoShapeRoundedRectangle: return RoundedRectangle(box, s);
    case kMsoShapeOctagon: return Octagon(box, s);
    case kMsoShapeIsoscelesTriangle: return Triangle(box);
    case kMsoShapeHexagon: return Hexagon(box, s);
    case kMsoShapeRightArrow:
    case kMsoShapeLeftArrow:
    case kMsoShapeUpArrow:
    case kMsoShapeDownArrow: return BlockArrow(autoShapeType, box, s);
    default: return {};
  }
}
