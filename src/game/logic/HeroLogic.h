#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct Response;
struct ResultItem;

namespace HeroLogic {

/// The local flag that switches the party enhancement notice off for good.
constexpr auto HERO_UNITY_KEY = "HERO_UNITY";

/// `level` is the level before the purchase. A failure is silent.
void levelUp(int heroId, int level, int amount, Callback<> cb, Callback<> failCb = {});
/// Tells the player of the party enhancement when `amount` levels on top of `level` have reached a new one.
void showEnhanceNotice(int level, int amount);
void resetLevel(int heroId, Callback<Ref<ResultItem>> cb);
void promote(int heroId, Callback<> cb);
void Awake(int heroId, int otherHeroId1, int otherHeroId2, Callback<> cb);
/// `failCb` runs after the common error popup.
void reveal(int heroId, Callback<> cb, Callback<> failCb = {});

void convertPage(Callback<> cb);
/// Turns souls of the hero `resourceId` into souls of the hero `resultId`.
void convert(int resourceId, int resultId, Callback<> cb);
void convertToAwakenStone(int heroId, Callback<> cb);
void ConvertSoulFragment(int heroId, int count, Callback<Ref<ResultItem>> cb);

void SetSkin(int heroId, int skinId, Callback<> cb);
void SetFavorite(int heroId, bool favorite);

/// For the replies of all operations that change battle power: stores "hero", an array, and "player_captain".
void storeRoster(const Response& res);

}  // namespace HeroLogic
