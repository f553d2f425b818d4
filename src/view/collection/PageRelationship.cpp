/*
 * Lists relationships between heroes, each with a level and a stat bonus, under a heading that
 * sums up the overall progress. SetFilter drives the page: it stores the filter, refreshes the
 * heading and gives the scroll one Param for each listed relationship, and the rows look up their
 * data by id. The filter popup does not touch the page; it publishes ChangeRelationshipFilter, and
 * the page's listener calls SetFilter. A claimed reward redraws its own row, while the heading
 * waits for RelationshipLevelUp.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/collection/PlayerRelationship.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/CollectionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Hero.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/common/PopupOptionChoice.h"
#include "view/hero/SlotStatLevel.h"

namespace {

// The numeric values form the text keys RELATIONSHIP.FILTER_n, so reordering the names changes the
// label that the filter button shows.
NAMED_ENUM(FilterType, All, CanReceive, NotMax);

/// What the degree and the filter count with, whatever the tables allow.
constexpr int NominalMaxLevel = 10;

// One hero within a row. The click is wired once, but Build can run again with another hero when
// the row is reused, so the handler reads _heroId at the click.
class SlotRelationshipCard final : public ui::View {
 public:
  using View::View;

  void OnCreate(const HeroListSource& row) {
    ui::Button(root()).onClick(this, [this, row] {
      UIManager::show(UI::Type::HeroInfoStoryDetail, PopupHeroInfoStoryDetailScreen::MakeParam(row, _heroId, true));
    });
  }

  void Build(const HeroModel& model) {
    const bool isOwned = HeroDataSet::IsActiveHero(model.id);
    _heroId = model.id;
    root().setProperty("attribute", static_cast<int>(model.attribute));
    _thumbnail.set(ResourceManager::getHeroThumbnail(model.id, false));
    _thumbnail.setGrey(!isOwned);
    _roleImage.set(CommonEnumUtil::getRoleSprite(model.role));
    _nameText.set(HeroDataSet::GetName(model.id));
    // A hero who is not owned has no grade reached yet, so the model's base grade is drawn with no
    // awakenings.
    isOwned ? _gradeGrid->Build(*HeroDataSet::getHero(model.id)) : _gradeGrid->BuildGrade(model.base_grade, 0);
  }

 private:
  ui::Image _thumbnail = child("thumbnail");
  ui::Image _roleImage = child("roleImage");
  ui::Text _nameText = child("heroNameText");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("gradeGrid");
  int _heroId = 0;
};

// A row that is also the hero list its cards open the story popup with. _model is empty until
// OnActivate; BuildInfo, CurrentHeroModelList and the reward click all dereference it, so none of
// them may run earlier.
class SlotRelationshipList final : public CustomSlotInterface, public IUIHeroInfo {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int relationshipId) { return {{"relationship_id", relationshipId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    for (const auto& card : _cards) card->OnCreate(this);
    _rewardBtn.onClick(this, [this] {
      CollectionLogic::collectRelationship(_model->id, {this, &SlotRelationshipList::AfterCollect});
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _model = CollectionDataSet::getRelationshipModel(param.get<int>("relationship_id"));
    BuildInfo();
    const auto heroes = CurrentHeroModelList();
    // The number of cards is fixed by the layout. With five cards and three heroes, the first
    // three are built and the last two hidden, which also clears what a reused row showed before.
    // Heroes beyond the last card are not drawn.
    for (size_t i = 0; i < _cards.size(); ++i) {
      _cards[i]->setActive(i < heroes.size());
      if (i < heroes.size()) _cards[i]->Build(*heroes[i]);
    }
  }

  RefList<HeroModel> CurrentHeroModelList() const override {
    return mapped(_model->targetIdList, HeroDataSet::getHeroModel);
  }

 private:
  void BuildInfo() {
    const auto relationship = CollectionDataSet::getPlayerRelationship(_model->id);
    // The top level is the grade cap plus the awakening cap: caps of 6 and 5 would make it 11.
    const bool isMax = relationship->level == HeroDataSet::getHeroMaxGrade() + HeroDataSet::getHeroMaxAwake();
    _nameText.set(Locale::get(fmt::format("RELATIONSHIP.COLLECTION_{}", _model->id)));
    // The value is a fraction, so 0.035 is passed on as 3.5.
    _bonusText.set(Locale::getValue(fmt::format("RELATIONSHIP.BUFF_{}", static_cast<int>(_model->statType)),
                                    ZUtil::commaNotation(relationship->getValue() * 100, 2)));
    _levelText.set(isMax ? Locale::get("RELATIONSHIP.LEVEL_MAX")
                         : Locale::getValue("RELATIONSHIP.LEVEL", relationship->level));
    _rewardBtn.setActive(relationship->isCanReward());
    if (!relationship->isCanReward()) return;
    // At the top level no further row is asked for. A missing row ends the same way, with a button
    // that has no amount on it.
    const auto next = isMax ? nullptr : CollectionDataSet::getRelationshipLevelModel(relationship->level + 1);
    _rewardBtn.setText(next ? ResultItemUtil::getAmountStr(ResultItem::Target::Cash, next->reward_value) : "");
  }

  // A claim leaves the heroes as they were, so only the texts and the button are built again, not
  // the cards.
  void AfterCollect() {
    _rewardEffect.restart();
    BuildInfo();
  }

  ui::Text _nameText = child("nameText");
  ui::Text _bonusText = child("bonusText");
  ui::Text _levelText = child("levelText");
  ui::Button _rewardBtn = child("rewardBtn");
  ui::Clip _rewardEffect = child("rewardEffect");
  std::vector<ui::Nested<SlotRelationshipCard>> _cards = childrenOf("cards");
  Ref<RelationshipModel> _model;
};

// Opens with the page's current filter selected. Confirm only announces the choice; applying it is
// left to the page's listener.
class PopupRelationshipFilterOption final : public PopupOptionChoice<FilterType> {
 public:
  using PopupOptionChoice::PopupOptionChoice;

  static Param MakeParam(FilterType filterType) { return {{"filter_type", filterType}}; }
  void onActivate(const Param& param) override { Select(param.get<FilterType>("filter_type")); }

 private:
  void Confirm(FilterType filterType) override { MM::pub(MM::Key::ChangeRelationshipFilter, filterType); }
};

class PopupRelationshipStatus final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    for (const auto& [statType, line] : _stats) {
      // The bonus is a fraction on top of the base, so adding 1 gives the whole: 0.25 becomes 125
      // percent.
      const float percent = (CollectionDataSet::GetRelationStatBonus(statType) + 1) * 100;
      line->buildStatStr(statType, "", ZUtil::commaNotationPercent(percent, 2));
    }
  }

 private:
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _stats = childrenOf("stats");
};

class PageRelationship final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick([] { UIManager::show(UI::Type::RelationshipStatus); });
    _filterBtn.onClick(this, [this] {
      UIManager::show(UI::Type::RelationshipFilter, PopupRelationshipFilterOption::MakeParam(_filterType));
    });
  }

  void onActivate(const Param&) override {
    SetFilter(FilterType::All);
    listen(MM::Key::ChangeRelationshipFilter, [this](const MM::Args& args) { SetFilter(args.get<FilterType>()); });
    // Refreshes the heading only. The list is not filtered again here, so the rows stay as they
    // are until the next SetFilter.
    listen(MM::Key::RelationshipLevelUp, &PageRelationship::BuildInfo);
  }

 private:
  void SetFilter(FilterType filterType) {
    _filterType = filterType;
    _filterBtn.setText(Locale::get(fmt::format("RELATIONSHIP.FILTER_{}", static_cast<int>(filterType))));
    BuildInfo();

    std::vector<Param> items;
    for (const auto& relationship : CollectionDataSet::getPlayerRelationshipList()) {
      if (isListed(*relationship)) items.push_back(SlotRelationshipList::MakeParam(relationship->relationship_id));
    }
    _scroll->build<SlotRelationshipList>(std::move(items));
  }

  // Levels are summed over the player's relationships, but the total counts those in the tables,
  // so one without a player entry weighs as zero. With 4 models and levels that add up to 10, the
  // degree is 10 of 40, or 25 percent. Empty tables give 0 instead of a division by zero.
  void BuildInfo() {
    int levels = 0;
    for (const auto& relationship : CollectionDataSet::getPlayerRelationshipList()) levels += relationship->level;
    const int total = NominalMaxLevel * countOf(CollectionDataSet::getRelationShipModelList());
    const float percent = total > 0 ? static_cast<float>(levels) / static_cast<float>(total) * 100 : 0;
    _degreeText.set(Locale::getValue("RELATIONSHIP.DEGREE", ZUtil::commaNotation(levels), ZUtil::commaNotation(total),
                                     ZUtil::commaNotation(percent, 2)));
  }

  // The hero test at the end applies to every filter, so even All leaves out a relationship with a
  // hero who is not active or has no manage entry. An empty target list passes that test. For
  // NotMax, level 9 is listed and level 10 is not.
  bool isListed(const PlayerRelationship& relationship) const {
    if (_filterType == FilterType::CanReceive && !relationship.isCanReward()) return false;
    if (_filterType == FilterType::NotMax && relationship.level >= NominalMaxLevel) return false;
    const auto model = CollectionDataSet::getRelationshipModel(relationship.relationship_id);
    return std::ranges::all_of(model->targetIdList, [](int heroId) {
      const auto manage = HeroDataSet::getManageModel(heroId);
      return manage && manage->is_active;
    });
  }

  ui::Text _degreeText = child("degreeText");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _filterBtn = child("filterBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  FilterType _filterType = FilterType::All;
};

// Registration is a side effect of initialising this constant. The && makes each step depend on
// the one before: if an add() gives false, those after it do not run.
const auto registered =
    UIMeta::page<PageRelationship>(UI::Type::Relationship, "collection/PageRelationship").add() &&
    UIMeta::popup<PopupRelationshipStatus>(UI::Type::RelationshipStatus, "collection/PopupRelationshipStatus").add() &&
    UIMeta::popup<PopupRelationshipFilterOption>(UI::Type::RelationshipFilter,
                                                 "collection/PopupRelationshipFilterOption")
        .sample([] { return PopupRelationshipFilterOption::MakeParam(FilterType::All); })
        .add();

}  // namespace
