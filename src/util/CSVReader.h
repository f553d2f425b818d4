#pragma once

#include <string_view>

#include "base/Json.h"

namespace CSVReader {

/// The lines of assets/csv/`file`.tsv from the index `trashLine` on, as objects named by its second line. Cells stay
/// text, which records read as numbers where they need to. Throws `Error` for a missing file or a line that is too
/// long.
Json readTSV(std::string_view file, int trashLine);

}  // namespace CSVReader
