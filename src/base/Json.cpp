#include "base/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Text.h"

namespace {

/// Reads JSON text as the standard has it: no comments, no trailing commas, strings of well-formed UTF-8 with no raw
/// control characters, and a byte-order mark allowed at the start. Of a repeated member, the last value stands in the
/// place of the first. Tables of hundreds of kilobytes are read at every start, so values are built in place, with no
/// tree or token of another library between the text and them.
class Reader {
 public:
  explicit Reader(std::string_view text) : _at(text.data()), _begin(text.data()), _end(text.data() + text.size()) {}

  /// Empty, with `error` said, for text that is not JSON.
  std::optional<Json> document() {
    if (_end - _at >= 3 && std::string_view(_at, 3) == "\xEF\xBB\xBF") _at += 3;
    std::optional<Json> root = value();
    if (root) {
      skipSpace();
      if (_at != _end) root = fail();
    }
    return root;
  }

  std::string error;

 private:
  // Printing and destroying a value recurse, so outside text may not choose the depth.
  static constexpr int MaxDepth = 128;

  std::nullopt_t fail() {
    if (error.empty()) error = fmt::format("not valid JSON at character {}", _at - _begin + 1);
    return std::nullopt;
  }

  void skipSpace() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  bool consume(char expected) {
    skipSpace();
    if (_at == _end || *_at != expected) return false;
    ++_at;
    return true;
  }

  std::optional<Json> value() {
    skipSpace();
    if (_at == _end) return fail();
    switch (*_at) {
      case '{':
        return object();
      case '[':
        return array();
      case '"': {
        std::string text;
        if (!string(text)) return fail();
        return Json(std::move(text));
      }
      case 't':
        return word("true", Json(true));
      case 'f':
        return word("false", Json(false));
      case 'n':
        return word("null", Json(nullptr));
      default:
        return number();
    }
  }

  std::optional<Json> word(std::string_view spelt, Json meant) {
    if (std::string_view(_at, std::min<size_t>(_end - _at, spelt.size())) != spelt) return fail();
    _at += spelt.size();
    return meant;
  }

  bool enter() {
    if (++_depth <= MaxDepth) return true;
    error = "JSON is nested too deeply";
    return false;
  }

  std::optional<Json> array() {
    if (!enter()) return std::nullopt;
    ++_at;
    Json::Array elements;
    if (!consume(']')) {
      do {
        auto element = value();
        if (!element) return std::nullopt;
        elements.push_back(std::move(*element));
      } while (consume(','));
      if (!consume(']')) return fail();
    }
    --_depth;
    return Json::array(std::move(elements));
  }

  std::optional<Json> object() {
    if (!enter()) return std::nullopt;
    ++_at;
    Json::Object members;
    if (!consume('}')) {
      do {
        skipSpace();
        Json::Member member;
        if (_at == _end || *_at != '"' || !string(member.first) || !consume(':')) return fail();
        auto read = value();
        if (!read) return std::nullopt;
        member.second = std::move(*read);
        members.push_back(std::move(member));
      } while (consume(','));
      if (!consume('}')) return fail();
    }
    --_depth;
    return hasRepeats(members) ? withoutRepeats(std::move(members)) : Json::object(std::move(members));
  }

  static bool hasRepeats(const Json::Object& members) {
    constexpr size_t FewMembers = 16;
    if (members.size() <= FewMembers) {
      for (auto member = members.begin(); member != members.end(); ++member) {
        if (std::find_if(members.begin(), member, [&](const auto& before) { return before.first == member->first; }) !=
            member)
          return true;
      }
      return false;
    }
    std::unordered_set<std::string_view> keys;
    keys.reserve(members.size());
    return !std::ranges::all_of(members, [&](const auto& member) { return keys.insert(member.first).second; });
  }

  static Json withoutRepeats(Json::Object members) {
    Json object = Json::object();
    for (auto& [key, value] : members) object.set(key, std::move(value));
    return object;
  }

  /// At the opening quote.
  bool string(std::string& text) {
    ++_at;
    for (;;) {
      const char* plain = _at;
      while (_at != _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20 &&
             static_cast<unsigned char>(*_at) < 0x80)
        ++_at;
      text.append(plain, _at);
      if (_at == _end) return false;
      const auto byte = static_cast<unsigned char>(*_at);
      if (byte == '"') {
        ++_at;
        return true;
      }
      if (byte == '\\' ? !escape(text) : !character(text)) return false;
    }
  }

