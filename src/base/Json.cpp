/*
 * Parses, prints, converts and edits JSON values. Parsing feeds the library's events to `Builder`,
 * which keeps a stack of open containers and hands each finished one to its parent. Conversions go
 * through a few central readers that end in `throwNot` when the kind does not fit. Edits go
 * through `editMembers` or `editElements`, which give a value its own container before changing
 * it, so copies sharing the old one stay as they were.
 */
#include "base/Json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Text.h"

namespace {

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json root;
  // Filled before an event that stops the parser for bad syntax or depth, as `parse` puts it into
  // its exception.
  std::string error;

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(int64_t value) override { return add(value); }
  bool number_unsigned(uint64_t value) override {
    // Whole numbers above the signed 64-bit range, from 9223372036854775808 on, are kept as
    // doubles and may lose their last digits.
    return std::in_range<int64_t>(value) ? add(value) : add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& key) override {
    // The key waits in its container until the value is complete, which for a nested container is
    // only when that one closes.
    _open.back().key = std::move(key);
    return true;
  }
  bool start_object(size_t) override { return open(true); }
  bool start_array(size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    error = fmt::format("not valid JSON at character {}", position);
    return false;
  }

 private:
  // Printing and destroying a value recurse, so outside text may not choose the depth.
  static constexpr size_t MaxDepth = 128;

  /// What an open container holds so far, gathered as plain members or elements and made a value once it closes,
  /// rather than edited in place through a value at every member.
  struct Container {
    bool isObject = false;
    Json::Object members;
    Json::Array elements;
    std::string key;
  };

  // Puts a finished value where it belongs: into the innermost open container, or into `root` when
  // none is open.
  bool add(Json value) {
    if (_open.empty()) {
      root = std::move(value);
      return true;
    }
    Container& parent = _open.back();
    if (!parent.isObject) {
      parent.elements.push_back(std::move(value));
      return true;
    }
    // A repeated key keeps the place of its first member, with the value that came last.
    const auto found = std::ranges::find(parent.members, parent.key, &Json::Member::first);
    if (found != parent.members.end()) {
      found->second = std::move(value);
    } else {
      parent.members.emplace_back(std::move(parent.key), std::move(value));
    }
    return true;
  }

  bool open(bool isObject) {
    _open.push_back({.isObject = isObject});
    // The 129th open container sets the error, and returning false makes the parser stop.
    if (_open.size() > MaxDepth) error = "JSON is nested too deeply";
    return error.empty();
  }

  bool close() {
    Container done = std::move(_open.back());
    // Taken off the stack before `add`, so that `add` sees the parent, or an empty stack when this
    // was the outermost container.
    _open.pop_back();
    return add(done.isObject ? Json::object(std::move(done.members)) : Json::array(std::move(done.elements)));
  }

  std::vector<Container> _open;
};

// Printable ASCII without quotes or backslashes needs no escaping and is copied directly.
// Everything else goes to the library, which escapes what it must, leaves other UTF-8 readable and
// puts a replacement character for invalid bytes instead of throwing.
void quoteTo(std::string& out, const std::string& text) {
  const bool isPlain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (isPlain) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

// Copies a container before an edit if another value shares it. The copy is one level deep: nested
// containers stay shared until they are edited themselves.
template <class Container>
Container& unshared(std::shared_ptr<Container>& container) {
  if (container.use_count() > 1) container = std::make_shared<Container>(*container);
  return *container;
}

// One lasting empty array, so that `begin` and `end`, called apart, return iterators of the same
// container.
const Json::Array noElements;

}  // namespace

Json Json::object(Object members) {
  Json json;
  json._value = std::make_shared<Object>(std::move(members));
  return json;
}

Json Json::array(Array elements) {
  Json json;
  json._value = std::make_shared<Array>(std::move(elements));
  return json;
}

Json Json::parse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) throw Error("{}", builder.error);
  return std::move(builder.root);
}

// Fails on the same texts as `parse`, but drops the reason.
std::optional<Json> Json::tryParse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string Json::dump() const {
  std::string out;
  dumpTo(out);
  return out;
}

void Json::dumpTo(std::string& out) const {
  // Writes the comma before each entry except the first one printed. Counting positions would not
  // do, since absent members are skipped: an absent "a" before "b" gives {"b":1}.
  auto nextEntry = [&out, first = true]() mutable { out += std::exchange(first, false) ? "" : ","; };
  if (isObject()) {
    out += '{';
    for (const auto& [key, value] : members()) {
      if (value.isAbsent()) continue;
      nextEntry();
      quoteTo(out, key);
      out += ':';
      value.dumpTo(out);
    }
    out += '}';
  } else if (isArray()) {
    out += '[';
    for (const auto& element : elements()) {
      nextEntry();
      // An absent element is printed as null rather than skipped, so that the later ones keep
      // their index.
      element.dumpTo(out);
    }
    out += ']';
  } else if (isText()) {
    quoteTo(out, std::get<std::string>(_value));
  } else if (isBool()) {
    out += asBool() ? "true" : "false";
  } else {
    // JSON has no form for infinity or NaN, so they become null. Testing `isNumber` first keeps
    // `asDouble` from throwing on null and absent values.
    out += isNumber() && std::isfinite(asDouble()) ? text() : "null";
  }
}

// For an absent value the message names the key that was looked up; otherwise it shows at most 60
// characters of the value.
void Json::throwNot(std::string_view kind) const {
  if (const auto* absent = std::get_if<Absent>(&_value)) throw Error("\"{}\" is missing", absent->key);
  throw Error("{:.60} is not {}", dump(), kind);
}

