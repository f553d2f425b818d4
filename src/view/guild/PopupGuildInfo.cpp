/*
 * Shows a guild's details with its emblem, master, rankings and researches, and confirms the paid
 * change of the player's guild name. PopupGuildInfo takes the guild, its members and its
 * researches as parameters and spreads them over its Build methods; the research list waits until
 * its toggle is switched on. While open, it listens for changes to the player's own guild and then
 * takes the fresh guild from GuildDataSet, so a popup on another guild keeps what it was opened
 * with. PopupGuildNameConfirm compares the name and checks the cash before it asks GuildLogic for
 * the change.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Markup.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Guild.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/guild/GuildEmblem.h"
#include "view/guild/GuildSamples.h"

namespace {

using UI::Type;
using Position = PlayerGuild::MemberPosition;

/// The guild's master, with his captain and a way to his profile.
class SlotGuildMaster final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    infoButton.onClick(this, &SlotGuildMaster::OnClickInfoBtn);
  }

  // May run again while an earlier figure is still loading, so each call takes a new token and
  // puts the loading mark back on.
  void build(const Ref<PlayerGuild>& playerGuild) {
    _playerGuild = playerGuild;
    _loadingObj.setActive(true);
    _captainSD.setActive(false);
    SDManager::loadCaptainAssetUI(_captainSD, playerGuild->captainView, SDManager::ANIM_IDLE,
                                  {this, [this, token = ++_loadToken] {
                                     // After two builds in a row the tokens are 1 and 2: the
                                     // answer to the first finds _loadToken at 2 and leaves the
                                     // loading mark on for the second.
                                     if (token != _loadToken) return;
                                     _loadingObj.setActive(false);
                                   }});
    memberNameText.setLiteral(playerGuild->player_name);
    memberLevelText.set(ZUtil::levelText(playerGuild->player_level));
    _tagText.set(PlayerDataSet::GetTagName(playerGuild->tag));
  }

 private:
  void OnClickInfoBtn() {
    // The button is wired in OnCreate, before any build has given the slot a player.
    if (!_playerGuild) return;
    PlayerLogic::GetPlayerInfo(_playerGuild->player_id, [](const Ref<PlayerInfo>& info) {
      UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, false));
    });
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Text memberNameText = child("memberNameText");
  ui::Text memberLevelText = child("memberLevelText");
  ui::Text _tagText = child("tagText");
  // The root itself is the button, so a click anywhere on the slot opens the profile.
  ui::Button infoButton = root();
  ui::Node _loadingObj = child("loadingObj");
  Ref<PlayerGuild> _playerGuild;
  int _loadToken = 0;
};

/// One research of the shown guild, at its level.
class SlotGuildInfoResearch final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The key has to match the one OnActivate reads. PopupGuildInfo maps its research list through
  // this function to get one parameter per slot.
  static Param MakeParam(Ref<GuildResearch> research) { return {{"guild_research", std::move(research)}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto research = param.get<Ref<GuildResearch>>("guild_research");
    const auto model = GuildDataSet::getResearchModel(research->research_id);
    if (!model) return;
    _nameText.set(Locale::getValue("GUILD.RESEARCH_NAME_TITLE", model->GetName(), research->level));
    _descText.set(model->GetDesc());
    // A level without a row of its own still gets an effect text, made from a default BBNumber.
    const auto level = GuildDataSet::getResearchLevelModel(research->research_id, research->level);
    _effectValueText.set(
        CommonEnumUtil::getLocaleData(model->statType, model->researchType, level ? level->value : BBNumber()).second);
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Text _effectValueText = child("effectValueText");
};

/// Draws a guild's experience: gained within the level over what the level spans.
void buildExp(const Guild& guild, const ui::Slider& slider, const ui::Text& text) {
  // With prev_exp 1000, next_exp 1500 and exp 1200 the span is 500 and the gain 200, so the bar
  // stands at 0.4 and the text reads 200/500.
  const int span = guild.next_exp - guild.prev_exp;
  // A negative next_exp counts as the highest level. The test on span also keeps the division
  // below from meeting zero.
  if (guild.next_exp < 0 || span <= 0) {
    slider.set(1);
    return text.set(Locale::get("SERVER_current_max_level"));
  }
  const int gained = guild.exp - guild.prev_exp;
  slider.set(static_cast<float>(gained) / static_cast<float>(span));
  text.set(ZUtil::commaNotation(gained) + "/" + ZUtil::commaNotation(span));
}

/// One guild's details: for the player's own, also the ways to leave it and, for its managers, to change it.
class PopupGuildInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _emblemBtn.onClick(this, [] { UIManager::show(Type::GuildEmblemEdit); });
    _infoBtn.onClick(this, [] { UIManager::show(Type::GuildInfoEdit); });
    _nameChangeBtn.onClick(this, [] { UIManager::show(Type::GuildNameChange); });
    _quitBtn.onClick(
        this, [] { UIManager::showYesnoPopup(Locale::get("GUILD.GUILD_QUIT"), [] { GuildLogic::leaveGuild(); }); });
    _researchToggle.onChange(this, &PopupGuildInfo::BuildResearchScroll);
    _guildMasterInfo->OnCreate();
  }

  // Each parameter has a default, so the popup also opens without a guild or lists: the Build
  // methods then skip the guild's texts and hide the master's slot.
  void onActivate(const Param& param) override {
    _guild = param.get("guild", Ref<Guild>());
    _memberList = param.get("member_list", RefList<PlayerGuild>());
    _researchList = param.get("research_list", RefList<GuildResearch>());
    isRanking = param.get("is_ranking", false);
    BuildEmblem();
    BuildBtns();
    BuildGuildInfo();
    // isOwn compares against the guild shown so far, so it has to be asked before _guild is
    // replaced.
    listen(MM::Key::GuildInfoChange, [this] {
      if (isOwn()) _guild = GuildDataSet::getGuild(), BuildGuildInfo();
    });
    listen(MM::Key::GuildEmblemChange, [this] {
      if (isOwn()) _guild = GuildDataSet::getGuild(), BuildEmblem();
    });
    listen(MM::Key::guild_quit_confirm, &PopupGuildInfo::onBack);
  }

  // Every showing starts with the info toggle on. The research list is drawn by its own toggle's
  // change, not by onActivate.
  void AfterActivate() override {
    UIBase::AfterActivate();
    if (!_infoToggle.isOn()) _infoToggle.set(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Gives back the emblem's objects; BuildEmblem takes them again at the next showing.
    _emblemPool.OnDeactiveAllObj();
  }

 private:
  // A guild_id of 0 means no guild. Without that test, a player outside any guild would match a
  // shown guild whose id is 0.
  bool isOwn() const {
    const auto membership = GuildDataSet::getPlayerGuild();
    return _guild && membership && membership->guild_id != 0 && membership->guild_id == _guild->id;
  }

  void BuildEmblem() {
    if (_guild) _emblemPool.Build(_guild->frame_id, _guild->thumb_id);
  }

  void BuildBtns() {
    const auto membership = GuildDataSet::getPlayerGuild();
    const bool own = isOwn();
    // Reading membership needs own first: isOwn is true only when the membership exists.
    const bool manager = own && membership->isManagePosition();
    _emblemBtn.setActive(manager && !isRanking);
    _infoBtn.setActive(manager && !isRanking);
    _quitBtn.setActive(own && !isRanking);
    // Renaming charges and renames the player's own guild, so it is offered on that guild only.
    _nameChangeBtn.setActive(own && membership->position == Position::master);
    // The master comes from the member list and not from the guild. If the list is empty or has no
    // master, his slot is hidden and build is not called, since there is nothing to dereference.
    const auto master =
        std::ranges::find_if(_memberList, [](const auto& m) { return m->position == Position::master; });
    _guildMasterInfo->setActive(master != _memberList.end());
    if (master != _memberList.end()) _guildMasterInfo->build(*master);
  }

  void BuildGuildInfo() {
    if (!_guild) return;
    const Guild& guild = *_guild;
    // Name and introduction are written by players and go through setLiteral, while the texts
    // composed here go through set.
    _nameText.setLiteral(guild.name);
    _descText.setLiteral(guild.intro);
    _levelText.set(ZUtil::levelText(guild.level));
    buildExp(guild, _expSlider, _sliderText);
    _memberCountText.set(ZUtil::commaNotation(guild.member) + " / " + ZUtil::commaNotation(guild.max_member));
    _acceptTypeText.set(GuildDataSet::GetAcceptTypeStr(guild.guildAccept));
    // A place of -1 means unranked and gives a dash; a place of 3 is put into the localized rank
    // text.
    const auto rank = [](int place) {
      return place == -1 ? std::string("-") : Locale::getValue("COMMON.RANK_PLACE", ZUtil::commaNotation(place));
    };
    _fameRankingText.set(rank(guild.fame_rank));
    const auto season = GuildBossDataSet::GetGuildBossSeason();
    // Without a season there is no number to give it.
    _guildBossTitleText.set(season ? Locale::getValue("GUILD.RANKING_GUILDBOSS", season->id)
                                   : Locale::get("GUILDBOSS.TITLE"));
    _guildBossText.set(rank(guild.boss_rank));
  }

  // The toggle reports both directions of a change; only switching it on draws the list. An empty
  // list shows the empty mark and is still passed to build.
  void BuildResearchScroll(bool isOn) {
    if (!isOn) return;
    _emptyObj.setActive(_researchList.empty());
    _researchScroll->build<SlotGuildInfoResearch>(mapped(_researchList, SlotGuildInfoResearch::MakeParam));
  }

  ui::Button _emblemBtn = child("emblemBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _nameChangeBtn = child("nameChangeBtn");
  ui::Button _quitBtn = child("quitBtn");
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Slider _expSlider = child("expSlider");
  ui::Text _sliderText = child("expSlider");
  ui::Text _memberCountText = child("memberCountText");
  ui::Text _acceptTypeText = child("acceptTypeText");
  ui::Text _fameRankingText = child("fameRankingText");
  ui::Text _guildBossTitleText = child("guildBossRow/titleText");
  ui::Text _guildBossText = child("guildBossRow/valueText");
  ui::Text _descText = child("descText");
  ui::Toggle _infoToggle = child("infoToggle");
  ui::Toggle _researchToggle = child("researchToggle");
  ui::Nested<SlotGuildMaster> _guildMasterInfo = child("guildMasterInfo");
  ui::Nested<RecyclingScrollList> _researchScroll = child("researchScroll");
  ui::Node _emptyObj = child("emptyObj");
  ObjGuildEmblemPool _emblemPool{child("emblemParent")};
  // Starts as the opener's guild and is replaced by the data set's when the player's own guild
  // changes. It may be null, which isOwn and the Build methods check.
  Ref<Guild> _guild;
  RefList<PlayerGuild> _memberList;
  RefList<GuildResearch> _researchList;
  // Hides the emblem, info and quit buttons even on the player's own guild.
  bool isRanking = false;
};

/// Pays for the new name of the player's guild and asks for it.
class PopupGuildNameConfirm final : public UIBase {
 public:
  using UIBase::UIBase;

  // The callback runs once the rename has been answered and this popup has been told to close.
  static Param makeParam(std::string changeName, Callback<> yesCb) {
    return {{"change_name", std::move(changeName)}, {"yes_cb", std::move(yesCb)}};
  }

  void onCreate() override {
    UIBase::onCreate();
    _yesBtn.onClick(this, &PopupGuildNameConfirm::onClickYesBtn);
    _cashIcon.set(ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::Cash));
  }

  void onActivate(const Param& param) override {
    _yesCb = param.get("yes_cb", Callback<>());
    _guild = GuildDataSet::getGuild();
    _changeName = param.get("change_name", std::string());
    _nameText.setLiteral(_changeName);
    const auto model = GuildDataSet::getGuildModel();
    // Without a guild model the price shown is 0, the same fallback that the cash check in
    // onClickYesBtn uses.
    _itemValueText.set(ZUtil::commaNotation(model ? model->name_change_price : 0));
  }

 private:
  void onClickYesBtn() {
    // Comes before the cash check, so an unchanged name gets its toast even when the player could
    // not pay. The comparison uses the guild as it was when the popup opened.
    if (_guild && _changeName == _guild->name) return UIManager::playToast(Locale::get("GUILD.NAME_SAME_NAME"));
    const auto model = GuildDataSet::getGuildModel();
    // Too little cash leads to the purchase prompt and no request is sent.
    if (!PlayerDataSet::isCashEnough(model ? model->name_change_price : 0)) return UIManager::showPurchaseInducement();
    GuildLogic::ChangeGuildName(_changeName, {this, [this] {
                                                // The callback is copied before onBack, so that
                                                // calling it after the close does not depend on the
                                                // popup's own field.
                                                const auto yesCb = _yesCb;
                                                onBack();
                                                yesCb();
                                              }});
  }

  ui::Button _yesBtn = child("yesBtn");
  ui::Text _nameText = child("nameText");
  ui::Text _itemValueText = child("cashEnumObj/valueText");
  ui::Image _cashIcon = child("cashEnumObj/iconImage");
  Callback<> _yesCb;
  Ref<Guild> _guild;
  std::string _changeName;
};

// Initialised when the program loads, which is what makes both popups known to UIMeta. Because of
// the &&, the second add runs only if the first one yields true.
const auto registered =
    UIMeta::popup<PopupGuildInfo>(Type::GuildInfo, "guild/PopupGuildInfo").sample(GuildSamples::guildInfo).add() &&
    UIMeta::popup<PopupGuildNameConfirm>(Type::GuildNameConfirm, "guild/PopupGuildNameConfirm")
        .sample([] { return PopupGuildNameConfirm::makeParam("Sky Lanterns", {}); })
        .add();

}  // namespace
