/*
 * Turns a reply's "result" rows into applied entries, and turns a target and an id into the name,
 * description, icon, amount text or popup that a screen needs. The lookups share one pattern: a
 * target with data of its own is sent to its data set, and the rest get a key made by keyOf from
 * the target's number, with the id added when differsById says so. A name, a description and an
 * icon therefore have to agree on which ids are told apart, and the few targets that differ are
 * handled in the switches. Amounts take one of two routes, BBNumber or plain integer, chosen by
 * IsUseBBNumber.
 */
#include "game/reward/ResultItemUtil.h"

#include "control/network/Response.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/Table.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace ResultItemUtil {
namespace {

using Target = ResultItem::Target;

// GetInventoryList makes one row for each entry in this order, so moving an entry here moves its
// row.
constexpr Target InventoryTargets[] = {
    Target::Cash,         Target::RCash,         Target::AwakenStone,   Target::GachaTicket,  Target::Essence,
    Target::FireMaterial, Target::WaterMaterial, Target::EarthMaterial, Target::WindMaterial, Target::Magicite,
    Target::Cube,         Target::EquipmentOrb,  Target::HonorCoin,     Target::Mileage,      Target::SoulCoin};

/// Whether each id of the target is a thing of its own, with its own name, description and icon.
bool differsById(Target target) {
  // These add the id to their keys on top of the pick and random ranges. Adding a target here
  // changes its name, description and icon keys together, so texts and sprites for its ids must
  // exist first.
  constexpr Target targets[] = {Target::HolidayEventToken,
                                Target::SeasonalEventToken,
                                Target::SeasonalEventMiniGameTicket,
                                Target::DungeonEventTokenA,
                                Target::DungeonEventMiniGameTicket,
                                Target::DungeonEventTicket,
                                Target::DungeonEventTokenB,
                                Target::ShortEventToken,
                                Target::ShortEventMiniGameTicket,
                                Target::CaptainHair,
                                Target::CaptainColor,
                                Target::CaptainFace,
                                Target::PassSeasonExp,
                                Target::AdvRemovePeriod,
                                Target::FamiliarSoul,
                                Target::MagiciteBox};
  // The two ranges run from 10000 to 10009 and from 20000 to 20008, so a new kind placed inside
  // either one is covered without being listed.
  return ResultItem::IsPickOrRandomItem(target) || contains(targets, target);
}

// With the prefix REWARD.NAME_, HolidayEventToken and id 3 this gives REWARD.NAME_1600_3, and
// without the id REWARD.NAME_1600.
std::string keyOf(std::string_view prefix, Target target, int id, bool withId) {
  const auto key = fmt::format("{}{}", prefix, static_cast<int>(target));
  return withId ? fmt::format("{}_{}", key, id) : key;
}

std::string iconName(Target target, int id, bool withId) { return keyOf("icon_resultitem_", target, id, withId); }

// The id is used here whenever it is not zero, whatever the target: Mana with id 0 gives
// icon_resultitem_1_s, and HolidayEventToken with id 3 gives icon_resultitem_1600_3_s.
std::string smallIconName(Target target, int id) { return iconName(target, id, id != 0) + "_s"; }

// The idx leads to one model, whose id gives the name and whose grade gives the word after it.
std::string familiarName(int familiarIdx) {
  const auto model = FamiliarDataSet::getModelByIdx(familiarIdx);
  return FamiliarDataSet::getFamiliarName(model->id) + " " + FamiliarDataSet::getFamiliarGrade(model->grade);
}

// An unknown skin gives an empty sprite.
engine::Sprite heroSkinThumbnail(int skinIdx) {
  const auto skin = HeroDataSet::GetHeroSkin(skinIdx);
  return skin ? ResourceManager::getHeroThumbnail(skin->hero_id, skin->skin_id) : engine::Sprite();
}

}  // namespace

// Reading the rows is what changes the player's data, so a caller that ignores the returned list
// has still applied it.
RefList<ResultItem> setResultItemList(const Response& res) { return rowsOf<ResultItem>(res.json["result"]); }

RefList<ResultItem> setResultItemAndGetAcquireList(const Response& res) {
  // The filter runs on the finished list, so costs have been applied too and are only left out of
  // what is returned.
  return filtered(setResultItemList(res), [](const auto& item) { return item->type == ResultItem::Type::Acquire; });
}

Ref<ResultItem> setResultItemAndGetAcquireOne(const Response& res) {
  const auto gained = setResultItemAndGetAcquireList(res);
  // The further gains are already applied at this point; they are merely not returned, so a popup
  // fed from this result would not show them.
  if (gained.size() > 1) Log::w("setResultItemAndGetAcquireOne Warning!! Multi reward.");
  return gained.empty() ? nullptr : gained.front();
}

