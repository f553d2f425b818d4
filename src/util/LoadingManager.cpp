/*
 * Passes requests to start and end loading on to the overlay registered for their type.
 * `setOverlay` has to come first: until then a request is logged and dropped, and its callback is
 * not called. The switch of a type holds back starts but not ends, so an overlay whose type is
 * switched off midway can still be taken down.
 */
#include "util/LoadingManager.h"

#include <map>

#include "base/Containers.h"
#include "engine/core/Console.h"

namespace LoadingManager {
namespace {

struct State {
  std::map<LoadingType, Handle<ILoading>> overlays;
  std::map<LoadingType, bool> canLoading;
} state;

float defaultTimeOf(LoadingType type) {
  if (type == LoadingType::Common) return 0.75f;
  return type == LoadingType::Below ? 0.5f : 1.f;
}

/// The overlay, or null after a line that says why `operation` is dropped.
ILoading* overlayFor(std::string_view operation, LoadingType type) {
  // A type that was never registered and one whose overlay has since been destroyed both give null
  // here. Entries of destroyed overlays stay in the map, so the first warning below appears only
  // before any registration.
  if (auto* overlay = valueOr(state.overlays, type).get()) return overlay;
  engine::Console::warning(state.overlays.empty()
                               ? fmt::format("LoadingManager::{}() - instance is NULL. CHECK THIS OUT", operation)
                               : fmt::format("Fail {}!! Loading type is {}", operation, type));
  return nullptr;
}

}  // namespace

void setOverlay(LoadingType type, ILoading& overlay) {
  state.overlays[type] = &overlay;
  state.canLoading[type] = true;
}

void startLoading(LoadingType type, Callback<> cb, float time) {
  auto* overlay = overlayFor("startLoading", type);
  // A type that is switched off drops the request without a log line.
  if (overlay && GetCanLoading(type))
    overlay->startLoading(time == DefaultTime ? defaultTimeOf(type) : time, std::move(cb));
}

void endLoading(LoadingType type, Callback<> cb) {
  if (auto* overlay = overlayFor("endLoading", type)) overlay->endLoading(std::move(cb));
}

std::shared_ptr<const void> holdTransparent() {
  // Looks the overlay up directly instead of through `overlayFor`, so a missing one gives an empty
  // result without a warning.
  const Handle<ILoading> overlay =
      GetCanLoading(LoadingType::Transparent) ? valueOr(state.overlays, LoadingType::Transparent) : nullptr;
  if (!overlay) return {};
  overlay->startLoading(DefaultTime, {});
  // The pointer is null even while it holds the overlay, so testing it tells a caller nothing.
  // What counts is the deleter, which `shared_ptr` runs for a null pointer too when the last copy
  // goes.
  return {nullptr, [overlay](const void*) {
            if (auto* held = overlay.get()) held->endLoading({});
          }};
}

void SetCanLoading(LoadingType type, bool canLoading) { state.canLoading[type] = canLoading; }

bool GetCanLoading(LoadingType type) { return valueOr(state.canLoading, type); }

bool GetNowLoading(LoadingType type) {
  const auto overlay = valueOr(state.overlays, type);
  return overlay && overlay->nowLoading();
}

bool GetNowLoading() {
  return std::ranges::any_of(enumValues<LoadingType>(), [](LoadingType type) { return GetNowLoading(type); });
}

bool keepsTouchesOut() {
  return std::ranges::any_of(state.overlays, [](const auto& entry) {
    const auto& [type, overlay] = entry;
    return type != LoadingType::Server && type != LoadingType::Stage && overlay && overlay->takesTouches();
  });
}

}  // namespace LoadingManager
