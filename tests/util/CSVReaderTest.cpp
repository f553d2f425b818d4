#include "base/Error.h"
#include "support/Assets.h"
#include "support/Testing.h"
#include "util/CSVReader.h"

TEST(CSVReader, SplitsOutsideQuotesAndTypesTheCells) {
  const ExtraAssets assets;
  assets.write("csv/crew.csv", "a,b,c\r\n12,\"x,y\",1.5,extra\n,skipped\r\"7\",a\\bc\n");
  EXPECT_EQ(CSVReader::Read("crew").dump(), R"([{"a":12,"b":"x,y","c":1.5},{"a":7,"b":"abc"}])");
  EXPECT_THROW(CSVReader::Read("none"), Error);
}
