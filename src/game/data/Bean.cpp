#include "game/data/Bean.h"

#include "base/Error.h"
#include "base/Text.h"

namespace {

template <class Field>
void readAs(const Json& json, std::string_view key, Field& field, Field (Json::*convert)() const) {
  const Json member = json[key];
  if (member.isAbsent()) return;
  try {
    field = (member.*convert)();
  } catch (const Error& error) {
    throw Error("\"{}\": {}", key, error.what());
  }
}

}  // namespace

void Bean::read(const Json& json, std::string_view key, int& field) { readAs(json, key, field, &Json::asInt); }
void Bean::read(const Json& json, std::string_view key, int64_t& field) { readAs(json, key, field, &Json::asLong); }
void Bean::read(const Json& json, std::string_view key, float& field) { readAs(json, key, field, &Json::asFloat); }
void Bean::read(const Json& json, std::string_view key, bool& field) { readAs(json, key, field, &Json::asBool); }
void Bean::read(const Json& json, std::string_view key, std::string& field) { readAs(json, key, field, &Json::text); }

void Bean::fill(Bean& bean, const Json& json, std::string_view type) {
  try {
    json.members();  // refuses anything but an object
    bean.setdata(json);
  } catch (const std::exception& error) {
    throw Error("{}: {}", type, error.what());
  }
}

std::string_view Bean::takeName(std::string_view& names) {
  const auto name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return text::trim(name);
}
