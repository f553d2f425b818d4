/*
 * Keeps one map of rows by screen type, which all the functions here share.
 */
#include "control/ui/UIMeta.h"

#include <map>

namespace UIMeta {
namespace {

std::map<UI::Type, Row>& rows() {
  // Made on the first call, so registrations at namespace scope work whatever order their files
  // initialize in.
  static std::map<UI::Type, Row> all;
  return all;
}

}  // namespace

bool Row::add() const {
  if (!rows().emplace(type, *this).second) throw Error("The screen {} is registered twice", type);
  return true;
}

void remove(UI::Type type) { rows().erase(type); }

const Row* find(UI::Type type) { return findIn(rows(), type); }

std::vector<UI::Type> types() { return keysOf(rows()); }

}  // namespace UIMeta
