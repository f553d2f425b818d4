/*
 * Drives the client's logic calls through a Session and checks the requests they send, the data
 * sets they leave behind and what the player is told. Four tests give checkOperations a table that
 * pairs a request path with the call expected to send it; the rows of a table share one session,
 * so a later row can build on what an earlier one changed. The other tests make their calls
 * directly: a logic call starts a request, session.settle() lets the outcome arrive, and the data
 * sets are read after that. Accounts are prepared through arrange, and replies are set or broken
 * through script and network().fail.
 */
#include "control/ui/UIManager.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/logic/AlchemyLogic.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/CollectionLogic.h"
#include "game/logic/EmblemLogic.h"
#include "game/logic/EquipmentLogic.h"
#include "game/logic/FamiliarLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/MailLogic.h"
#include "game/logic/PartyLogic.h"
#include "game/logic/RelicLogic.h"
#include "game/logic/SoulLinkLogic.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Equipment.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/CSave.h"
#include "util/Locale.h"

using GachaDataSet::GachaCostType;
using Morvek::EquipRarity;

namespace {

// Of the veteran's party, Marwen is one grade short of the top.
constexpr int Marwen = 1001;
// The veteran owns this hero, while a plain Session opens without it, which the grant test asserts
// before it looks for the five granted souls.
constexpr int Tovin = 1002;
constexpr int Serel = 1048;

// The id is the hero's id with a digit appended: 1001 * 10 + 1 = 10011, the equipment_id that the
// lock request is expected to carry. Changing the tier or the rarity here also changes that
// expected string.
EquipmentData bestWeapon() { return {Marwen * 10 + 1, 5, EquipRarity::Legendary}; }
Ref<PlayerCaptain> captain() { return PlayerDataSet::GetPlayerCaptain(); }

}  // namespace

// The rows depend on their order in places. Origin slot 0 is emptied before hero 1003 is put into
// it, and member slot 2 is filled with Tovin, emptied, and then has its time reset. In the first
// row 400 is the level Marwen stands at and 5 the number of levels to add.
TEST(EveryOperation, Heroes) {
  Session session(Account::Veteran);
  checkOperations(
      session,
      {
          {"hero/level_up", [] { HeroLogic::levelUp(Marwen, 400, 5, {}); }},
          {"hero/level_reset", [] { HeroLogic::resetLevel(Tovin, {}); }},
          {"hero/promote", [] { HeroLogic::promote(Marwen, {}); }},
          {"hero/awake", [] { HeroLogic::Awake(Serel, 1044, 1045, {}); }},
          {"hero/reveal", [] { HeroLogic::reveal(Marwen, {}); }},
          {"hero/convert_page", [] { HeroLogic::convertPage({}); }},
          {"hero/convert", [] { HeroLogic::convert(Serel, 1044, {}); }},
          {"hero/convert_to_awaken_stone", [] { HeroLogic::convertToAwakenStone(Serel, {}); }},
          {"hero/convert_soul_fragment", [] { HeroLogic::ConvertSoulFragment(Tovin, 2, {}); }},
          {"hero/set_skin", [] { HeroLogic::SetSkin(Serel, 1, {}); }},
          {"hero/set_favorite", [] { HeroLogic::SetFavorite(Marwen, true); }},
          {"soul_link/origin_remove", [] { SoulLinkLogic::RemoveOrigin(0, {}); }},
          {"soul_link/origin_add", [] { SoulLinkLogic::AddOrigin(1003, 0, {}); }},
          {"soul_link/origin_auto", [] { SoulLinkLogic::AutoOrigin({}); }},
          {"soul_link/link_buy_count", [] { SoulLinkLogic::BuyMemberCount({}); }},
          {"soul_link/link_add", [] { SoulLinkLogic::AddMember(Tovin, 2, {}); }},
          {"soul_link/link_remove", [] { SoulLinkLogic::RemoveMember(2, {}); }},
          {"soul_link/link_reset_time", [] { SoulLinkLogic::ResetMemberTime(2, {}); }},
          {"party/change", [] { PartyLogic::Change(Party::PartyType::Basic, {Tovin, 0, Serel}, {}, 1, 0, {}); }},
          {"party/change_preset", [] { PartyLogic::ChangePreset(1, {Tovin}, {Serel}, 1, 0, {}); }},
          {"party/change_preset_name", [] { PartyLogic::ChangePresetName(2, "Night watch", {}); }},
          {"collection/collection_hero", [] { CollectionLogic::collectionHero(Marwen, 1, {}); }},
          {"collection/collection_equipment", [] { CollectionLogic::collectionEquipmentLevelUp(132, {}); }},
          {"collection/collect_relationship", [] { CollectionLogic::collectRelationship(1, {}); }},
          {"gacha/data", [] { GachaLogic::gachaPage({}); }},
          {"gacha/pick", [] { GachaLogic::pickGacha(2, 1, GachaCostType::Adv, {}); }},
          {"gacha/use_mileage_normal", [] { GachaLogic::useMileageNormal({}); }},
          {"gacha/use_mileage_event", [] { GachaLogic::useMileageEvent(2, Serel, {}); }},
      });
}

