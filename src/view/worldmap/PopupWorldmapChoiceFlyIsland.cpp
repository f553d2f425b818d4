/*
 * Lets the player pick an island and takes them into that island's lobby. The popup builds one
 * button per view in its list, each with its own lock look, material count and bonus mark, and
 * shows the ticket count beside them. A press on an open button returns the combat state to stage
 * mode and hides the FlyIsland screen; with is_alchemy set, it goes through the world map page
 * before entering the lobby. The button then publishes SelectFlyIsland and the popup hides itself
 * on that message, so a button needs no link to its popup.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/Worldmap.h"
#include "util/Locale.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using ContentsType = ContentsModel::ContentsType;
using Target = ResultItem::Target;

/// The first island; the others open after the guide step that clears it.
constexpr int FirstIsland = 3;

/// One island of the choice.
class ObjWorldmapFlyIslandBtn final : public ui::View {
 public:
  using View::View;

  void onCreate() { _thisBtn.onClick(this, &ObjWorldmapFlyIslandBtn::onClickThisBtn); }

  void Build(int flyIslandId, bool isAlchemy) {
    // The id is stored before anything else because IsUnlock, called two lines down, reads it.
    _flyIslandId = flyIslandId;
    _isAlchemy = isAlchemy;
    _onOffUiTypeSetting.active(IsUnlock());
    model = FlyIslandDataSet::GetModel(flyIslandId);
    // The island materials follow FlyTicket in id order, so island 2 uses the target numbered
    // FlyTicket + 2. Reordering that enum would show the wrong material.
    const auto material = static_cast<Target>(static_cast<int>(Target::FlyTicket) + flyIslandId);
    _uiObjEnum->OnCreate(material);
    _uiObjEnum->BuildValue(PlayerDataSet::playerResource()->GetResource(material));
    // Looks count from 0 and island ids from 1, so island 1 takes look 0.
    _imageUITypeSetting.active(flyIslandId - 1);
    _name.set(Locale::get(fmt::format("FLYISLAND.ISLAND_{}", flyIslandId)));
    _bonusObj.setActive(model && FlyIslandDataSet::IsBonusDay(*model));
  }

 private:
  // The content's own lock comes first and closes the first island too. The other islands need a
  // guide_id strictly past the clear step: if that step has index 40, a guide_id of 40 is still
  // locked and 41 is open.
  bool IsUnlock() const {
    if (!ContentsDataSet::IsContentsUnlock(ContentsType::FlyIsland)) return false;
    if (_flyIslandId == FirstIsland) return true;
    return MissionDataSet::playerMissionManager()->guide_id >
           MissionDataSet::GetGuideModelIdx(MissionModel::Objective::FlyIslandEarthClear);
  }

  void onClickThisBtn() {
    if (!IsUnlock()) return UIManager::playToast(Locale::get("CONTENTS.GUIDE_LOCKED"));
    CombatMain::instance->changeFSMState(GameMode::Stage);
    UIManager::hide(UI::Type::FlyIsland);
    if (!_isAlchemy) return AfterWorldmapPage();
    ContentsLogic::worldmapPage({this, &ObjWorldmapFlyIslandBtn::AfterWorldmapPage});
  }

  // Reached directly, or as the callback of the world map page when _isAlchemy is set.
  void AfterWorldmapPage() const {
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeIslandParam(GameMode::IslandReady, _flyIslandId, false,
                                                                 PageFlyIslandScreen::MakeParam(_flyIslandId)));
    ContentsDataSet::UpdateWorldmapContentsAccess(ContentsType::FlyIsland);
    MM::pub(MM::Key::SelectFlyIsland);
  }

  UIButtonUtil _thisBtn = root();
  UITypeSetting _imageUITypeSetting = child("imageType");
  UITypeSetting _onOffUiTypeSetting = root();
  ui::Text _name = child("name");
  ui::Node _bonusObj = child("bonusObj");
  ui::Nested<UIObjEnum> _uiObjEnum = child("material");
  int _flyIslandId = 0;
  Ref<FlyIslandModel> model;
  bool _isAlchemy = false;
};

class PopupWorldmapChoiceFlyIsland final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (auto& island : _objList) island->onCreate();
    _uiObjEnum->OnCreate(Target::FlyTicket);
  }

  void onActivate(const Param& param) override {
    isAlchemy = param.get<bool>("is_alchemy");
    for (int i = 0; i < countOf(_objList); ++i) _objList[i]->Build(i + 1, isAlchemy);
    const auto island = FlyIslandDataSet::playerFlyIsland();
    // Without island data the ticket count shows as 0.
    _uiObjEnum->BuildValue(island ? island->ticket_count : 0);
    listen(MM::Key::SelectFlyIsland, [this] { UIManager::hide(this); });
  }

 private:
  std::vector<ui::Nested<ObjWorldmapFlyIslandBtn>> _objList = childrenOf("objList");
  ui::Nested<UIObjEnum> _uiObjEnum = child("ticket");
  bool isAlchemy = false;
};

const auto registered =
    UIMeta::popup<PopupWorldmapChoiceFlyIsland>(UI::Type::FlyIslandChoice, "worldmap/PopupWorldmapChoiceFlyIsland")
        .sample([] { return PopupWorldmapChoiceFlyIslandScreen::MakeParam(false); })
        .add();

}  // namespace
