/*
 * Carries out the captain's operations on the server: levels, promotion, awakening, presets,
 * looks, name and the return to base. Each function parks its callback, sends its form, and leaves
 * the reply to a handler that stores the changed records and then calls back. Trial battles are a
 * pair of requests, a start and a result, and the result names the battle by its id. The return to
 * base is the delicate one: it halts stage syncing through PlayerStageInfo::SyncStop, and its
 * success and failure handlers decide whether syncing resumes.
 */
#include "game/logic/CaptainLogic.h"

#include "engine/system/Application.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/LostReply.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"

using namespace Operation;

namespace CaptainLogic {

// Set as soon as the server has accepted a new look, before the captain's record is replaced.
bool IsCaptainChanged = false;

namespace {

// Holds the callbacks of requests under way, a slot for each operation. Sending the same operation
// again before its reply replaces the waiting callback. Some failure callbacks are kept here too;
// others travel with the request as afterFailure.
struct Slots {
  Callback<> levelUpCaptainCb, levelUpCaptainFailCb, _promoteCaptainCb, _awakenCb, _promoteBattleStartCb,
      _promoteBattleStartFailCb, _promoteBattleResultCb, _awakenBattleStartCb, _awakenBattleEndCb, _jobChangeCb,
      _presetNameChangeCb, _presetBuyCb, _traitSaveCb, _equipMountCb, _equipUnmountCb, setSkinCb, changeCustomCb,
      changeNameCb, setTagCb, returnCb;
  Callback<RefList<ResultItem>> _resetLevelCb;
} slots;

void storeCaptain(const Response& res) { PlayerDataSet::setPlayerCaptain(res.json[PlayerCaptain::KEY]); }

/// An operation whose reply is one changed preset.
void changePreset(std::string path, Form params, Callback<>& slot, Callback<> cb) {
  // The reply handler keeps a reference to the slot, so the slot must outlive this call. The
  // members of slots do, being static; a local callback would not.
  slot = std::move(cb);
  send(std::move(path), std::move(params), [&slot](const Response& res) {
    CaptainDataSet::SetPlayerPreset(res.json[PlayerCaptainPreset::KEY]);
    finish(slot);
  });
}

// The level is not part of the reply: it comes from the caller and serves only the notice, as does
// the amount.
void afterLevelUpCaptain(const Response& res, int level, int amount) {
  // The captain is stored between the rewards and the missions, so the missions are handled with
  // the new level in place.
  applyResult(res, {.between = [&] { storeCaptain(res); }});
  HeroDataSet::SetPlayerSoulLink(res.json["player_soul_link"]);
  HeroDataSet::updateHeroList(res.json["hero"]);
  // The callback is run directly and not through finish, because the notice has to follow it and
  // the overlay ends last.
  slots.levelUpCaptainCb();
  HeroLogic::showEnhanceNotice(level, amount);
  endOverlay();
}

void AfterResetLevel(const Response& res) {
  storeCaptain(res);
  HeroDataSet::SetPlayerSoulLink(res.json["player_soul_link"]);
  // This reply names its heroes "hero_list", where the level-up reply has "hero".
  HeroDataSet::updateHeroList(res.json["hero_list"]);
  finish(slots._resetLevelCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
}

void afterPromoteCaptain(const Response& res) {
  // Roster and contents are stored before the missions are applied, so that these meet the
  // promoted captain and newly opened contents.
  applyResult(res, {.between = [&] {
                HeroLogic::storeRoster(res);
                ContentsDataSet::SetPlayerContents(res.json["player_contents"], true);
              }});
  finishEndFirst(slots._promoteCaptainCb);
}

void AfterAwaken(const Response& res) {
  applyResult(res, {.between = [&] {
                HeroLogic::storeRoster(res);
                CarryingEffectDataSet::SetPlayerCarryingEffect(res.json["player_carrying_effect"]);
              }});
  finish(slots._awakenCb);
}

void AfterPromoteBattleResult(const Response& res) {
  applyResult(res, {.between = [&] { storeCaptain(res); }});
  finish(slots._promoteBattleResultCb);
}

// Both battle records and the captain are stored before the rewards are applied. The stage is
// built once and kept, because AfterAwakenBattle needs its number together with the rewards and
// the clear grade.
void AfterAwakenBattleEnd(const Response& res) {
  const auto stage = Bean::makeBean<PlayerCaptainAwakenBattleStage>(res.json[PlayerCaptainAwakenBattleStage::KEY]);
  CaptainDataSet::SetPlayerAwakenBattle(res.json[PlayerCaptainAwakenBattle::KEY]);
  CaptainDataSet::SetPlayerAwakenBattleStage(stage);
  storeCaptain(res);
  CaptainDataSet::AfterAwakenBattle(stage->stage, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList),
                                    res.json["clear_grade"].text(""));
  finish(slots._awakenBattleEndCb);
}

void AfterTraitSave(const Response& res) {
  // The preset is built first because the traits are filed under its id, which the trait part of
  // the reply is not asked for.
  const auto preset = Bean::makeBean<PlayerCaptainPreset>(res.json[PlayerCaptainPreset::KEY]);
  CaptainDataSet::SetPlayerPreset(preset);
  CaptainDataSet::SetPlayerTrait(preset->preset_id, res.json["player_captain_trait"]);
  finish(slots._traitSaveCb);
}

void afterChangeCustom(const Response& res) {
  IsCaptainChanged = true;
  storeCaptain(res);
  applyResult(res, {.missionsFirst = true});  // the mission block before the rewards, as this reply has them
  finishEndFirst(slots.changeCustomCb);
}

void afterChangeName(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  applyResult(res, {.missionsFirst = true});  // the mission block before the rewards, as this reply has them
  finishEndFirst(slots.changeNameCb);
}

// Replaces nearly everything that a voyage has built up. Player and stage come first, then
// facilities, rewards, contents, buffs and the engine core, and only then is the mana income
// worked out anew, as it would otherwise rest on the old values.
void afterReturnBase(const Response& res) {
  PlayerDataSet::setPlayer(res.json);
  PlayerDataSet::setPlayerStageInfoAfterReturnBase(res.json);
  FacilityDataSet::SetNewPlayerFacilityList(res.json["new_facility_list"]);
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Facility, res.json["feature_data"]);
  // The reward of the return is kept apart in the captain's data, besides being applied, so that
  // it can be read after this reply is gone.
  CaptainDataSet::setReturnMagicite(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne));
  ContentsDataSet::SetPlayerContents(res.json["player_contents"], true);
  PlayerDataSet::SetPlayerBuff(res.json["player_buff"]);
  PlayerDataSet::SetPlayerReturn(res.json["player_return"]);
  EngineCoreDataSet::SetEngineCore(res.json["engine_core"]);
  EngineCoreDataSet::UpdateManaEarn();
  // The report of an absence tells of the voyage that the return has ended, its stage and its mana: one not yet read,
  // such as a new captain's, whose first popups wait for this return, would come after it as news that is no longer so.
  IdleRewardDataSet::InitOfflineRewardData();
  // Syncing resumes only now that the new stage is in place. Earlier, a report could have mixed
  // the old voyage with the new one.
  PlayerStageInfo::SyncStop = false;
  finishEndFirst(slots.returnCb);
}