// All the equipment rows but auto_mount work on the same weapon and all the emblem rows on
// Marwen's emblem, so that the two checks after the table see the sum of the rows. The crest rows
// come before the lock rows, and preset 1 is unlocked before it is changed to.
TEST(EveryOperation, EquipmentAndEmblems) {
  Session session(Account::Veteran);
  checkOperations(session, {
                               {"equipment/equip", [] { EquipmentLogic::Mount(bestWeapon(), {}); }},
                               {"equipment/unequip", [] { EquipmentLogic::Unmount(bestWeapon(), {}); }},
                               {"equipment/auto_mount", [] { EquipmentLogic::AutoMount(Marwen, {}); }},
                               {"equipment/reinforce", [] { EquipmentLogic::Reinforce(bestWeapon(), {}); }},
                               {"equipment/crest", [] { EquipmentLogic::crest(bestWeapon(), {}); }},
                               {"equipment/set_lock", [] { EquipmentLogic::setLock(bestWeapon(), 0, true, {}); }},
                               {"equipment/unlock_preset", [] { EquipmentLogic::unlockPreset(bestWeapon(), 1, {}); }},
                               {"equipment/change_preset", [] { EquipmentLogic::changePreset(bestWeapon(), 1, {}); }},
                               {"emblem/craft", [] { EmblemLogic::Craft(Marwen, {}); }},
                               {"emblem/reinforce", [] { EmblemLogic::Reinforce(Marwen, {}); }},
                               {"emblem/crest", [] { EmblemLogic::Crest(Marwen, {}); }},
                               {"emblem/set_crest_lock", [] { EmblemLogic::SetCrestLock(Marwen, 0, true, {}); }},
                               {"emblem/unlock_preset", [] { EmblemLogic::UnlockPreset(Marwen, 1, {}); }},
                               {"emblem/change_preset", [] { EmblemLogic::ChangePreset(Marwen, 1, {}); }},
                           });
  // The lock was put on slot 0 before the presets were unlocked and changed, so this also shows
  // that the later rows left it in place.
  EXPECT_TRUE(EquipmentDataSet::GetPlayerEquipment(bestWeapon())->crestArr[0][0].isLock);
  EXPECT_GT(HeroDataSet::getHero(Marwen)->GetEquipStat(StatType::CritProb), 0.05) << "the weapon's and the emblem's";
}

