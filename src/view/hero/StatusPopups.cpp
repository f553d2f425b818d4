/*
 * Shows the stats of a knight or the captain in one status popup, and takes a knight's attack
 * apart in two breakdown popups. The status popup picks a sheet from its parameters, and the sheet
 * answers for the level and the stats, so the build need not know whose they are. The breakdown
 * buttons pass the sheet's knight on as a parameter. There a shared base lets the breakdown fill
 * its factors and sum, then fills the party lines itself. The array at the end registers the
 * popups with their layouts.
 */
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "util/ZUtil.h"
#include "view/equipment/SlotStat.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/SlotStatLevel.h"

namespace {

/// Every factor of a hero's attack. The layout names the lines of "partyEnhance" for their party types.
class AtkBreakdown : public UIBase {
 public:
  // Each breakdown names the toast that explains it. The lambda copies the type, since a tap comes
  // long after the constructor has returned.
  AtkBreakdown(ui::Node root, UI::Type helpType) : UIBase(std::move(root)) {
    _infoBtn.onClick([helpType] { UIManager::show(helpType); });
  }

  static Param MakeParam(Ref<Hero> hero) { return {{"hero", hero}}; }

  void onActivate(const Param& param) override {
    // The parameter must hold a knight, as it is dereferenced at once. ShowBreakdown keeps to this
    // by opening nothing without one.
    Build(*param.get<Ref<Hero>>("hero"));
    for (const auto& [partyType, slot] : _partyEnhanceSlotStatList) slot->BuildPartyEnhance(partyType);
  }

 protected:
  // Fills the factor lines and the sum; the party lines are left to onActivate.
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
    // A line's place in the layout is the index of its factor, so moving a line there changes
    // which factor it shows.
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
    // The same indoor figure that the status popup puts in the second column of its attack line.
    _sumValueText.set(valueOr(hero.GetIndoorStatValue(), StatType::Atk).toSimpleString());
    _enchantSlot->BuildMainStageBuff(true, hero.heroModel()->role);
    _accountBuffSlot->BuildMainStageBuff(false, hero.heroModel()->role);
  }

  ui::Nested<SlotStat> _enchantSlot = child("enchantSlot");
  ui::Nested<SlotStat> _accountBuffSlot = child("accountBuffSlot");
};

/// Whose stats a status popup shows: a knight's or the captain's.
class StatSheet {
 public:
  virtual ~StatSheet() = default;
  virtual std::string levelText() const = 0;
  virtual BBNumber stat(StatType type) const = 0;
  /// The main stats with the vessel's bonuses.
  virtual StatMap indoorStats() const = 0;
  /// The knight whose attack the breakdowns take apart; none for the captain.
  virtual Ref<Hero> knight() const { return nullptr; }
};

class KnightSheet final : public StatSheet {
 public:
  explicit KnightSheet(Ref<Hero> hero) : _hero(std::move(hero)) {}
  std::string levelText() const override { return _hero->GetDisplayLevelStrWithoutLocale(); }
  // PopupHeroInfoAtk takes its sum from this same call, so changing one without the other would
  // make the two popups disagree.
  BBNumber stat(StatType type) const override { return _hero->GetStatValueSoulLink(type); }
  StatMap indoorStats() const override { return _hero->GetIndoorStatValue(); }
  Ref<Hero> knight() const override { return _hero; }

 private:
  Ref<Hero> _hero;
};

// Leaves knight() at the base's null, which keeps ShowBreakdown from opening anything for the
// captain.
class CaptainSheet final : public StatSheet {
 public:
  explicit CaptainSheet(Ref<CaptainCombatData> data) : _data(std::move(data)) {}
  std::string levelText() const override {
    return ZUtil::commaNotation(_data->playerCaptain->GetCaptainLevel(Party::PartyType::None));
  }
  BBNumber stat(StatType type) const override { return _data->GetPlayerCaptainStat(type); }
  StatMap indoorStats() const override { return _data->GetIndoorStatValue(); }

 private:
  Ref<CaptainCombatData> _data;
};

