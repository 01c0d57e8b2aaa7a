// Texts and text nodes.
#include <cmath>
#include <cstring>

#include "host/mstext.h"
#include "sim/SimFailures.h"
#include "sim/Strings.h"
#include "sim/dgn/ElementGeometry.h"
#include "sim/dgn/TextLayout.h"
#include "sim/host/Descriptors.h"
#include "sim/host/HostCodePage.h"
#include "sim/host/HostState.h"

namespace {

// A null size is unsound, and so is a width or height that is zero, negative, NaN or infinite.
bool SoundSize(const TextSizeParam* size) {
  return size && std::isfinite(size->width) && std::isfinite(size->height) && size->width > 0 && size->height > 0;
}

// Superscript and subscript texts are two thirds of the size they are given, their
// baseline a third of that size above or below the baseline a text of the full size
// would have at the same origin and justification.
constexpr double kScriptScale = 2.0 / 3.0;
constexpr double kScriptShift = 1.0 / 3.0;

// Changes the element only when exactly one of the two flags is set. It reads the height,
// justification and matrix, so it must run after they are final.
void SetScript(MSElement& el) {
  const bool super = el.textParams.flags & TXTFLAG_SUPERSCRIPT, sub = el.textParams.flags & TXTFLAG_SUBSCRIPT;
  // Both flags or neither: the text keeps its full size and origin.
  if (super == sub) return;
  // The fraction of the full height by which the baseline lies below the origin, for the
  // justification row that JustRow picks.
  static const double kBaselineBelowOrigin[3] = {1, 0.5, 0};  // top, centre, bottom rows
  const double below = kBaselineBelowOrigin[sim::JustRow(el.textParams.just)];
  const double full = el.height;
  el.height *= kScriptScale;
  el.width *= kScriptScale;
  // The first term moves from the origin to the full-size baseline, the second raises or lowers
  // that baseline by a third, and the third returns to where the origin sits on the smaller text.
  // Example: top row (below 1), height 3, superscript: up = -3 + 1 + 2 = 0, so the origin stays
  // put; bottom row (below 0): up = 0 + 1 + 0 = 1.
  const double up = -below * full + (super ? kScriptShift : -kScriptShift) * full + below * el.height;
  // The shift is taken along the text's own y axis through its matrix, so rotated text moves along
  // its rotation.
  el.origin = sim::Add(el.origin, sim::Multiply(el.matrix, DPoint3d{0, up, 0}));
}

// A text element in current units (not yet in storage units).
MSElement MakeText(const std::u16string& text, const DPoint3d& origin, const RotMatrix* rMatrix,
                   const TextSizeParam& size, const TextParamWide& params, const MSElement* in) {
  // SetScript runs after ApplyTemplate, so scaling uses the flags and justification the template
  // leaves in the element.
  MSElement el;
  el.type = TEXT_ELM;
  el.text = text;
  el.origin = origin;
  // Without a matrix the element keeps the one MSElement starts with.
  if (rMatrix) el.matrix = *rMatrix;
  el.height = size.height;
  el.width = size.width;
  el.textParams = params;
  sim::ApplyTemplate(el, in);
  SetScript(el);
  return el;
}

void BoxFromStorage(DPoint3d shape[5], const DPoint3d box[5]) {
  for (int i = 0; i < 5; ++i) shape[i] = sim::FromStorage(box[i]);
}

// Without a size or parameters a node takes the active text size and font.
TextSizeParam ActiveSize() {
  TextSizeParam s;
  s.width = sim::LengthFromStorage(sim::Model().activeTextWidth);
  s.height = sim::LengthFromStorage(sim::Model().activeTextHeight);
  return s;
}

// Only the font comes from the active settings; every other parameter keeps its default.
TextParamWide ActiveParams() {
  TextParamWide p;
  p.font = sim::Model().activeFont;
  return p;
}

StatusInt CreateNode(MSElementDescr** node, const std::vector<std::u16string>& lines, const MSElement* in,
                     const DPoint3d* origin, const RotMatrix* rMatrix, const TextSizeParam* givenSize,
                     const TextParamWide* givenParams) {
  // Defaults are resolved before the checks, so a missing size is validated as the active size.
  const TextSizeParam activeSize = ActiveSize();
  const TextParamWide activeParams = ActiveParams();
  const TextSizeParam* size = givenSize ? givenSize : &activeSize;
  const TextParamWide* params = givenParams ? givenParams : &activeParams;
  if (!node || !origin || !SoundSize(size) || sim::ShouldFail("mdlTextNode_createWithStringsWide")) return ERROR;
  ElementNode tree;
  MSElement& header = tree.el;
  header.type = TEXT_NODE_ELM;
  header.origin = *origin;
  if (rMatrix) header.matrix = *rMatrix;
  header.height = size->height;
  header.width = size->width;
  header.textParams = *params;
  sim::ApplyTemplate(header, in);

  std::vector<double> widths;
  // Every line is measured, empty ones too, so each keeps its slot in the layout even though no
  // element is made for it.
  for (const auto& line : lines) widths.push_back(sim::TextAdvance(params->font, line, size->width, size->height));
  std::vector<DPoint3d> origins = sim::NodeLineOrigins(header, widths);
  TextParamWide lineParams = *params;
  // NodeLineOrigins has already placed each line, so each member is justified left-bottom at its
  // computed origin rather than by the node's justification.
  lineParams.just = TXTJUST_LB;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) tree.members.push_back({MakeText(lines[i], origins[i], rMatrix, *size, lineParams, in), {}});
  // A node whose lines are all empty has no members and is refused.
  if (tree.members.empty() || sim::NodeProblem(tree)) return ERROR;
  // The whole tree goes to storage units only after the checks, which run in current units.
  sim::NodeToStorage(tree);
  *node = sim::NewDescriptor(tree, nullptr);
  return SUCCESS;
}

}  // namespace

