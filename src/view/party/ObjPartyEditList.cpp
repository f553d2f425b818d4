#include "view/party/ObjPartyEditList.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "util/Locale.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/party/PagePartyEditState.h"
#include "view/party/PartyUtil.h"

namespace {

class SlotHeroCardList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int heroId, ObjPartyEditList* partyEditList, bool isEqual, bool isContains, bool isBan) {
    return {{"hero_id", heroId},
            {"party_edit_list", partyEditList},
            {"is_equal", isEqual},
            {"is_contains", isContains},
            {"is_ban", isBan}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _unmountBtn.onClick(this, [this] { _partyEditList->PartyRemoveMember(); });
    _infoBtn.onClick(this, [this] { _partyEditList->ShowHeroInfo(_heroId); });
    _thisBtn.onClick(this, [this] {
      if (!_banObj.isActive()) _partyEditList->PartySetMember(_heroId);
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _heroId = param.get<int>("hero_id");
    _partyEditList = param.get<ObjPartyEditList*>("party_edit_list");
    BuildHeroInfo();
    const bool isEqual = param.get<bool>("is_equal");
    _unmountBtn.setActive(isEqual);
    _mountObj.setActive(!isEqual && param.get<bool>("is_contains"));
    _banObj.setActive(param.get<bool>("is_ban"));
  }

 private:
  void BuildHeroInfo() {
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
  Handle<ObjPartyEditList> _partyEditList;
  int _heroId = 0;
};

}  // namespace

void ObjPartyEditList::Connect(Choice onChoice) {
  _onChoice = std::move(onChoice);
  for (const ui::Button button : {child("pickerCloseBtn"), child("pickerDimBtn")}) {
    button.onClick(this, &ObjPartyEditList::OnDeactivate);
  }
  ui::Button(child("tutorialPartySetBtn")).onClick(this, &ObjPartyEditList::OnClickTutorialPartySetBtn);
  OnDeactivate();
}

void ObjPartyEditList::Open(const PagePartyEditState& state, int slotId) {
  _state = &state;
  _slotId = slotId;
  _heroModels = state.heroModelsFor(slotId);
  _titleText.set(Locale::get(PartyDataSet::IsMeleeSlot(slotId) ? "FORMATION.PICK_FRONT" : "FORMATION.PICK_BACK"));
  OnActivate();

  const auto sortAndBuild = [this] {
    PartyEditSort();
    _scroll->build<SlotHeroCardList>(rows());
  };
  sortAndBuild();
  listen({MM::Key::HeroChange, MM::Key::HeroSkinChange}, [this] { _scroll->refresh(rows()); });
  listen(MM::Key::HeroFavoriteChange, sortAndBuild);
}

void ObjPartyEditList::PartyEditSort() {
  const auto memberType = _state->memberType();
  sortByDescending(_heroModels, [&](const Ref<HeroModel>& model) {
    return std::tuple(model->id == PartyUtil::GetPartyMember(memberType, _slotId),
                      PartyUtil::IsContainHero(memberType, model->id), _state->CanSet(model->id),
                      HeroDataSet::getHero(model->id)->is_favorite);
  });
}

std::vector<Param> ObjPartyEditList::rows() {
  const auto memberType = _state->memberType();
  return mapped(_heroModels, [&](const Ref<HeroModel>& model) {
    return SlotHeroCardList::MakeParam(model->id, this, model->id == PartyUtil::GetPartyMember(memberType, _slotId),
                                       PartyUtil::IsContainHero(memberType, model->id), !_state->CanSet(model->id));
  });
}

void ObjPartyEditList::PartySetMember(int heroId) {
  _onChoice(_slotId, heroId);
  OnDeactivate();
}

void ObjPartyEditList::ShowHeroInfo(int heroId) const {
  const int presetId = _state->savedParty().captain_preset_id;
  UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(heroId, this, false, presetId), true);
}

void ObjPartyEditList::OnClickTutorialPartySetBtn() {
  if (_heroModels.size() > 1) PartySetMember(_heroModels[1]->id);
}
