#pragma once

#include "base/Callback.h"
#include "game/data/CommonEnum.h"
#include "game/data/captain/PlayerCaptain.h"

struct ResultItem;

namespace CaptainLogic {

/// Set by a change of the captain's look. The battle clears it when it has dressed the captain anew.
extern bool IsCaptainChanged;

/// `level` is the level before the purchase. A failure is silent.
void levelUpCaptain(int level, int amount, Callback<> cb, Callback<> failCb = {});
void ResetLevel(Callback<RefList<ResultItem>> cb);
void promoteCaptain(Callback<> cb);
void Awaken(int heroId1, int heroId2, Callback<> cb);

/// A failure is silent.
void PromoteBattleStart(int grade, Callback<> cb, Callback<> failCb = {});
/// The `failCb` of a battle report runs after the common error popup.
void PromoteBattleResult(int battleId, bool isWin, Callback<> cb, Callback<> failCb = {});
/// `failCb` runs after the common error popup.
void AwakenBattleStart(int stage, Callback<> cb, Callback<> failCb = {});
/// `surviveHero` holds the ids of the heroes left standing.
void AwakenBattleEnd(int battleId, bool isWin, const std::vector<int>& surviveHero, Callback<> cb,
                     Callback<> failCb = {});

void JobChange(int presetId, Morvek::Role role, Morvek::Attribute attribute, Callback<> cb);
void PresetNameChange(int presetId, const std::string& presetName, Callback<> cb);
void PresetBuy(Callback<> cb);
/// `traitStr` lists the learned traits as "id_level", separated by blanks.
void TraitSave(int presetId, const std::string& traitStr, Callback<> cb);
void EquipMount(int presetId, int equipId, Callback<> cb);
void EquipUnmount(int presetId, int equipId, Callback<> cb);

void changeSkin(int skinId, Callback<> cb);
void changeCustom(PlayerCaptain::Gender gender, int hairId, int hairColorId, int eyeId, int eyeColorId, Callback<> cb);
/// `failCb` runs after the common error popup.
void changeName(const std::string& name, Callback<> cb, Callback<> failCb = {});
void changeTag(int tagId, Callback<> cb);

/// Trades the stage progress for magicite. `type` is the id of the chosen return bonus.
/// `pioneerAt`, a server time, pays the Pioneer's Spirit as it stood then, as the player read it; 0 pays it as it
/// stands.
void returnBase(int type, int stage, bool isTutorial, Callback<> cb, int64_t pioneerAt = 0);

}  // namespace CaptainLogic
