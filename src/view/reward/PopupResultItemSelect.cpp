/*
 * Lists the contents of a pick box and hands the player's choice back by id. onActivate stores the
 * box's type and id, on which everything after it depends, and then runs CompleteFilter.
 * BuildScroll picks a builder by type; the builders narrow the contents by the hero filter, by
 * ownership or not at all, and fill one shared scroll with slots of the fitting kind. The plain
 * variant changes just two decisions, through virtual methods: whether the ownership toggle is
 * offered, and which id a piece of equipment returns.
 */
#include "control/ui/UIMeta.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PickItemDataSet.h"
#include "game/data_set/PickRandomItemDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "util/Locale.h"
#include "view/reward/PopupSelect.h"

namespace {

using Target = ResultItem::Target;

RefList<HeroModel> heroesOfRows(const auto& rows) {
  return mapped(rows, [](const auto& row) { return HeroDataSet::getHeroModel(row->hero_id); });
}

// A box without a condition gives an empty list, so callers need no null test of their own for the
// heroes.
RefList<HeroModel> heroesOfCondition(const auto& condition) {
  return condition ? condition->GetHeroModelList() : RefList<HeroModel>{};
}

/// Each piece of a box with the id that chooses it: its row's in a fixed box, else its model's.
OrderedMap<EquipmentData, int> piecesIn(Target rewardType, int rewardId) {
  // Equal pieces share one entry; if a box lists a piece twice, the id of the later row remains.
  OrderedMap<EquipmentData, int> pieces;
  if (rewardType == Target::PickEquipment) {
    for (const auto& row : PickItemDataSet::GetEquipList(rewardId)) pieces[row->GetEquipmentData()] = row->pick_id;
  } else if (const auto condition = PickItemDataSet::GetEquipConditionModel(rewardId)) {
    for (const auto& piece : condition->GetEquipmentDataList()) pieces[piece] = piece.modelId;
  }
  return pieces;
}

/// Lets the player choose from a pick box. A kind of box that it does not know has an empty list.
class PopupResultItemSelect : public PopupSelect, public PopupResultItemSelectScreen {
 public:
  using PopupSelect::PopupSelect;

  void onCreate() override {
    PopupSelect::onCreate();
    _isNoneHaveToggle.onChange(this, [this](bool) { CompleteFilter(); });
  }

  // The type and id must be stored before the calls below, because the note, the toggle and the
  // list all read them.
  void onActivate(const Param& param) override {
    PopupSelect::onActivate(param);
    _rewardType = param.get<Target>("rewardType");
    _rewardId = param.get<int>("rewardId");
    _titleText.set(ResultItemUtil::GetName(_rewardType, _rewardId));
    _descText.set(ResultItemUtil::GetDesc(_rewardType, _rewardId) + ownedHeroNote());
    _uiFilter->initData(*this);
    // Compares by the order of the enum, so a new kind of box gets the filter or not depending on
    // where it is placed. The same goes for offersNoneHave.
    _uiFilter->setActive(_rewardType <= Target::PickSoulCondition);
    // Reset without notifying, as the handler would run CompleteFilter once more than needed. It
    // is reset even where the toggle is hidden, because the builders read it regardless.
    _isNoneHaveToggle.setWithoutNotify(false);
    _isNoneHaveToggle.setActive(offersNoneHave());
    CompleteFilter();
  }

 private:
  virtual bool offersNoneHave() const { return _rewardType <= Target::PickEquipmentCondition; }
  /// A knight chosen who is had already comes as souls, and the list marks those.
  std::string ownedHeroNote() const {
    const bool isHeroes = _rewardType == Target::PickHero || _rewardType == Target::PickHeroCondition;
    const auto rules = HeroDataSet::GetConstModel();
    // An empty note leaves the description as it is, without a trailing line break.
    if (!isHeroes || !rules) return "";
    return "\n" + Locale::getValue("SELECT.OWNED_HERO_SOULS", rules->duplicate_souls);
  }

  /// The id that choosing a piece hands back, given the one that `piecesIn` names.
  virtual int choiceOf(const EquipmentData&, int pickId) const { return pickId; }

  void BuildScroll() override {
    using namespace PickItemDataSet;
    switch (_rewardType) {
      case Target::PickHero:
        return BuildHeroes(heroesOfRows(GetHeroList(_rewardId)));
      case Target::PickHeroCondition:
        return BuildHeroes(heroesOfCondition(GetHeroConditionModel(_rewardId)));
      case Target::PickEquipment:
        // These are the owners that the filter can pass, not the pieces; the pieces come from
        // piecesIn.
        return BuildEquipment(HeroDataSet::getHeroModelList());
      case Target::PickEquipmentCondition:
        return BuildEquipment(PickRandomItemDataSet::GetAllEquipModelList());
      case Target::PickSoul:
        // In a fixed soul box each hero has a count of his own, found by box and hero.
        return BuildSouls(heroesOfRows(GetSoulList(_rewardId)),
                          [&](int heroId) { return GetSoul(_rewardId, heroId)->soul_count; });
      case Target::PickSoulCondition: {
        const auto condition = GetSoulConditionModel(_rewardId);
        // One count holds for all heroes of the box. A null condition is not reached here, since
        // its hero list is empty and the function is then not called.
        return BuildSouls(heroesOfCondition(condition), [&](int) { return condition->soul_count; });
      }
      case Target::PickFamiliarSoul:
        return BuildFamiliarSouls();
      default:
        return listHeroes({});
    }
  }

