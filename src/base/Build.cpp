/*
 * Finds the build note in the program's own headers, as loaded in memory, and spells its bytes in
 * hexadecimal. The search runs on the first call, and later calls return the same string.
 */
#include "base/Build.h"

#include <string_view>

#include <fmt/format.h>
#include <link.h>

namespace build {

const std::string& identity() {
  static const std::string found = [] {
    std::string note;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* into) {
          // The program itself comes first, with no name.
          for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& header = info->dlpi_phdr[i];
            if (header.p_type != PT_NOTE) continue;
            const char* note = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
            for (const char* end = note + header.p_memsz; note + sizeof(ElfW(Nhdr)) <= end;) {
              const auto& head = *reinterpret_cast<const ElfW(Nhdr)*>(note);
              const char* name = note + sizeof head;
              // Names and descriptions are padded to four bytes, so that a size of 5 takes up 8.
              const char* description = name + ((head.n_namesz + 3) & ~3u);
              // The name's size counts its closing zero, hence 4 for three letters.
              if (head.n_type == NT_GNU_BUILD_ID && head.n_namesz == 4 && std::string_view(name, 3) == "GNU") {
                auto& hex = *static_cast<std::string*>(into);
                for (uint32_t b = 0; b < head.n_descsz; ++b) hex += fmt::format("{:02x}", uint8_t(description[b]));
                return 1;
              }
              note = description + ((head.n_descsz + 3) & ~3u);
            }
          }
          // Anything but zero ends the walk, here before the shared libraries.
          return 1;
        },
        &note);
    return note;
  }();
  return found;
}

}  // namespace build