RefList<ResultItem> MergeResultItemList(const RefList<ResultItem>& list) {
  RefList<ResultItem> merged;
  for (const auto& item : list) {
    // Only the target and the id are compared, not the type. Cash 100, Mana 5, Cash 50 gives Cash
    // 150 followed by Mana 5.
    const auto first = firstWhere(merged, [&](const auto& earlier) {
      return earlier->target == item->target && earlier->reward_id == item->reward_id;
    });
    // A piece of equipment has its own view, and a sum could keep just one of them, so a view on
    // either side stops the merge.
    if (first && !first->equipmentView && !item->equipmentView) {
      // An entry may carry its value in either field, so both are summed.
      first->amount += item->amount;
      first->big_amount += item->big_amount;
    } else {
      // A copy, since the sums go into it and the caller may keep the list it gave.
      merged.push_back(makeRef<ResultItem>(*item));
    }
  }
  return merged;
}

// The value goes into big_amount and amount stays 0, which getNameAmount takes as the sign to read
// big_amount. The integer template in the header starts from this form and fills amount instead.
// The type stays Acquire.
Ref<ResultItem> MakeResultItem(Target target, int rewardId, BBNumber rewardValue) {
  auto item = makeRef<ResultItem>();
  item->target = target;
  item->reward_id = rewardId;
  item->big_amount = rewardValue;
  return item;
}

std::string GetName(Target target, int rewardId, bool isDefault) {
  const auto key = [&](bool withId) { return keyOf("REWARD.NAME_", target, rewardId, withId); };
  // Pick and random kinds keep the id even here, since their texts are told apart by id. Others
  // drop it, so a Hero of any id gives REWARD.NAME_30000.
  if (isDefault) return Locale::get(key(ResultItem::IsPickOrRandomItem(target)));
  switch (target) {
    case Target::HeroSoul:
      // The text under REWARD.NAME_100_VALUE is a pattern that takes in the hero's name.
      return Locale::getValue(key(false) + "_VALUE", HeroDataSet::GetName(rewardId));
    case Target::CaptainEquipment:
      return CaptainDataSet::GetEquipName(rewardId);
    case Target::CaptainSkin:
      return CaptainDataSet::GetCaptainSkinName(rewardId);
    case Target::Hero:
      return HeroDataSet::GetName(rewardId);
    case Target::HeroSkin:
      return HeroDataSet::GetSkinName(rewardId);
    case Target::Velkor:
      return VelkorDataSet::GetVelkorName(rewardId);
    case Target::Familiar:
      return familiarName(rewardId);
    default:
      // GuildFrame always carries its id in the name, while its description and icon do so only
      // for an id other than 0.
      return Locale::get(key(differsById(target) || target == Target::GuildFrame));
  }
}

std::string GetDesc(Target target, int rewardId) {
  const auto key = [&](bool withId) { return keyOf("REWARD.DESC_", target, rewardId, withId); };
  switch (target) {
    case Target::GuildFrame:
      // Id 0 gives REWARD.DESC_503 and id 2 gives REWARD.DESC_503_2.
      return Locale::get(key(rewardId != 0));
    case Target::CaptainSkin:
      return CaptainDataSet::GetCaptainSkinDesc(rewardId);
    case Target::Hero:
      // A hero is described by its quote, which has its own key family and no target number.
      return Locale::get(fmt::format("KNIGHT.QUOTE_{}", rewardId));
    case Target::HeroSkin:
      return HeroDataSet::GetSkinDesc(rewardId);
    case Target::Velkor:
      return VelkorDataSet::GetVelkorDesc(rewardId);
    default:
      // HeroSoul, CaptainEquipment and Familiar have names by id but no case here, so they share
      // the description of their kind.
      return Locale::get(key(differsById(target)));
  }
}

bool IsUseBBNumber(Target target) {
  return contains(std::array{Target::Mana, Target::Magicite, Target::Metal, Target::FamiliarMagicite, Target::Usdt},
                  target);
}

std::string getAmountStr(Target target, BBNumber amount, bool useEmoji) {
  // Other targets go to the integer form with id 0 and are written with commas.
  if (!IsUseBBNumber(target)) return getAmountStr(target, amount.toLong(), useEmoji);
  if (target == Target::Usdt) Log::i("USDT amount : ", amount);
  // Usdt is counted in tenths, so 25 stands for 2.5, and it skips the floor that would cut off the
  // fraction.
  const auto text = (target == Target::Usdt ? amount / 10 : BBNumber::Floor(amount)).toSimpleString();
  return useEmoji ? GetEmojiAmountStr(target, 0, text) : text;
}

std::string getAmountStr(Target target, int targetId, int64_t amount, bool useEmoji) {
  const auto text = IsUseBBNumber(target) ? BBNumber(amount).toSimpleString() : ZUtil::commaNotation(amount);
  return useEmoji ? GetEmojiAmountStr(target, targetId, text) : text;
}

// Mana with id 0 refers to the inline sprite icon_resultitem_1_s, followed by a space and the
// text.
std::string GetEmojiAmountStr(Target target, int targetId, std::string_view amountStr) {
  return fmt::format("<sprite name={}> {}", smallIconName(target, targetId), amountStr);
}

