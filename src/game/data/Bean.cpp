/*
 * Fills records from JSON objects: fill runs the record's setdata, whose calls to read go through
 * readAs to find a member, convert it and assign it. Errors gain context on the way out, first the
 * key, then the record's type. An absent member leaves its field's default in place, unless
 * requireMembers has refused the object.
 */
#include "game/data/Bean.h"

#include "base/BBNumber.h"
#include "base/Error.h"
#include "base/Text.h"
#include "util/ZUtil.h"

namespace {

template <class Field>
void readAs(const Json& json, std::string_view key, Field& field, auto convert) {
  const Json member = json[key];
  if (member.isAbsent()) return;
  try {
    // The conversion ends before the assignment, so a failed one leaves the field as it was.
    field = convert(member);
  } catch (const Error& error) {
    throw Error("\"{}\": {}", key, error.what());
  }
}

}  // namespace

void Bean::read(const Json& json, std::string_view key, int& field) {
  readAs(json, key, field, [](const Json& member) { return member.asInt(); });
}
void Bean::read(const Json& json, std::string_view key, int64_t& field) {
  readAs(json, key, field, [](const Json& member) { return member.asLong(); });
}
void Bean::read(const Json& json, std::string_view key, float& field) {
  readAs(json, key, field, [](const Json& member) { return member.asFloat(); });
}
void Bean::read(const Json& json, std::string_view key, bool& field) {
  readAs(json, key, field, [](const Json& member) { return member.asBool(); });
}
void Bean::read(const Json& json, std::string_view key, std::string& field) {
  readAs(json, key, field, [](const Json& member) { return member.text(); });
}

void Bean::read(const Json& json, std::string_view key, BBNumber& field) {
  // Empty text stands for the default BBNumber and is not parsed.
  readAs(json, key, field,
         [](const Json& member) { return member.text().empty() ? BBNumber() : BBNumber(member.text()); });
}

void Bean::read(const Json& json, std::string_view key, std::vector<int>& field) {
  readAs(json, key, field, [](const Json& member) { return text::splitInts(member.text()); });
}

void Bean::requireMembers(const Json& json, std::initializer_list<std::string_view> keys) {
  for (const auto key : keys) {
    if (json[key].isAbsent()) throw Error("\"{}\" is absent", key);
  }
}

int Bean::readMember(const Json& json, std::string_view key, const EnumTable& members, int fallback) {
  std::string name;
  // The name starts empty, so an absent member and an empty one both end at the fallback.
  read(json, key, name);
  return name.empty() ? fallback : ZUtil::stringToEnumValue(members, name, fallback);
}

void Bean::fill(Bean& bean, const Json& json, std::string_view type) {
  try {
    json.members();  // refuses anything but an object
    bean.setdata(json);
  } catch (const std::exception& error) {
    // A record built inside another's setdata passes here once for each level, so the outer type
    // comes before the inner one in the message.
    throw Error("{}: {}", type, error.what());
  }
}

std::string_view Bean::takeName(std::string_view& names) {
  const auto name = names.substr(0, names.find(','));
  // The last name has no comma after it, and the min keeps the cut inside the view. "a, b" gives
  // "a" and leaves " b", which the next call trims.
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return text::trim(name);
}
