// Draws the open design file to a picture a person can look at, as a plot prints it:
// PNG or SVG by the file's extension. White paper; colour 0 is drawn black, and lines
// are as thick as the plot draws their weights at the picture's scale.
#pragma once

#include <string>

enum class RenderFormat { ByExtension, Svg, Png };

// Empty on success, else why the picture could not be made. The picture is
// `pixelWidth` wide, or, with `pixelsPerUnit` above 0, as wide as the design at that
// many pixels per master unit (so that two pictures of a length of paper are alike).
std::string RenderDesignFile(const std::string& outputPath, RenderFormat format = RenderFormat::ByExtension,
                             int pixelWidth = 1600, double pixelsPerUnit = 0);
