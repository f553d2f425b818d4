/*
 * Works out the small formulas written in table texts, and prints big numbers. `resolve` tells
 * from a text whether it is one formula or has formulas embedded, and `evaluate` runs an
 * `Evaluator` over each. The `Evaluator` computes while it parses: its methods call one another
 * from the loosest operator down to `atom`, and share only `_rest`, the part of the formula not
 * yet read. An Error from inside comes out with the formula's text in front.
 */
#include "sandbox/core/Formula.h"

#include <charconv>
#include <cmath>

#include "base/Error.h"
#include "base/Text.h"

namespace sandbox {
namespace {

/// Whole results are kept whole, so that they print without an exponent.
Json number(double value) {
  // Below 2^53 a double holds whole numbers exactly, so the cast loses nothing; infinity and NaN
  // stay doubles.
  const bool isWhole = value == std::floor(value) && std::abs(value) < 0x1p53;
  return isWhole ? Json(static_cast<int64_t>(value)) : Json(value);
}

bool isNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Json callFunction(std::string_view name, const Json::Array& args) {
  const double x = args.at(0).asDouble();
  if (name == "floor") return number(std::floor(x));
  if (name == "ceil") return number(std::ceil(x));
  if (name == "round") return number(std::round(x));
  if (name == "sqrt") return number(std::sqrt(x));
  if (name == "min") return number(std::min(x, args.at(1).asDouble()));
  if (name == "max") return number(std::max(x, args.at(1).asDouble()));
  if (name == "big") return bigText(x);
  // Counts from 0 and wraps round: pick(4, 'a', 'b', 'c') takes 4 % 3 = 1 and gives 'b'. A
  // negative x falls through to the Error.
  if (name == "pick" && args.size() > 1 && x >= 0) return args[1 + static_cast<size_t>(x) % (args.size() - 1)];
  throw Error("cannot work out {}({})", name, x);
}

/// Evaluates while it parses; one method for each level of precedence, the loosest first.
class Evaluator {
 public:
  Evaluator(std::string_view formula, const Json& variables) : _rest(formula), _variables(variables) {}

  Json whole() {
    Json value = choice();
    if (!text::trim(_rest).empty()) throw Error("unexpected \"{}\"", _rest);
    return value;
  }

 private:
  // Skips blanks even when the token does not follow; `atom` relies on that before it reads a
  // number or a name.
  bool take(std::string_view token) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!take(token)) throw Error("expected \"{}\" before \"{}\"", token, _rest);
  }

  std::string_view takeFirst(size_t length) {
    const auto taken = _rest.substr(0, length);
    _rest.remove_prefix(taken.size());
    return taken;
  }

  Json choice() {
    Json condition = either();
    if (!take("?")) return condition;
    // Both branches have to be read to get past them, so an error in the one not chosen still ends
    // the formula.
    Json yes = choice();
    expect(":");
    Json no = choice();
    return condition.asBool() ? yes : no;
  }

  Json either() {
    // In the loop the new operand is called first: with `value` in front, a true one would make
    // `||` skip the call and leave the operand unread.
    Json value = both();
    while (take("||")) value = both().asBool() || value.asBool();
    return value;
  }

  Json both() {
    // The order in the loop matters as in `either`, here for a false `value`.
    Json value = comparison();
    while (take("&&")) value = comparison().asBool() && value.asBool();
    return value;
  }

  Json comparison() {
    Json left = sum();
    if (take("==")) return left == sum();
    if (take("!=")) return left != sum();
    // The tokens of two signs go before `<` and `>`, which would otherwise take their first sign.
    // Only one comparison is read: 1 < 2 < 3 leaves "< 3", which `whole` rejects.
    if (take("<=")) return left.asDouble() <= sum().asDouble();
    if (take(">=")) return left.asDouble() >= sum().asDouble();
    if (take("<")) return left.asDouble() < sum().asDouble();
    if (take(">")) return left.asDouble() > sum().asDouble();
    return left;
  }

  Json sum() {
    for (Json value = product();;) {
      if (take("+")) {
        value = number(value.asDouble() + product().asDouble());
      } else if (take("-")) {
        value = number(value.asDouble() - product().asDouble());
      } else {
        return value;
      }
    }
  }

  Json product() {
    for (Json value = power();;) {
      if (take("*")) {
        value = number(value.asDouble() * power().asDouble());
      } else if (take("/")) {
        value = number(value.asDouble() / power().asDouble());
      } else if (take("%")) {
        value = number(std::fmod(value.asDouble(), power().asDouble()));
      } else {
        return value;
      }
    }
  }

  // A minus covers the whole power, and powers group from the right: -2^2 is -4, and 2^3^2 is 2^9
  // = 512.
  Json power() {
    if (take("-")) return number(-power().asDouble());
    Json base = atom();
    return take("^") ? number(std::pow(base.asDouble(), power().asDouble())) : base;
  }

  Json atom() {
    if (take("(")) {
      Json value = choice();
      expect(")");
      return value;
    }
    if (take("'")) {
      // With no closing quote this takes all that is left, and `expect` throws.
      const auto quoted = takeFirst(_rest.find('\''));
      expect("'");
      return quoted;
    }
    if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) {
      double value = 0;
      takeFirst(std::from_chars(_rest.begin(), _rest.end(), value).ptr - _rest.begin());
      return number(value);
    }
    const auto name = takeFirst(std::ranges::find_if_not(_rest, isNamePart) - _rest.begin());
    if (!take("(")) return _variables.at(name);
    Json::Array args{choice()};
    while (take(",")) args.push_back(choice());
    expect(")");
    return callFunction(name, args);
  }

  std::string_view _rest;
  const Json& _variables;
};

}  // namespace

Json evaluate(std::string_view formula, const Json& variables) {
  try {
    return Evaluator(formula, variables).whole();
  } catch (const Error& error) {
    throw Error("in the formula \"{}\": {}", text::trim(formula), error.what());
  }
}

// With n = 4, "= n + 1" gives the number 5, "=big n * 1000" the text "4.000000E+003", and "Lv {=n
// + 1}" the text "Lv 5".
Json resolve(std::string_view text, const Json& variables) {
  if (text.starts_with("=big ")) return bigText(evaluate(text.substr(5), variables).asDouble());
  if (text.starts_with("= ")) return evaluate(text.substr(2), variables);

  std::string result;
  for (size_t open; (open = text.find("{=")) != text.npos;) {
    const auto close = text.find('}', open);
    if (close == text.npos) throw Error("a formula in \"{}\" is not closed", text);
    result.append(text.substr(0, open)).append(evaluate(text.substr(open + 2, close - open - 2), variables).text());
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::string bigText(double value) {
  // 1234567 prints as 1.234567E+06, and its exponent is then widened to three digits:
  // 1.234567E+006. Infinity and NaN print without an E, which leaves one piece and throws.
  const auto pieces = text::split(fmt::format("{:.6E}", value), "E");
  if (pieces.size() != 2) throw Error("{} is no big number", value);
  return fmt::format("{}E{:+04}", pieces[0], text::toInt(pieces[1]));
}

}  // namespace sandbox