TEST(EveryOperation, Captain) {
  // The session has to exist before the next statement, because captain() reads the data set that
  // the session fills.
  Session session(Account::Veteran);
  // The preset that is bought below, after the veteran's own.
  const int bought = captain()->preset_count + 1;
  // The number of the new preset is worked out before the purchase and captured by value: a
  // captain with 3 presets gives 4, and the rows after preset_buy address preset 4. The battle ids
  // can't be taken early in that way. They exist once the matching start row has run, so the
  // result rows look them up inside their lambdas.
  checkOperations(
      session, {
                   {"captain/level_up", [] { CaptainLogic::levelUpCaptain(400, 1, {}); }},
                   {"captain/reset_level", [] { CaptainLogic::ResetLevel({}); }},
                   {"captain/captain_promote", [] { CaptainLogic::promoteCaptain({}); }, "{}"},
                   {"captain/awaken", [] { CaptainLogic::Awaken(Marwen, Tovin, {}); }},
                   {"captain/promote_battle_start", [] { CaptainLogic::PromoteBattleStart(9, {}); }},
                   {"captain/promote_battle_result",
                    [] { CaptainLogic::PromoteBattleResult(captain()->promote_battle_id, true, {}); }},
                   {"captain/awaken_battle_start", [] { CaptainLogic::AwakenBattleStart(1, {}); }},
                   {"captain/awaken_battle_end",
                    [] {
                      // The list names the heroes still standing at the end of the battle, and the
                      // grades expected after the table follow from it. Replacing either hero can
                      // change them.
                      CaptainLogic::AwakenBattleEnd(CaptainDataSet::GetPlayerAwakenBattle()->battle_id, true,
                                                    {1004, Tovin}, {});
                    }},
                   {"captain/preset_buy", [] { CaptainLogic::PresetBuy({}); }},
                   {"captain/job_change",
                    [bought] { CaptainLogic::JobChange(bought, Morvek::Role::Tanker, Morvek::Attribute::Fire, {}); }},
                   {"captain/preset_name_change", [bought] { CaptainLogic::PresetNameChange(bought, "Wall", {}); }},
                   {"captain/trait_save", [bought] { CaptainLogic::TraitSave(bought, "1_2", {}); }},
                   {"captain/equip_mount", [bought] { CaptainLogic::EquipMount(bought, 10, {}); }},
                   {"captain/equip_unmount", [bought] { CaptainLogic::EquipUnmount(bought, 10, {}); }},
                   {"captain/change_skin", [] { CaptainLogic::changeSkin(0, {}); }},
                   {"captain/change_custom",
                    [] { CaptainLogic::changeCustom(PlayerCaptain::Gender::Female, 203, 302, 201, 402, {}); }},
                   {"captain/change_name", [] { CaptainLogic::changeName("Wren", {}); }},
                   {"captain/change_tag", [] { CaptainLogic::changeTag(1, {}); }, "{}"},
               });
  // The result row passes a battle id and a victory but no stage, so the 9 can come from nowhere
  // but the start row.
  EXPECT_EQ(captain()->clear_promote_battle, 9);
  // ElementsAre fixes the order and the length too, so an extra grade fails as surely as a missing
  // one.
  EXPECT_THAT(CaptainDataSet::AwakenBattleNewGrade(), testing::ElementsAre(1, 3))
      << "two survivors, one of them of fire";
  // The saved string "1_2" stands for a single trait, number 1 with 2 stars. Hence one entry here
  // and two stars for trait 1 below.
  EXPECT_EQ(CaptainDataSet::GetPlayerTraitList(bought).size(), 1u);
  const auto second = CaptainDataSet::GetPlayerPreset(bought);
  EXPECT_EQ(second->role, Morvek::Role::Tanker);
  EXPECT_EQ(second->name, "Wall");
  EXPECT_EQ(second->GetTraitPureStar(1), 2);
  // Taking equipment off leaves the entry of its part in place with 0 in it. Code that looks for
  // an empty part has to test the value and not whether the key is there.
  EXPECT_EQ(second->equipDic.at(Morvek::EquipPart::Weapon), 0) << "mounted, then taken off";
  EXPECT_EQ(captain()->level, 1) << "levelled, then reset";
  EXPECT_EQ(captain()->awake, 1);
  // 203 is the first of the four numbers given to changeCustom, so this catches a mix-up in the
  // order of its arguments.
  EXPECT_EQ(captain()->captainView->hair_idx, 203);
  EXPECT_TRUE(CaptainLogic::IsCaptainChanged);
  EXPECT_EQ(PlayerDataSet::player()->name, "Wren");
}