int Json::asInt() const {
  const int64_t value = asLong();
  // Refuses instead of cutting off bits: 3000000000 throws.
  if (!std::in_range<int>(value)) throwNot("a 32-bit whole number");
  return static_cast<int>(value);
}

int64_t Json::asLong() const {
  // Whole numbers skip the detour through double, which is exact only up to 2^53.
  if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
  if (const auto* digits = std::get_if<std::string>(&_value)) return text::toLong(*digits);
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(asDouble());
  // The upper bound is excluded because 2^63 itself does not fit. Written as a negation, the test
  // also turns away NaN, for which both comparisons are false.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throwNot("a 64-bit whole number");
  return static_cast<int64_t>(rounded);
}

float Json::asFloat() const { return static_cast<float>(asDouble()); }

double Json::asDouble() const {
  if (const auto* real = std::get_if<double>(&_value)) return *real;
  if (const auto* whole = std::get_if<int64_t>(&_value)) return static_cast<double>(*whole);
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
  if (const auto* digits = std::get_if<std::string>(&_value)) return text::toDouble(*digits);
  throwNot("a number");
}

// Text must be the word true or false, in any case and with blanks around it; the text "1" throws
// although the number 1 is true.
bool Json::asBool() const {
  if (isBool() || isNumber()) return asDouble() != 0;
  if (const auto* word = std::get_if<std::string>(&_value)) {
    if (text::equalsIgnoreCase(text::trim(*word), "true")) return true;
    if (text::equalsIgnoreCase(text::trim(*word), "false")) return false;
  }
  throwNot("true or false");
}

std::string Json::text() const {
  if (const auto* string = std::get_if<std::string>(&_value)) return *string;
  if (const auto* whole = std::get_if<int64_t>(&_value)) return fmt::to_string(*whole);
  if (const auto* real = std::get_if<double>(&_value)) return fmt::to_string(*real);
  // Capitalized, unlike the output of `dump`; `asBool` reads either form back.
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? "True" : "False";
  if (isNull()) return {};
  throwNot("a text");
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    // A member holding an absent value counts as missing, such as one that `edit` added and nobody
    // assigned.
    if (name == key) return value.isAbsent() ? nullptr : &value;
  }
  return nullptr;
}

const Json Json::operator[](std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  Json absent;
  // Remembers the key for a later error. In a chain such as value["a"]["b"] with no "a", the
  // message names "b", the last key asked for.
  absent._value = Absent{std::string(key)};
  return absent;
}

const Json& Json::at(std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  throw Error("\"{}\" is missing", key);
}

const Json& Json::at(size_t index) const {
  // `elements` throws first if this is no array, so the message about the index is only for
  // arrays.
  if (index >= elements().size()) throw Error("element {} of {} is missing", index, size());
  return elements()[index];
}

int Json::size() const { return static_cast<int>(isArray() ? elements().size() : isObject() ? members().size() : 0); }

const Json::Array& Json::elements() const {
  if (!isArray()) throwNot("an array");
  return *std::get<std::shared_ptr<Array>>(_value);
}

const Json::Object& Json::members() const {
  if (!isObject()) throwNot("an object");
  return *std::get<std::shared_ptr<Object>>(_value);
}

// Scalars and objects are not treated as empty: `elements` throws for them.
Json::Array::const_iterator Json::begin() const { return (*this ? elements() : noElements).begin(); }
Json::Array::const_iterator Json::end() const { return (*this ? elements() : noElements).end(); }

Json::Object& Json::editMembers() {
  // Must come before the kind check, which would otherwise reject absent and null values.
  if (!*this) *this = object();
  if (!isObject()) throwNot("an object");
  return unshared(std::get<std::shared_ptr<Object>>(_value));
}

Json::Array& Json::editElements() {
  if (!*this) *this = array();
  if (!isArray()) throwNot("an array");
  return unshared(std::get<std::shared_ptr<Array>>(_value));
}

Json& Json::edit(std::string_view key) {
  Object& all = editMembers();
  const auto found = std::ranges::find(all, key, &Member::first);
  // A new member starts out absent, so it stays invisible to `find` and `dump` until something is
  // assigned through the reference.
  return found != all.end() ? found->second : all.emplace_back(key, Json()).second;
}

// `value` is a copy of its own, so a value can be set into itself: the copy shares the container,
// which makes `edit` duplicate it first, and no cycle arises.
Json& Json::set(std::string_view key, Json value) {
  edit(key) = std::move(value);
  return *this;
}

void Json::erase(std::string_view key) {
  // Going through `editMembers`, this turns an absent or null value into an empty object even when
  // there is nothing to erase.
  std::erase_if(editMembers(), [key](const Member& member) { return member.first == key; });
}

Json& Json::push(Json element) {
  editElements().push_back(std::move(element));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // A whole number and a real are compared as doubles, so 1 equals 1.0.
  if (isNumber() && other.isNumber() && _value.index() != other._value.index()) return asDouble() == other.asDouble();
  // Containers compare by address here, a quick yes for copies still sharing one. Otherwise their
  // contents decide below, where the order of members counts: {"a":1,"b":2} differs from
  // {"b":2,"a":1}.
  if (_value == other._value) return true;
  if (isArray() && other.isArray()) return elements() == other.elements();
  return isObject() && other.isObject() && members() == other.members();
}
