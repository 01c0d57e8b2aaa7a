/*
 * Sets a line element's colour, style and weight from an Excel line segment and the current option
 * set. It does nothing when no option set is in force.
 */
#include "model/CAutoLine.h"
#include "automation/ExcelEnumerations.h"
#include "output/CQVUtiMStation.h"
#include "output/Symbology.h"
#include "settings/QuorvelleSetup.h"

namespace {

// Medium and thick weights have their own colour indexes. Every other weight falls back to the
// thin one.
int ColourIndexOfWeight(const QuorvelleSetup& setup, int excelWeight) {
  switch (excelWeight) {
    case xlMedium: return setup.MediumColorIndex;
    case xlThick: return setup.ThickColorIndex;
    default: return setup.ThinColorIndex;
  }
}

}  // namespace

void CQVUtiMStation::SetLineSymbology(MSElement& element, const CAutoLine& segment) {
  if (!currentOptionSet) return;
  const QuorvelleSetup& setup = *currentOptionSet;
  // Passes the colour option, the segment's own colour and the weight's index; ColourByChoice
  // decides which one is used.
  const UInt32 colour =
      ColourByChoice(setup.LineClrOpt, segment.Color, ColourIndexOfWeight(setup, segment.Weight));
  // The drawn weight comes from LineWeight. The segment's Excel Weight only affects the colour.
  const UInt32 weight = static_cast<UInt32>(segment.LineWeight);
  const Int32 style = segment.LineCode;
  mdlElement_setSymbology(&element, &colour, &style, &weight);
}