TEST(EveryOperation, AlchemyFamiliarsRelicsAdsAndMail) {
  // Being constexpr, it can be named inside the mail lambdas below although they capture nothing.
  constexpr auto Reward = MailView::MailViewType::Reward;
  // The reply for the second creation_multi row, which turns out one piece of tier 1. Its id 10011
  // is the weapon of hero 1001, and both balances are given as strings, not as numbers.
  const std::string created =
      R"({"player_resource": {"magicite": "0", "familiar_magicite": "0"}, "alchemy_result": [{"equipment_id": 10011, "tier": 1}]})";
  Session session(Account::Veteran);
  // The mail rows use up the welcome letters in turn, so their order matters: receive_all comes
  // last and takes what the rows before it left. Run earlier, it would leave nothing for receive
  // and receive_pick to claim.
  checkOperations(
      session, {
                   {"alchemy/page", [] { AlchemyLogic::Page({}); }, ""},
                   {"alchemy/refresh_hero", [] { AlchemyLogic::RefreshHero(1, {}); }, ""},
                   {"alchemy/creation", [] { AlchemyLogic::Creation(Marwen, Morvek::EquipPart::Weapon, 1, {}); }, ""},
                   {"alchemy/creation_special_multi", [] { AlchemyLogic::CreationSpecialMulti(1, 1, 3, {}); }, ""},
                   {"alchemy/creation_multi", [] { AlchemyLogic::CreationMulti({0}, 1, {}); }, ""},
                   {"alchemy/creation_multi", [] { AlchemyLogic::CreationMulti({1}, 1, {}); }, created},
                   {"familiar/enchant", [] { FamiliarLogic::Enchant(1, {}); },
                    R"({"familiar": {"familiar_id": 1, "grade": 1, "level": 2}})"},
                   {"familiar/reset", [] { FamiliarLogic::Reset(1, {}); }, "{}"},
                   {"familiar/evolution", [] { FamiliarLogic::Evolution(1, {}); }, "{}"},
                   {"familiar/transcend", [] { FamiliarLogic::Transcend(1, 1, {}); }, "{}"},
                   {"familiar/skin_buy", [] { FamiliarLogic::skinBuy(1, {}); }, "{}"},
                   {"familiar/skin_change", [] { FamiliarLogic::skinChange(1, {}); }, "{}"},
                   {"familiar/skin_un_equip", [] { FamiliarLogic::skinUnEquip({}); }, "{}"},
                   {"relic/restore", [] { RelicLogic::restore(11, {}); }},
                   {"adv_contents/fortune_wheel",
                    [] { AdvContentsLogic::FortuneWheel(AdvContentsDataSet::FortuneWheelType::Free, {}); }},
                   {"adv_contents/get_reward", [] { AdvContentsLogic::getStampReward({}); }, "{}"},
                   {"adv_contents/get_player_adv", [] { AdvContentsLogic::getPlayerAdv({}); }},
                   {"adv_contents/adv_mail", [] { AdvContentsLogic::AdvMail({}); }},
                   // The welcome letters: 1 a gift, 2 a notice, 3 a gift, 4 a choice of a knight, 5 and 6 gifts.
                   {"mail/page", [] { MailLogic::Page({}); }},
                   {"mail/read", [] { MailLogic::Read(Reward, 1, {}); }},
                   {"mail/delete", [] { MailLogic::Delete(MailView::MailViewType::Notice, 2, {}); }},
                   {"mail/receive", [] { MailLogic::Receive(Reward, 3, {}); }},
                   {"mail/receive_pick", [] { MailLogic::ReceivePick(Reward, 4, Marwen, {}); }},
                   {"mail/receive_all", [] { MailLogic::ReceiveAll({}); }},
               });
  EXPECT_THAT(MailDataSet::GetMailList(), testing::IsEmpty());
  // All six letters end up here, whichever way they went: number 2 by deletion, 3 and 4 by claims
  // of their own, the rest through receive_all.
  EXPECT_EQ(MailDataSet::GetDeleteMailList().size(), 6u);
}

TEST(HeroOperations, ListsAndSlotsTravelInTheirOwnForms) {
  Session session(Account::Veteran);
  // The empty second list is the guardians. It still travels, as a field with nothing after the
  // equals sign.
  PartyLogic::Change(Party::PartyType::Arena, {1012, 1007, 1003}, {}, 1, 0, {});
  AlchemyLogic::CreationMulti({1, 5}, 2, {});
  EquipmentLogic::setLock(bestWeapon(), 0, true, {});
  EmblemLogic::SetCrestLock(Marwen, 0, false, {});
  // The four calls above go to four different paths, so one settle is enough and lastFields finds
  // each request by its path.
  session.settle();
  EXPECT_EQ(session.lastFields("party/change"),
            "captain_preset_id=1 familiar_id=0 guardian_id_arr= hero_id_arr=1012,1007,1003 party_type=Arena");
  // Indexes 1 and 5 travel as 2 and 6, one higher than the client counts them. Each number is
  // followed by a space, and with the space between fields that makes the two spaces before
  // is_tutorial, which must stay in this string.
  EXPECT_EQ(session.lastFields("alchemy/creation_multi"), "creation_list=2 6  is_tutorial=False tier=2");
  // The same slot 0 is sent as idx=1 for equipment but as idx=0 for an emblem in the next check.
  // Making the two alike on the client would lock the wrong slot.
  EXPECT_EQ(session.lastFields("equipment/set_lock"), "equipment_id=10011 idx=1 is_lock=True rarity=Legendary tier=5");
  EXPECT_EQ(session.lastFields("emblem/set_crest_lock"), "hero_id=1001 idx=0 is_lock=False");
}

