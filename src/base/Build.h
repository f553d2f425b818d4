#pragma once

#include <string>

namespace build {

/// What tells this build of the program from others, in hexadecimal: its linker's build note, or empty where it has
/// none. What is kept from one run to the next and comes of the program's own code is kept under it, since a change to
/// that code may make it otherwise.
const std::string& identity();

}  // namespace build
