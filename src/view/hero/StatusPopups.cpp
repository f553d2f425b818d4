#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "view/equipment/SlotStat.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/SlotStatLevel.h"

namespace {

/// Every factor of a hero's attack. The layout names the lines of "partyEnhance" for their party types.
class AtkBreakdown : public UIBase {
 public:
  AtkBreakdown(ui::Node root, UI::Type helpType) : UIBase(std::move(root)) {
    _infoBtn.onClick([helpType] { UIManager::show(helpType); });
  }

  static Param MakeParam(Ref<Hero> hero) { return {{"hero", hero}}; }

  void onActivate(const Param& param) override {
    Build(*param.get<Ref<Hero>>("hero"));
    for (const auto& [partyType, slot] : _partyEnhanceSlotStatList) slot->BuildPartyEnhance(partyType);
  }

 protected:
  virtual void Build(const Hero& hero) = 0;

  ui::Text _sumValueText = child("sum/valueText");
  std::vector<ui::Nested<SlotStat>> _slotStatList = childrenOf("factors");

 private:
  ui::Button _infoBtn = child("infoBtn");
  OrderedMap<Party::PartyType, ui::Nested<SlotStat>> _partyEnhanceSlotStatList = childrenOf("partyEnhance");
};

class PopupHeroInfoAtk final : public AtkBreakdown {
 public:
  explicit PopupHeroInfoAtk(ui::Node root) : AtkBreakdown(std::move(root), UI::Type::ToastInfoATK) {}

 private:
  void Build(const Hero& hero) override {
    for (int i = 0; i < countOf(_slotStatList); ++i) _slotStatList[i]->BuildAtkStat(i, hero.GetAtkStatValue(i));
    _sumValueText.set(hero.GetStatValueSoulLink(StatType::Atk).toSimpleString());
  }
};

class PopupHeroInfoVelkorAtk final : public AtkBreakdown {
 public:
  explicit PopupHeroInfoVelkorAtk(ui::Node root) : AtkBreakdown(std::move(root), UI::Type::ToastInfoVelkorATK) {}

 private:
  void Build(const Hero& hero) override {
    for (int i = 0; i < countOf(_slotStatList); ++i) {
      _slotStatList[i]->BuildVelkorAtkStat(
          i, i == 0 ? hero.GetStatValueSoulLink(StatType::Atk) : hero.GetVelkorAtkStatValue(i));
    }
    _sumValueText.set(valueOr(hero.GetIndoorStatValue(), StatType::Atk).toSimpleString());
    _enchantSlot->BuildMainStageBuff(true, hero.heroModel()->role);
    _accountBuffSlot->BuildMainStageBuff(false, hero.heroModel()->role);
  }

  ui::Nested<SlotStat> _enchantSlot = child("enchantSlot");
  ui::Nested<SlotStat> _accountBuffSlot = child("accountBuffSlot");
};

/// A hero's stats, on the ground and aboard the vessel. The layout names each line for its stat.
class PopupHeroInfoStatus final : public UIBase, public PopupHeroInfoStatusScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _basicStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoBasicStatus); });
    _velkorStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoVelkorStatus); });
    _atkInfoBtn.onClick(this, [this] { UIManager::show(UI::Type::HeroInfoAtk, AtkBreakdown::MakeParam(_hero)); });
    _velkorAtkInfoBtn.onClick(this,
                              [this] { UIManager::show(UI::Type::HeroInfoVelkorAtk, AtkBreakdown::MakeParam(_hero)); });
  }

  void onActivate(const Param& param) override {
    _hero = HeroDataSet::getHero(param.get<int>("hero_id"));
    _levelText.set(_hero->GetDisplayLevelStrWithoutLocale());
    const StatMap indoor = _hero->GetIndoorStatValue();
    for (const auto& [stat, slot] : _slotStatList) {
      slot->buildStat(stat, _hero->GetStatValueSoulLink(stat), valueOr(indoor, stat));
    }
    for (const auto& [stat, slot] : _slotResistList) {
      const BBNumber value = _hero->GetStatValueSoulLink(stat);
      slot->buildResistStat(stat, value, value);
    }
  }

 private:
  ui::Text _levelText = child("levelText");
  ui::Button _basicStatBtn = child("basicStatBtn");
  ui::Button _velkorStatBtn = child("velkorStatBtn");
  ui::Button _atkInfoBtn = child("atkInfoBtn");
  ui::Button _velkorAtkInfoBtn = child("velkorAtkInfoBtn");
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotStatList = childrenOf("stats");
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotResistList = childrenOf("resists");
  Ref<Hero> _hero;
};

Param sampleBreakdown() { return AtkBreakdown::MakeParam(HeroSamples::hero()); }

const bool registered[] = {
    UIMeta::popup<PopupHeroInfoStatus>(UI::Type::HeroInfoStatus, "hero/PopupHeroInfoStatus")
        .sample([] { return PopupHeroInfoStatus::MakeParam(HeroSamples::heroId()); })
        .add(),
    UIMeta::popup<PopupHeroInfoAtk>(UI::Type::HeroInfoAtk, "hero/PopupHeroInfoAtk").sample(sampleBreakdown).add(),
    UIMeta::popup<PopupHeroInfoVelkorAtk>(UI::Type::HeroInfoVelkorAtk, "hero/PopupHeroInfoVelkorAtk")
        .sample(sampleBreakdown)
        .add(),
};

}  // namespace
