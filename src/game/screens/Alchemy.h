#pragma once

#include "util/Param.h"

/// How to open `UI::Type::Alchemy`. Without parameters it opens on the offers of the tiers.
struct PageAlchemyScreen {
  static Param makeParam(bool isSpecial) { return {{"is_special", isSpecial}}; }
};

/// How to open `UI::Type::AlchemyRefresh`.
struct PopupAlchemyRefreshScreen {
  static Param MakeParam(int tier) { return {{"tier", tier}}; }
};

/// How to open `UI::Type::AlchemyEquipInfo`.
struct PopupAlchemyEquipInfoScreen {
  static Param MakeParam(int heroId, int tier) { return {{"hero_id", heroId}, {"tier", tier}}; }
};
