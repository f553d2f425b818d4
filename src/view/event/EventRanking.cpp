// The seasonal event's ranking: the daily and overall boards, their reward tiers and how the points are earned.

#include <array>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Profile.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

using Target = ResultItem::Target;

/// A player's row of a board. Looks: 1 to 3 for the first three ranks, 0 below.
class SlotEventRanking final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The key has to match the one OnActivate reads. The popup maps a whole board through this
  // function, one Param a row.
  static Param makeParam(Ref<RankingItemEvent> rankingItem) { return {{"ranking_item", std::move(rankingItem)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, &SlotEventRanking::OnClickBtn);
  }

  // A Param without a row gives a null one, which BuildMyRanking shows as the empty look.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    BuildMyRanking(param.get("ranking_item", Ref<RankingItemEvent>{}));
  }

  // Filled in two ways: the scroll list comes here through OnActivate, while the popup calls this
  // directly for the player's own slot and passes it no Param. Whatever a row needs must therefore
  // be done here and not in OnActivate.
  void BuildMyRanking(Ref<RankingItemEvent> rankingItem) {
    _rankingItem = std::move(rankingItem);
    // Raised before the early return below, so that a slot which turns empty also disowns the
    // figure it was still waiting for. A request made at 4 that arrives when the slot is at 5
    // changes nothing.
    ++_generation;
    // A row with a score of 0 counts as unranked, just like a null one, whatever rank it carries.
    const bool isRanked = _rankingItem && _rankingItem->score > 0;
    _rankContentObj.setActive(isRanked);
    _emptyObj.setActive(!isRanked);
    if (!isRanked) return;
    const auto& row = *_rankingItem;
    _scoreText.set(ZUtil::commaNotation(row.score));
    // A row can have points and still no place: rank 0 is written as a dash, with the rest of the
    // row in view.
    _rankingText.set(row.rank == 0 ? "-" : BBNumber(row.rank).toSimpleString(0, 0));
    // Rank 2 gives look 2, while rank 4 and the unplaced rank 0 both give look 0.
    _rankingTypeSetting.active(row.rank >= 1 && row.rank < 4 ? row.rank : 0);
    // The waiting look is set before the load starts. Set after it, it would cover a figure whose
    // callback had already run, and would stay. It also hides the figure that a reused slot still
    // has from its last row.
    _loadingObj.setActive(true);
    _captainSD.setActive(false);
    // A row that shows someone else by the time the figure arrives leaves it alone.
    SDManager::loadCaptainAssetUI(_captainSD, row.captainView, "", {this, [this, wanted = _generation] {
                                                                      if (wanted != _generation) return;
                                                                      _loadingObj.setActive(false);
                                                                      _captainSD.setActive(true);
                                                                    }});
    _levelText.set(ZUtil::levelText(row.level));
    _tagText.set(PlayerDataSet::GetTagName(row.tag));
    // The name is the one text of the row that goes in by setLiteral. The gallery sample has a
    // name with tags in it, where this shows.
    _nameText.setLiteral(row.name);
  }

 private:
  /// The own row is empty when the player has no place on the board.
  void OnClickBtn() {
    if (!_rankingItem) return;
    // The profile opens only once the player's data has arrived, and the callback is bound to this
    // slot.
    PlayerLogic::GetPlayerInfo(_rankingItem->player_id, {this, [](Ref<PlayerInfo> playerInfo) {
                                                           UIManager::show(
                                                               UI::Type::UserInfoPopup,
                                                               PopupUserInfoScreen::MakeParam(playerInfo, false));
                                                         }});
  }

  ui::Node _rankContentObj = child("rankContentObj");
  ui::Node _emptyObj = child("emptyObj");
  ui::Text _rankingText = child("rankingText");
  ui::Text _levelText = child("levelText");
  ui::Text _tagText = child("tagText");
  ui::Text _nameText = child("nameText");
  ui::Text _scoreText = child("scoreText");
  ui::FigureView _captainSD = child("captainSD");
  ui::Node _loadingObj = child("loadingObj");
  UITypeSetting _rankingTypeSetting = child("rankLooks");
  // The root itself is the button, so a tap anywhere on the row counts.
  ui::Button _thisBtn = root();
  // Kept for the tap. It stays set for a row with a score of 0, so such a row shows the empty look
  // but still opens a profile.
  Ref<RankingItemEvent> _rankingItem;
  // Counts the fills of this slot. A figure's callback compares it with the value it captured when
  // the load began.
  int _generation = 0;
};

