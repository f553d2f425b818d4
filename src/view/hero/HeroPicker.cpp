/*
 * Turns rows of hero ids and flags into a scroll of cards, and sends the clicks on a card back to
 * the picker. BuildScroll packs each row with a handle to the picker into a Param, which the card
 * unpacks in OnActivate. The card decides nothing about the slot being filled: it calls AddHero or
 * RemoveHero, which the derived picker implements. The picker starts closed, and Show opens it.
 */
#include "view/hero/HeroPicker.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Locale.h"
#include "view/common/ObjHeroGradeGrid.h"

namespace {

class SlotHeroCardList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _unmountBtn.onClick(this, [this] { _picker->RemoveHero(); });
    _infoBtn.onClick(this, [this] { _picker->ShowHeroInfo(_heroId); });
    _thisBtn.onClick(this, [this] {
      // A banned hero's card ignores the tap, though its info button still works.
      if (!_banObj.isActive()) _picker->AddHero(_heroId);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _heroId = param.get<int>("hero_id");
    _picker = param.get<Handle<HeroPicker>>("picker");
    // Reads _heroId, so it has to follow the assignment above.
    BuildHeroInfo();
    const bool isEqual = param.get<bool>("is_equal");
    // Each flag is set for both outcomes, so a card activated again keeps no mark of its former
    // row. The slot's own hero offers the unmount button and not the mounted mark, even when
    // is_contains is true as well.
    _unmountBtn.setActive(isEqual);
    _mountObj.setActive(!isEqual && param.get<bool>("is_contains"));
    _banObj.setActive(param.get<bool>("is_ban"));
  }

 private:
  void BuildHeroInfo() {
    // Both results are dereferenced below, so a row must name a hero that both lookups find.
    const auto hero = HeroDataSet::getHero(_heroId);
    const auto model = HeroDataSet::getHeroModel(_heroId);
    _thumbnailImage.set(ResourceManager::getHeroThumbnail(_heroId, false));
    _roleImage.set(CommonEnumUtil::getRoleSprite(model->role));
    _attributeImage.set(CommonEnumUtil::getAttributeSprite(model->attribute));
    _nameText.set(HeroDataSet::GetName(_heroId));
    _levelText.set(hero->GetDisplayLevelStr());
    _gradeGrid->Build(*hero);
    _objFavorite.setActive(hero->is_favorite);
    _infoBtn.setActive(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::KnightsTab));
  }

  ui::Button _thisBtn = root();
  ui::Image _thumbnailImage = child("thumbnail");
  ui::Image _roleImage = child("roleImage");
  ui::Image _attributeImage = child("attributeImage");
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("gradeGrid");
  ui::Button _unmountBtn = child("unmountBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Node _mountObj = child("mountObj");
  ui::Node _banObj = child("banObj");
  ui::Node _objFavorite = child("favoriteObj");
  Handle<HeroPicker> _picker;
  int _heroId = 0;
};

}  // namespace

void HeroPicker::OnCreate() {
  for (const ui::Button button : {child("pickerCloseBtn"), child("pickerDimBtn")}) {
    button.onClick(this, &HeroPicker::OnDeactivate);
  }
  OnDeactivate();
}

void HeroPicker::ShowHeroInfo(int heroId) const {
  // Passes the picker itself as the opener, whose CurrentHeroModelList gives the info page the
  // heroes to turn through.
  UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(heroId, this, false, captainPresetId()), true);
}

void HeroPicker::Show(std::string_view titleKey) {
  _titleText.set(Locale::get(titleKey));
  OnActivate();
}

void HeroPicker::BuildScroll(const std::vector<Row>& rows, bool isRefresh) {
  // The keys must match those that SlotHeroCardList::OnActivate reads.
  auto items = mapped(rows, [this](const Row& row) {
    return Param{{"hero_id", row.heroId},
                 {"picker", Handle<HeroPicker>(this)},
                 {"is_equal", row.isEqual},
                 {"is_contains", row.isContains},
                 {"is_ban", row.isBan}};
  });
  isRefresh ? _scroll->refresh(std::move(items)) : _scroll->build<SlotHeroCardList>(std::move(items));
}
