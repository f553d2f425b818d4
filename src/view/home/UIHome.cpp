/*
 * Shows the home tab: the player's level, name and captain, and buttons that lead to other
 * screens. onCreate wires the buttons once, while onActivate ties the texts and red dots to events
 * and sets the looks that depend on what is unlocked or registered. The dots for missions and the
 * guild come from RedDots, which the bottom menu asks too, so the two places agree. Activation
 * ends by lifting the fade that a tab change may have started.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/logic/AlchemyLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/screens/Guild.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/home/RedDots.h"

namespace {

using Content = ContentsModel::ContentsType;
using ContentsDataSet::IsContentsUnlock;
using MM::Key;
using UI::Type;

void OnClickCaptainRoomBtn() {
  // Asked before the request, so a refused entry costs no call to the server. The popup opens only
  // with the info that the reply brings.
  if (!UIManager::canEnter(Type::UserInfoPopup)) return;
  PlayerLogic::GetPlayerInfo(PlayerDataSet::player()->id, [](Ref<PlayerInfo> info) {
    UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, true));
  });
}

void OnClickShopTokenBtn() {
  UIManager::enterAfter(
      ShopLogic::Page, Type::ShopToken,
      PageShopTokenScreen::MakeParam(ShopTokenModel::ShopTokenType::Arena, ShopTokenModel::ShopTypeBase::WorldMap1));
}

void OnClickAlchemyBtn() {
  // Once alchemy is open its page is loaded on the way in. Until then the tap opens nothing and a
  // toast names the stage to reach, taken from the tierOpenDic table.
  if (AlchemyDataSet::IsAlchemyOpen()) return UIManager::enterAfter(AlchemyLogic::Page, Type::Alchemy);
  const int floor = valueOr(AlchemyDataSet::ConstModel()->tierOpenDic, 1);
  UIManager::playToast(Locale::getValue("CONTENTS.FLYISLAND_STAGE_LOCKED", ZUtil::commaNotation(floor)));
}

/// The first tab of the bottom menu.
class UIHome final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _captainRoomBtn.onClick(OnClickCaptainRoomBtn);
    _shopTokenBtn.onClick(OnClickShopTokenBtn);
    _missionBtn.onClick([] { UIManager::enterAfter(MissionLogic::Page, Type::Mission); });
    _alchemyBtn.onClick(OnClickAlchemyBtn);
    _returnBtn.onClick([] { UIManager::enterIfUnlocked(Content::Return, Type::ReturnConfirm); });
    _velkorPartsBtn.onClick([] { UIManager::enter(Type::VelkorParts); });
    _relicBtn.onClick([] { UIManager::enterIfUnlocked(Content::StarryCoast, Type::RelicList); });
    _guildBtn.onClick([] { UIGuildUtil::enterGuild(); });

    // The return button is marked with an objective of its own, ReturnCount; the three below take
    // the objectives of the screen that they open.
    UIGuideManager::mark(_returnBtn, {MissionModel::Objective::ReturnCount});
    UIGuideManager::mark(_missionBtn, UIManager::objectivesDoneAt(Type::Mission));
    UIGuideManager::mark(_alchemyBtn, UIManager::objectivesDoneAt(Type::Alchemy));
    UIGuideManager::mark(_velkorPartsBtn, UIManager::objectivesDoneAt(Type::VelkorParts));
  }

  void onActivate(const Param&) override {
    // The level, name and figure are rebuilt together on any of these events, so a change of name
    // reloads the figure as well.
    follow({Key::TutorialFinishCustom, Key::change_name, Key::captain_custom_change, Key::CaptainChangeSkin,
            Key::StageBossFinish},
           &UIHome::BuildUserInfo);
    follow({Key::MissionUpdateRedDot}, [this] { _missionBtn.setRedDot(RedDots::missions()); });
    follow({Key::RelicRestore}, [this] { _relicBtn.setRedDot(RelicDataSet::CanLevelUpRelic()); });
    follow({Key::ChangeCaptainCostumeRedDot},
           [this] { _captainRoomBtn.setRedDot(CaptainDataSet::isExistCustomizeRedDot()); });
    follow({Key::GuildMissionUpdate}, [this] { _guildBtn.setRedDot(RedDots::guild()); });
    // The flag is turned round here: this button's look gets true while its content is locked,
    // whereas the looks set below get true when theirs is available. It also follows the tutorial
    // and stage events, as a stage cleared with this screen open can unlock it.
    follow({Key::TutorialUpdate, Key::StageClear},
           [this] { UITypeSetting(_returnBtn).active(!IsContentsUnlock(Content::Return)); });
    // The looks from here on are read once for each activation. A screen that is not registered
    // leaves its button in the other look, and the mission dot is then dark too, by the same test
    // in RedDots::missions.
    UITypeSetting(_missionBtn).active(UIManager::isRegistered(Type::Mission));
    UITypeSetting(_velkorPartsBtn).active(UIManager::isRegistered(Type::VelkorParts));
    UITypeSetting(_shopTokenBtn).active(UIManager::isRegistered(Type::ShopToken));
    UITypeSetting(_alchemyBtn).active(AlchemyDataSet::IsAlchemyOpen());
    UITypeSetting(_relicBtn).active(IsContentsUnlock(Content::StarryCoast));
    UITypeSetting(_guildBtn).active(IsContentsUnlock(Content::Guild));
    // Comes last, so the screen is already filled in when the fade lifts. Without this call a tab
    // change begun with a fade would leave touches blocked.
    TabFade::end();
  }

  void BuildUserInfo() {
    // The player record is used without a null test, so it must be loaded before this screen is
    // activated. The captain may be missing.
    const auto player = PlayerDataSet::player();
    _userLevelText.set(ZUtil::playerLevelText(player->level));
    // The name is data and not a text of the game, so it goes in through setLiteral, unlike the
    // level.
    _userNameText.setLiteral(player->name);
    const auto captain = PlayerDataSet::playerCaptain();
    // Without a captain the figure gets a null view; otherwise it gets a CaptainView made afresh
    // from the current captain.
    SDManager::loadCaptainAssetUI(_captainFigure, captain ? makeRef<CaptainView>(*captain) : nullptr);
  }

  ui::Text _userLevelText = child("userLevelText");
  ui::Text _userNameText = child("userNameText");
  ui::FigureView _captainFigure = child("captainFigure");
  ui::Button _captainRoomBtn = child("captainRoomBtn");
  ui::Button _shopTokenBtn = child("shopTokenBtn");
  ui::Button _guildBtn = child("guildBtn");
  ui::Button _missionBtn = child("missionBtn");
  ui::Button _alchemyBtn = child("alchemyBtn");
  ui::Button _returnBtn = child("returnBtn");
  ui::Button _velkorPartsBtn = child("velkorPartsBtn");
  ui::Button _relicBtn = child("relicBtn");
};

const auto registered =
    UIMeta::screen<UIHome>(Type::Home, "home/UIHome", UI::Layer::Below).back(UI::BackType::Exit).add();

}  // namespace
