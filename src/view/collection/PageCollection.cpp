/*
 * Shows the collection book in three tabs: two are built here from hero cards, the third is
 * UICollectionEquipment. A hero tab fetches its models, splits them into groups and passes itself
 * down to the cards as the list that the detail page is opened with. A claimed reward runs from
 * the card through CollectionLogic to a callback that redraws the card and publishes two messages.
 * The red dots follow those messages, so cards and tabs hold no pointers to each other for that
 * purpose.
 */
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/CollectionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Hero.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "view/collection/UICollectionEquipment.h"
#include "view/hero/SlotHeroCard.h"

namespace {

// Adds a reward button to SlotHeroCard. The slot is pooled and can show one hero after another, so
// its reward handler reads _heroId at the click instead of capturing an id.
class SlotCollectionHeroCard final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(int heroId, HeroListSource iUIHeroInfo) {
    return {{"hero_id", heroId}, {"i_ui_hero_info", iUIHeroInfo}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _card->OnCreate();
    _rewardBtn.onClick(this, [this] {
      CollectionLogic::collectionHero(_heroId, nextGrade(), {this, &SlotCollectionHeroCard::AfterCollect});
    });
  }

  void OnActivate(const Param& param) override {
    _heroId = param.get<int>("hero_id");
    const auto book = param.get<HeroListSource>("i_ui_hero_info");
    _card->OnActivate(SlotHeroCard::MakeParam(_heroId, [book](int heroId) {
      UIManager::show(UI::Type::HeroCollection, PageHeroCollectionScreen::MakeParam(heroId, book), true);
    }));
    buildSlotInfo();
  }

 private:
  // Rewards are claimed one grade at a time: a hero with collection_grade 2 is asked about grade
  // 3.
  int nextGrade() const { return HeroDataSet::getHero(_heroId)->collection_grade + 1; }

  // Runs after the inner card's OnActivate or Refresh, because it overrides the level text, red
  // dot and disabled look that those may have set.
  void buildSlotInfo() {
    const bool isOwned = HeroDataSet::IsActiveHero(_heroId);
    const bool hasReward = isOwned && HeroDataSet::CanCollectionReward(_heroId);
    _card->LevelText().set("");
    _card->ObjRedDot().setActive(false);
    _card->SetDisableObj(!isOwned);
    _rewardBtn.setActive(hasReward);
    // Without this return, a hero who is not owned would go on to nextGrade() and the price
    // lookup.
    if (!hasReward) return;
    const int cash = CollectionDataSet::getHeroModel(nextGrade())->reward_value;
    _rewardBtn.setText("x" + ResultItemUtil::getAmountStr(ResultItem::Target::Cash, cash));
  }

  // The two messages have different listeners: PageCollection redraws its tab dots on
  // CollectionReward, UICollectionBase its attribute dots on CollectionRewardReddot. Dropping
  // either leaves one row of dots stale.
  void AfterCollect() {
    _card->Refresh();
    buildSlotInfo();
    _rewardEffect.restart();
    MM::pub(MM::Key::CollectionReward, _heroId);
    MM::pub(MM::Key::CollectionRewardReddot);
  }

  ui::Nested<SlotHeroCard> _card = child("card");
  ui::Button _rewardBtn = child("rewardBtn");
  ui::Clip _rewardEffect = child("rewardEffect");
  int _heroId = 0;
};

/// A heading over the cards of some heroes; hidden when there are none.
class CollectionGroupSlot final : public ui::View {
 public:
  using View::View;

  void Build(const std::string& titleKey, const RefList<HeroModel>& heroes, const HeroListSource& book) {
    // The old cards go back before new ones are taken, so a rebuild can reuse them. The exchange
    // empties _cards first, so no returned card stays listed.
    for (const auto& card : std::exchange(_cards, {})) _pool.returnObj(*card);
    setActive(!heroes.empty());
    if (!heroes.empty()) _titleText.set(Locale::get(titleKey));
    for (const auto& model : heroes) {
      _cards.emplace_back(&_pool.getObj())->OnActivate(SlotCollectionHeroCard::makeParam(model->id, book));
    }
  }

 private:
  ui::Text _titleText = child("groupTitleText");
  SlotPool<SlotCollectionHeroCard> _pool{child("cards")};
  std::vector<Handle<SlotCollectionHeroCard>> _cards;
};

/// A tab of the book that shows heroes in groups.
class HeroBookPanel : public UIPanel, public IUIHeroInfo {
 public:
  using UIPanel::UIPanel;

  RefList<HeroModel> CurrentHeroModelList() const override { return _heroModels; }

