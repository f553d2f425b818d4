// The popups that present what a reply gave.
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "util/ObjectPool.h"
#include "view/alchemy/SlotAlchemyEquipList.h"
#include "view/familiar/SlotFamiliarResult.h"
#include "view/reward/SlotResultItemHero.h"

namespace {

using Target = ResultItem::Target;

/// The slots of one kind in a reveal. Each stands in front of all that were added before.
template <class Slot>
class RevealSlots {
 public:
  RevealSlots(ui::Node shelf, std::string layout) : _pool(std::move(shelf), std::move(layout)) {}

  Slot& add() {
    Slot& slot = *_inUse.emplace_back(&_pool.getObj());
    // Index 0 moves the earlier slots back by one, so adding A, B and C leaves the children as C,
    // B, A. It is set on each add because a pooled object may still have its place from an earlier
    // reveal.
    slot.object().setSiblingIndex(0);
    return slot;
  }

  void clear() {
    // The list is emptied before the first slot goes back, so no slot can be returned twice, and
    // clearing again does nothing.
    for (const Slot* slot : std::exchange(_inUse, {})) _pool.returnObj(*slot);
  }

 private:
  SlotPool<Slot> _pool;
  // Borrowed from the pool until clear returns them.
  std::vector<Slot*> _inUse;
};

/// Closes first, and then tells its opener.
class PopupReward : public UIBase {
 public:
  using UIBase::UIBase;

  // By the time the callback runs, the base has handled the closing, so an opener that shows
  // another popup does so after this one.
  void onBack() override {
    UIBase::onBack();
    _closeCb();
  }

 protected:
  // Set by the concrete popups in onActivate and called by onBack.
  Callback<> _closeCb;
};

/// Reveals its slots one by one, and then the close button.
class PopupReveal : public PopupReward {
 public:
  using PopupReward::PopupReward;

  void onCreate() override {
    PopupReward::onCreate();
    // Subscribed once at creation; adding it on each opening would pile up handlers.
    _sequentialPlay->onFinish.add({this, [this] { _closeBtn.setActive(true); }});
  }

 protected:
  // To be called after the slots have been added, with their number. The button is hidden before
  // play starts, because the end of the play shows it: hidden afterwards, it could stay away if a
  // play of 0 slots finished at once.
  void reveal(int count) {
    _closeBtn.setActive(false);
    _shelf.setProperty("count", count);
    _sequentialPlay->play(count, "effect_reward_slot");
  }

  // Serves as the parent of the slots and as the root of the sequential play, so it must be
  // declared before both.
  ui::Node _shelf = child("scroll");
  ui::Nested<UIScrollSequentialPlay> _sequentialPlay = _shelf;

 private:
  ui::Node _closeBtn = child("closeBtn");
};

class PopupRewardList final : public PopupReveal, public PopupRewardListScreen {
 public:
  using PopupReveal::PopupReveal;

  void onActivate(const Param& param) override {
    const auto& notice = param.get<std::string>("msg");
    _noticeText.set(notice);
    _noticeText.setActive(!notice.empty());
    _mailNoticeObj.setActive(param.get<bool>("is_mail"));
    _guildTypeSetting.active(param.get<bool>("is_guild"));
    _closeCb = param.get<Callback<>>("close_cb");
    // Kept in a field because it is needed on closing, when the param is no longer at hand.
    _isAdv = param.get<bool>("is_adv");
    BuildSlots(param.get<RefList<ResultItem>>("reward_list"));
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_reward_popup");
  }

  // Going back is ignored during the reveal. The hidden button alone would not stop a back request
  // that comes another way.
  void onBack() override {
    if (!_sequentialPlay->isPlaying()) PopupReveal::onBack();
  }

  void onDeactivate() override {
    PopupReveal::onDeactivate();
    // Tied to deactivation and not to onBack, so the stamp popup follows however this one is put
    // away.
    if (_isAdv) UIManager::show(UI::Type::EventStamp, PopupEventStampScreen::MakeParam(false));
  }

 private:
  // Returns the slots of the last opening, then gives each item exactly one slot. All three kinds
  // stand on the same shelf and are added at its front, so equipment, cash and a familiar end up
  // in reverse order whatever their kind.
  void BuildSlots(const RefList<ResultItem>& items) {
    _plainSlots.clear();
    _equipSlots.clear();
    _familiarSlots.clear();
    for (const auto& item : items) {
      // Both the target and the view are needed for a special slot. A familiar or a piece of
      // equipment that comes without its view falls through to the plain slot.
      if (item->target == Target::Familiar && item->familiarView) {
        _familiarSlots.add().OnActivate(SlotFamiliarResult::MakeParam(item, item->familiarView));
      } else if (const auto& view = item->equipmentView; item->target == Target::Equipment && view) {
        _equipSlots.add().OnActivate({view->equipment_id, view->tier, view->rarity}, false);
      } else {
        _plainSlots.add().BuildInfo(*item);
      }
    }
    // The number of items equals the number of slots, since no item is skipped above.
    reveal(countOf(items));
  }

