/*
 * Shows a preview of a hero that is built from its model, not from the player's record. The page
 * turns its toggle into a `Growth`, and that one value feeds the grade grid and the level panel,
 * so stars, abilities, equipment and emblem agree; the figure takes the toggle itself. A change of
 * hero or of the toggle runs the whole of `Build` again. The panel keeps the hero's id and
 * awakening for its tap handlers, which are set only once.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EquipmentDataSet.h"
#include "util/Locale.h"
#include "view/equipment/SlotEmblem.h"
#include "view/equipment/SlotEquip.h"
#include "view/hero/HeroAbilities.h"
#include "view/hero/HeroPage.h"
#include "view/hero/HeroSamples.h"

namespace {

/// How far the hero of the preview has grown.
struct Growth {
  int grade;
  int awake;
  int equipTier;
  Morvek::EquipRarity equipRarity;

  // The awakened look is the same for each hero: grade 5, awakening 5 and Legendary pieces of tier
  // 4. The starting look depends on the model, so a `base_grade` of 3 gives grade 3, awakening 0
  // and Advanced pieces of tier 1.
  static Growth of(const HeroModel& model, bool isAwaken) {
    return isAwaken ? Growth{5, 5, 4, Morvek::EquipRarity::Legendary}
                    : Growth{model.base_grade, 0, 1, Morvek::EquipRarity::Advanced};
  }
};

class PanelHeroCollection final : public ui::View {
 public:
  using View::View;

  void OnCreate() {
    _abilities->OnCreate();
    _infoBtn.onClick(this, [this] {
      UIManager::show(UI::Type::HeroInfoToastLevel, PopupToastInfoLevelScreen::MakeParam(_heroId, true));
    });
    // The preview's pieces and emblem explain themselves as a recruited knight's do.
    for (const auto& [part, slot] : _equipSlots) {
      ui::Button(slot->root()).onClick(this, [this, part] { _equipSlots.at(part)->ShowInfo(); });
    }
    // Reads `_heroId` and `_awake` at the tap, so it follows the latest `Build`.
    _slotEmblem->OnCreate({this, [this] { SlotEmblem::ShowInfo(_heroId, _awake); }});
  }

  void Build(const Ref<HeroModel>& model, const Growth& growth) {
    _heroId = model->id;
    // Level 1 and the base stats are shown for both looks; `growth` doesn't touch them.
    _levelText.set(Locale::getValue("COMMON.LEVEL", "1"));
    _atkStatText.set(CommonEnumUtil::getStatStr(StatType::Atk, model->getBaseStat(StatType::Atk)));
    _hpStatText.set(CommonEnumUtil::getStatStr(StatType::MaxHp, model->getBaseStat(StatType::MaxHp)));
    _abilities->Build(model, growth.grade, growth.awake, true);
    for (const auto& [part, slot] : _equipSlots) {
      const auto piece = EquipmentDataSet::GetModel(_heroId, part);
      // The piece is made up here from the model's id and the growth, not taken from the player's
      // own. A part without a model passes null.
      slot->OnActivate(piece ? makeRef<PlayerEquipment>(piece->id, growth.equipTier, growth.equipRarity) : nullptr);
    }
    _awake = growth.awake;
    // The starting look has awakening 0, so 0 > 0 passes false; the awakened look passes true.
    _slotEmblem->OnActivate(_heroId, growth.awake > 0, true);
  }

 private:
  ui::Button _infoBtn = child("infoBtn");
  ui::Text _levelText = child("levelText");
  ui::Text _atkStatText = child("atkStat/valueText");
  ui::Text _hpStatText = child("hpStat/valueText");
  ui::Nested<HeroAbilities> _abilities = child("abilities");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotEquipMount>> _equipSlots = childrenOf("equipSlots");
  ui::Nested<SlotEmblem> _slotEmblem = child("slotEmblem");
  int _heroId = 0;
  int _awake = 0;  // of the look shown
};

/// Any hero, recruited or not, as it starts out or as it looks fully grown.
class PageHeroCollection final : public HeroPage, public PageHeroCollectionScreen {
 public:
  using HeroPage::HeroPage;

  void onCreate() override {
    HeroPage::onCreate();
    _levelPanel->OnCreate();
    _awakenToggle.onChange(this, [this](bool) { Build(); });
  }

  void onActivate(const Param& param) override {
    HeroPage::onActivate(param);
    // `Build` dereferences `_heroModel`, so the base class has to run first.
    Build();
  }

 private:
  bool isCollection() const override { return true; }
  void OnClickMainSDBtn() override { react("attack"); }

  void ShowHero(Ref<HeroModel> model) override {
    _heroModel = std::move(model);
    Build();
  }

  void Build() {
    const auto growth = Growth::of(*_heroModel, _awakenToggle.isOn());
    BuildNames();
    _gradeGrid->BuildGrade(growth.grade, growth.awake);
    HeroManager::setHeroModelSkeletonGraphic(_mainSD, _heroModel->id, idleShowing(), _awakenToggle.isOn());
    _levelPanel->Build(_heroModel, growth);
  }

  ui::Toggle _awakenToggle = child("awakenToggle");
  ui::Nested<PanelHeroCollection> _levelPanel = child("levelPanel");
};

const auto registered =
    UIMeta::page<PageHeroCollection>(UI::Type::HeroCollection, "hero/PageHeroCollection")
        .sample([] { return PageHeroCollection::MakeParam(HeroSamples::heroId(), HeroSamples::everyone()); })
        .add();

}  // namespace
