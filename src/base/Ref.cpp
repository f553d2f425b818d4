/*
 * Throws out of line, so that `Ref.h` needs no `Error.h`.
 */
#include "base/Ref.h"

#include "base/Error.h"

void throwEmptyReference(std::string_view type) { throw Error("used an empty reference to {}", type); }
