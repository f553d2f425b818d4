/*
 * Hands out running numbers by name, kept in memory, so they start over with each run.
 */
#include "util/Counter.h"

#include <map>

int Counter::next(const std::string& name) {
  static std::map<std::string, int> last;
  // A new name enters the map as 0, so its first number is 1.
  return ++last[name];
}