  /// A character of more than one byte, which must be spelt in the shortest way and be no surrogate; a control
  /// character, which must be escaped, is none.
  bool character(std::string& text) {
    const auto byte = static_cast<unsigned char>(*_at);
    // The bytes after the first, and the range of the second, which rules out long spellings and surrogates.
    const auto [following, low, high] = byte >= 0xC2 && byte <= 0xDF   ? std::tuple(1, 0x80, 0xBF)
                                        : byte == 0xE0                 ? std::tuple(2, 0xA0, 0xBF)
                                        : byte == 0xED                 ? std::tuple(2, 0x80, 0x9F)
                                        : byte >= 0xE1 && byte <= 0xEF ? std::tuple(2, 0x80, 0xBF)
                                        : byte == 0xF0                 ? std::tuple(3, 0x90, 0xBF)
                                        : byte >= 0xF1 && byte <= 0xF3 ? std::tuple(3, 0x80, 0xBF)
                                        : byte == 0xF4                 ? std::tuple(3, 0x80, 0x8F)
                                                                       : std::tuple(0, 0, 0);
    if (following == 0 || _end - _at <= following) return false;
    for (int i = 1; i <= following; ++i) {
      const auto next = static_cast<unsigned char>(_at[i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    text.append(_at, following + 1);
    _at += following + 1;
    return true;
  }

  /// At the backslash.
  bool escape(std::string& text) {
    if (_end - _at < 2) return false;
    const char kind = _at[1];
    _at += 2;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        text += kind;
        return true;
      case 'b':
        text += '\b';
        return true;
      case 'f':
        text += '\f';
        return true;
      case 'n':
        text += '\n';
        return true;
      case 'r':
        text += '\r';
        return true;
      case 't':
        text += '\t';
        return true;
      case 'u':
        return codePoint(text);
      default:
        return false;
    }
  }

  std::optional<uint32_t> hexDigits() {
    uint32_t unit = 0;
    if (_end - _at < 4 || std::from_chars(_at, _at + 4, unit, 16).ptr != _at + 4) return std::nullopt;
    _at += 4;
    return unit;
  }

  /// After "\u": one unit, or a pair of surrogates that spell one code point together.
  bool codePoint(std::string& text) {
    auto unit = hexDigits();
    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
      if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return false;
      _at += 2;
      const auto second = hexDigits();
      if (!second || *second < 0xDC00 || *second > 0xDFFF) return false;
      unit = 0x10000 + ((*unit - 0xD800) << 10) + (*second - 0xDC00);
    }
    const uint32_t point = *unit;
    if (point < 0x80) {
      text += static_cast<char>(point);
    } else if (point < 0x800) {
      text += static_cast<char>(0xC0 | point >> 6);
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      text += static_cast<char>(0xE0 | point >> 12);
      text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | point >> 18);
      text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    }
    return true;
  }

  /// A whole number is one while it fits in 64 bits, and a fraction beyond; one too large for a fraction is no JSON.
  std::optional<Json> number() {
    const char* first = _at;
    const auto digits = [this] {
      const char* from = _at;
      while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
      return _at - from;
    };
    if (_at != _end && *_at == '-') ++_at;
    if (_at != _end && *_at == '0') {
      ++_at;
    } else if (digits() == 0) {
      return fail();
    }
    bool isWhole = true;
    if (_at != _end && *_at == '.') {
      ++_at;
      isWhole = false;
      if (digits() == 0) return fail();
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
      ++_at;
      isWhole = false;
      if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
      if (digits() == 0) return fail();
    }
    if (isWhole) {
      int64_t whole = 0;
      if (std::from_chars(first, _at, whole).ec == std::errc()) return Json(whole);
    }
    double real = 0;
    const auto [end, problem] = std::from_chars(first, _at, real);
    if (problem == std::errc::result_out_of_range) real = std::strtod(std::string(first, _at).c_str(), nullptr);
    if (end != _at || !std::isfinite(real)) return fail();
    return Json(real);
  }

  const char* _at;
  const char* _begin;
  const char* _end;
  int _depth = 0;
};

void quoteTo(std::string& out, const std::string& text) {
  const bool isPlain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (isPlain) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

template <class Container>
Container& unshared(std::shared_ptr<Container>& container) {
  if (container.use_count() > 1) container = std::make_shared<Container>(*container);
  return *container;
}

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
  Reader reader(text);
  auto json = reader.document();
  if (!json) throw Error("{}", reader.error);
  return std::move(*json);
}

std::optional<Json> Json::tryParse(std::string_view text) { return Reader(text).document(); }

std::string Json::dump() const {
  std::string out;
  dumpTo(out);
  return out;
}

void Json::dumpTo(std::string& out) const {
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
      element.dumpTo(out);
    }
    out += ']';
  } else if (isText()) {
    quoteTo(out, std::get<std::string>(_value));
  } else if (isBool()) {
    out += asBool() ? "true" : "false";
  } else {
    out += isNumber() && std::isfinite(asDouble()) ? text() : "null";
  }
}

void Json::throwNot(std::string_view kind) const {
  if (const auto* absent = std::get_if<Absent>(&_value)) throw Error("\"{}\" is missing", absent->key);
  throw Error("{:.60} is not {}", dump(), kind);
}

int Json::asInt() const {
  const int64_t value = asLong();
  if (!std::in_range<int>(value)) throwNot("a 32-bit whole number");
  return static_cast<int>(value);
}

int64_t Json::asLong() const {
  if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
  if (const auto* digits = std::get_if<std::string>(&_value)) return text::toLong(*digits);
  const double rounded = std::nearbyint(asDouble());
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
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? "True" : "False";
  if (isNull()) return {};
  throwNot("a text");
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    if (name == key) return value.isAbsent() ? nullptr : &value;
  }
  return nullptr;
}

const Json Json::operator[](std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  Json absent;
  absent._value = Absent{std::string(key)};
  return absent;
}

const Json& Json::at(std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  throw Error("\"{}\" is missing", key);
}

const Json& Json::at(size_t index) const {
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

Json::Array::const_iterator Json::begin() const { return (*this ? elements() : noElements).begin(); }
Json::Array::const_iterator Json::end() const { return (*this ? elements() : noElements).end(); }

Json::Object& Json::editMembers() {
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
  return found != all.end() ? found->second : all.emplace_back(key, Json()).second;
}

Json& Json::set(std::string_view key, Json value) {
  edit(key) = std::move(value);
  return *this;
}

void Json::erase(std::string_view key) {
  std::erase_if(editMembers(), [key](const Member& member) { return member.first == key; });
}

Json& Json::push(Json element) {
  editElements().push_back(std::move(element));
  return *this;
}

bool Json::operator==(const Json& other) const {
  if (isNumber() && other.isNumber() && _value.index() != other._value.index()) return asDouble() == other.asDouble();
  if (_value == other._value) return true;
  if (isArray() && other.isArray()) return elements() == other.elements();
  return isObject() && other.isObject() && members() == other.members();
}
