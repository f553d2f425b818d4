#pragma once

#include <string_view>

#include "base/Json.h"

namespace CSVReader {

/// The rows of assets/csv/`file`.csv as objects named by its first line. A cell that reads as a number is one. A row
/// with an empty first cell is skipped, and so are cells without a name. Throws `Error` for a missing file.
Json Read(std::string_view file);

/// The lines of assets/csv/`file`.tsv from the index `trashLine` on, as objects named by its second line. Cells stay
/// text, which records read as numbers where they need to. Throws `Error` for a missing file or a line that is too
/// long.
Json readTSV(std::string_view file, int trashLine);

}  // namespace CSVReader
