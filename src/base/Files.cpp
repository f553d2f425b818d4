/*
 * Finds unused names for files set aside, and keeps a file lock for as long as a `Hold` object
 * owns its descriptor.
 */
#include "base/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace files {

std::filesystem::path freeNameBeside(const std::filesystem::path& file, std::string_view extension,
                                     const std::function<bool(const std::filesystem::path&)>& isTaken) {
  // "save.json" with ".damaged" gives "save.damaged", then "save.damaged-2" and "save.damaged-3"
  // while those are taken.
  auto name = std::filesystem::path(file).replace_extension(extension);
  for (int count = 2; isTaken(name); ++count)
    name = std::filesystem::path(file).replace_extension(fmt::format("{}-{}", extension, count));
  return name;
}

std::optional<Hold> Hold::take(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return Hold(-1);
  // Each opening of the file holds or waits apart, so that two holders in one process exclude each other too.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Hold(descriptor);
  // Read before `close`, which may change `errno`.
  const bool isHeldElsewhere = errno == EWOULDBLOCK;
  ::close(descriptor);
  if (isHeldElsewhere) return std::nullopt;
  // Any other failure to lock gives an empty hold, just as a file that cannot be opened does.
  return Hold(-1);
}

Hold& Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    // Lets go of its own file first; the other is then left at -1, so that each descriptor is
    // closed once.
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

Hold::~Hold() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace files
