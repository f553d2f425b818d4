/*
 * Shows the market as a list of floors and, above it, the next special trade still open to the
 * player. Each activation and each EventShortMiniGame message goes through Build, which works out
 * the special trade, the floor heading and the list again from the tables and the player's record.
 * The list slots receive only a content id and a floor, and look up for themselves whether that
 * floor is locked.
 */
#include <algorithm>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/EventShopSlots.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotShortEventMiniGame.h"

namespace {

constexpr int FloorsAhead = 10;  // the list shows the player's floor and the nine above it, at most

/// One floor of the market: its three trades, locked until the player has climbed to it. Looks: 0 open, 1 locked.
class SlotShortEventMiniGameTradingStage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int id, int floor) { return {{"id", id}, {"floor", floor}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    for (const auto& trade : _trades) trade->OnCreate();
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _id = param.get<int>("id");
    _floor = param.get<int>("floor");
    _floorText.set(Locale::getValue("EVENT.SHORT_STAGE", ZUtil::commaNotation(_floor)));
    BuildSlot();
  }

 private:
  void BuildSlot() {
    const auto player = EventDataSet::playerEventShort();
    // A missing record or a stored floor of 0 counts as floor 1, so the first floor is open to
    // everyone. For a player on floor 3, floor 3 is open and floor 4 locked.
    const bool locked = std::max(player ? player->floor : 0, 1) < _floor;
    _unlockTypeSetting.active(locked ? 1 : 0);
    // The lock is handed to the trades as they are activated, so a change of floor reaches them
    // only when the slot is activated again. Their places count from 1.
    for (int k = 0; k < countOf(_trades); ++k)
      _trades[k]->OnActivate(SlotShortEventShopTokenTrading::MakeParam(_id, _floor, k + 1, locked));
  }

  ui::Text _floorText = child("floorText");
  std::vector<ui::Nested<SlotShortEventShopTokenTrading>> _trades = children({"trade1", "trade2", "trade3"});
  UITypeSetting _unlockTypeSetting = root();
  int _id = 0;
  int _floor = 0;
};

/// The market: floors of three trades each, paid in the event's tokens, and the next special trade still to take.
class SlotShortEventMiniGameTrading final : public SlotShortEventMiniGame {
 public:
  using SlotShortEventMiniGame::SlotShortEventMiniGame;

  void OnCreate() override {
    _nextSpecialRewardBtn.onClick(this, &SlotShortEventMiniGameTrading::OnClickNextSpecialRewardBtn);
  }

  void OnActivate() override {
    SlotShortEventMiniGame::OnActivate();
    Build(false);
    // A message without arguments, such as the one the quarry publishes, builds the list anew; a
    // first argument of true refreshes it instead. The size is tested before the argument is read.
    listen(MM::Key::EventShortMiniGame, [this](const MM::Args& args) { Build(args.size() > 0 && args.get<bool>(0)); });
  }

 private:
  int contentId() const {
    const auto event = model();
    return event ? event->mini_game_content_id : 0;
  }

  void Build(bool refresh) {
    BuildNextReward();
    BuildInfo();
    BuildScroll(refresh);
  }

  /// The first special trade, floor by floor, that the player has not taken.
  void BuildNextReward() {
    // Cleared first, because the floor loop runs only while this is null; a model left from the
    // last build would end the search before it began.
    _nextSpecialTradingModel = {};
    const auto event = model();
    // Goes up until a special trade is found or a floor has fewer than three trades, which marks
    // the end of the table. If floor 1's special trade is taken and floor 2 has an untaken one in
    // place 2, that one is the result. The player's own floor is not considered, so the result may
    // lie on a floor that is still locked.
    for (int floor = 1; event && !_nextSpecialTradingModel; ++floor) {
      bool isFloorFull = true;
      for (int idx = 1; idx <= 3; ++idx) {
        const auto trade = EventDataSet::GetEventShortMiniGameTradingModel(contentId(), floor, idx);
        if (!trade) {
          isFloorFull = false;
          break;
        }
        if (!trade->is_special) continue;
        // The trades are looked up by content id but the player's record by event id. Without a
        // record for the floor all three flags are false, so its special trade counts as untaken.
        const auto taken = EventDataSet::GetPlayerEventShortTrading(event->id, floor);
        const bool flags[] = {taken && taken->reward_1, taken && taken->reward_2, taken && taken->reward_3};
        if (!flags[idx - 1]) {
          _nextSpecialTradingModel = trade;
          break;
        }
      }
      // An incomplete floor ends the search, but only after the trades before its gap have been
      // looked at.
      if (!isFloorFull) break;
    }
    const bool found = bool(_nextSpecialTradingModel);
    // Look 0 goes with a trade to show and look 1 with none left. The icon is hidden in the second
    // case, as there is no model to take its sprite from.
    _nextSpecialRewardSetting.active(found ? 0 : 1);
    _nextSpecialRewardIcon.setActive(found);
    if (found)
      _nextSpecialRewardIcon.set(ResultItemUtil::getResultItemSprite(_nextSpecialTradingModel->reward_type,
                                                                     _nextSpecialTradingModel->reward_id));
  }

