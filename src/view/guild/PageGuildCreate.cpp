/*
 * Founds a guild in two steps on one page. The info step gathers a draft and passes it to
 * GuildLogic::checkFirstValid, whose callback opens the emblem step; the create button there
 * checks the cash and sends the draft with the chosen emblem to GuildLogic::checkValid, whose
 * callback leaves the page for the lobby. The page drives its two nested slots by hand, so their
 * activation has to follow the step on screen.
 */
#include "control/ui/UIMeta.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Guild.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "view/guild/GuildEmblem.h"
#include "view/guild/SlotGuildInfo.h"

namespace {

/// Founding a guild: first its name, introduction and join type, which the server checks; then its emblem.
class PageGuildCreate final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _slotGuildInfo->OnCreate();
    _slotGuildEmblem->OnCreate();
    _exitBtn.onClick(this, &PageGuildCreate::onBack);
    _nextBtn.onClick(this, &PageGuildCreate::OnClickNextBtn);
    _createBtn.onClick(this, &PageGuildCreate::OnClickCreate);
    _prevBtn.onClick(this, &PageGuildCreate::BuildInfo);
    _cashIcon.set(ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::Cash));
  }

  void onActivate(const Param&) override {
    const auto model = GuildDataSet::getGuildModel();
    // A missing model counts as a price of 0 here and in OnClickCreate, so the price shown and the
    // price checked agree.
    _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, model ? model->create_price : 0, true));
    // Init belongs to the opening of the page and not to BuildInfo, which also serves the way back
    // from the emblem step.
    _slotGuildInfo->Init();
    const auto cash = PlayerDataSet::playerCash();
    _playerCashText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, cash ? cash->totalCash() : 0));
    BuildInfo();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _slotGuildEmblem->OnDeactivate();
    // Either step may be open when the page closes, so both are switched off.
    _infoObj.setActive(false);
    _emblmeObj.setActive(false);
  }

 private:
  void BuildInfo() {
    _slotGuildEmblem->OnDeactivate();
    // Going back keeps the name and the introduction, but not the join type.
    _slotGuildInfo->OnActivate();
    BuildObjActive(true);
  }

  void BuildEmblem() {
    // Frame 1 and thumb 1 are also the ids that the first check sends as placeholders.
    _slotGuildEmblem->OnActivate(1, 1);
    BuildObjActive(false);
  }

  // One flag drives both sets of controls in opposite directions, so the two steps never show
  // together.
  void BuildObjActive(bool isInfo) {
    _exitBtn.setActive(isInfo);
    _nextBtn.setActive(isInfo);
    _infoObj.setActive(isInfo);
    _prevBtn.setActive(!isInfo);
    _createBtn.setActive(!isInfo);
    _emblmeObj.setActive(!isInfo);
  }

  GuildLogic::Draft draft(int frameId, int thumbId) const {
    return {.name = _slotGuildInfo->GetNameInputValue(),
            .intro = _slotGuildInfo->GetDescInputValue(),
            .frameId = frameId,
            .thumbId = thumbId,
            .isAccept = _slotGuildInfo->Accept};
  }

  void OnClickNextBtn() {
    if (_slotGuildInfo->GetNameInputValue().empty()) return UIManager::playToast(Locale::get("SERVER_no_guild_name"));
    if (_slotGuildInfo->GetDescInputValue().empty()) return UIManager::playToast(Locale::get("SERVER_no_guild_intro"));
    // The emblem step opens from the callback, not from the click, so the info step stays up while
    // the check runs.
    GuildLogic::checkFirstValid(draft(1, 1), {this, &PageGuildCreate::BuildEmblem});
  }

  void OnClickCreate() {
    const auto model = GuildDataSet::getGuildModel();
    // With too little cash the purchase prompt opens and no request goes out.
    if (!PlayerDataSet::isCashEnough(model ? model->create_price : 0)) return UIManager::showPurchaseInducement();
    GuildLogic::checkValid(draft(_slotGuildEmblem->currentFrameId(), _slotGuildEmblem->currentThumbId()),
                           {this, &PageGuildCreate::AfterCreate});
  }

  // This page took the guild-less page's place, so it opens the new guild itself.
  void AfterCreate() {
    // The callback below captures nothing, so it does not depend on this page, which is hidden by
    // then.
    UIManager::hide(this);
    UIManager::HideAllPopup();
    GuildLogic::reloadGuild([] { UIGuildUtil::ShowGuildMainUI(UIGuildUtil::PageGuildMainState::Lobby); });
  }

  ui::Text _playerCashText = child("playerCashText");
  ui::Image _cashIcon = child("playerCashText/iconImage");
  ui::Text _costText = child("costText");
  ui::Node _infoObj = child("infoObj");
  ui::Nested<SlotGuildInfo> _slotGuildInfo = child("slotGuildInfo");
  ui::Button _exitBtn = child("exitBtn");
  ui::Button _nextBtn = child("nextBtn");
  ui::Node _emblmeObj = child("emblemObj");
  ui::Nested<SlotGuildEmblem> _slotGuildEmblem = child("slotGuildEmblem");
  ui::Button _createBtn = child("createBtn");
  ui::Button _prevBtn = child("prevBtn");
};

const auto registered = UIMeta::page<PageGuildCreate>(UI::Type::GuildCreate, "guild/PageGuildCreate").add();

}  // namespace
