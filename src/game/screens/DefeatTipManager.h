#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/assets/Sprite.h"

/// Suggests ways to grow stronger after a lost boss fight.
namespace DefeatTipManager {

// The numbers are part of locale keys.
NAMED_ENUM(TipType, Return, Alchemy, HeroPromote, HeroLevelUp, PartyEdit, CaptainEquip, VelkorParts, Familiar,
           CaptainPromoteBattle, Gacha, Crest, PlayerBuff, FlyIsland, Laboratory, Training, Facility, Wasteland,
           Enchant);

constexpr int TIP_COUNT = 4;
constexpr auto CSAVE_DATE = "DefeatTipDateTime";
constexpr auto CSAVE_SHOW = "DefeatTipShow";

void SetDefeatFlag();
/// Answers a boss's defeat with the popup, unless it was put off for the day. Every start of a stage asks.
void ShowDefeatTip();
/// For the popup's close button. With `isNoneShowToday` it stays away for the next 24 hours.
void HideDefeatTip(bool isNoneShowToday);

/// The most useful tips that apply now.
std::vector<TipType> GetTipList();
/// A few tips by chance, whether they apply or not. Nothing in the game calls it.
std::vector<TipType> GetTipRandomList();

/// Whether the tip applies to the player now.
bool IsShowShortcut(TipType tipType);
/// Whether the tip leads to a screen.
bool CanShowShortcut(TipType tipType);
void ShowShortcutUI(TipType tipType);
engine::Sprite GetIcon(TipType tipType);
std::string GetDesc(TipType tipType);

}  // namespace DefeatTipManager
