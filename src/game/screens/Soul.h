#pragma once

#include "base/Ref.h"
#include "base/Tracked.h"
#include "util/Param.h"

struct HeroModel;

/// Whoever asks the player for a hero whose souls are to be used.
struct IUISoulList {
  virtual RefList<HeroModel> heroSoulList() const = 0;
  virtual int needCount() const = 0;
  /// 0 for none.
  virtual void SelectHero(int heroId) = 0;

 protected:
  ~IUISoulList() = default;
};

/// How to open `UI::Type::SoulList`.
struct PopupSoulListScreen {
  static Param MakeParam(Handle<IUISoulList> iUISoulList, int selectHeroId, int blockHeroId) {
    return {{"i_ui_soul_list", iUISoulList}, {"select_hero_id", selectHeroId}, {"block_hero_id", blockHeroId}};
  }
};