/// The game goes on only when the server is known to have left the progress alone; either way the player is told.
void AfterReturnBaseFail(const Response& res) {
  const auto quit = [] { engine::Application::quit(); };
  // The server did not accept the stage itself, so the idle progress built on it is dropped and
  // the game closes after the message. Syncing stays halted.
  if (res.statusCode == 406 && res.message == "stage_error") {
    PlayerDataSet::discardIdleProgress();  // as a refused report does
    // A 406 with another message is a plain refusal. A 500 counts as one only when LostReply rules
    // out that the return went through; if it may have, the local state can't be relied on and the
    // next branch takes over.
    UIManager::showSystemPopup(Locale::get("SERVER_invalid_access"), quit);
  } else if (res.statusCode == 406 || (res.statusCode == 500 && !LostReply::mayHaveSucceeded(res))) {
    // The voyage goes on from where it stood, and the player hears why the ship stayed, so as to try again.
    PlayerStageInfo::SyncStop = false;
    // The return callback is not run on this or the other failure paths.
    Comm::showError(res);
  } else if (!Comm::handleSessionEnd(res)) {
    // Reached with the outcome unknown and the session not ended. When handleSessionEnd has dealt
    // with the reply, this second popup is left out.
    UIManager::showSystemPopup(Locale::get("SERVER_data_loading_failed_restart"), quit);
  }
  Log::i("FAIL RETURN - " + refusalText(res));
  endOverlay();
}

}  // namespace