TEST(HeroOperations, ARefusalReachesWhoeverWaitsForIt) {
  Session session(Account::Veteran);
  int failures = 0;
  // Reports a test failure if it is ever called, so a request that is wrongly accepted shows up by
  // itself and not just as a missing count.
  const Callback<> succeeded = [] { ADD_FAILURE(); };
  const Callback<> failed = [&] { ++failures; };
  // Each of the five calls asks for something that has to be turned down. The battle id 77 belongs
  // to no battle started in this test, and 2500 levels at once is the excess in the last call.
  EquipmentLogic::changePreset(bestWeapon(), 2, succeeded, failed);
  EquipmentLogic::unlockPreset(bestWeapon(), 0, succeeded, failed);
  CaptainLogic::PromoteBattleResult(77, true, succeeded, failed);
  CaptainLogic::AwakenBattleEnd(77, true, {}, succeeded, failed);
  HeroLogic::levelUp(Marwen, 400, 2500, succeeded, failed);
  session.settle();
  // Five calls, five failures: a callback that is dropped gives fewer, and one that runs twice
  // gives more.
  EXPECT_EQ(failures, 5);
}

TEST(HeroOperations, TheServerChargesTheLevelUpPriceThatTheClientShows) {
  Session session;
  CSave::SetBool(HeroLogic::HERO_UNITY_KEY, true);
  session.arrange([](sandbox::Call& call) { call.grant("Magicite", 900'000); });
  // Each pass starts from the level the last one reached, so the amounts add up to 50 levels, and
  // the price is checked for single steps as well as for jumps of 16 and 30.
  for (const int amount : {1, 16, 1, 1, 1, 30}) {
    // This reference has to keep the old values after the reply. The level check relies on the
    // data set putting a new hero object in place: if the old one were changed instead,
    // before->level would already include the amount and the check would fail.
    const auto before = HeroDataSet::getHero(Marwen);
    // The expected balance is worked out with the client's own price before the call, as both the
    // level and the balance change once the reply arrives.
    const BBNumber left = PlayerDataSet::playerResource()->GetResource(ResultItem::Target::Magicite) -
                          HeroDataSet::GetDiffLevelUpCost(before->level, amount);
    HeroLogic::levelUp(Marwen, before->level, amount, {});
    session.settle();
    EXPECT_EQ(HeroDataSet::getHero(Marwen)->level, before->level + amount);
    EXPECT_GT(HeroDataSet::getHero(Marwen)->battle_power, before->battle_power);
    // A difference of up to 1.5 is accepted, which leaves room for one side rounding a fractional
    // price to a whole number.
    EXPECT_NEAR(PlayerDataSet::playerResource()->GetResource(ResultItem::Target::Magicite).toDouble(), left.toDouble(),
                1.5);
  }
}

TEST(HeroOperations, TenPullsAddTheirHeroesAndSoulsOnce) {
  Session session;
  session.arrange([](sandbox::Call& call) { call.grant("Cash", 1000); });
  RefList<HeroView> drawn;
  GachaLogic::pickGacha(1, 11, GachaCostType::Cash, [&](RefList<HeroView> views) { drawn = views; });
  session.settle();
  // Stops the test here if the callback did not deliver, since the sums below would otherwise be
  // taken over an empty list.
  ASSERT_EQ(drawn.size(), 11u);
  // Marwen is entered with 0 souls because the account owns this hero before the first pull. The
  // map then holds one entry per hero: if 1007 were drawn twice with 10 souls each, it would hold
  // {1001: 0, 1007: 20}, and the account should list two heroes, the second with 20 souls.
  std::map<int, int> souls{{Marwen, 0}};
  for (const auto& view : drawn) souls[view->hero_id] += view->stone;
  EXPECT_EQ(HeroDataSet::getHeroList().size(), souls.size());
  for (const auto& [heroId, count] : souls) EXPECT_EQ(HeroDataSet::getHero(heroId)->soul, count);
  // Eleven heroes drawn give eleven points of mileage, so a reply applied twice would show here as
  // 22.
  EXPECT_EQ(GachaDataSet::getGachaAdjust(1)->mileage, 11);
  // Puts the request to the server without going through GachaLogic. After the pull, the cash left
  // of the granted 1000 no longer pays for a single one.
  EXPECT_EQ(session.ask("gacha/pick", {{"type", 1}, {"count", 1}, {"cost_type", "Cash"}}).message, "lack_resource");
}

TEST(HeroOperations, ALinkedHeroFightsAtTheLowestOriginsLevel) {
  Session session(Account::Veteran);
  SoulLinkLogic::AddMember(Tovin, 0, {});
  session.settle();
  // Marwen is among the origins and stands at 400, the lowest level there. The reset below brings
  // that level down to 1, and the linked hero must follow without being touched itself.
  EXPECT_EQ(HeroDataSet::getHero(Tovin)->GetApplyLevel(), 400);
  HeroLogic::resetLevel(Marwen, {});
  session.settle();
  EXPECT_EQ(HeroDataSet::getHero(Tovin)->GetApplyLevel(), 1);
}

TEST(HeroOperations, EveryKindOfGrantReachesItsDataSet) {
  Session session;
  Json reply;
  session.arrange([&](sandbox::Call& call) {
    call.grant("HeroSoul", 5, Tovin);
    // A skin's id is the hero's id times 100 plus its number: 1001 * 100 + 2 = 100102, which
    // IsHaveSkin(2) looks for later.
    call.grant("HeroSkin", 1, Marwen * 100 + 2);
    call.grant("Equipment", 2, sandbox::equipmentRewardId(Marwen, 1, 5, 3));
    for (const auto& [target, id] :
         {std::pair{"CaptainEquipment", 10}, {"CaptainSkin", 1}, {"CaptainHair", 104}, {"CaptainColor", 305}})
      call.grant(target, 1, id);
    // Has to be taken after the last grant, so that it lists all the goods, and before the account
    // is cleared in the next statement.
    reply = call.response();
    call.state("account") = nullptr;  // opens the account afresh, so that only the reply can bring the goods
  });
  // Shows that the clearing worked. If the hero were already there, the checks below could pass
  // without the reply being read.
  ASSERT_FALSE(HeroDataSet::checkHero(Tovin));
  // The reply collected above is handed out for an unrelated reward request, so the goods have to
  // reach their data sets through the reply alone.
  session.script("adv_contents/get_reward", reply.dump());
  AdvContentsLogic::getStampReward({});
  session.settle();
  EXPECT_EQ(HeroDataSet::getHero(Tovin)->soul, 5);
  EXPECT_TRUE(HeroDataSet::getHero(Marwen)->IsHaveSkin(2));
  EXPECT_TRUE(HeroDataSet::CanEquip(Marwen));
  EXPECT_EQ(PlayerDataSet::playerResource()->equipment_orb, 200);
  EXPECT_TRUE(captain()->GetCaptainEquip(10) && captain()->isHaveHair(104) && captain()->isHaveColor(305));
  EXPECT_EQ(CaptainDataSet::GetCaptainCostumeStatBonus(StatType::Atk), 0.05);
}

// A return that the server turns down leaves the voyage as it was, and the player hears why the ship stayed.
TEST(HeroOperations, AReturnToBaseResumesTheSyncOnlyWhenItsOutcomeIsKnownAndAFailureIsTold) {
  Session session(Account::Veteran);
  const int stage = PlayerDataSet::player()->max_stage - 1;
  struct Case {
    int status;
    // Whether the sync is still held once the request has ended.
    bool staysStopped;
    // Key of the text expected in the popup, or null when no popup may appear.
    const char* told;
  };
  // After 406 and 500 the sync runs again, as it does after a success. Status 0 and 503 leave it
  // stopped. The success comes last, so SyncStop, which is shared by the whole program, is false
  // again when the loop ends.
  for (const auto& [status, staysStopped, told] : {Case{406, false, "SERVER_bad_request"},
                                                   {500, false, "SERVER_internal_server_error"},
                                                   {0, true, "SERVER_data_loading_failed_restart"},
                                                   {503, true, "SERVER_server_in_maintenance"},
                                                   {200, false, nullptr}}) {
    if (status != 200) session.network().fail("captain/return_base", status);
    CaptainLogic::returnBase(0, stage, false, {});
    // Checked before settle, because the sync must already be held while the request is under way.
    EXPECT_TRUE(PlayerStageInfo::SyncStop);
    session.settle();
    EXPECT_EQ(PlayerStageInfo::SyncStop, staysStopped) << status;
    ASSERT_EQ(UIManager::isActive(UI::Type::SystemPopup), told != nullptr) << status;
    if (!told) continue;
    EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get(told)) << status;
    // A popup left open would still be active in the next round and would make the successful case
    // fail.
    UIManager::hide(UI::Type::SystemPopup);
    session.settle();
  }
  // The space before and the word after pin the whole number, so that a stage of 12 is not found
  // inside 120.
  EXPECT_THAT(session.lastFields("captain/return_base"), testing::HasSubstr(fmt::format(" stage={} sync", stage)));
  EXPECT_GT(CaptainDataSet::returnMagicite(), 0);
}
