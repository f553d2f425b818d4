#include "base/Files.h"

#include <fmt/format.h>

namespace files {

std::filesystem::path freeNameBeside(const std::filesystem::path& file, std::string_view extension,
                                     const std::function<bool(const std::filesystem::path&)>& isTaken) {
  auto name = std::filesystem::path(file).replace_extension(extension);
  for (int count = 2; isTaken(name); ++count)
    name = std::filesystem::path(file).replace_extension(fmt::format("{}-{}", extension, count));
  return name;
}

}  // namespace files
