#pragma once

#include <string_view>

#include "base/Json.h"

namespace CSVReader {

/// The rows of assets/csv/`file`.csv as objects named by its first line, taken as it stands. A cell that reads as a
/// number is one. A row with an empty first cell is skipped, and so are cells without a name. Throws `Error` for a
/// missing file, and for a row with a cell in each of two columns of one name.
Json Read(std::string_view file);

/// The lines of assets/csv/`file`.tsv from the index `trashLine` on, as objects named by its second line without its
/// "*"s, with cells read as in `Read`. Throws `Error` for a missing file, a line that is too long,
/// or two cells of a line under one name.
Json readTSV(std::string_view file, int trashLine);

}  // namespace CSVReader