/// Every stat of a knight, or of the captain in the viewed preset, beside the same stat aboard the vessel. The layout
/// names each line for its stat; a knight's has the buttons of the two attack breakdowns besides.
class PopupStatus final : public UIBase, public PopupHeroInfoStatusScreen, public PopupCaptainInfoStatusScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _basicStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoBasicStatus); });
    _velkorStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoVelkorStatus); });
    // The two breakdown buttons are optional children, because the captain's layout shares this
    // class and lacks them. Only those found are hooked up.
    if (_atkInfoBtn) _atkInfoBtn.onClick(this, [this] { ShowBreakdown(UI::Type::HeroInfoAtk); });
    if (_velkorAtkInfoBtn) _velkorAtkInfoBtn.onClick(this, [this] { ShowBreakdown(UI::Type::HeroInfoVelkorAtk); });
  }

  void onActivate(const Param& param) override {
    _sheet = sheetOf(param);
    // Without a sheet the build is skipped and the lines keep the texts they had.
    if (_sheet) Build(*_sheet);
  }

 private:
  /// Without a combat data, the captain's popup shows nothing.
  static Ref<const StatSheet> sheetOf(const Param& param) {
    // The presence of "hero_id" alone decides whose popup this is; the captain's data is read only
    // when it is absent.
    if (param.has("hero_id")) return makeRef<KnightSheet>(HeroDataSet::getHero(param.get<int>("hero_id")));
    const auto data = param.get<Ref<CaptainCombatData>>("captainCombatData");
    return data ? makeRef<CaptainSheet>(data) : nullptr;
  }

  void Build(const StatSheet& sheet) {
    _levelText.set(sheet.levelText());
    // Fetched once before the loop, since each call asks for the whole map and every line needs
    // just one entry of it.
    const StatMap indoor = sheet.indoorStats();
    for (const auto& [stat, slot] : _slotStatList) slot->buildStat(stat, sheet.stat(stat), valueOr(indoor, stat));
    for (const auto& [stat, slot] : _slotResistList) {
      // A resistance has no separate figure aboard the vessel here, so one value fills both
      // columns.
      const BBNumber value = sheet.stat(stat);
      slot->buildResistStat(stat, value, value);
    }
  }

  void ShowBreakdown(UI::Type type) const {
    // Uses the sheet kept from the last activation, so the breakdown opens for the knight now on
    // show.
    if (_sheet && _sheet->knight()) UIManager::show(type, AtkBreakdown::MakeParam(_sheet->knight()));
  }

  ui::Text _levelText = child("levelText");
  ui::Button _basicStatBtn = child("basicStatBtn");
  ui::Button _velkorStatBtn = child("velkorStatBtn");
  ui::Button _atkInfoBtn = optionalChild("atkInfoBtn");
  ui::Button _velkorAtkInfoBtn = optionalChild("velkorAtkInfoBtn");
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotStatList = childrenOf("stats");
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotResistList = childrenOf("resists");
  Ref<const StatSheet> _sheet;
};

Param sampleBreakdown() { return AtkBreakdown::MakeParam(HeroSamples::hero()); }

// Initialising this array is what runs the registrations. PopupStatus is registered twice, under
// two types and two layouts, and its parameters tell the two uses apart.
const bool registered[] = {
    UIMeta::popup<PopupStatus>(UI::Type::HeroInfoStatus, "hero/PopupHeroInfoStatus")
        .sample([] { return PopupHeroInfoStatusScreen::MakeParam(HeroSamples::heroId()); })
        .add(),
    UIMeta::popup<PopupStatus>(UI::Type::CaptainInfoStatus, "captain/PopupCaptainInfoStatus")
        .sample([] {
          // The preset and the traits are fetched with the same number, so that the sample's stats
          // belong together.
          return PopupCaptainInfoStatusScreen::MakeParam(
              makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(), CaptainDataSet::GetPlayerPreset(1),
                                         CaptainDataSet::GetPlayerTraitList(1)));
        })
        .add(),
    UIMeta::popup<PopupHeroInfoAtk>(UI::Type::HeroInfoAtk, "hero/PopupHeroInfoAtk").sample(sampleBreakdown).add(),
    UIMeta::popup<PopupHeroInfoVelkorAtk>(UI::Type::HeroInfoVelkorAtk, "hero/PopupHeroInfoVelkorAtk")
        .sample(sampleBreakdown)
        .add(),
};

}  // namespace
