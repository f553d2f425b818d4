#pragma once

#include "control/resource/ResourceManager.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"

/// A place in somebody's party. Layout: widgets/SlotUnitThumb.
class SlotUnitThumb final : public ui::View {
 public:
  using View::View;

  /// The hero 0 is an empty place, and -1 one that is kept secret.
  void Build(int heroId, int skin) {
    const Look look = heroId == 0 ? Look::Empty : heroId == -1 ? Look::Blind : Look::NonEmpty;
    _look.active(look);
    if (look == Look::NonEmpty) _thumbnailImage.set(ResourceManager::getHeroThumbnail(heroId, skin));
  }

 private:
  enum class Look { Empty, NonEmpty, Blind };

  UITypeSetting _look = root();
  ui::Image _thumbnailImage = child("thumbnailImage");
};