NAMED_ENUM(EventRankingState, All, Daily);

// Shows the boards as RankingDataSet holds them and sends no request for them, so the data set has
// to be filled before the popup opens.
class PopupSeasonalEventRanking final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The list does not make this slot, so the popup has to create it itself; without this call
    // its tap would not be connected.
    _mySlotRanking->OnCreate();
    // A switch between tabs changes both toggles. Only the one that goes on builds, otherwise the
    // one going off would put its own board back.
    _allToggle.onChange(this, [this](bool isOn) {
      if (isOn) Build(EventRankingState::All);
    });
    _dailyToggle.onChange(this, [this](bool isOn) {
      if (isOn) Build(EventRankingState::Daily);
    });
    _InfoBtn.onClick(this, [] { UIManager::show(UI::Type::EventRankingToastInfo, {{"isSeasonal", true}}); });
    // The state is read at the tap, not when the button is connected, so the reward popup opens on
    // the tab of the board in view.
    _rewardInfoBtn.onClick(this, [this] {
      UIManager::show(UI::Type::PopupSeasonalEventReward, {{"isDaily", _state == EventRankingState::Daily}});
    });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Setting a toggle that is already on would bring no change and so no build, hence the direct
    // call. In the other case the change handler does the building, and the board is built once
    // either way.
    _dailyToggle.isOn() ? Build(EventRankingState::Daily) : _dailyToggle.set(true);
    ShowDailyReward();
  }

 private:
  // The state, the own row and the list are switched together here, so that they speak of the same
  // board.
  void Build(EventRankingState state) {
    _state = state;
    const bool isDaily = state == EventRankingState::Daily;
    _mySlotRanking->BuildMyRanking(isDaily ? RankingDataSet::myRankingEventSeasonalDaily()
                                           : RankingDataSet::myRankingEventSeasonal());
    const auto rows =
        isDaily ? RankingDataSet::getRankingEventSeasonalDailyList() : RankingDataSet::getRankingEventSeasonalList();
    _scroll->build<SlotEventRanking>(mapped(rows, SlotEventRanking::makeParam));
  }

  /// What the last daily ranking paid, once.
  void ShowDailyReward() {
    // A rank of 0 or less means that there is nothing to announce.
    const int rank = EventDataSet::rewardSeasonalRank();
    if (rank <= 0) return;
    // Cleared before the event and the tier are looked up, so the rank is used up even when one of
    // them is missing. A rank of 3 shows its rewards at the first opening; the next one reads -1
    // and stops above.
    EventDataSet::setRewardSeasonalRank(-1);
    const auto model = EventDataSet::getNowSeasonalModel();
    const auto tier = model ? EventDataSet::GetSeasonalDailyRewardModelByRank(model->id, rank) : nullptr;
    if (!tier) return;
    const RefList<ResultItem> rewards{
        ResultItemUtil::MakeResultItem(tier->reward_target_1, tier->reward_id_1, tier->reward_amount_1),
        ResultItemUtil::MakeResultItem(tier->reward_target_2, tier->reward_id_2, tier->reward_amount_2),
        ResultItemUtil::MakeResultItem(tier->reward_target_3, tier->reward_id_3, tier->reward_amount_3)};
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards, {}, {}, true));
  }

  ui::Toggle _allToggle = child("tabs/allToggle");
  ui::Toggle _dailyToggle = child("tabs/dailyToggle");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Nested<SlotEventRanking> _mySlotRanking = child("mySlotRanking");
  ui::Button _InfoBtn = child("infoBtn");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  EventRankingState _state = EventRankingState::Daily;
};

