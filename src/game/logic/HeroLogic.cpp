/*
 * Sends the hero operations to the server and writes what the replies carry into the data sets. An
 * operation that takes a callback parks it in `slots`, sends its request, and calls it from the
 * reply handler once the new state is stored, so the callback can read the data sets at once.
 * Rewards go through `applyResult`; the handlers differ in what they store around it and in
 * whether the overlay ends before the callback. `showEnhanceNotice` and `storeRoster` stand apart:
 * they send nothing and can serve other operations too.
 */
#include "game/logic/HeroLogic.h"

#include "control/ui/UIManager.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/CSave.h"
#include "util/MM.h"

using namespace Operation;

namespace HeroLogic {
namespace {

// One slot per operation, not per request: a second call made before the first reply replaces the
// callback that the first reply will run.
struct Slots {
  Callback<> levelUpCb, _levelUpFailCb, promoteCb, awakeCb, _revealCb, _convertCb, _convertPageCb, _convertAwakenCb,
      _setSkinCb;
  Callback<Ref<ResultItem>> resetLevelCb, _convertSoulFragmentCb;
} slots;

// `level` and `amount` are those of the request, captured when it was sent. The callback runs
// before the notice, so the notice comes after whatever the caller opens, and the overlay ends
// last.
void afterLevelUp(const Response& res, int level, int amount) {
  applyResult(res, {.between = [&] {
                HeroDataSet::updateHero(res.json["level_up_hero"]);
                HeroDataSet::updateHeroList(res.json["hero"]);
                HeroDataSet::SetPlayerSoulLink(res.json["player_soul_link"]);
              }});
  slots.levelUpCb();
  showEnhanceNotice(level, amount);
  endOverlay();
}

// In this reply "hero" is a single record and "hero_list" the list, whereas the replies to level
// up, promote, awake and reveal carry the list under "hero". The refund is taken first but handed
// over last, when the callback can already read the reset hero.
void afterResetLevel(const Response& res) {
  const auto refund = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false});
  HeroDataSet::updateHero(res.json["hero"]);
  HeroDataSet::SetPlayerSoulLink(res.json["player_soul_link"]);
  HeroDataSet::updateHeroList(res.json["hero_list"]);
  finish(slots.resetLevelCb, refund);
}

void afterPromote(const Response& res) {
  applyResult(res, {.between = [&] { storeRoster(res); }});
  CarryingEffectDataSet::SetPlayerCarryingEffect(res.json["player_carrying_effect"]);
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::CarryingEffect,
                                     res.json["carrying_effect_feature_data"]);
  CollectionDataSet::SetPlayerRelationship(res.json["player_relationship"]);
  // Published after the relationship is stored, so that a listener reading `CollectionDataSet`
  // finds the new state.
  MM::pub(MM::Key::RelationshipReddot);
  finish(slots.promoteCb);
}

void AfterAwake(const Response& res) {
  CarryingEffectDataSet::SetPlayerCarryingEffect(res.json["player_carrying_effect"]);
  CaptainDataSet::SetPlayerPreset(res.json["player_captain_preset"]);
  applyResult(res, {.between = [&] {
                HeroDataSet::updateHeroList(res.json["hero"]);
                CollectionDataSet::SetPlayerRelationship(res.json["player_relationship"]);
              }});
  MM::pub(MM::Key::RelationshipReddot);
  finishEndFirst(slots.awakeCb);
}

void afterReveal(const Response& res) {
  // The list is stored before the revealed hero's own record, so that record has the last word if
  // the list holds the same hero.
  applyResult(res, {.between = [&] {
                storeRoster(res);
                HeroDataSet::updateHero(res.json["reveal_hero"]);
              }});
  finish(slots._revealCb);
}

// `slot` refers to a member of the static `slots`, so the reference still holds when the reply
// arrives. The callback takes no argument: what was gained is left in `HeroDataSet` as the result
// list, which must be set before the callback runs.
void afterConvert(const Response& res, const Callback<>& slot) {
  HeroDataSet::setPlayerHeroConvert(res.json["player_hero_convert"]);
  HeroDataSet::setConvertResultList(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
  finishEndFirst(slot);
}

}  // namespace