  /// Past the last floor of trades, the last one.
  void BuildInfo() {
    int floor = playerFloor();
    // With trades on 12 floors, a player on floor 13 sees 12. If even floor 1 has no trades the
    // step down gives 0, which the lower bound below turns back into 1.
    if (EventDataSet::GetEventShortMiniGameTradingModelList(contentId(), floor).empty()) floor -= 1;
    // The floor the player stands on, told apart from the floors' own headings below it.
    _floorText.set(Locale::getValue("EVENT.SHORT_CURRENT_STAGE", ZUtil::commaNotation(std::max(floor, 1))));
  }

  void BuildScroll(bool refresh) {
    std::vector<Param> items;
    // The list begins at floor 1 and not at the player's own: on floor 3 the limit is 13, so
    // floors 1 to 12 are listed. The first floor without trades ends it sooner.
    const int top = playerFloor() + FloorsAhead;
    for (int floor = 1; floor < top && !EventDataSet::GetEventShortMiniGameTradingModelList(contentId(), floor).empty();
         ++floor)
      items.push_back(SlotShortEventMiniGameTradingStage::MakeParam(contentId(), floor));
    if (refresh) return _scroll->refresh(std::move(items));
    _scroll->build<SlotShortEventMiniGameTradingStage>(std::move(items));
  }

  void OnClickNextSpecialRewardBtn() {
    // Null once all special trades are taken, and a tap then does nothing.
    if (!_nextSpecialTradingModel) return;
    using enum ResultItem::Target;
    const auto type = _nextSpecialTradingModel->reward_type;
    const int id = _nextSpecialTradingModel->reward_id;
    const Param rates = PopupResultItemRateScreen::MakeParam(type, id);
    // Skins have a popup of their own. The four random kinds share one set of parameters and
    // differ only in the popup that reads them, so a further random kind needs its own case or it
    // lands in the general reward info.
    switch (type) {
      case CaptainSkin:
      case HeroSkin:
        UIManager::show(UI::Type::PopupShopSkinInfo, PopupShopSkinInfoScreen::MakeParam(type, id));
        break;
      case RandomHeroCondition:
        UIManager::show(UI::Type::ResultItemRateHero, rates);
        break;
      case RandomResource:
        UIManager::show(UI::Type::ResultItemRateEnum, rates);
        break;
      case RandomEquipmentCondition:
        UIManager::show(UI::Type::ResultItemRateEquip, rates);
        break;
      case RandomFamiliarCondition:
        UIManager::show(UI::Type::ResultItemRateFamiliar, rates);
        break;
      default:
        UIManager::show(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(type, id));
    }
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Image _nextSpecialRewardIcon = child("nextSpecialIcon");
  UITypeSetting _nextSpecialRewardSetting = child("nextSpecial");
  UIButtonUtil _nextSpecialRewardBtn = child("nextSpecialBtn");
  ui::Text _floorText = child("floorText");
  Ref<EventShortMiniGameTradingModel> _nextSpecialTradingModel;
};

}  // namespace

SlotShortEventMiniGame& makeTrading(const ui::Node& node) { return node.view<SlotShortEventMiniGameTrading>(); }
