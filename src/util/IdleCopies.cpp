#include "util/IdleCopies.h"

#include "engine/assets/Assets.h"

namespace {

constinit IdleCopiesBase* first = nullptr;
constinit int unloadingCount = 0;

}  // namespace

struct IdleCopiesRegistry {
  static void letGoOfUnused() {
    // Letting go destroys scene objects at the end of the frame, never a set of copies now, so the chain holds.
    for (IdleCopiesBase* copies = first; copies; copies = copies->_next) copies->letGoOfUnused(unloadingCount);
    ++unloadingCount;
  }

  static void add(IdleCopiesBase& copies) {
    [[maybe_unused]] static const auto unloading = engine::Assets::onUnloadUnused().add(letGoOfUnused);
    copies._next = first;
    if (first) first->_previous = &copies;
    first = &copies;
  }

  static void remove(IdleCopiesBase& copies) {
    if (copies._previous) copies._previous->_next = copies._next;
    if (copies._next) copies._next->_previous = copies._previous;
    if (first == &copies) first = copies._next;
  }
};

IdleCopiesBase::IdleCopiesBase() { IdleCopiesRegistry::add(*this); }

IdleCopiesBase::~IdleCopiesBase() { IdleCopiesRegistry::remove(*this); }

int IdleCopiesBase::unloadings() { return unloadingCount; }
