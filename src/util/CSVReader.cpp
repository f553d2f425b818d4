/*
 * Turns table files into arrays of JSON objects, one for each row kept. Both readers split the
 * text into lines, take the column names from a header line, and pass each cell through `add`,
 * which cleans it, gives it a type and refuses a repeated column. They differ in the header's
 * place, in quoting, and in how they treat surplus cells.
 */
#include "util/CSVReader.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"

namespace CSVReader {
namespace {

// Strips every quote at either end, not just one pair, and removes backslashes anywhere in the
// cell.
std::string cleaned(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  while (cell.ends_with('"')) cell.remove_suffix(1);
  return text::replaceAll(cell, "\\", "");
}

/// At the commas outside quotes.
std::vector<std::string> cellsOf(std::string_view line) {
  // Starting with one cell means that even an empty line yields one, which `Read` relies on when
  // it looks at the front cell. The line a,"b,c", gives three cells: a, "b,c" with its quotes
  // still on, and an empty one.
  std::vector<std::string> cells(1);
  for (bool isQuoted = false; const char letter : line) {
    if (letter == '"') isQuoted = !isQuoted;
    if (letter == ',' && !isQuoted) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
  }
  return cells;
}

// Whole numbers are tried first, so "12" becomes an integer, "1.5" a floating-point number, and
// "x1" stays text.
Json typed(const std::string& cell) {
  if (const auto whole = text::tryInt(cell)) return *whole;
  if (const auto number = text::tryDouble(cell)) return *number;
  return cell;
}

/// A column's cell of a row. A name that the header gives twice cannot hold both of its cells.
void add(Json& row, const std::string& name, std::string_view cell, std::string_view file) {
  if (row.has(name)) throw Error("The table \"{}\" names the column \"{}\" twice", file, name);
  row.set(name, typed(cleaned(cell)));
}

}  // namespace

Json Read(std::string_view file) {
  const auto content = engine::Assets::read(fmt::format("csv/{}.csv", file));
  if (!content) throw Error("There is no table \"{}\"", file);
  // A Windows line end turns into two line breaks here; the empty line between them is dropped by
  // the check of the first cell.
  const auto lines = text::split(text::replaceAll(*content, "\r", "\n"), "\n");
  const auto names = cellsOf(lines.at(0));

  Json rows = Json::array();
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto cells = cellsOf(lines[i]);
    // Tested before cleaning, so a first cell holding just a pair of quotes does not count as
    // empty.
    if (cells.front().empty()) continue;
    Json row = Json::object();
    // Stops at the shorter of the two: a short row lacks its last columns altogether, rather than
    // holding empty ones.
    for (size_t column = 0; column < std::min(cells.size(), names.size()); ++column) {
      add(row, names[column], cells[column], file);
    }
    rows.push(std::move(row));
  }
  return rows;
}

Json readTSV(std::string_view file, int trashLine) {
  // A missing file is read as empty text and then fails the check for two lines, as a file without
  // a header does.
  const auto content = engine::Assets::read(fmt::format("csv/{}.tsv", file)).value_or("");
  const auto lines = text::split(text::replaceAll(content, "\r", ""), "\n");
  if (lines.size() < 2) throw Error("There is no table \"{}\"", file);
  const auto names = text::split(text::replaceAll(lines[1], "*", ""), "\t");

  Json rows = Json::array();
  // The index counts from 0, so a `trashLine` of 2 begins right after the names; the error below
  // counts lines from 1.
  for (int i = trashLine; i < countOf(lines); ++i) {
    if (lines[i].empty()) continue;
    // Quotes do not protect a tab here, unlike a comma in `Read`.
    const auto cells = text::split(lines[i], "\t");
    if (cells.size() > names.size()) throw Error("Line {} of the table \"{}\" has too many cells", i + 1, file);
    Json row = Json::object();
    for (size_t column = 0; column < cells.size(); ++column) add(row, names[column], cells[column], file);
    rows.push(std::move(row));
  }
  return rows;
}

}  // namespace CSVReader
