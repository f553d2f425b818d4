/*
 * Holds the popups of the newcomers' race: its guide, its closing question, the claim of rewards
 * and the reward table of a board. They read the race from PlayerDataSet when they open and send
 * changes through PlayerLogic, keeping no copy of their own. The claim popup looks up a single
 * reward row by rank, while the table lists all the rows of the board named in its parameters.
 * Both draw a row as three reward slots.
 */
#include "view/ranking/NewbieRankingPopups.h"

#include <array>

#include "base/BBNumber.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

using UI::Type;
using RankingType = NewbieRankingRewardModel::newbieRankingType;

/// The guide to the newcomers' race. Closing it the first time starts the race on the server.
class PopupNewbieInfoBeginner final : public UIBase {
 public:
  using UIBase::UIBase;

  // The start is tied to the popup going away rather than to a button. Once is_start is no longer
  // 0, reading the guide again sends nothing.
  void onDeactivate() override {
    UIBase::onDeactivate();
    const auto newbie = PlayerDataSet::playerNewbie();
    if (newbie && newbie->is_start == 0) PlayerLogic::startNewbieRanking();
  }
};

/// After the race: the player closes it for good only with the box ticked; otherwise he is asked again next time.
class PopupNewbieRankingEnd final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _closeBtn.onClick(this, &PopupNewbieRankingEnd::OnClickCloseBtn);
  }

  // The box starts empty at each opening, so a tick from an earlier visit cannot end the race. It
  // is cleared without notifying, as the player did not touch it.
  void onActivate(const Param&) override { _toggle.setWithoutNotify(false); }

 private:
  void OnClickCloseBtn() {
    // The popup closes right after the request is sent and does not wait for an answer. Without
    // the tick nothing is sent, so the race stays open.
    if (_toggle.isOn()) PlayerLogic::endNewbieRanking();
    onBack();
  }

  ui::Toggle _toggle = child("toggle");
  ui::Button _closeBtn = child("closeBtn");
};

/// The player's ranks on both boards with what each earns; confirming claims them.
class PopupNewbieRankingCheck final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupNewbieRankingCheck::onClickConfirm);
  }

  void onActivate(const Param& param) override {
    UIBase::onActivate(param);
    Build();
  }

 private:
  void Build() {
    const auto newbie = PlayerDataSet::playerNewbie();
    // Without race data both ranks count as 0, and the popup still opens with that number in its
    // texts.
    const int stageRank = newbie ? newbie->cur_stage_rank : 0;
    const int heroRank = newbie ? newbie->cur_hero_rank : 0;
    _stageRankText.set(Locale::getValue("RANKING.NEWBIE_GET_REWARD_CURRENT", ZUtil::commaNotation(stageRank)));
    _heroRankText.set(Locale::getValue("RANKING.NEWBIE_GET_REWARD_CURRENT", ZUtil::commaNotation(heroRank)));
    // The two boards are looked up apart: a player may earn a reward on one and find the slots of
    // the other hidden.
    BuildRewards(PlayerDataSet::GetNewbieRankingRewardModelByRank(RankingType::Stage, stageRank), _stageRewards);
    BuildRewards(PlayerDataSet::GetNewbieRankingRewardModelByRank(RankingType::Hero, heroRank), _heroRewards);
  }

  /// A rank that no row covers earns nothing, and shows no reward.
  static void BuildRewards(const Ref<NewbieRankingRewardModel>& row,
                           const std::array<ui::Nested<SlotResultReward>, 3>& slots) {
    // All three slots are switched before the null check, so a slot shown for an earlier rank does
    // not linger when this rank has no row.
    for (const auto& slot : slots) slot->setActive(bool(row));
    if (!row) return;
    slots[0]->BuildInfo(row->reward_target_1, 0, BBNumber(row->reward_amount_1));
    slots[1]->BuildInfo(row->reward_target_2, 0, BBNumber(row->reward_amount_2));
    slots[2]->BuildInfo(row->reward_target_3, 0, BBNumber(row->reward_amount_3));
  }

  // The popup closes from the callback of the claim, not from the tap, so it stays up while the
  // request is under way.
  void onClickConfirm() { PlayerLogic::rewardNewbieRanking({this, &PopupNewbieRankingCheck::onBack}); }

  ui::Text _stageRankText = child("stageRankText");
  ui::Text _heroRankText = child("heroRankText");
  std::array<ui::Nested<SlotResultReward>, 3> _stageRewards{child("slotRewardStage1"), child("slotRewardStage2"),
                                                            child("slotRewardStage3")};
  std::array<ui::Nested<SlotResultReward>, 3> _heroRewards{child("slotRewardHero1"), child("slotRewardHero2"),
                                                           child("slotRewardHero3")};
  ui::Button _confirmBtn = child("confirmBtn");
};

