#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Driver;

/// The commands of a script, one a line, as the driver's help lists them.
std::string describeCommands();

struct Script {
  /// What its lines are printed under.
  std::string name;
  /// Read a line at a time, as each is played.
  std::istream* input = nullptr;
  /// Counted from 1. The lines before it were played by the driver that started this one, and are skipped.
  int firstLine = 1;
};

/// Whether a script starts the game again after it has been closed, which takes a new process: the game's state is
/// static, so that a game started twice in one would go on from the first.
bool startsAgain(std::istream& script);

/// Plays the script from `line` on in a new process of the driver, which starts the game from the data folder, and
/// answers whether all went well there. `readSoFar` is the script up to that line and the line itself.
using Relay = std::function<bool(int line, std::string_view readSoFar)>;

/// Plays a script. A failed command ends it; errors and defects in the log do not. Both are printed with their line.
/// A command that starts the game after it has been closed hands the rest to `relay`, whose answer counts too; without
/// one, it fails. Returns whether there was neither.
bool playScript(Driver& driver, const Script& script, const Relay& relay = {});

/// Opens, photographs and closes each of the screens, or every registered one. Returns whether all went well.
bool writeGallery(Driver& driver, const std::filesystem::path& folder, const std::vector<std::string>& screens);

}  // namespace drive
