/*
 * Reads a drawing object's DrawingML shape properties, style references and text body into
 * DrawingObjectData. ReadShapeProperties reads rotation and flips, preset geometry, outline, fill
 * and text in that order. For the line, the fill and the text font, the style's reference (lnRef,
 * fillRef, fontRef) sets a default first, and the object's own elements then override it. The
 * style's colour is also passed to the fill colour readers as the placeholder. Theme font names
 * come from ReadThemeFonts and replace the +mj and +mn typefaces.
 */
#include "sim/excel/xlsx/XlsxShapeProperties.h"

#include <algorithm>
#include <cmath>

#include "sim/excel/xlsx/XlsxText.h"
#include "sim/excel/xlsx/XlsxXml.h"

namespace sim {
namespace {

constexpr double kEmuPerPoint = 12700;
constexpr double kMaxLineWeight = 1584;  // points, the widest line Office draws
constexpr double kMaxFontSize = 4000;    // points, the largest text of a shape

// The widths of the Office theme's three line styles, which shape styles refer to
// by number (lnRef idx 1..3), in EMU. Themes rarely change them.
constexpr double kThemeLineWidths[] = {9525, 25400, 38100};

// RGB only: any alpha of the style colour is dropped.
std::optional<std::uint32_t> StyleColor(pugi::xml_node reference, const WorkbookColors& colors) {
  std::optional<DrawingColor> color = ReadDrawingColor(reference, colors);
  if (!color) return std::nullopt;
  return color->rgb;
}

// The colour a fill element gives: solid, a gradient's first stop, a pattern's
// foreground.
std::optional<DrawingColor> FillColor(pugi::xml_node fill, const WorkbookColors& colors,
                                      std::optional<std::uint32_t> placeholder) {
  // noFill, blipFill, grpFill and any other element give no colour.
  std::string_view kind = LocalName(fill.name());
  if (kind == "solidFill") return ReadDrawingColor(fill, colors, placeholder);
  if (kind == "gradFill") return ReadDrawingColor(Child(Child(fill, "gsLst"), "gs"), colors, placeholder);
  if (kind == "pattFill") return ReadDrawingColor(Child(fill, "fgClr"), colors, placeholder);
  return std::nullopt;
}

// The first fill element among the children of a properties element.
pugi::xml_node FillOf(pugi::xml_node properties) {
  // The first of these elements in document order wins; with none, the null node returned tests
  // false for callers.
  for (pugi::xml_node child = properties.first_child(); child; child = child.next_sibling()) {
    std::string_view name = LocalName(child.name());
    if (name == "noFill" || name == "solidFill" || name == "gradFill" || name == "pattFill" || name == "blipFill" ||
        name == "grpFill")
      return child;
  }
  return {};
}

void ReadLineEnd(pugi::xml_node end, LineEndData* data) {
  // Attributes left out keep the defaults of LineEndData.
  if (!end) return;
  if (pugi::xml_attribute type = Attr(end, "type")) data->type = type.value();
  if (pugi::xml_attribute w = Attr(end, "w")) data->width = w.value();
  if (pugi::xml_attribute len = Attr(end, "len")) data->length = len.value();
}

void ReadLine(pugi::xml_node properties, pugi::xml_node style, const WorkbookColors& colors, DrawingLineData* line) {
  // Without a style or a line of its own an object has no outline.
  line->visible = false;
  pugi::xml_node reference = Child(style, "lnRef");
  std::optional<std::uint32_t> styleColor = StyleColor(reference, colors);
  // Only a positive idx shows the line, and indexes past 3 use the widest theme style: idx 1 gives
  // 9525 / 12700 = 0.75 points, and idx 5 gives 3 points.
  if (std::optional<long long> idx = IntAttr(reference, "idx", 0, 1 << 30); idx && *idx > 0) {
    line->visible = true;
    line->weight = kThemeLineWidths[std::min<long long>(*idx, 3) - 1] / kEmuPerPoint;
    if (styleColor) line->rgb = *styleColor;
  }
  pugi::xml_node ln = Child(properties, "ln");
  if (!ln) return;
  // Negative widths are ignored. w is in EMU, so 12700 is 1 point, and the result is capped at
  // 1584 points.
  if (std::optional<double> w = NumberAttr(ln, "w"); w && *w >= 0)
    line->weight = std::min(*w / kEmuPerPoint, kMaxLineWeight);
  if (pugi::xml_node fill = FillOf(ln)) {
    std::optional<DrawingColor> color = FillColor(fill, colors, styleColor);
    // An own noFill hides a line the style showed, and an own fill shows a line even without any
    // style.
    line->visible = LocalName(fill.name()) != "noFill";
    if (color) line->rgb = color->rgb;
  }
  if (pugi::xml_node dash = Child(ln, "prstDash"); dash && Attr(dash, "val")) line->dash = Attr(dash, "val").value();
  ReadLineEnd(Child(ln, "headEnd"), &line->head);
  ReadLineEnd(Child(ln, "tailEnd"), &line->tail);
}

void ReadFill(pugi::xml_node properties, pugi::xml_node style, pugi::xml_node groupFill, const WorkbookColors& colors,
              DrawingFillData* fill) {
  fill->visible = false;
  pugi::xml_node reference = Child(style, "fillRef");
  std::optional<std::uint32_t> styleColor = StyleColor(reference, colors);
  // The style's fill counts only when its colour resolves; otherwise the object stays unfilled
  // unless it has a fill of its own.
  if (std::optional<long long> idx = IntAttr(reference, "idx", 0, 1 << 30); idx && *idx > 0 && styleColor) {
    fill->visible = true;
    fill->rgb = *styleColor;
  }
  pugi::xml_node own = FillOf(properties);
  // grpFill takes the group's first fill element; when the group has none, the style's fill
  // stands.
  if (own && LocalName(own.name()) == "grpFill") own = FillOf(groupFill);
  if (!own) return;
  std::optional<DrawingColor> color = FillColor(own, colors, styleColor);
  fill->visible = LocalName(own.name()) != "noFill";
  if (color) {
    fill->rgb = color->rgb;
    // An alpha of 0.25 gives a transparency of 0.75.
    fill->transparency = 1 - color->alpha;
  }
}

std::string ThemeFont(std::string_view typeface, const ThemeFonts& fonts) {
  // Matched by prefix only, so "+mj-lt" and "+mj-ea" both give the major font.
  if (typeface.starts_with("+mj")) return fonts.major;
  if (typeface.starts_with("+mn")) return fonts.minor;
  return std::string(typeface);
}

// The font of a run: the text's own, as the run's properties change it.
DrawingTextRun RunFont(pugi::xml_node rPr, const DrawingTheme& theme, const DrawingTextRun& text) {
  DrawingTextRun run = text;
  run.text.clear();
  // sz is in hundredths of a point, so 1800 gives 18 points; results are held to 1..4000.
  if (std::optional<double> size = NumberAttr(rPr, "sz")) run.fontSize = std::clamp(*size / 100, 1.0, kMaxFontSize);
  // Each property changes only when its attribute is present, so the text's font shows through
  // where the run is silent.
  if (Attr(rPr, "b")) run.bold = BoolAttr(rPr, "b", false);
  if (Attr(rPr, "i")) run.italic = BoolAttr(rPr, "i", false);
  if (pugi::xml_attribute strike = Attr(rPr, "strike")) run.strike = std::string_view(strike.value()) != "noStrike";
  // Only the sign of baseline counts: 30000 gives superscript, -25000 subscript, and 0 neither.
  if (std::optional<double> baseline = NumberAttr(rPr, "baseline"))
    run.script = *baseline > 0 ? 1 : *baseline < 0 ? 2 : 0;
  // An empty typeface keeps the inherited name.
  if (pugi::xml_node latin = Child(rPr, "latin"); latin && *Attr(latin, "typeface").value())
    run.fontName = ThemeFont(Attr(latin, "typeface").value(), theme.fonts);
  return run;
}

// The runs of the text's paragraphs, line breaks and fields; a line feed goes with the
// run before it, or with a run of the text's own font when none is before it.
std::vector<DrawingTextRun> TextRuns(pugi::xml_node body, const DrawingTheme& theme, const DrawingTextRun& font) {
  std::vector<DrawingTextRun> runs;
  // With no run yet, a run in the text's font is made to carry the line feed.
  auto feed = [&] {
    if (runs.empty()) runs.push_back(font);
    runs.back().text += '\n';
  };
  bool first = true;
  for (pugi::xml_node paragraph : Children(body, "p")) {
    // Paragraphs are separated by a feed, not ended by one: paragraphs "Ab" and "Cd" give the runs
    // "Ab\n" and "Cd".
    if (!first) feed();
    first = false;
    for (pugi::xml_node child = paragraph.first_child(); child; child = child.next_sibling()) {
      std::string_view name = LocalName(child.name());
      if (name == "r" || name == "fld") {
        // Each run starts from the text's font, not from the run before it.
        DrawingTextRun run = RunFont(Child(child, "rPr"), theme, font);
        run.text = DecodeEscapedText(Child(child, "t").child_value());
        // Empty runs are dropped, so a later feed joins the run before them.
        if (!run.text.empty()) runs.push_back(std::move(run));
      } else if (name == "br") {
        feed();
      }
    }
  }
  return runs;
}

// The whole text takes the first run's font, underline and colour.
void ReadFirstRunFont(pugi::xml_node rPr, const DrawingTheme& theme, const DrawingTextRun& textFont,
                      DrawingTextData* text) {
  const DrawingTextRun font = RunFont(rPr, theme, textFont);
  text->fontName = font.fontName;
  text->fontSize = font.fontSize;
  text->bold = font.bold;
  text->italic = font.italic;
  // u="none" is stored as "", the same as an absent underline.
  if (pugi::xml_attribute u = Attr(rPr, "u")) text->underline = std::string_view(u.value()) == "none" ? "" : u.value();
  // Only the run's own fill colours the text. With no fill, the style's colour stays, and no
  // placeholder is passed.
  if (pugi::xml_node fill = FillOf(rPr))
    if (std::optional<DrawingColor> color = FillColor(fill, theme.colors, std::nullopt)) text->rgb = color->rgb;
}

void ReadText(pugi::xml_node body, pugi::xml_node style, const DrawingTheme& theme, DrawingObjectData* data) {
  DrawingTextData& text = data->text;
  pugi::xml_node fontRef = Child(style, "fontRef");
  // Any idx other than "major", a missing one included, takes the minor font.
  text.fontName = std::string_view(Attr(fontRef, "idx").value()) == "major" ? theme.fonts.major : theme.fonts.minor;
  // The style's font and colour apply even when the object has no text body.
  if (std::optional<std::uint32_t> color = StyleColor(fontRef, theme.colors)) text.rgb = *color;
  if (!body) return;
  if (pugi::xml_attribute anchor = Attr(Child(body, "bodyPr"), "anchor")) text.anchor = anchor.value();
  // The anchor and the alignment come only from the first bodyPr and the first paragraph.
  if (pugi::xml_attribute algn = Attr(Child(Child(body, "p"), "pPr"), "algn")) text.align = algn.value();
  DrawingTextRun font;
  font.fontName = text.fontName;
  font.fontSize = text.fontSize;
  std::vector<DrawingTextRun> runs = TextRuns(body, theme, font);
  pugi::xml_node firstRun;
  // The first paragraph holding an r element supplies the whole text's font; fld elements are not
  // considered here.
  for (pugi::xml_node paragraph : Children(body, "p"))
    if (!firstRun) firstRun = Child(paragraph, "r");
  for (const DrawingTextRun& run : runs) text.text += run.text;
  // Two empty paragraphs join to "\n", which still counts as text.
  data->hasText = !text.text.empty();
  if (firstRun) ReadFirstRunFont(Child(firstRun, "rPr"), theme, font, &text);
  // A single run is not kept, since the text's own fields already carry its font.
  if (runs.size() > 1) text.runs = std::move(runs);
}

void ReadGeometry(pugi::xml_node properties, DrawingObjectData* data) {
  pugi::xml_node preset = Child(properties, "prstGeom");
  if (!preset) return;  // a custom geometry, or none
  data->geometry = Attr(preset, "prst").value();
  for (pugi::xml_node guide : Children(Child(preset, "avLst"), "gd")) {
    std::string_view formula = Attr(guide, "fmla").value();
    // Only constant guides ("val 50000") are kept. Formulas and unreadable numbers are skipped,
    // and a repeated name keeps its last value.
    if (!formula.starts_with("val ")) continue;
    if (std::optional<double> value = ParseXmlNumber(formula.substr(4)))
      data->adjustments[Attr(guide, "name").value()] = *value;
  }
}

}  // namespace

// A missing or empty typeface leaves the existing name in place.
void ReadThemeFonts(const XmlPart& theme, ThemeFonts* fonts) {
  pugi::xml_node scheme = Child(Child(Root(theme), "themeElements"), "fontScheme");
  auto latin = [&](std::string_view which, std::string* out) {
    std::string_view typeface = Attr(Child(Child(scheme, which), "latin"), "typeface").value();
    if (!typeface.empty()) *out = std::string(typeface);
  };
  latin("majorFont", &fonts->major);
  latin("minorFont", &fonts->minor);
}

void ReadRotationAndFlips(pugi::xml_node xfrm, DrawingObjectData* data) {
  if (std::optional<double> rot = NumberAttr(xfrm, "rot")) {
    // rot is in 60000ths of a degree, and fmod keeps its sign: -5400000 gives -90, stored as 270,
    // while 27000000 gives 450, stored as 90.
    double degrees = std::fmod(*rot / 60000, 360);
    data->rotation = degrees < 0 ? degrees + 360 : degrees;
  }
  data->flipH = BoolAttr(xfrm, "flipH", false);
  data->flipV = BoolAttr(xfrm, "flipV", false);
}

void ReadShapeProperties(pugi::xml_node object, pugi::xml_node groupFill, const DrawingTheme& theme,
                         DrawingObjectData* data) {
  pugi::xml_node properties = Child(object, "spPr");
  pugi::xml_node style = Child(object, "style");
  ReadRotationAndFlips(Child(properties, "xfrm"), data);
  ReadGeometry(properties, data);
  ReadLine(properties, style, theme.colors, &data->line);
  // groupFill matters only when the object's own fill is grpFill.
  ReadFill(properties, style, groupFill, theme.colors, &data->fill);
  ReadText(Child(object, "txBody"), style, theme, data);
}

}  // namespace sim
