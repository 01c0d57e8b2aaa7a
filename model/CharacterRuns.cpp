/*
 * Chooses how a cell's text splits into runs: a non-empty add-in description wins, a '/' in the
 * text yields fraction pieces, else there are none. AddRunFontsToMap then registers the runs'
 * faces.
 */
#include "model/CharacterRuns.h"

#include "settings/QuorvelleSetup.h"

CCharMultiFont BuildCharacterRuns(std::string_view description, std::u16string_view text,
                                  const QuorvelleSetup& setup) {
  if (text.empty()) return {};
  if (!description.empty()) return RunsFromDescription(description, text, setup);
  if (text.find(u'/') != std::u16string_view::npos) return StackFractions(text);
  return {};
}

void AddRunFontsToMap(const CCharMultiFont& runs, QuorvelleSetup& setup) {
  // Fraction pieces, with a negative end index, and runs without a face name add nothing to the
  // map.
  for (const CCharFont& run : runs)
    if (run.EndIndex >= 0 && !run.FaceName.empty())
      setup.fontMap.AddExcelFont(run.FaceName, (run.TextParams.exFlags & TXTEXFLAG_BOLD) != 0,
                                 (run.TextParams.flags & TXTFLAG_ITALICS) != 0);
}