/// One line of a reward table: the ranks it covers and its three rewards.
class SlotNewbieRankingRewardList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<NewbieRankingRewardModel> newbieModel) { return {{"newbieModel", newbieModel}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The reward slots are nested and get their OnCreate from the line that owns them, before
    // OnActivate fills them.
    for (const auto& reward : _rewards) reward->OnCreate();
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Borrowed, not owned: param holds the Ref that keeps the row alive during this call.
    const auto& row = *param.get<Ref<NewbieRankingRewardModel>>("newbieModel");
    // The text is found by key and not worked out from the row's ranks, so each row needs an entry
    // of its own. A rankingType that prints as 2 with id 5 looks up
    // PLAYER.NEWBIE_RANKING_REWARD_2_5.
    _infoText.set(Locale::get(fmt::format("PLAYER.NEWBIE_RANKING_REWARD_{}_{}", row.rankingType, row.id)));
    _rewards[0]->BuildInfo(row.reward_target_1, 0, BBNumber(row.reward_amount_1));
    _rewards[1]->BuildInfo(row.reward_target_2, 0, BBNumber(row.reward_amount_2));
    _rewards[2]->BuildInfo(row.reward_target_3, 0, BBNumber(row.reward_amount_3));
  }

 private:
  ui::Text _infoText = child("infoText");
  std::array<ui::Nested<SlotResultRewardBtn>, 3> _rewards{child("slotReward1"), child("slotReward2"),
                                                          child("slotReward3")};
};

/// The rewards of one board by rank, in the table's order.
class PopupNewbieRankingRewardInfo final : public UIBase, public PopupNewbieRankingRewardInfoScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    UIBase::onActivate(param);
    // Stored before BuildScroll, which reads it. No default is given here, so openers should go
    // through MakeParam, which sets this key.
    _rankingType = param.get<RankingType>("rankingType");
    BuildScroll();
  }

 private:
  void BuildScroll() {
    // Turns each model into the parameters of one line; the lines keep the order in which the data
    // set lists them.
    _scroll->build(_scrollInterface, mapped(PlayerDataSet::getNewbieRankingRewardModelList(_rankingType),
                                            SlotNewbieRankingRewardList::MakeParam));
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotNewbieRankingRewardList> _scrollInterface{child("scroll")};
  // Stays None until the first opening names a board.
  RankingType _rankingType = RankingType::None;
};

// This constant and the ones below are there for their initialisers, which tie a screen type to
// its class and layout.
const auto guide = UIMeta::popup<PopupNewbieInfoBeginner>(Type::NewbieRankingInfo, "ranking/PopupNewbieInfoBeginner")
                       .back(UI::BackType::Back)
                       .add();
const auto end = UIMeta::popup<PopupNewbieRankingEnd>(Type::NewbieRankingEnd, "ranking/PopupNewbieRankingEnd")
                     .back(UI::BackType::Back)
                     .add();
const auto check = UIMeta::popup<PopupNewbieRankingCheck>(Type::NewbieRankingCheck, "ranking/PopupNewbieRankingCheck")
                       .back(UI::BackType::Back)
                       .add();
const auto rewardInfo =
    UIMeta::popup<PopupNewbieRankingRewardInfo>(Type::NewbieRankingRewardInfo, "ranking/PopupNewbieRankingRewardInfo")
        .back(UI::BackType::Back)
        .sample([] { return PopupNewbieRankingRewardInfo::MakeParam(RankingType::Hero); })
        .add();

}  // namespace