/// The rewards of one tier of ranks: three of the daily board, or the overall board's look, title and cash.
class SlotEventRankingRewardList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // One slot class serves both boards. The key under which the tier is stored tells OnActivate
  // which layout to build.
  static Param MakeParam(Ref<EventSeasonalDailyRewardModel> tier) { return {{"seasonDailyModel", std::move(tier)}}; }
  static Param MakeParam(Ref<EventSeasonalAllRewardModel> tier) { return {{"seasonAllModel", std::move(tier)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    for (auto& reward : _rewards) reward->OnCreate();
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // The daily key is tried first. Without it the overall tier must be there, as it is read with
    // no fallback and dereferenced at once.
    if (const auto daily = param.get("seasonDailyModel", Ref<EventSeasonalDailyRewardModel>{}))
      return buildDaily(*daily);
    buildAll(*param.get<Ref<EventSeasonalAllRewardModel>>("seasonAllModel"));
  }

 private:
  void buildDaily(const EventSeasonalDailyRewardModel& tier) {
    // The tier's id picks its text: id 4 reads EVENT.SEASONAL_RANKING_DAILY_REWARD_4.
    _infoText.set(Locale::getValue(fmt::format("EVENT.SEASONAL_RANKING_DAILY_REWARD_{}", tier.id)));
    const std::array targets{tier.reward_target_1, tier.reward_target_2, tier.reward_target_3};
    const std::array ids{tier.reward_id_1, tier.reward_id_2, tier.reward_id_3};
    const std::array amounts{tier.reward_amount_1, tier.reward_amount_2, tier.reward_amount_3};
    // The loop runs over the reward views, while the arrays hold three values, so the list of
    // views must not grow past three. Each view is switched on again because buildAll may have
    // hidden it in a reused slot.
    for (size_t i = 0; i < _rewards.size(); ++i) {
      _rewards[i]->setActive(true);
      _rewards[i]->BuildInfo(targets[i], ids[i], BBNumber(amounts[i]));
    }
  }

  /// Only the first look and the first title of a tier are shown.
  void buildAll(const EventSeasonalAllRewardModel& tier) {
    _infoText.set(Locale::getValue(fmt::format("EVENT.SEASONAL_RANKING_ALL_REWARD_{}", tier.id)));
    // All are hidden first, since show only switches on; a reused slot would otherwise keep
    // rewards of its last tier. The places are fixed: a tier without a title leaves the middle one
    // hidden, and the cash does not move up.
    for (auto& reward : _rewards) reward->setActive(false);
    const int skin = tier.getFirstSkinId();
    // An id that the hero tables do not know is treated like no look at all. The title below
    // follows the same rule with the player tables.
    if (skin > 0 && HeroDataSet::GetHeroSkin(skin)) show(0, Target::HeroSkin, skin, 1);
    const int tag = tier.getFirstTagId();
    if (tag > 0 && PlayerDataSet::getTagModel(tag)) show(1, Target::Tag, tag, 1);
    if (tier.dia_reward >= 1) show(2, Target::Cash, 0, tier.dia_reward);
  }

  void show(size_t place, Target target, int id, int amount) {
    _rewards[place]->setActive(true);
    _rewards[place]->BuildInfo(target, id, BBNumber(amount));
  }

  ui::Text _infoText = child("infoText");
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewards = children({"slotReward1", "slotReward2", "slotReward3"});
};

class PopupSeasonalEventReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _allToggle.onChange(this, [this](bool isOn) {
      if (isOn) Build(false);
    });
    _dailyToggle.onChange(this, [this](bool isOn) {
      if (isOn) Build(true);
    });
  }

  // Only notes the tab that was asked for. The building waits for AfterActivate, which reads the
  // value.
  void onActivate(const Param& param) override { _isDaily = param.get("isDaily", true); }

  void AfterActivate() override {
    UIBase::AfterActivate();
    const ui::Toggle& toggle = _isDaily ? _dailyToggle : _allToggle;
    // As in the ranking popup, a toggle that is already on is built directly, and one that is off
    // builds through its change handler.
    toggle.isOn() ? Build(_isDaily) : toggle.set(true);
  }

 private:
  void Build(bool isDaily) {
    _isDaily = isDaily;
    // The suffix completes all three text keys, such as EVENT.SEASONAL_RANKING_REWARD_TITLE_ALL
    // for the overall board.
    const char* board = isDaily ? "DAILY" : "ALL";
    _titleText.set(Locale::get(fmt::format("EVENT.SEASONAL_RANKING_REWARD_TITLE_{}", board)));
    _desc1Text.set(Locale::get(fmt::format("EVENT.SEASONAL_RANKING_REWARD_DESC1_{}", board)));
    _desc2Text.set(Locale::get(fmt::format("EVENT.SEASONAL_RANKING_REWARD_DESC2_{}", board)));
    // With no seasonal event in view there are no tiers to show.
    const auto event = EventDataSet::GetEventByType(GameEventType::SeasonalEvent);
    const int id = event ? event->content_id : 0;
    // The two kinds of tier have different types but end as the same kind of Param, so one list
    // build serves both.
    std::vector<Param> items;
    if (isDaily) {
      for (const auto& tier : EventDataSet::getSeasonalDailyRankingRewardModelList(id))
        items.push_back(SlotEventRankingRewardList::MakeParam(tier));
    } else {
      for (const auto& tier : EventDataSet::getSeasonalAllRankingRewardModelList(id))
        items.push_back(SlotEventRankingRewardList::MakeParam(tier));
    }
    _scroll->build<SlotEventRankingRewardList>(std::move(items));
  }

  ui::Toggle _allToggle = child("tabs/allToggle");
  ui::Toggle _dailyToggle = child("tabs/dailyToggle");
  ui::Text _titleText = child("rewardTitleText");
  ui::Text _desc1Text = child("desc1Text");
  ui::Text _desc2Text = child("desc2Text");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  bool _isDaily = true;
};

