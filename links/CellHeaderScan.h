// The cell headers of the active model, where placed tables are looked for.
#pragma once

#include <optional>
#include <vector>

#include "host/mstypes.h"

// Their file positions, in file order; none, with the user told, when the design file
// could not be read to the end (so that no flow takes a failed scan for a design file
// without tables).
[[nodiscard]] std::optional<std::vector<ULong>> CellHeaderPositions();
