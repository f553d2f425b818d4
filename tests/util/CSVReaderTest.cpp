/*
 * Writes small tables as extra assets and compares the parsed rows as JSON text, for comma and tab
 * tables.
 */
#include "base/Error.h"
#include "support/Assets.h"
#include "support/Testing.h"
#include "util/CSVReader.h"

TEST(CSVReader, SplitsOutsideQuotesAndTypesTheCells) {
  const ExtraAssets assets;
  // The fourth cell has no header and is dropped, as is the row whose first cell is blank. A lone
  // \r ends a row, and the quoted 7 still becomes a number.
  assets.write("csv/crew.csv", "a,b,c\r\n12,\"x,y\",1.5,extra\n,skipped\r\"7\",a\\bc\n");
  EXPECT_EQ(CSVReader::Read("crew").dump(), R"([{"a":12,"b":"x,y","c":1.5},{"a":7,"b":"abc"}])");
  EXPECT_THROW(CSVReader::Read("none"), Error);

  // The header is taken as it stands, and a name in it twice fails at the row that fills both.
  assets.write("csv/quoted.csv", "\"a\",a\n1\n");
  EXPECT_EQ(CSVReader::Read("quoted").dump(), R"([{"\"a\"":1}])");
  assets.write("csv/twice.csv", "a,a\n1\n1,2\n");
  EXPECT_THROW(CSVReader::Read("twice"), Error);
  assets.write("csv/twice.tsv", "notes\na\ta\n1\t2\n");
  EXPECT_THROW(CSVReader::readTSV("twice", 2), Error);
}

TEST(CSVReader, ReadsATabTableFromItsHeaderLineWithTypedCells) {
  const ExtraAssets assets;
  // The star before id is not part of the name, and the blank line gives no row.
  assets.write("csv/lines.tsv", "notes\n*id\ttext\tpause\n3\t\"Hello\"\t0.5\n\n4\tBye\n");
  EXPECT_EQ(CSVReader::readTSV("lines", 2).dump(), R"([{"id":3,"text":"Hello","pause":0.5},{"id":4,"text":"Bye"}])");
  assets.write("csv/wide.tsv", "notes\nid\n1\t2\n");
  EXPECT_THROW(CSVReader::readTSV("wide", 2), Error);
}
