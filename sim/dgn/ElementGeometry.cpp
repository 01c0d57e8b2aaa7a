/*
 * Moves, measures and checks drawing elements. TransformElement applies an affine Transform to one
 * element according to its type, and TransformNode applies it down a tree of elements. Ellipses,
 * arcs and text are rebuilt as an orthonormal frame plus separate sizes, while cell headers keep
 * the raw transformed matrix, which SplitCellMatrix can later split into a rotation and per-axis
 * scales. ElementRange and NodeRange derive bounding boxes, sampling curves into points.
 * GeometryProblem reports the first invalid field as a message, or null when the element passes.
 */
#include "sim/dgn/ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/dgn/TextLayout.h"

namespace sim {

DPoint3d Add(const DPoint3d& a, const DPoint3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
DPoint3d Sub(const DPoint3d& a, const DPoint3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
DPoint3d Scale(const DPoint3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const DPoint3d& a, const DPoint3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
DPoint3d Cross(const DPoint3d& a, const DPoint3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(const DPoint3d& a) { return std::sqrt(Dot(a, a)); }
// Columns of form3d are the frame's axes: column c is (form3d[0][c], form3d[1][c], form3d[2][c]).
DPoint3d Column(const RotMatrix& m, int c) { return {m.form3d[0][c], m.form3d[1][c], m.form3d[2][c]}; }
void SetColumn(RotMatrix& m, int c, const DPoint3d& v) {
  m.form3d[0][c] = v.x;
  m.form3d[1][c] = v.y;
  m.form3d[2][c] = v.z;
}
DPoint3d Multiply(const RotMatrix& m, const DPoint3d& v) {
  return {m.form3d[0][0] * v.x + m.form3d[0][1] * v.y + m.form3d[0][2] * v.z,
          m.form3d[1][0] * v.x + m.form3d[1][1] * v.y + m.form3d[1][2] * v.z,
          m.form3d[2][0] * v.x + m.form3d[2][1] * v.y + m.form3d[2][2] * v.z};
}
// Only the 3x3 part is used, so directions and sizes are mapped without the translation held in
// column 3; Apply adds that translation for positions.
DPoint3d ApplyLinear(const Transform& t, const DPoint3d& v) {
  return {t.form3d[0][0] * v.x + t.form3d[0][1] * v.y + t.form3d[0][2] * v.z,
          t.form3d[1][0] * v.x + t.form3d[1][1] * v.y + t.form3d[1][2] * v.z,
          t.form3d[2][0] * v.x + t.form3d[2][1] * v.y + t.form3d[2][2] * v.z};
}
DPoint3d Apply(const Transform& t, const DPoint3d& p) {
  DPoint3d q = ApplyLinear(t, p);
  return {q.x + t.form3d[0][3], q.y + t.form3d[1][3], q.z + t.form3d[2][3]};
}

void Range3d::Extend(const DPoint3d& p) {
  low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}
void Range3d::Extend(const Range3d& r) {
  if (r.IsNull()) return;
  Extend(r.low);
  Extend(r.high);
}
bool Range3d::Contains(const DPoint3d& p, double tol) const {
  // Only x and y are compared, so a point passes whatever its z. A null range contains nothing,
  // and tol widens every side: with low.x 0 and tol 0.5, x = -0.5 is accepted.
  return !IsNull() && p.x >= low.x - tol && p.x <= high.x + tol && p.y >= low.y - tol && p.y <= high.y + tol;
}

namespace {

// A zero-length vector has no direction, so the caller's fallback is returned instead of dividing
// by zero.
DPoint3d Unit(const DPoint3d& v, const DPoint3d& fallback) {
  double n = Norm(v);
  return n > 0 ? Scale(v, 1 / n) : fallback;
}

// A right-handed orthonormal frame whose x axis is along x and whose y axis is the
// part of y perpendicular to it.
RotMatrix Frame(const DPoint3d& xAxis, const DPoint3d& yAxis, const DPoint3d& zHint) {
  DPoint3d x = Unit(xAxis, {1, 0, 0});
  DPoint3d y = Sub(yAxis, Scale(x, Dot(yAxis, x)));
  // When yAxis is parallel to x, nothing is left after removing its x part, so y is built from the
  // hint: x (1,0,0), yAxis (2,0,0) and hint (0,0,1) give y = (0,1,0).
  if (Norm(y) <= 0) y = Cross(Unit(zHint, {0, 0, 1}), x);
  y = Unit(y, {0, 1, 0});
  RotMatrix m;
  SetColumn(m, 0, x);
  SetColumn(m, 1, y);
  SetColumn(m, 2, Cross(x, y));
  return m;
}

// Ellipses and arcs: p(t) = c + u cos t + v sin t stays such a curve under any affine
// map with the transformed u and v as conjugate axes; they are then turned into the
// principal axes, shifting the angles by the same amount.
void TransformConic(MSElement& el, const Transform& t) {
  DPoint3d u = ApplyLinear(t, Scale(Column(el.matrix, 0), el.primary));
  DPoint3d v = ApplyLinear(t, Scale(Column(el.matrix, 1), el.secondary));
  DPoint3d normal = ApplyLinear(t, Column(el.matrix, 2));
  // Axes that are still perpendicular stay as they are (no swap of the radii).
  double uv = Dot(u, v);
  // theta rotates the conjugate pair onto the principal axes. With u (1,0,0) and v (0.6,0.8,0) the
  // dot is 0.6 and both squared lengths are 1, so theta = 0.5 atan2(1.2, 0) = pi/4. The relative
  // tolerance keeps round-off in a perpendicular pair from producing a rotation.
  double theta = std::fabs(uv) <= 1e-12 * (Dot(u, u) + Dot(v, v)) ? 0 : 0.5 * std::atan2(2 * uv, Dot(u, u) - Dot(v, v));
  double c = std::cos(theta), s = std::sin(theta);
  DPoint3d major = Add(Scale(u, c), Scale(v, s));
  DPoint3d minor = Add(Scale(u, -s), Scale(v, c));
  el.origin = Apply(t, el.origin);
  el.primary = Norm(major);
  el.secondary = Norm(minor);
  // The frame's z axis is major x minor = u x v: a mirror leaves the curve traced the
  // same way round in a frame whose normal points the other way.
  el.matrix = Frame(major, minor, normal);
  // Since major cos t' + minor sin t' equals u cos(t'+theta) + v sin(t'+theta), the parameter t' =
  // t - theta traces the same points, and the sweep is unchanged.
  el.start -= theta;
}

void TransformOriented(MSElement& el, const Transform& t) {
  DPoint3d ex = ApplyLinear(t, Column(el.matrix, 0));
  DPoint3d ey = ApplyLinear(t, Column(el.matrix, 1));
  DPoint3d ez = ApplyLinear(t, Column(el.matrix, 2));
  // Lengths are taken before Frame normalizes the axes. A stretch of 2 along the text's y
  // therefore doubles height and both spacings, while width follows the x stretch alone.
  double sx = Norm(ex), sy = Norm(ey);
  el.origin = Apply(t, el.origin);
  el.matrix = Frame(ex, ey, ez);
  el.width *= sx;
  el.height *= sy;
  el.textParams.lineSpacing *= sy;
  el.textParams.underlineSpacing *= sy;
}

}  // namespace

void TransformElement(MSElement& el, const Transform& t) {
  switch (el.type) {
    case LINE_ELM:
    case LINE_STRING_ELM:
    case SHAPE_ELM:
      for (auto& p : el.points) p = Apply(t, p);
      break;
    case ELLIPSE_ELM:
    case ARC_ELM:
      TransformConic(el, t);
      break;
    case CELL_HEADER_ELM: {
      el.origin = Apply(t, el.origin);
      RotMatrix m;
      // Unlike text and conics, the cell matrix is not normalized: its columns carry the
      // transform's scale and shear, which SplitCellMatrix can separate later.
      for (int c = 0; c < 3; ++c) SetColumn(m, c, ApplyLinear(t, Column(el.matrix, c)));
      el.matrix = m;
      break;
    }
    case TEXT_ELM:
    case TEXT_NODE_ELM:
      TransformOriented(el, t);
      break;
    // Other types move both their origin and any points they hold.
    default:
      el.origin = Apply(t, el.origin);
      for (auto& p : el.points) p = Apply(t, p);
      break;
  }
}

void TransformNode(ElementNode& node, const Transform& t) {
  TransformElement(node.el, t);
  // Each member gets the same transform as its parent, and the parent's own element is transformed
  // first.
  for (auto& m : node.members) TransformNode(m, t);
}

void SplitCellMatrix(const RotMatrix& matrix, RotMatrix* rotation, DPoint3d* scale) {
  DPoint3d s{Norm(Column(matrix, 0)), Norm(Column(matrix, 1)), Norm(Column(matrix, 2))};
  RotMatrix r;
  const double norms[3] = {s.x, s.y, s.z};
  for (int c = 0; c < 3; ++c)
    SetColumn(r, c, norms[c] > 0 ? Scale(Column(matrix, c), 1 / norms[c]) : Column(RotMatrix{}, c));
  // A negative triple product means the matrix mirrors. Flipping the x column and the sign of s.x
  // makes r right-handed while r with the scales still rebuilds the input, so scales (2,1,1) come
  // back as (-2,1,1).
  if (Dot(Cross(Column(r, 0), Column(r, 1)), Column(r, 2)) < 0) {
    s.x = -s.x;
    SetColumn(r, 0, Scale(Column(r, 0), -1));
  }
  if (rotation) *rotation = r;
  if (scale) *scale = s;
}

std::vector<DPoint3d> CurvePoints(const MSElement& el, int segments) {
  std::vector<DPoint3d> pts;
  // Ellipses are sampled over the full turn; only arcs use their start and sweep.
  double start = el.type == ARC_ELM ? el.start : 0;
  double sweep = el.type == ARC_ELM ? el.sweep : 2 * std::numbers::pi;
  DPoint3d u = Scale(Column(el.matrix, 0), el.primary);
  DPoint3d v = Scale(Column(el.matrix, 1), el.secondary);
  // segments+1 points are produced, so on a full ellipse the last one repeats the first. segments
  // must be positive, because it divides the sweep.
  for (int i = 0; i <= segments; ++i) {
    double a = start + sweep * i / segments;
    pts.push_back(Add(el.origin, Add(Scale(u, std::cos(a)), Scale(v, std::sin(a)))));
  }
  return pts;
}

Range3d ElementRange(const MSElement& el) {
  Range3d r;
  switch (el.type) {
    case ELLIPSE_ELM:
    case ARC_ELM:
      // The range covers only the sampled points, so the curve between samples can bulge slightly
      // beyond it.
      for (const auto& p : CurvePoints(el)) r.Extend(p);
      break;
    case TEXT_ELM: {
      // TextBox fills five points from the element's text layout, and every one of them is added.
      DPoint3d box[5];
      TextBox(box, el);
      for (const auto& p : box) r.Extend(p);
      break;
    }
    case CELL_HEADER_ELM:
    case TEXT_NODE_ELM:
      // Here these contribute only their origin; NodeRange uses a node's members instead when it
      // has any.
      r.Extend(el.origin);
      break;
    default:
      for (const auto& p : el.points) r.Extend(p);
      break;
  }
  return r;
}

Range3d NodeRange(const ElementNode& node) {
  // A node with members takes its range only from them, so its own element adds nothing. A node
  // with no members falls back to its element.
  if (node.members.empty()) return ElementRange(node.el);
  Range3d r;
  for (const auto& m : node.members) r.Extend(NodeRange(m));
  return r;
}

namespace {
bool Finite(const DPoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Finite(const RotMatrix& m) {
  for (const auto& row : m.form3d)
    for (double v : row)
      if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

// Type rules are checked first, then points, origin and matrix; the first failure's message is
// returned, or nullptr when none applies.
const char* GeometryProblem(const MSElement& el) {
  switch (el.type) {
    case LINE_ELM:
      if (el.points.size() != 2) return "a line needs two points";
      break;
    case LINE_STRING_ELM:
      if (el.points.size() < 2) return "a line string needs at least two points";
      break;
    case SHAPE_ELM:
      if (el.points.size() < 3) return "a shape needs at least three points";
      break;
    case ELLIPSE_ELM:
    case ARC_ELM:
      if (!std::isfinite(el.primary) || !std::isfinite(el.secondary) || el.primary < 0 || el.secondary < 0)
        return "radii must be finite and not negative";
      if (!std::isfinite(el.start) || !std::isfinite(el.sweep)) return "angles must be finite";
      break;
    case TEXT_ELM:
    case TEXT_NODE_ELM:
      if (!std::isfinite(el.height) || !std::isfinite(el.width) || el.height < 0 || el.width < 0)
        return "text size must be finite and not negative";
      break;
    case CELL_HEADER_ELM:
      // Cell headers have no type-specific rule but still go through the finite checks below.
      break;
    default:
      return "unknown element type";
  }
  for (const auto& p : el.points)
    if (!Finite(p)) return "points must be finite";
  if (!Finite(el.origin) || !Finite(el.matrix)) return "origin and matrix must be finite";
  return nullptr;
}

}  // namespace sim