 protected:
  std::vector<ui::Nested<CollectionGroupSlot>> _groups = childrenOf("groups");
  // The cards get the panel itself as their book, so a subclass has to keep this list in step with
  // what its groups show.
  RefList<HeroModel> _heroModels;
};

class UICollectionBase final : public HeroBookPanel {
 public:
  using HeroBookPanel::HeroBookPanel;

  void OnCreate() override {
    for (const auto& [attribute, toggle] : _attributeToggles) {
      toggle.onChange(this, [this, attribute](bool isOn) {
        if (isOn) BuildSlots(attribute);
      });
    }
  }

  void OnActivate() override {
    HeroBookPanel::OnActivate();
    // Set silently because BuildSlots follows at once; a notifying set could build the same slots
    // twice.
    _attributeToggles.at(Morvek::Attribute::Fire).setWithoutNotify(true);
    BuildSlots(Morvek::Attribute::Fire);
    BuildRedDots();
    listen(MM::Key::CollectionRewardReddot, &UICollectionBase::BuildRedDots);
  }

 private:
  void BuildSlots(Morvek::Attribute attribute) {
    _heroModels = CollectionDataSet::getHeroList(attribute);
    // Puts the list behind the detail page in the same role order as the groups on screen.
    sortBy(_heroModels, [](const Ref<HeroModel>& model) { return model->role; });
    for (int role = 0; role < countOf(_groups); ++role) {
      // A group's position is its role number: index 2 takes the models with Role{2} and the title
      // COMMON.ROLE_2.
      const auto hasRole = [role](const Ref<HeroModel>& model) { return model->role == Morvek::Role{role}; };
      _groups[role]->Build(fmt::format("COMMON.ROLE_{}", role), filtered(_heroModels, hasRole), this);
    }
  }

  void BuildRedDots() {
    for (const auto& [attribute, toggle] : _attributeToggles) {
      toggle.setRedDot(HeroDataSet::CanCollectionRewardAttribute(attribute));
    }
  }

  OrderedMap<Morvek::Attribute, ui::Toggle> _attributeToggles = childrenOf("attributeTabs");
};

class UICollectionCollaboration final : public HeroBookPanel {
 public:
  using HeroBookPanel::HeroBookPanel;

  void OnActivate() override {
    HeroBookPanel::OnActivate();
    _heroModels = CollectionDataSet::getCollaborationHeroList();
    _emptyObj.setActive(_heroModels.empty());
    // Ids start at 1 and the groups at 0, so id 3 fills _groups[2] under
    // COLLECTION.EVENT_GROUP_TITLE_3.
    for (int id = 1; id <= countOf(_groups); ++id) {
      auto heroes = CollectionDataSet::getCollaborationHeroList(id);
      sortBy(heroes, [](const Ref<HeroModel>& model) { return model->id; });
      _groups[id - 1]->Build(fmt::format("COLLECTION.EVENT_GROUP_TITLE_{}", id), heroes, this);
    }
  }

 private:
  ui::Node _emptyObj = child("emptyObj");
};

class PageCollection final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // onActivate opens no panel itself; it only sets the hero toggle, so these ties have to exist
    // by then.
    followTab(this, _heroToggle, _heroPanel);
    followTab(this, _collaborationToggle, _collaborationPanel);
    followTab(this, _equipmentToggle, _equipmentPanel);
  }

  void onActivate(const Param&) override {
    _heroToggle.set(true);
    BuildRedDots();
    listen({MM::Key::CollectionReward, MM::Key::CollectionEquipmentLevelUp},
           [this](const MM::Args&) { BuildRedDots(); });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // onActivate switches the hero tab on but neither of the others off, so the tab of an earlier
    // visit is cleared here.
    for (const auto& toggle : {_heroToggle, _collaborationToggle, _equipmentToggle}) toggle.set(false);
  }

 private:
  void BuildRedDots() {
    _heroToggle.setRedDot(HeroDataSet::CanCollectionRewardCollaboration(false));
    _collaborationToggle.setRedDot(HeroDataSet::CanCollectionRewardCollaboration(true));
    _equipmentToggle.setRedDot(EquipmentDataSet::CanCollectionLevelUp());
  }

  ui::Toggle _heroToggle = child("heroToggle");
  ui::Toggle _collaborationToggle = child("collaborationToggle");
  ui::Toggle _equipmentToggle = child("equipmentToggle");
  Deferred<UICollectionBase> _heroPanel = child("heroPlace");
  Deferred<UICollectionCollaboration> _collaborationPanel = child("collaborationPlace");
  Deferred<UICollectionEquipment> _equipmentPanel = child("equipmentPlace");
};

const auto registered = UIMeta::page<PageCollection>(UI::Type::Collection, "collection/PageCollection").add();

}  // namespace