/// How many points each deed earns on the boards.
class PopupToastInfoEventRankingInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const bool isSeasonal = param.get("isSeasonal", true);
    const auto scores = isSeasonal ? EventDataSet::seasonalScoreModel() : EventDataSet::dungeonScoreModel();
    const auto event = EventDataSet::GetEventByType(GameEventType::SeasonalEvent);
    const std::string token = ResultItemUtil::GetName(Target::SeasonalEventToken, event ? event->content_id : 0);
    // The layout decides how many lines there are. Values count from 0 and text keys from 1, so
    // the first line pairs GetValue(0) with the key that ends in _1.
    for (int i = 0; i < countOf(_descTextList); ++i) {
      // Without a score table the lines still appear, each with 0 points.
      const auto value = ZUtil::commaNotation(scores ? scores->GetValue(i) : 0);
      const auto key = fmt::format("EVENT.SEASONAL_RANKING_SCORE_DESC_{}", i + 1);
      // The first line's text takes the token's name ahead of the value; the others take the value
      // alone.
      _descTextList[i].set(i == 0 ? Locale::getValue(key, token, value) : Locale::getValue(key, value));
    }
  }

 private:
  std::vector<ui::Text> _descTextList = childrenOf("lines");
};

/// A board as the ranking request leaves it, for the gallery.
Param rankingSample() {
  constexpr std::array names{"Marigold", "<b>Tinwhistle</b>", "霧の底", "Juniper", "Wren"};
  Json rows = Json::array();
  // The third row, for example, gets id 9003, level 34, rank 3 and score 660. Five rows are enough
  // to show the looks of the first three ranks and the plain one.
  for (int i = 0; i < countOf(names); ++i) {
    rows.push(Json::object({{"player_id", 9001 + i},
                            {"name", names[i]},
                            {"level", 40 - 3 * i},
                            {"rank", i + 1},
                            {"score", 900 - 120 * i}}));
  }
  // The daily board is filled because the popup opens on it. The own row has rank 7, outside the
  // five listed.
  RankingDataSet::setRankingEventSeasonalDailyList(rows);
  RankingDataSet::setMyRankingEventSeasonalDaily(
      Json::object({{"player_id", 1}, {"name", "Skipper"}, {"level", 30}, {"rank", 7}, {"score", 120}}));
  return {};
}

// These constants exist for their initialisers, which register the popups when the program's
// statics are set up.
const auto ranking =
    UIMeta::popup<PopupSeasonalEventRanking>(UI::Type::PopupSesonalEventRanking, "event/PopupSeasonalEventRanking")
        .sample(rankingSample)
        .add();
const auto rewards =
    UIMeta::popup<PopupSeasonalEventReward>(UI::Type::PopupSeasonalEventReward, "event/PopupSeasonalEventReward")
        .sample([] { return Param{{"isDaily", true}}; })
        .add();
const auto info = UIMeta::popup<PopupToastInfoEventRankingInfo>(UI::Type::EventRankingToastInfo,
                                                                "event/PopupToastInfoEventRankingInfo")
                      .sample([] { return Param{{"isSeasonal", true}}; })
                      .add();

}  // namespace