  ui::Text _noticeText = child("noticeText");
  ui::Node _mailNoticeObj = child("mailNoticeObj");
  UITypeSetting _guildTypeSetting = root();
  // A pool holds one type of slot with one layout, hence a set for each kind.
  RevealSlots<SlotResultRewardAnim> _plainSlots{_shelf, "reward/SlotResultRewardAnim"};
  RevealSlots<SlotEquipList> _equipSlots{_shelf, "equipment/SlotEquipList"};
  RevealSlots<SlotFamiliarResult> _familiarSlots{_shelf, "familiar/SlotFamiliarResult"};
  bool _isAdv = false;
};

class PopupRewardListHero final : public PopupReveal, public PopupRewardListHeroScreen {
 public:
  using PopupReveal::PopupReveal;

  // Items without a hero view are dropped first, because the slots and the test for new heroes
  // read it. The count for the reveal is that of the remaining ones.
  void onActivate(const Param& param) override {
    _closeCb = param.get<Callback<>>("closeCb");
    const auto heroes =
        filtered(param.get<RefList<ResultItem>>("rewardList"), [](const auto& item) { return bool(item->heroView); });
    _slots.clear();
    for (const auto& item : heroes) _slots.add().OnActivate(SlotResultItemHero::MakeParam(item->heroView));
    // True if at least one hero is new, and false for an empty list.
    root().setProperty("welcomes",
                       std::ranges::any_of(heroes, [](const auto& item) { return item->heroView->is_new; }));
    reveal(countOf(heroes));
  }

 private:
  RevealSlots<SlotResultItemHero> _slots{_shelf, "reward/SlotResultItemHero"};
};

class PopupResultItemEquipReward final : public PopupReward, public PopupResultItemEquipRewardScreen {
 public:
  using PopupReward::PopupReward;

  void onCreate() override {
    PopupReward::onCreate();
    _slotEquip->onCreate();
  }

  // The opener must pass a piece, as the view is dereferenced without a test.
  void onActivate(const Param& param) override {
    const auto& view = param.get<Ref<EquipmentView>>("equipmentView");
    _closeCb = param.get<Callback<>>("closeCb");
    _slotEquip->onActivate(*view);
    _nameText.set(EquipmentDataSet::GetName(view->equipment_id, view->tier));
  }

 private:
  ui::Nested<SlotAlchemyEquipList> _slotEquip = child("slotEquip");
  ui::Text _nameText = child("nameText");
};

Ref<EquipmentView> samplePiece() {
  auto view = makeRef<EquipmentView>();
  // Needs the equipment tables to be loaded and not empty; at() throws otherwise.
  view->equipment_id = EquipmentDataSet::GetModelList().at(0)->id;
  view->tier = 2;
  view->rarity = Morvek::EquipRarity::Epic;
  view->orb = 1200;
  return view;
}

// Covers each branch of BuildSlots: a piece and a familiar with their views, and three items that
// take the plain slot.
Param listSample() {
  using ResultItemUtil::MakeResultItem;
  const int heroId = HeroDataSet::getHeroModelList().back()->id;
  const auto piece = MakeResultItem(Target::Equipment, 0, 1);
  piece->equipmentView = samplePiece();
  const auto familiar = MakeResultItem(Target::Familiar, 0, 1);
  familiar->familiarView = makeRef<FamiliarView>();
  familiar->familiarView->familiar_idx = FamiliarDataSet::getModel(1, 4)->idx;
  familiar->familiarView->is_new = true;
  return PopupRewardList::MakeParam(RefList<ResultItem>{piece, familiar, MakeResultItem(Target::HeroSoul, heroId, 20),
                                                        MakeResultItem(Target::Hero, heroId, 1),
                                                        MakeResultItem(Target::Cash, 0, 1500)});
}

Param heroSample() {
  RefList<ResultItem> items;
  for (const auto& hero : {HeroDataSet::getHeroModelList().front(), HeroDataSet::getHeroModelList().back()}) {
    auto view = makeRef<HeroView>();
    view->hero_id = hero->id;
    // The list is still empty for the first hero, so he is not new and the second one is. The
    // sample thus shows both looks and sets "welcomes" to true.
    view->is_new = !items.empty();
    view->stone = 10;
    items.emplace_back(ResultItemUtil::MakeResultItem(Target::Hero, hero->id, 1))->heroView = view;
  }
  return PopupRewardListHero::MakeParam(items);
}

using UI::Type;
// The registrations happen while this array is initialised. The hero list has no back handling of
// its own type, so it relies on BackType::None where PopupRewardList tests for a running reveal.
const bool registered[] = {
    UIMeta::popup<PopupRewardList>(Type::RewardList, "reward/PopupRewardList").preloaded().sample(listSample).add(),
    UIMeta::popup<PopupRewardListHero>(Type::RewardListHero, "reward/PopupRewardListHero")
        .back(UI::BackType::None)
        .preloaded()
        .sample(heroSample)
        .add(),
    UIMeta::popup<PopupResultItemEquipReward>(Type::ResultItemEquipReward, "reward/PopupResultItemEquipReward")
        .sample([] { return PopupResultItemEquipReward::MakeParam(samplePiece()); })
        .add(),
};

}  // namespace
