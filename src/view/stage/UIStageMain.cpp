/*
 * Wires the stage HUD's buttons to the screens they open and keeps its red dots, its locked
 * buttons and its look in step with the game. onCreate runs the one-time setup of clicks, guide
 * entrances and nested parts; onActivate then subscribes handlers to message keys. Those handlers
 * read the data sets afresh instead of keeping copies, so the class holds widgets and no game
 * state. Battle phases arrive as keys too, and SetLook turns them into a look for the HUD and
 * visibility for the layers around it.
 */
#include "control/ui/Notices.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/scene/StageMonsterInfo.h"
#include "game/combat/scene/StageResourceToast.h"
#include "game/data/stage/StageModel.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/MailLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/screens/DefeatTipManager.h"
#include "game/screens/Home.h"
#include "game/screens/Party.h"
#include "game/screens/Raid.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/chat/UIObjChat.h"
#include "view/home/RedDots.h"
#include "view/stage/StageEventEntries.h"
#include "view/stage/UIStageMainMission.h"

namespace {

using Content = ContentsModel::ContentsType;
using MM::Key;
using UI::Layer;
using UI::Type;

// Shared by the button's gate and by hasRankingNews, so a ranking not yet started lights no dot
// below the level that the button asks for.
constexpr int RankingLevel = 4;

// At level 4 the ranking opens; at level 3 a toast names the level that is needed.
void OnClickRankingBtn() {
  if (PlayerDataSet::player()->level >= RankingLevel) return UIManager::enter(Type::NewRanking);
  UIManager::playToast(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", ZUtil::commaNotation(RankingLevel)));
}

void OnClickPartyBtn() {
  UIManager::enterIfUnlocked(Content::PartyEdit, Type::PartyEdit,
                             PagePartyEditScreen::MakeParam(Party::PartyType::Basic));
}

// The right to enter is tested before the page is requested, so a refused tap requests nothing.
// Showing the map is handed over as the callback.
void OnClickWorldmapBtn() {
  if (UIManager::canEnter(Type::Worldmap)) ContentsLogic::worldmapPage(UIManager::showWorldmapPage);
}

// Runs at the end of the chain that OnClickRaidFinishedBtn starts, so the lobby test reads the
// state at that moment and not at the tap. Someone already in a lobby is left there.
void enterRaidLounge() {
  if (CombatLobbyMain::isLobbyState()) return;
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, Party::PartyType::Raid, Type::Raid,
                                                             PageRaidScreen::MakeParam(false)));
}

// The calls are nested to keep their order: the world map's page, then the raid's page, then the
// lounge.
void OnClickRaidFinishedBtn() {
  if (UIManager::canEnter(Type::Raid)) ContentsLogic::worldmapPage([] { RaidLogic::Page(enterRaidLounge); });
}

// False without a newbie record or once the event has ended. Otherwise there is news when the
// ranking has not started and the player may open it, or when a reward waits. With is_start 0 and
// no reward, level 4 gives true and level 3 gives false.
bool hasRankingNews() {
  const auto newbie = PlayerDataSet::playerNewbie();
  if (!newbie || newbie->is_end == 1) return false;
  return (newbie->is_start == 0 && PlayerDataSet::player()->level >= RankingLevel) || newbie->available_receive_reward;
}

// Bosses are taken in order of id: after boss 2 the lookup is for boss 3, and if that one unlocks
// at stage 50 the answer turns true at max_stage 50. Past the last boss there is no model, and the
// answer is false.
bool isNextBossReached() {
  const auto player = PlayerDataSet::player();
  const auto boss = StageDataSet::GetStageBossModel(player->last_boss_id + 1);
  return boss && player->max_stage >= boss->unlock_stage;
}

// The tick is heard wherever the player is, but offers are raised only while the main page is up.
void BuildDailyTimerTick() {
  if (UIManager::isMainPage()) InAppLogic::ShowInducePopupContentsAll();
}

// Missions are requested again whatever the ranking's state; the ranking is refreshed only while
// its event has not ended.
void BuildDailyTimerComplete() {
  MissionLogic::Page({});
  const auto newbie = PlayerDataSet::playerNewbie();
  if (newbie && newbie->is_end < 1) PlayerLogic::refreshNewbieRanking();
}