std::string GetCurrentMaxAmountStr(Target target, int targetId, int64_t amount, int64_t maxAmount, bool useEmoji) {
  // The icon goes in front of the first number only: 1200 of 5000 Cash reads 1,200 / 5,000.
  return getAmountStr(target, targetId, amount, useEmoji) + " / " + getAmountStr(target, maxAmount);
}

std::string getNameAmount(Target target, int rewardId, BBNumber amount) {
  return Locale::getValue("COMMON.ITEM_NAME_AND_COUNT", GetName(target, rewardId), getAmountStr(target, amount));
}

std::string getNameAmount(const ResultItem& item) {
  // An amount below 1 means that the value is in big_amount. With amount 5 the result is 5,
  // whatever big_amount holds.
  return getNameAmount(item.target, item.reward_id, item.amount < 1 ? item.big_amount : BBNumber(item.amount));
}

engine::Sprite getResultItemSprite(Target target, int id) {
  const auto icon = [&](bool withId) {
    return ResourceManager::getSpriteFromAtlas(AtlasName::RESULT_REWARD, iconName(target, id, withId));
  };
  switch (target) {
    case Target::GuildFrame:
      return icon(id != 0);
    case Target::CaptainEquipment:
      return CaptainDataSet::GetEquipIcon(id);
    case Target::CaptainSkin:
      return CaptainDataSet::GetCaptainSkinIcon(id);
    case Target::Hero:
      return ResourceManager::getHeroThumbnail(id, true);
    case Target::HeroSkin:
      return heroSkinThumbnail(id);
    case Target::Velkor:
      return VelkorDataSet::GetVelkorThumbnail(id);
    case Target::FamiliarSoul:
      // The id goes to getModel here, whereas familiarName looks its model up by idx; the two
      // kinds of number must not be swapped.
      return FamiliarDataSet::getSoulIcon(FamiliarDataSet::getModel(id, 0)->id);
    default:
      // PlayerBuffSet has an icon for each id, though its name and description are shared by the
      // kind.
      return icon(differsById(target) || target == Target::PlayerBuffSet);
  }
}

engine::Sprite getResultItemSmallSprite(Target target, int id) {
  const auto small = ResourceManager::findSprite(AtlasName::RESULT_REWARD, smallIconName(target, id));
  // Without a small sprite of that name, the full-size icon for id 0 stands in.
  return small ? small : getResultItemSprite(target, 0);
}

void ShowPickItemPopup(Target rewardType, int rewardId, Callback<int> selectCb) {
  // A target outside the pick range shows nothing, and selectCb is not called.
  if (!ResultItem::isPickItem(rewardType)) return;
  UIManager::show(UI::Type::ResultItemSelect, PopupResultItemSelectScreen::MakeParam(rewardType, rewardId, selectCb));
}

void ShowGetResultItemPopup(const Ref<ResultItem>& item, Callback<> cb) {
  // An empty item shows nothing and does not call back, so no follow-up step may depend on cb
  // alone.
  if (item) ShowGetResultItemPopup(RefList<ResultItem>{item}, std::move(cb));
}

void ShowGetResultItemPopup(const RefList<ResultItem>& list, Callback<> cb) {
  if (list.empty()) return;
  const auto first = list.front();
  if (first->target == Target::Hero) {
    UIManager::show(UI::Type::RewardListHero, PopupRewardListHeroScreen::MakeParam(list, cb));
  } else if (first->target == Target::Familiar) {
    UIManager::show(UI::Type::RaidSearchResult, PageRaidSearchResultScreen::MakeParam(list, false, cb), true);
  } else if (first->target == Target::Equipment) {
    // Only the first piece is shown, and it must carry its equipmentView; an entry from
    // MakeResultItem has none.
    UIManager::show(UI::Type::ResultItemEquipReward,
                    PopupResultItemEquipRewardScreen::MakeParam(first->equipmentView, cb));
    // The new piece can change what its hero is able to equip.
    EquipmentDataSet::UpdateCanEquip(first->equipmentView->getModel()->hero_id);
  } else {
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(list, "", cb));
  }
}

std::vector<InventoryView> GetInventoryList() {
  return mapped(InventoryTargets, [](Target target) {
    // RCash is kept with the player's cash and the others with the resources. A target the player
    // has none of still gets its row.
    return InventoryView{target, 0,
                         target == Target::RCash ? BBNumber(PlayerDataSet::playerCash()->totalRCash())
                                                 : PlayerDataSet::playerResource()->GetResource(target)};
  });
}

std::vector<InventoryView> GetInventorySoulList() {
  const auto models = HeroListManager::ModelNormalSorting(HeroListManager::ActiveHeroModelList());
  return mapped(models, [](const auto& model) {
    const auto hero = HeroDataSet::getHero(model->id);
    // A hero without a player record keeps its row, with 0 souls.
    return InventoryView{Target::HeroSoul, model->id, hero ? hero->soul : 0};
  });
}

}  // namespace ResultItemUtil
