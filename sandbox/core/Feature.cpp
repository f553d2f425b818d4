/*
 * Keeps the parts of every constructed `Feature` in one list, sorted by `order`, and runs a chosen
 * hook over them in that order.
 */
#include "sandbox/core/Feature.h"

#include <algorithm>

#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

std::vector<Feature::Parts>& registered() {
  // Made on first use, since static features in other source files may be constructed before this
  // file's own statics.
  static std::vector<Feature::Parts> features;
  return features;
}

}  // namespace

Feature::Feature(Parts parts) {
  auto& features = registered();
  // Features of equal order stay in the order they were added.
  features.insert(std::ranges::upper_bound(features, parts.order, {}, &Parts::order), std::move(parts));
}

const std::vector<Feature::Parts>& Feature::all() { return registered(); }

void Feature::runAll(Handler Parts::* hook, Call& call) {
  for (const auto& feature : all()) {
    if (feature.*hook) (feature.*hook)(call);
  }
}

void notOpenYet(Call&) { refuse("not_open_yet"); }

}  // namespace sandbox
