/*
 * Turns a design model into ordered JSON for inspection. DumpModel writes the units, levels,
 * fonts, every element that is not deleted, and attached rasters. DumpNode gives each element's
 * common attributes, and through AddGeometry the fields of its type, recursing into cell and
 * text-node members. Coordinates and lengths are divided by uorPerMaster so they read in master
 * units, while angles, sweep and scale stay as stored. ordered_json keeps keys in insertion order,
 * which is why DumpModel rebuilds each element with id and filePos first.
 */
#include "sim/dgn/DgnDump.h"

#include <cmath>

#include "sim/Strings.h"
#include "sim/dgn/ElementGeometry.h"

using nlohmann::ordered_json;

namespace sim {
namespace {

// Storage units to master units: with uorPerMaster 1000, the point (2500, 0, 0) dumps as [2.5, 0,
// 0].
ordered_json Point(const DgnModel& m, const DPoint3d& p) {
  return ordered_json::array({p.x / m.uorPerMaster, p.y / m.uorPerMaster, p.z / m.uorPerMaster});
}

ordered_json Matrix(const RotMatrix& r) {
  ordered_json rows = ordered_json::array();
  for (const auto& row : r.form3d) rows.push_back(ordered_json::array({row[0], row[1], row[2]}));
  return rows;
}

// The angle of the matrix's first column in the xy plane: with [0][0] and [1][0] both 0.7071 this
// gives 45 degrees.
double Degrees(const RotMatrix& r) { return std::atan2(r.form3d[1][0], r.form3d[0][0]) * 180.0 / fc_pi; }

// The text parameters' flag words, with what their bits say spelt out for people.
ordered_json TextFlags(const TextParamWide& t, double uorPerMaster) {
  // fraction is the stacked-fraction section bits shifted down to a small number, not a boolean.
  return {{"flags", t.flags},
          {"exFlags", t.exFlags},
          {"underlineSpacing", t.underlineSpacing / uorPerMaster},
          {"italic", (t.flags & TXTFLAG_ITALICS) != 0},
          {"underline", (t.flags & TXTFLAG_UNDERLINE) != 0},
          {"bold", (t.exFlags & TXTEXFLAG_BOLD) != 0},
          {"superscript", (t.flags & TXTFLAG_SUPERSCRIPT) != 0},
          {"subscript", (t.flags & TXTFLAG_SUBSCRIPT) != 0},
          {"fraction", (t.exFlags & TXTEXFLAG_STACKEDFRACTION_SECTION_MASK) >> TXTEXFLAG_STACKEDFRACTION_SECTION_SHIFT}};
}

void AddGeometry(ordered_json& j, const DgnModel& m, const ElementNode& node) {
  const MSElement& el = node.el;
  double u = m.uorPerMaster;
  switch (el.type) {
    case LINE_ELM:
    case LINE_STRING_ELM:
    case SHAPE_ELM: {
      ordered_json pts = ordered_json::array();
      for (const auto& p : el.points) pts.push_back(Point(m, p));
      j["points"] = pts;
      // Fill appears only when fillMode is nonzero, and it shows the element's colour.
      if (el.fillMode) j["fill"] = el.color;
      break;
    }
    case ELLIPSE_ELM:
    case ARC_ELM:
      j["centre"] = Point(m, el.origin);
      j["radii"] = ordered_json::array({el.primary / u, el.secondary / u});
      // Ellipses dump a start of 0, so both kinds carry the same keys.
      j["start"] = el.type == ARC_ELM ? el.start : 0.0;
      j["sweep"] = el.sweep;
      j["rotation"] = Matrix(el.matrix);
      if (el.fillMode) j["fill"] = el.color;
      break;
    case CELL_HEADER_ELM: {
      ordered_json members = ordered_json::array();
      for (const auto& mem : node.members) members.push_back(DumpNode(m, mem));
      // The cell matrix combines rotation and scale; SplitCellMatrix separates them, so rotation
      // prints as a pure matrix and scale as three factors.
      RotMatrix r;
      DPoint3d s;
      SplitCellMatrix(el.matrix, &r, &s);
      j["name"] = Utf16ToUtf8(el.name);
      j["origin"] = Point(m, el.origin);
      j["rotation"] = Matrix(r);
      j["scale"] = ordered_json::array({s.x, s.y, s.z});
      j["members"] = members;
      break;
    }
    case TEXT_ELM:
    case TEXT_NODE_ELM: {
      // A text node has no text of its own; its text elements are in members.
      if (el.type == TEXT_ELM) j["text"] = Utf16ToUtf8(el.text);
      j["origin"] = Point(m, el.origin);
      j["font"] = el.textParams.font;
      j["height"] = el.height / u;
      j["width"] = el.width / u;
      j["just"] = el.textParams.just;
      j["rotationDegrees"] = Degrees(el.matrix);
      j["lineSpacing"] = el.textParams.lineSpacing / u;
      j["flags"] = TextFlags(el.textParams, u);
      if (el.type == TEXT_NODE_ELM) {
        ordered_json members = ordered_json::array();
        for (const auto& mem : node.members) members.push_back(DumpNode(m, mem));
        j["members"] = members;
      }
      break;
    }
    // Other types show only the common attributes and linkages.
    default:
      break;
  }
}

ordered_json Linkages(const MSElement& el) {
  ordered_json a = ordered_json::array();
  for (const auto& l : el.linkages) a.push_back({{"key", l.key}, {"text", Utf16ToUtf8(l.text)}});
  return a;
}

}  // namespace

ordered_json DumpNode(const DgnModel& m, const ElementNode& node) {
  const MSElement& el = node.el;
  ordered_json j;
  j["id"] = el.id;
  j["type"] = el.type;
  j["level"] = el.level;
  j["color"] = el.color;
  j["weight"] = el.weight;
  j["style"] = el.style;
  AddGeometry(j, m, node);
  j["linkages"] = Linkages(el);
  // Nested members keep this empty list; DumpModel overwrites it at the top level with the
  // record's attributes.
  j["xattributes"] = ordered_json::array();
  return j;
}

ordered_json DumpModel(const DgnModel& m) {
  ordered_json j;
  j["units"] = {{"uorPerMaster", m.uorPerMaster},
                {"subPerMaster", m.subPerMaster},
                {"masterUnit", m.masterUnit.label},
                {"subUnit", m.subUnit.label}};
  ordered_json levels = ordered_json::array();
  for (const auto& l : m.levels) levels.push_back({{"id", l.id}, {"name", Utf16ToUtf8(l.name)}});
  j["levels"] = levels;
  j["activeLevel"] = m.activeLevel;
  ordered_json fonts = ordered_json::array();
  for (const auto& f : m.fonts) fonts.push_back({{"number", f.number}, {"kind", f.type}, {"name", Utf16ToUtf8(f.name)}});
  j["fonts"] = fonts;
  j["activeFont"] = m.activeFont;
  ordered_json elements = ordered_json::array();
  for (const auto& [pos, rec] : m.elements) {
    if (rec->deleted) continue;
    ordered_json e = DumpNode(m, rec->node);
    ordered_json top;
    top["id"] = e["id"];
    top["filePos"] = pos;
    // Copies every other key after id and filePos; the xattributes assignment below then replaces
    // the empty list in its existing position.
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "id") top[it.key()] = it.value();
    ordered_json xa = ordered_json::array();
    for (const auto& x : rec->xattributes)
      xa.push_back({{"handler", x.major}, {"minor", x.minor}, {"id", x.id}, {"size", x.data.size()}});
    top["xattributes"] = xa;
    elements.push_back(top);
  }
  j["elements"] = elements;
  ordered_json rasters = ordered_json::array();
  for (const auto& r : m.rasters) {
    // Detached rasters are left out, as SaveModel also leaves them out.
    if (!r->attached) continue;
    rasters.push_back({{"name", Utf16ToUtf8(r->logicalName)},
                       {"path", r->fileName},
                       {"origin", Point(m, r->geo.origin)},
                       {"extent", {r->geo.extent.x / m.uorPerMaster, r->geo.extent.y / m.uorPerMaster}},
                       {"rotationDegrees", r->geo.rotationDegrees},
                       {"viewMask", r->rendering.viewMask},
                       {"plane", r->rendering.plane}});
  }
  j["rasters"] = rasters;
  return j;
}

}  // namespace sim