/// The HUD over the idle battle, which it follows by the bus alone.
class UIStageMain final : public UIBase, public StageMainScreen {
 public:
  using UIBase::UIBase;

  // Only the world map is answered here; any other type is ignored.
  void OnClickBtn(Type screen) override {
    if (screen == Type::Worldmap) OnClickWorldmapBtn();
  }

 private:
  enum class Look { NormalStage, StoryBossReady, EliteStage, StoryBoss, PvpStage };

  void onCreate() override {
    UIBase::onCreate();
    _optionBtn.onClick([] { UIManager::enter(Type::Option); });
    _menuBtn.onClick([] { UIManager::enter(Type::QuickMenu); });
    _inventoryBtn.onClick([] { UIManager::enter(Type::PopupInventory); });
    _rankingBtn.onClick(OnClickRankingBtn);
    _friendBtn.onClick([] { UIManager::enterAfter(FriendLogic::page, Type::Friend); });
    _mailBtn.onClick([] { UIManager::enterAfter(MailLogic::Page, Type::Mail); });
    _bossBtn.onClick([] { UIManager::enterIfUnlocked(Content::BossStage, Type::StageMainBoss); });
    _partyBtn.onClick(OnClickPartyBtn);
    _playerBuffBtn.onClick([] { UIManager::enter(Type::PlayerBuff); });
    _worldmapBtn.onClick(OnClickWorldmapBtn);
    _raidFinishedBtn.onClick(OnClickRaidFinishedBtn);

    // These entrances are marked once. The boss button's mark depends on whether the next boss is
    // in reach, so BuildBattleBtns sets it anew each time.
    UIGuideManager::markEntrance(_partyBtn, UIManager::objectivesDoneAt(Type::PartyEdit));
    UIGuideManager::markEntrance(_playerBuffBtn, UIManager::objectivesDoneAt(Type::PlayerBuff));
    UIGuideManager::markEntrance(_worldmapBtn, UIManager::objectivesDoneAt(Type::Worldmap));

    _monsterInfo->Init();
    _uiMission->OnCreate();
    _eventEntries->OnCreate();
    _stageSkipToast->OnCreate();
    _stageSkipToast->setActive(false);
    _chatObj->OnCreate();
  }

  void onActivate(const Param&) override {
    _uiMission->OnActivate();
    _eventEntries->OnActivate();
    _chatObj->OnActivate(ChatDataSet::ChatType::NONE, false);
    followRedDots();
    // AfterReturnBase is subscribed twice: here it rebuilds the boss and party buttons, and on the
    // next line it brings back the normal look.
    follow({Key::StageClear, Key::TutorialUpdate, Key::AfterReturnBase}, &UIStageMain::BuildBattleBtns);
    listen({Key::NormalStageStart, Key::AfterReturnBase}, [this] { SetLook(Look::NormalStage); });
    listen(Key::StoryBossReady, [this] { SetLook(Look::StoryBossReady); });
    listen(Key::EliteStageStart, [this] { SetLook(Look::EliteStage); });
    listen(Key::StoryBossStart, [this] { SetLook(Look::StoryBoss); });
    listen(Key::PvpStageMode, [this] { SetLook(Look::PvpStage); });
    listen(Key::StageSkip, &UIStageMain::BuildStageSkipToast);
    listen(Key::DailyTimerTick, BuildDailyTimerTick);
    listen(Key::DailyTimerComplete, BuildDailyTimerComplete);
  }

  void followRedDots() {
    follow({Key::MailChangeNew}, [this] { _mailBtn.setRedDot(MailDataSet::ExistNewMail()); });
    follow({Key::FriendChange}, [this] { _friendBtn.setRedDot(FriendDataSet::getReceivedReqCount() > 0); });
    // One dot stands for three sources, so each of these keys recomputes all of them. Clearing the
    // collection's news must not put out a dot that a referral still needs.
    follow({Key::CollectionRewardReddot, Key::RefferalChange, Key::RelationshipReddot, Key::CollectionEquipmentLevelUp},
           [this] {
             _menuBtn.setRedDot(RedDots::collection() || CollectionDataSet::CanRewardRelationship() ||
                                RedDots::referral());
           });
    follow({Key::NewbieRankingRefresh}, [this] { _rankingBtn.setRedDot(hasRankingNews()); });
    follow({Key::RaidCheckMyRaidFinished}, [this] { _raidFinishedBtn.setActive(RaidDataSet::IsMyRaidFinished()); });
    // Bound to no key: the value is read once per activation.
    _worldmapBtn.setRedDot(ContentsDataSet::IsExistContentsNotAccess());
  }