StatusInt mdlText_createWide(MSElement* out, const MSElement* in, const MSWChar* text, const DPoint3d* origin,
                             const RotMatrix* rMatrix, const TextSizeParam* size, const TextParamWide* params,
                             const void*, DgnModelRefP) {
  const TextSizeParam activeSize = ActiveSize();
  const TextParamWide activeParams = ActiveParams();
  if (!size) size = &activeSize;
  if (!params) params = &activeParams;
  // An empty string is refused as well as a null one.
  if (!out || !text || !*text || !origin || !SoundSize(size) || sim::ShouldFail("mdlText_createWide")) return ERROR;
  MSElement el = MakeText(text, *origin, rMatrix, *size, *params, in);
  // Geometry and size are checked before conversion; out is written only on success.
  if (sim::GeometryProblem(el) || mdlElement_size(&el) > MAX_ELEMENT_SIZE) return ERROR;
  sim::ElementToStorage(el);
  *out = std::move(el);
  return SUCCESS;
}

UInt32 mdlText_getCurrentFont() { return sim::Model().activeFont; }

StatusInt mdlText_extractShape(DPoint3d shape[5], DPoint3d* userOrigin, const MSElement* text, int, int) {
  if (!shape || !text || text->type != TEXT_ELM) return ERROR;
  DPoint3d box[5];
  // TextBox works in storage units; the five points are converted back to current units for the
  // caller.
  sim::TextBox(box, *text);
  BoxFromStorage(shape, box);
  if (userOrigin) *userOrigin = sim::FromStorage(text->origin);
  return SUCCESS;
}

StatusInt mdlText_extractStringW(MSWChar* string, int maxChars, const MSElement* text) {
  if (!string || maxChars <= 0 || !text || text->type != TEXT_ELM) return ERROR;
  sim::CopyWide(string, maxChars, text->text);
  return SUCCESS;
}

StatusInt mdlTextNode_createWithStringsWide(MSElementDescr** node, const MSWChar* const* strings, int numStrings,
                                            const MSElement* in, const DPoint3d* origin, const RotMatrix* rMatrix,
                                            const TextSizeParam* size, const TextParamWide* params, DgnModelRefP) {
  // A null entry is read as an empty line, which CreateNode skips.
  if (!strings || numStrings <= 0) return ERROR;
  std::vector<std::u16string> lines;
  for (int i = 0; i < numStrings; ++i) lines.emplace_back(strings[i] ? strings[i] : u"");
  return CreateNode(node, lines, in, origin, rMatrix, size, params);
}

StatusInt mdlTextNode_createWithStrings(MSElementDescr** node, const char* const* strings, int numStrings,
                                        const MSElement* in, const DPoint3d* origin, const RotMatrix* rMatrix,
                                        const TextSizeParam* size, const TextParamWide* params, DgnModelRefP) {
  if (!strings || numStrings <= 0) return ERROR;
  std::vector<std::u16string> lines;
  // Narrow strings go through the host's multibyte conversion before the node is built.
  for (int i = 0; i < numStrings; ++i) lines.push_back(strings[i] ? sim::HostMultibyteToWide(strings[i]) : u"");
  return CreateNode(node, lines, in, origin, rMatrix, size, params);
}

StatusInt mdlTextNode_extractShape(DPoint3d shape[5], DPoint3d* userOrigin, const MSElementDescr* node, int, int) {
  if (!shape || !node || node->el.type != TEXT_NODE_ELM) return ERROR;
  DPoint3d box[5];
  sim::TextNodeBox(box, sim::NodeOf(node));
  BoxFromStorage(shape, box);
  if (userOrigin) *userOrigin = sim::FromStorage(node->el.origin);
  return SUCCESS;
}
