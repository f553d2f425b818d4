#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace sandbox {

/// The sample game: its tables with every series worked out, its texts and its banners. See ../README.md.
class Content {
 public:
  /// `folder` holds tables/, texts/ and banners/.
  explicit Content(std::string folder);

  /// The content of this source tree, found from where the program lies.
  static const Content& sample();

  std::vector<std::string> tableKeys() const;
  /// Changes whenever the table's files do; costs no loading.
  int64_t checksum(std::string_view key) const;
  /// The table as it is downloaded. Loaded on first use.
  const Json& download(std::string_view key) const;
  /// The same as text, for the client's download. A table that no rule has loaded is worked out for it and not kept:
  /// most are only downloaded, once a login, and kept they held a megabyte for the rest of the game.
  std::string downloadText(std::string_view key) const;
  /// What the table's root member holds.
  const Json& table(std::string_view key) const;
  /// As a request begins, at `now` on the server's clock: the tables worked out for the rules that none has asked for
  /// in the last `UnusedSeconds` are let go, to be worked out again when one asks. Most are asked for only as an
  /// account is opened and as a player logs in, and kept they held megabytes for the rest of the game. What a rule
  /// read of one is good until the next request begins.
  void letGoOfUnused(int64_t now) const;
  static constexpr int64_t UnusedSeconds = 5 * 60;

  /// Keeps each table worked out in `folder`, under the digest of its files and of the program's build, and reads it
  /// back from there where both are the same, rather than working it out anew at every start. A kept file that is
  /// damaged is worked out and written again.
  void keepWorkedOutIn(std::string folder) const;

  /// Every text, as lines of "KEY||text".
  const std::string& texts() const { return _texts; }
  int64_t textsChecksum() const;

  /// The bytes of a banner picture; none for a name that is not a plain file name in banners/.
  std::optional<std::string> banner(std::string_view name) const;

 private:
  struct Source {
    std::map<std::string, std::string> files;  // name to text
    mutable Json loaded;
    mutable int64_t askedAt = 0;  // on the server's clock, as of the request that asked last
  };

  const Source& source(std::string_view key) const;
  static Json workedOut(const Source& table);
  /// The table worked out, as text and read, from the file that kept it or else anew, then kept.
  std::pair<std::string, Json> workedOutText(std::string_view key, const Source& table) const;

  std::string _folder;
  std::map<std::string, Source, std::less<>> _tables;
  std::string _texts;
  mutable std::string _keptIn;
  mutable int64_t _now = 0;  // as the request that is under way began
};

/// `json` with its grids, series and formulas worked out.
Json expand(const Json& json);

}  // namespace sandbox