  void BuildBattleBtns() {
    const bool hasBosses = ContentsDataSet::IsContentsUnlock(Content::BossStage);
    _bossBtn.EnableSettingActive(hasBosses);
    _bossBtn.setRedDot(hasBosses && isNextBossReached());
    _partyBtn.EnableSettingActive(ContentsDataSet::IsContentsUnlock(Content::PartyEdit));
    // With boss stages locked this is false whatever the stage, and the entrance is then marked
    // with an empty list of objectives. The guide is updated last, after the new mark is in place.
    const bool isBossInReach = hasBosses && StageDataSet::IsNextBossInReach();
    UIGuideManager::markEntrance(_bossBtn, isBossInReach ? UIManager::objectivesDoneAt(Type::StageMainBoss)
                                                         : std::vector<MissionModel::Objective>{});
    UIGuideManager::UpdateGuide();
  }

  // Stops the same three nested parts that onActivate started; a part added there needs its
  // counterpart here.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _uiMission->OnDeactivate();
    _eventEntries->OnDeactivate();
    _chatObj->OnDeactivate();
  }

  // The first three looks keep all three layers. A story boss hides Menu and UserInfo but keeps
  // Below, and a PvP stage hides all three.
  void SetLook(Look look) {
    _uiTypeSetting.active(look);
    // With the Top layer inactive, the HUD still takes its new look, but the other layers are left
    // as they are and no defeat tip is shown.
    if (!UIManager::IsLayerActive(Layer::Top)) return;
    const bool hasMenus = look != Look::StoryBoss && look != Look::PvpStage;
    UIManager::setLayerObjectActive(Layer::Menu, hasMenus);
    UIManager::setLayerObjectActive(Layer::Below, look != Look::PvpStage);
    UIManager::setLayerObjectActive(Layer::UserInfo, hasMenus);
    if (look == Look::NormalStage) DefeatTipManager::ShowDefeatTip();
  }

  void BuildStageSkipToast() {
    // A skip may come while the toast for the last one is still up, so it is switched off before
    // it is activated again.
    _stageSkipToast->setActive(false);
    _stageSkipToast->OnActivate(Locale::get("MAIN.STAGE_SKIP_DESC_NEW"), SlotToastMessage::ToastType::Base);
  }

  UITypeSetting _uiTypeSetting = root();
  ui::Nested<StageMonsterInfo> _monsterInfo = child("monsterInfo");
  ui::Nested<StageResourceToast> _resourceToast = child("resourceToast");
  ui::Nested<UIStageMainMission> _uiMission = child("missionBtn");
  ui::Nested<StageEventEntries> _eventEntries = child("eventEntries");
  ui::Nested<SlotToastMessage> _stageSkipToast = child("stageSkipToast");
  ui::Nested<UIObjChat> _chatObj = child("chatObj");
  ui::Button _optionBtn = child("optionBtn");
  ui::Button _menuBtn = child("menuBtn");
  ui::Button _inventoryBtn = child("inventoryBtn");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Button _friendBtn = child("friendBtn");
  ui::Button _mailBtn = child("mailBtn");
  UIButtonUtil _bossBtn = child("bossBtn");
  UIButtonUtil _partyBtn = child("partyBtn");
  ui::Button _playerBuffBtn = child("playerBuffBtn");
  ui::Button _worldmapBtn = child("worldmapBtn");
  ui::Button _raidFinishedBtn = child("raidFinishedBtn");
};

// The constant matters for its initialiser, which registers the screen. Layer::Top here is the
// layer that SetLook tests, so the two must change together.
const auto registered = UIMeta::screen<UIStageMain>(Type::StageMain, "stage/UIStageMain", Layer::Top)
                            .back(UI::BackType::None)
                            .preloaded()
                            .add();

}  // namespace
