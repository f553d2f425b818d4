/*
 * Shows the guild's research lines and decides whether a tap may open the payment popup. The panel
 * passes its slots nothing but a research id; each slot looks up the model and reads level and
 * paid experience from the guild data whenever it refreshes. After a research update the panel
 * rewrites the player's contribution and refreshes the list it has already built.
 */
#include "view/guild/work/PanelGuildResearch.h"

#include "control/ui/UIManager.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/guild/work/PopupGuildResearchMultiPay.h"
#include "view/widgets/UIObjEnum.h"

namespace {

// No guild counts as level 0, so a line with an unlock level of 1 or more is then locked.
int guildLevel() {
  const auto guild = GuildDataSet::getGuild();
  return guild ? guild->level : 0;
}

int contribution() {
  const auto playerGuild = GuildDataSet::getPlayerGuild();
  return playerGuild ? playerGuild->contribution : 0;
}

}  // namespace

SlotGuildResearch::SlotGuildResearch(ui::Node root) : CustomSlotInterface(std::move(root)) {}

void SlotGuildResearch::OnCreate() {
  CustomSlotInterface::OnCreate();
  _researchBtn.onClick(this, &SlotGuildResearch::OnClickResearchBtn);
}

void SlotGuildResearch::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _guildResearchModel = GuildDataSet::getResearchModel(param.get<int>("research_id"));
  Refresh();
}

void SlotGuildResearch::Refresh() {
  // An id without a model hides the slot, and the two build methods below rely on this check when
  // they dereference the model.
  if (!_guildResearchModel) return setActive(false);
  setActive(true);
  BuildInfo();
  BuildTypeSetting();
}

void SlotGuildResearch::BuildInfo() {
  const GuildResearchModel& model = *_guildResearchModel;
  const int level = GuildDataSet::getCurResearchLevel(model.id);
  const int exp = GuildDataSet::getCurResearchExp(model.id);
  const auto levelModel = GuildDataSet::getResearchLevelModel(model.id, level);
  _nameText.set(Locale::getValue("GUILD.RESEARCH_NAME_TITLE", model.GetName(), ZUtil::commaNotation(level)));
  _descText.set(model.GetDesc());
  _unlockText.set(Locale::getValue("GUILD.RESEARCH_UNLOCK_TEXT", ZUtil::commaNotation(model.unlock_level)));
  // A missing level row or a negative cost means there is no next level, so the bar is forced full
  // at 1 of 1. Otherwise 300 paid towards 1,000 fills it to three tenths.
  if (!levelModel || levelModel->contribution < 0) {
    _expSlider.setRange(0, 1);
    _expSlider.set(1);
    _expText.set(Locale::get("COMMON.MAX"));
  } else {
    _expSlider.setRange(0, static_cast<float>(levelModel->contribution));
    _expSlider.set(static_cast<float>(exp));
    _expText.set(ZUtil::commaNotation(exp) + " / " + ZUtil::commaNotation(levelModel->contribution));
  }
  _effectValueText.set(PopupGuildResearchMultiPay::valueText(model, level));
}

void SlotGuildResearch::BuildTypeSetting() {
  const GuildResearchModel& model = *_guildResearchModel;
  // The lock is tested first, so a locked line keeps the locked look whatever its level.
  if (guildLevel() < model.unlock_level) return _typeSetting.active(1);
  const auto row = GuildDataSet::getGuildResearch(model.id);
  // A line that has no row in the guild's data yet counts as open, not as finished.
  _typeSetting.active(row && row->level >= model.max_level ? 2 : 0);
}

// Guild level and contribution come from the caller, but the line's own level is read from the
// guild data here. The last test needs room and funds for at least one payment.
bool SlotGuildResearch::CanOpenPayPopup(const GuildResearchModel& model, int level, int playerContribution) {
  if (level < model.unlock_level) return false;
  const int curLevel = GuildDataSet::getCurResearchLevel(model.id);
  if (curLevel >= model.max_level) return false;
  return PopupGuildResearchMultiPay::maxCount(model, playerContribution) >= 1;
}

// The order of the checks picks the toast: lock, then top level, then funds. A member with nothing
// to spend who taps a locked line is told about the lock.
void SlotGuildResearch::OnClickResearchBtn() {
  if (!_guildResearchModel) return;
  const GuildResearchModel& model = *_guildResearchModel;
  // The locked look alone does not stop a tap.
  if (guildLevel() < model.unlock_level)
    return UIManager::playToast(
        Locale::getValue("GUILD.RESEARCH_UNLOCK_TEXT", ZUtil::commaNotation(model.unlock_level)));
  if (GuildDataSet::getCurResearchLevel(model.id) >= model.max_level)
    return UIManager::playToast(Locale::get("GUILD.RESEARCH_MAX_LEVEL"));
  if (contribution() <= 0) return UIManager::playToast(Locale::get("GUILD.NOT_ENOUGH_CONTRIBUTION"));
  // A level with nothing left to pay in would offer a slider from 1 to 0.
  if (!CanOpenPayPopup(model, guildLevel(), contribution()))
    return UIManager::playToast(Locale::get("GUILD.RESEARCH_MAX_LEVEL"));
  UIManager::show(UI::Type::GuildResearchMultiPay, PopupGuildResearchMultiPay::makeParam(_guildResearchModel));
}

PanelGuildResearch::PanelGuildResearch(ui::Node root) : UIPanel(std::move(root)) {}

void PanelGuildResearch::OnCreate() {
  UIPanel::OnCreate();
  _contributionText->OnCreate(ResultItem::Target::GuildContribution);
}

void PanelGuildResearch::OnActivate() {
  UIPanel::OnActivate();
  BuildInfo();
  BuildScroll(false);
  listen(MM::Key::GuildResearchUpdate, &PanelGuildResearch::afterResearch);
}

void PanelGuildResearch::OnDeactivate() { UIPanel::OnDeactivate(); }

void PanelGuildResearch::BuildInfo() { _contributionText->BuildValue(BBNumber(contribution())); }

void PanelGuildResearch::BuildScroll(bool isRefresh) {
  std::vector<Param> items;
  for (const auto& model : GuildDataSet::getResearchModelList())
    items.push_back(SlotGuildResearch::MakeParam(model->id));
  // Refresh names no slot type, so it needs the list that build made; OnActivate builds before it
  // subscribes to updates, which keeps that order.
  if (isRefresh) return _scroll->refresh(std::move(items));
  _scroll->build<SlotGuildResearch>(std::move(items));
}

void PanelGuildResearch::afterResearch() {
  curGuild = GuildDataSet::getGuild();
  BuildInfo();
  BuildScroll(true);
}