  // The filter applies first, then ownership; with the toggle off, the second test lets everyone
  // through.
  void BuildHeroes(const RefList<HeroModel>& heroes) {
    const bool hidesOwned = _isNoneHaveToggle.isOn();
    listHeroes(filtered(passing(heroes),
                        [&](const auto& hero) { return !hidesOwned || !HeroDataSet::IsActiveHero(hero->id); }));
  }

  // The filter works on heroes, so a piece is judged by its owner: if only hero 3 passes, a piece
  // whose model names hero 5 is left out. Pieces without a model are skipped before their owner is
  // read.
  void BuildEquipment(const RefList<HeroModel>& owners) {
    const auto ownerIds = mapped(passing(owners), [](const auto& hero) { return hero->id; });
    const bool hidesOwned = _isNoneHaveToggle.isOn();
    std::vector<Param> entries;
    for (const auto& [piece, pickId] : piecesIn(_rewardType, _rewardId)) {
      if (!piece.model || !contains(ownerIds, piece.model->hero_id) || (hidesOwned && EquipmentDataSet::IsOwn(piece)))
        continue;
      // The id is settled now and captured by value, because the click comes after the loop has
      // ended. For a fixed row with pick_id 12 and a piece of model 305, this popup returns 12 and
      // the plain one 305.
      const auto mark = [this, id = choiceOf(piece, pickId)](int idx, const EquipmentData&) { OnClickSlot(idx, id); };
      entries.push_back(SlotResultItemEquipSelect::MakeParam(piece, {this, mark}));
    }
    _scroll->build(_equipSlots, std::move(entries));
  }

  // The count is asked for hero by hero, which lets fixed and condition boxes share this builder.
  void BuildSouls(const RefList<HeroModel>& heroes, const std::function<int(int heroId)>& soulCount) {
    _scroll->build(_soulSlots, mapped(passing(heroes), [&](const auto& hero) {
                     return SlotResultItemSoulSelect::MakeParam(hero, soulCount(hero->id),
                                                                {this, &PopupResultItemSelect::OnClickSlot});
                   }));
  }

  void BuildFamiliarSouls() {
    std::vector<Param> entries;
    // Neither the hero filter nor the toggle is applied here. A listed familiar whose own row
    // cannot be found is skipped, since the row supplies the soul count.
    for (const auto& listed : PickItemDataSet::GetFamiliarSoulList(_rewardId)) {
      const auto row = PickItemDataSet::GetFamiliarSoul(_rewardId, listed->familiar_id);
      if (!row) continue;
      entries.push_back(SlotResultItemFamiliarSoulSelect::MakeParam(row->familiar_id, row->soul_count,
                                                                    {this, &PopupResultItemSelect::OnClickSlot}));
    }
    _scroll->build(_familiarSoulSlots, std::move(entries));
  }

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Nested<UIObjFilter> _uiFilter = child("uiFilter");
  ui::Toggle _isNoneHaveToggle = child("isNoneHaveToggle");
  // Each kind of slot has its own source and layout, while all three use the same scroll. They
  // need _scroll at construction, which the base has initialised by then.
  ScrollSlotSource<SlotResultItemEquipSelect> _equipSlots{_scroll->root(), "reward/SlotResultItemEquipSelect"};
  ScrollSlotSource<SlotResultItemSoulSelect> _soulSlots{_scroll->root(), "reward/SlotResultItemSoulSelect"};
  ScrollSlotSource<SlotResultItemFamiliarSoulSelect> _familiarSoulSlots{_scroll->root(),
                                                                        "reward/SlotResultItemFamiliarSoulSelect"};
  Target _rewardType = Target::None;
  int _rewardId = 0;
};

/// The same choice without the toggle that hides what the player owns, which hands back the model of any piece,
/// of a fixed box too.
class PopupResultItemPlainSelect final : public PopupResultItemSelect {
 public:
  using PopupResultItemSelect::PopupResultItemSelect;

 private:
  // With the toggle hidden and reset on every opening, owned pieces and heroes stay in the list.
  bool offersNoneHave() const override { return false; }
  int choiceOf(const EquipmentData& piece, int) const override { return piece.modelId; }
};

using PopupResultItemHeroSelect = PopupResultItemPlainSelect;
using PopupResultItemEquipSelect = PopupResultItemPlainSelect;

// Registers one popup type on the common layout. The sample captures its box by value because it
// may run after this function has returned.
template <class Popup>
bool addRow(UI::Type type, Target sampleBox) {
  return UIMeta::popup<Popup>(type, "reward/PopupResultItemSelect")
      .sample([=] { return Popup::MakeParam(sampleBox, 1, {}); })
      .add();
}

// Filled during static initialisation, which carries out the registrations. The last two rows name
// the same class through aliases and differ only in type and sample.
const bool registered[] = {
    addRow<PopupResultItemSelect>(UI::Type::ResultItemSelect, Target::PickHeroCondition),
    addRow<PopupResultItemHeroSelect>(UI::Type::ResultItemHeroSelect, Target::PickHero),
    addRow<PopupResultItemEquipSelect>(UI::Type::ResultItemEquipSelect, Target::PickEquipmentCondition),
};

}  // namespace