void levelUpCaptain(int level, int amount, Callback<> cb, Callback<> failCb) {
  slots.levelUpCaptainCb = std::move(cb);
  slots.levelUpCaptainFailCb = std::move(failCb);
  // Only the amount is sent; the level is captured for the notice.
  send("captain/level_up", {{"amount", amount}}, [=](const Response& res) { afterLevelUpCaptain(res, level, amount); },
       {.onFailure = silently(&slots.levelUpCaptainFailCb)});
}

void ResetLevel(Callback<RefList<ResultItem>> cb) {
  slots._resetLevelCb = std::move(cb);
  send("captain/reset_level", {}, AfterResetLevel);
}

void promoteCaptain(Callback<> cb) {
  slots._promoteCaptainCb = std::move(cb);
  send("captain/captain_promote", {}, afterPromoteCaptain);
}

void Awaken(int heroId1, int heroId2, Callback<> cb) {
  slots._awakenCb = std::move(cb);
  send("captain/awaken", {{"hero_id_1", heroId1}, {"hero_id_2", heroId2}}, AfterAwaken);
}

void PromoteBattleStart(int grade, Callback<> cb, Callback<> failCb) {
  slots._promoteBattleStartCb = std::move(cb);
  slots._promoteBattleStartFailCb = std::move(failCb);
  const auto after = [](const Response& res) {
    storeCaptain(res);
    finish(slots._promoteBattleStartCb);
  };
  // The handler is given the slot's address, so the callback has to be stored before the request
  // goes out.
  send("captain/promote_battle_start", {{"grade", grade}}, after,
       {.onFailure = silently(&slots._promoteBattleStartFailCb)});
}

void PromoteBattleResult(int battleId, bool isWin, Callback<> cb, Callback<> failCb) {
  slots._promoteBattleResultCb = std::move(cb);
  send("captain/promote_battle_result", {{"battle_id", battleId}, {"is_win", isWin}}, AfterPromoteBattleResult,
       {.afterFailure = std::move(failCb)});
}

void AwakenBattleStart(int stage, Callback<> cb, Callback<> failCb) {
  slots._awakenBattleStartCb = std::move(cb);
  send("captain/awaken_battle_start", {{"stage", stage}},
       [](const Response& res) {
         CaptainDataSet::SetPlayerAwakenBattle(res.json[PlayerCaptainAwakenBattle::KEY]);
         finish(slots._awakenBattleStartCb);
       },
       {.afterFailure = std::move(failCb)});
}

void AwakenBattleEnd(int battleId, bool isWin, const std::vector<int>& surviveHero, Callback<> cb, Callback<> failCb) {
  slots._awakenBattleEndCb = std::move(cb);
  send("captain/awaken_battle_end",
       {{"battle_id", battleId}, {"is_win", isWin}, {"survive_hero", Form::joined(surviveHero, " ")}},
       AfterAwakenBattleEnd, {.afterFailure = std::move(failCb)});
}

void JobChange(int presetId, Morvek::Role role, Morvek::Attribute attribute, Callback<> cb) {
  changePreset("captain/job_change", {{"preset_id", presetId}, {"role", role}, {"attribute", attribute}},
               slots._jobChangeCb, std::move(cb));
}

