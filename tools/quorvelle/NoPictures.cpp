// The Windows build of the shell draws no pictures: its drawing library is built for
// Linux only. Everything else the shell does works the same.
#include "tools/quorvelle/Render.h"

std::string RenderDesignFile(const std::string& outputPath, RenderFormat, int, double) {
  return "Cannot draw " + outputPath + ": this build of the shell draws no pictures (the Linux build does).";
}