void levelUp(int heroId, int level, int amount, Callback<> cb, Callback<> failCb) {
  slots.levelUpCb = std::move(cb);
  slots._levelUpFailCb = std::move(failCb);
  // The request carries a pointer to the failure slot, not the callback itself. It stays valid
  // because `slots` lives as long as the program.
  send("hero/level_up", {{"hero_id", heroId}, {"amount", amount}},
       [=](const Response& res) { afterLevelUp(res, level, amount); }, {.onFailure = silently(&slots._levelUpFailCb)});
}

void showEnhanceNotice(int level, int amount) {
  // Integer division turns a level into its enhancement step. Were `LevelsPerEnhance` 20, level 18
  // plus 3 would give 21 / 20 = 1 against 18 / 20 = 0 and show the notice, while 18 plus 1 would
  // give 0 against 0 and stay quiet. Crossing several steps at once still shows one notice.
  const bool isEnhanced = (level + amount) / Hero::LevelsPerEnhance > level / Hero::LevelsPerEnhance;
  if (isEnhanced && !CSave::GetBool(HERO_UNITY_KEY)) UIManager::show(UI::Type::HeroInfoPartyEnhanceNotice);
}

void resetLevel(int heroId, Callback<Ref<ResultItem>> cb) {
  slots.resetLevelCb = std::move(cb);
  send("hero/level_reset", {{"hero_id", heroId}}, afterResetLevel);
}

void promote(int heroId, Callback<> cb) {
  slots.promoteCb = std::move(cb);
  send("hero/promote", {{"hero_id", heroId}}, afterPromote);
}

void Awake(int heroId, int otherHeroId1, int otherHeroId2, Callback<> cb) {
  slots.awakeCb = std::move(cb);
  send("hero/awake", {{"hero_id", heroId}, {"other_hero_id_1", otherHeroId1}, {"other_hero_id_2", otherHeroId2}},
       AfterAwake);
}

void reveal(int heroId, Callback<> cb, Callback<> failCb) {
  slots._revealCb = std::move(cb);
  send("hero/reveal", {{"hero_id", heroId}}, afterReveal, {.afterFailure = std::move(failCb)});
}

void convertPage(Callback<> cb) {
  slots._convertPageCb = std::move(cb);
  send("hero/convert_page", {}, [](const Response& res) {
    HeroDataSet::setPlayerHeroConvert(res.json["player_hero_convert"]);
    finishEndFirst(slots._convertPageCb);
  });
}

void convert(int resourceId, int resultId, Callback<> cb) {
  slots._convertCb = std::move(cb);
  send("hero/convert", {{"material_hero_id", resourceId}, {"reward_hero_id", resultId}},
       [](const Response& res) { afterConvert(res, slots._convertCb); });
}

void convertToAwakenStone(int heroId, Callback<> cb) {
  slots._convertAwakenCb = std::move(cb);
  send("hero/convert_to_awaken_stone", {{"hero_id", heroId}},
       [](const Response& res) { afterConvert(res, slots._convertAwakenCb); });
}

void ConvertSoulFragment(int heroId, int count, Callback<Ref<ResultItem>> cb) {
  slots._convertSoulFragmentCb = std::move(cb);
  send("hero/convert_soul_fragment", {{"hero_id", heroId}, {"count", count}}, [](const Response& res) {
    // The argument is evaluated before the call, so the reward is already applied when the
    // callback receives it.
    finishEndFirst(slots._convertSoulFragmentCb,
                   applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
  });
}

void SetSkin(int heroId, int skinId, Callback<> cb) {
  slots._setSkinCb = std::move(cb);
  send("hero/set_skin", {{"hero_id", heroId}, {"skin_id", skinId}}, [](const Response& res) {
    HeroDataSet::updateHero(res.json["hero"]);
    finishEndFirst(slots._setSkinCb);
  });
}

void SetFavorite(int heroId, bool favorite) {
  // No callback and so no slot: other code learns of the change from the two messages, sent once
  // the hero is stored.
  send("hero/set_favorite", {{"hero_id", heroId}, {"favorite", favorite}}, [](const Response& res) {
    HeroDataSet::updateHero(res.json["hero"]);
    endOverlay();
    MM::pub(MM::Key::HeroChange);
    MM::pub(MM::Key::HeroFavoriteChange);
  });
}

void storeRoster(const Response& res) {
  HeroDataSet::updateHeroList(res.json["hero"]);
  PlayerDataSet::setPlayerCaptain(res.json["player_captain"]);
}

}  // namespace HeroLogic
