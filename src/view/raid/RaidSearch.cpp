/*
 * Covers the raid search: a table of drop rates by grade, a search paid with an ad, and the page
 * that reveals what was drawn. The rate table and the sample result find their reward pool through
 * the current season, while real results come in as parameters. An ad search runs from the ad to
 * the server request to the result page, and each step starts in the callback of the one before.
 * The result page keeps its rewards between onActivate, which stores them, and AfterActivate,
 * which lays them out and starts the reveal.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UISequentialPlay.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/familiar/SlotFamiliarResult.h"
#include "view/raid/RaidScreens.h"

namespace {

using UI::Type;

// Goes from the season to its raid model to the model's reward id. Without a season or a model the
// answer is 0, so callers need no null checks of their own.
int searchPoolId() {
  const auto season = RaidDataSet::raidSeason();
  const auto model = season ? RaidDataSet::GetModel(season->raid_id) : nullptr;
  return model ? model->reward_id : 0;
}

// A row of the rate table. It gets the total weight of its grade along with its reward, since a
// row alone cannot know its share.
class SlotRaidSearchRate final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<RaidRewardModel> row, int totalWeight) {
    return {{"rewardModel", row}, {"totalWeight", totalWeight}};
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto row = param.get<Ref<RaidRewardModel>>("rewardModel");
    const int total = param.get<int>("totalWeight");
    _nameText.set(ResultItemUtil::getNameAmount(row->rewardType, row->reward_id, row->reward_value));
    // A pool that weighs nothing draws nothing.
    const float rate = total > 0 ? static_cast<float>(row->weight) / static_cast<float>(total) * 100.f : 0.f;
    _rateText.set(ZUtil::commaNotation(rate, 4) + "%");
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _rateText = child("rateText");
};

/// What each search grade can draw, and how likely.
class PopupRaidSearchRate final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    // The grades go in before the first one is picked from them. Nothing here calls BuildInfo:
    // _gradeMove holds it as its callback. A caller that names no grade starts at 1.
    _gradeMove.SetData(RaidDataSet::GetRewardGradeList(searchPoolId()));
    _gradeMove.SetFirst(param.get("grade", 1));
  }

 private:
  // Redraws the table for the grade _gradeMove stands on; the flag it is handed plays no part.
  void BuildInfo(bool) {
    const int grade = _gradeMove.CurrentValue();
    _gradeText.set(Locale::getValue("RAID.SEARCH_RATE_GRADE", ZUtil::commaNotation(grade)));
    // Taken once per grade and handed to the rows, so they all divide by the same total.
    const int total = RaidDataSet::GetRewardModelTotalWeight(searchPoolId(), grade);
    _scroll->build<SlotRaidSearchRate>(
        mapped(RaidDataSet::GetRewardModelList(searchPoolId(), grade),
               [total](const auto& row) { return SlotRaidSearchRate::MakeParam(row, total); }));
  }

  ui::Text _gradeText = child("gradeText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  // Declared after the text and the list that BuildInfo uses, so both exist by the time the
  // callback is bound.
  LinkedListMove<int> _gradeMove{false, {this, &PopupRaidSearchRate::BuildInfo}, child("leftBtn"), child("rightBtn")};
};

/// A search paid with an ad; ads in a row stack up to draw more.
class PopupRaidSearchAdv final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _searchBtn.onClick(this, [this] {
      // Checked before the ad starts, so nobody watches one without a search left to pay for.
      if (RaidDataSet::playerRaid()->RemainAdvSearchCount() < 1)
        return UIManager::playToast(Locale::get("SERVER_lack_count"));
      AdsManager::Show(AdsManager::AdType::Gacha,
                       {this, [this] {
                          // The request is sent from the ad's callback, not from the tap. The
                          // popup stays open until the rewards arrive.
                          RaidLogic::SearchAdv({this, [this](const RefList<ResultItem>& rewards) {
                                                  // The popup closes before the result page opens over
                                                  // the screen below it. The message goes out last,
                                                  // when the result is already up.
                                                  onBack();
                                                  UIManager::show(
                                                      Type::RaidSearchResult,
                                                      PageRaidSearchResultScreen::MakeParam(rewards, true, {}), true);
                                                  MM::pub(MM::Key::RaidSearchAdv);
                                                }});
                        }});
    });
  }

  // Shows the step the next ad brings. With a cap of 5, a stack of 2 reads 2, arrow, 3; a stack of
  // 5 hides the left number and the arrow and shows 5 with the maximum mark.
  void onActivate(const Param&) override {
    const auto raid = RaidDataSet::playerRaid();
    const int stack = raid->adv_search_stack;
    const int cap = RaidDataSet::GetConst()->adv_search_stack;
    const bool isBelow = stack < cap;
    _currentStackText.setActive(isBelow);
    _currentStackText.set(ZUtil::commaNotation(stack));
    // Held at the cap, so a full stack never promises one more.
    _nextStackText.set(ZUtil::commaNotation(isBelow ? stack + 1 : cap));
    _arrowObj.setActive(isBelow);
    _maxObj.setActive(!isBelow);
    _advSearchCountText.set(
        fmt::format("{} / {}", raid->RemainAdvSearchCount(), RaidDataSet::GetConst()->adv_search_count));
  }

 private:
  ui::Text _currentStackText = child("currentStackText");
  ui::Text _nextStackText = child("nextStackText");
  ui::Node _arrowObj = child("arrowObj");
  ui::Node _maxObj = child("maxObj");
  ui::Button _searchBtn = child("searchBtn");
  ui::Text _advSearchCountText = child("advSearchCountText");
};

/// Reveals what a search drew, one after another; it also shows any familiars won elsewhere.
class PageRaidSearchResult final : public UIBase, public PageRaidSearchResultScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The slots are nested views and get their OnCreate from the page, ahead of the first
    // OnActivate in AfterActivate.
    for (auto& slot : _slotList) slot->OnCreate();
    _sequentialPlay->setChildActive(false);
    _skipBtn.onClick(this, &PageRaidSearchResult::Skip);
    _okBtn.onClick(this, &PageRaidSearchResult::onBack);
  }

  void onActivate(const Param& param) override {
    // Each parameter has a default, so a caller may leave out the callback or the ad mark. All
    // three are set again on each opening and nothing carries over from the last one.
    _rewardList = param.get("rewardList", RefList<ResultItem>());
    _cb = param.get("cb", Callback<>());
    _isAdv = param.get("isAdv", false);
    // Skip hid this button during the previous reveal.
    _skipBtn.setActive(true);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Rewards beyond the number of slots are not shown: 12 rewards on 10 slots reveal 10.
    const int shown = std::min(countOf(_rewardList), countOf(_slotList));
    // Goes through all the slots, not just the filled ones, so that a short result leaves none
    // standing from a longer one. The filled slots are hidden too, before the sequence is started
    // over them.
    for (int i = 0; i < countOf(_slotList); ++i) {
      _slotList[i]->setActive(false);
      if (i < shown)
        _slotList[i]->OnActivate(SlotFamiliarResult::MakeParam(_rewardList[i], _rewardList[i]->familiarView));
    }
    _sequentialPlay->play(shown);
    _anim.restart();
  }

  // Every reward is seen before the page goes: a close during the reveal shows the rest at once, as the skip does, and
  // the next one closes.
  void onBack() override {
    if (_sequentialPlay->isPlaying()) return Skip();
    UIBase::onBack();
    // The callback is taken out before it is called, so it runs once per opening, and if it opens
    // this page again the new callback is not wiped afterwards.
    std::exchange(_cb, {})();
  }

  // Reached from the skip button and from onBack during a reveal. It leaves the page open.
  void Skip() {
    _sequentialPlay->skip();
    _skipBtn.setActive(false);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _anim.rewind();
    _sequentialPlay->setChildActive(false);
    // After an ad search the stamp popup follows once this page goes, provided that screen is
    // registered.
    if (_isAdv && UIManager::isRegistered(Type::EventStamp))
      UIManager::show(Type::EventStamp, PopupEventStampScreen::MakeParam(false));
  }

 private:
  ui::Nested<UISequentialPlay> _sequentialPlay = child("sequentialPlay");
  // These are the children of the very node the sequence plays, so the count passed to play refers
  // to the same slots that AfterActivate fills.
  std::vector<ui::Nested<SlotFamiliarResult>> _slotList = childrenOf("sequentialPlay");
  ui::Clip _anim = child("anim");
  ui::Button _skipBtn = child("skipBtn");
  ui::Button _okBtn = child("okBtn");
  RefList<ResultItem> _rewardList;
  Callback<> _cb;
  bool _isAdv = false;
};

Param sampleResult() {
  // Must come first: without a season searchPoolId gives 0 and no pool is found.
  RaidScreens::FillSamples();
  RefList<ResultItem> rewards;
  for (const auto& row : RaidDataSet::GetRewardModelList(searchPoolId(), 1)) {
    auto reward = makeRef<ResultItem>();
    reward->target = row->rewardType;
    reward->reward_id = row->reward_id;
    // The same value goes into both amounts, once as the big number and once cut down to a whole
    // int64_t.
    reward->big_amount = row->reward_value;
    reward->amount = static_cast<int64_t>(row->reward_value.toDouble());
    rewards.push_back(reward);
  }
  return PageRaidSearchResultScreen::MakeParam(rewards, false, {});
}

const auto registered = {
    UIMeta::popup<PopupRaidSearchRate>(Type::RaidSearchRate, "raid/PopupRaidSearchRate")
        .sample([] { return RaidScreens::FillSamples(), Param{{"grade", 2}}; })
        .add(),
    UIMeta::popup<PopupRaidSearchAdv>(Type::RaidSearchAdv, "raid/PopupRaidSearchAdv").add(),
    UIMeta::page<PageRaidSearchResult>(Type::RaidSearchResult, "raid/PageRaidSearchResult").sample(sampleResult).add(),
};

}  // namespace
