#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace drive {

class Driver;

/// The commands of a script, one a line, as the driver's help lists them.
std::string describeCommands();

/// Plays a script. A failed command ends it; errors and defects in the log do not. Both are printed with their line.
/// Returns whether there was neither.
bool playScript(Driver& driver, std::istream& script, const std::string& name);

/// Opens, photographs and closes each of the screens, or every registered one. Returns whether all went well.
bool writeGallery(Driver& driver, const std::filesystem::path& folder, const std::vector<std::string>& screens);

}  // namespace drive
