#include "platform/AccountFile.h"

#include <fstream>
#include <random>

#include "base/Error.h"
#include "base/Json.h"
#include "util/Setting.h"

namespace AccountFile {
namespace {

namespace fs = std::filesystem;

fs::path file;

/// Not from the game's seedable source: it must be beyond guessing.
std::string newUid() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

Setting::Account read() {
  std::ifstream in(file);
  const Json stored = Json::tryParse(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json());
  if (!stored["uid"].isText())
    throw Error("{} cannot be read. Restore it, or remove it to start as a new guest.", file.string());
  return {stored["uid"].text(), stored["network_type"].text("guest"), stored["network_uid"].text("")};
}

}  // namespace

void open(const fs::path& folder) {
  file = folder.empty() ? fs::path() : folder / "account.json";
  if (fs::exists(file)) {
    Setting::account = read();
  } else {
    Setting::account = {.uid = newUid()};
    save();
  }
}

void save() {
  if (file.empty()) return;
  const auto& account = Setting::account;
  const auto draft = fs::path(file).concat(".new");
  if (fs::create_directories(file.parent_path())) fs::permissions(file.parent_path(), fs::perms::owner_all);

  std::ofstream out(draft);
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  out << Json::object(
             {{"uid", account.uid}, {"network_type", account.networkType}, {"network_uid", account.networkUid}})
             .dump();
  out.close();
  if (!out) throw Error("{} cannot be written", draft.string());
  fs::rename(draft, file);
}

}  // namespace AccountFile