void PresetNameChange(int presetId, const std::string& presetName, Callback<> cb) {
  changePreset("captain/preset_name_change", {{"preset_id", presetId}, {"preset_name", presetName}},
               slots._presetNameChangeCb, std::move(cb));
}

void EquipMount(int presetId, int equipId, Callback<> cb) {
  changePreset("captain/equip_mount", {{"preset_id", presetId}, {"equip_id", equipId}}, slots._equipMountCb,
               std::move(cb));
}

void EquipUnmount(int presetId, int equipId, Callback<> cb) {
  changePreset("captain/equip_unmount", {{"preset_id", presetId}, {"equip_id", equipId}}, slots._equipUnmountCb,
               std::move(cb));
}

void PresetBuy(Callback<> cb) {
  slots._presetBuyCb = std::move(cb);
  // A purchase changes both the captain and the presets, so both are stored before the cost is
  // applied and the caller is told.
  send("captain/preset_buy", {}, [](const Response& res) {
    storeCaptain(res);
    CaptainDataSet::SetPlayerPreset(res.json[PlayerCaptainPreset::KEY]);
    applyResult(res, {.missions = false});
    finish(slots._presetBuyCb);
  });
}

void TraitSave(int presetId, const std::string& traitStr, Callback<> cb) {
  slots._traitSaveCb = std::move(cb);
  send("captain/trait_save", {{"preset_id", presetId}, {"trait_str", traitStr}}, AfterTraitSave);
}

void changeSkin(int skinId, Callback<> cb) {
  slots.setSkinCb = std::move(cb);
  send("captain/change_skin", {{"skin_id", skinId}}, [](const Response& res) {
    storeCaptain(res);
    finishEndFirst(slots.setSkinCb);
  });
}

void changeCustom(PlayerCaptain::Gender gender, int hairId, int hairColorId, int eyeId, int eyeColorId, Callback<> cb) {
  slots.changeCustomCb = std::move(cb);
  send("captain/change_custom",
       {{"gender", gender}, {"hair", hairId}, {"hair_color", hairColorId}, {"eye", eyeId}, {"eye_color", eyeColorId}},
       afterChangeCustom);
}

void changeName(const std::string& name, Callback<> cb, Callback<> failCb) {
  slots.changeNameCb = std::move(cb);
  send("captain/change_name", {{"name", name}}, afterChangeName, {.afterFailure = std::move(failCb)});
}

void changeTag(int tagId, Callback<> cb) {
  slots.setTagCb = std::move(cb);
  // Here the callback runs before the missions are applied, so it must not count on their new
  // state.
  send("captain/change_tag", {{"tag_id", tagId}}, [](const Response& res) {
    PlayerDataSet::setPlayer(res.json);
    slots.setTagCb();
    applyMissions(res);
    endOverlay();
  });
}

// Ends the voyage and sends the stage progress along with the kind of return. The order of the
// steps before the request matters, since its reply overwrites the player and stage records.
void returnBase(int type, int stage, bool isTutorial, Callback<> cb, int64_t pioneerAt) {
  slots.returnCb = std::move(cb);
  // The progress is read into the form before UpdateBeforeReturnData runs and before syncing is
  // halted.
  Form params = PlayerDataSet::playerStageInfo()->getParam() +
                Form{{"return_type", type}, {"stage", stage}, {"is_tutorial", isTutorial}};
  // Zero or less means that no such time applies, and the field is then left out of the form.
  if (pioneerAt > 0) params.set("pioneer_at", pioneerAt);
  PlayerDataSet::UpdateBeforeReturnData();
  // Marks a player's first return. It must be read before the request, because the reply replaces
  // the player's record.
  if (PlayerDataSet::player()->return_count < 1) UIManager::isTutorialReturnChk = true;
  // Halted before sending, so that no stage report overlaps with the return. Both handlers must be
  // kept in step with this: success and a plain refusal lift the halt, while the paths that end
  // the game leave it.
  PlayerStageInfo::SyncStop = true;
  send("captain/return_base", params, afterReturnBase, {.onFailure = AfterReturnBaseFail});
}

}  // namespace CaptainLogic
