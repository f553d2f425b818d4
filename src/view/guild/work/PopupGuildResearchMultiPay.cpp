/*
 * Lets the player choose how much contribution to pay into one research line and sends that
 * payment. `onActivate` takes the line from the parameters, notes its level, experience and need,
 * and works out the largest payment. The slider and the two step buttons then change one shared
 * count, and each change redraws the texts and the bars from it. Confirming hands the count to
 * `GuildLogic::research`, and `AfterResearch` announces the update and leaves the popup.
 */
#include "view/guild/work/PopupGuildResearchMultiPay.h"

#include <algorithm>

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildLogic.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

// Without a guild record this gives 0, which brings the largest payment to 0 and leaves the
// confirm button without effect.
int playerContribution() {
  const auto playerGuild = GuildDataSet::getPlayerGuild();
  return playerGuild ? playerGuild->contribution : 0;
}

}  // namespace

PopupGuildResearchMultiPay::PopupGuildResearchMultiPay(ui::Node root) : UIBase(std::move(root)) {}

// A level without a row reads "-", so the next-level text stays valid past the end of the table. A
// value of 0.05 becomes 5 before the plus and percent signs are added.
std::string PopupGuildResearchMultiPay::valueText(const GuildResearchModel& model, int level) {
  const auto levelModel = GuildDataSet::getResearchLevelModel(model.id, level);
  return levelModel ? "+" + (levelModel->value * 100).toSimpleString(0, 2) + "%" : "-";
}

// With a need of 1000, 700 already paid and 500 in hand, the rest is 300 and so is the result;
// with 120 in hand it is 120.
int PopupGuildResearchMultiPay::maxCount(const GuildResearchModel& model, int contribution) {
  const int level = GuildDataSet::getCurResearchLevel(model.id);
  const auto levelModel = GuildDataSet::getResearchLevelModel(model.id, level);
  // A missing level row gives -1, which the next step turns into a rest of 0: nothing can be paid.
  const int need = levelModel ? levelModel->contribution : -1;
  const int rest = std::max(need - GuildDataSet::getCurResearchExp(model.id), 0);
  return std::max(std::min(rest, contribution), 0);
}

void PopupGuildResearchMultiPay::onCreate() {
  UIBase::onCreate();
  _slider.onChange(this, &PopupGuildResearchMultiPay::onChangeSlider);
  _downBtn.onClick(this, &PopupGuildResearchMultiPay::onClickDownBtn);
  _upBtn.onClick(this, &PopupGuildResearchMultiPay::onClickUpBtn);
  _confirmBtn.onClick(this, &PopupGuildResearchMultiPay::onClickConfirmBtn);
  _contributionEnum->OnCreate(ResultItem::Target::GuildContribution);
}

void PopupGuildResearchMultiPay::onActivate(const Param& param) {
  _guildResearchModel = param.get<Ref<GuildResearchModel>>("research_model", {});
  // This has to come before the build calls, since `buildInfo` dereferences the model without a
  // check.
  if (!_guildResearchModel) return UIManager::hide(this);
  const GuildResearchModel& model = *_guildResearchModel;
  curLevel = GuildDataSet::getCurResearchLevel(model.id);
  curExp = GuildDataSet::getCurResearchExp(model.id);
  const auto levelModel = GuildDataSet::getResearchLevelModel(model.id, curLevel);
  needExp = levelModel ? levelModel->contribution : -1;
  _maxCount = maxCount(model, playerContribution());
  // The range comes first: setting it moves the slider, which reports its value.
  _slider.setRange(1, static_cast<float>(std::max(_maxCount, 1)));
  // The count starts at the full amount. It is assigned after the range, because the slider's
  // report goes through `onChangeSlider` and overwrites it.
  _currentCount = _maxCount;
  _slider.set(static_cast<float>(_currentCount));
  buildInfo();
  buildSlider();
}

void PopupGuildResearchMultiPay::buildInfo() {
  const GuildResearchModel& model = *_guildResearchModel;
  _contributionEnum->BuildValue(BBNumber(playerContribution()));
  _nameText.set(model.GetName());
  _descText.set(model.GetDesc());
  _currentLevelText.set(ZUtil::levelText(curLevel));
  _currentValueText.set(valueText(model, curLevel));
  _nextLevelText.set(ZUtil::levelText(curLevel + 1));
  _nextValueText.set(valueText(model, curLevel + 1));
}

void PopupGuildResearchMultiPay::buildSlider() {
  _expText.set(ZUtil::commaNotation(curExp) + "/" + ZUtil::commaNotation(needExp));
  // A need of -1 or 0 is replaced by 1, so neither bar divides by zero or turns negative.
  const float need = needExp > 0 ? static_cast<float>(needExp) : 1.0F;
  _currentExpSlider.setRange(0, 1);
  _currentExpSlider.set(static_cast<float>(curExp) / need);
  _nextExpSlider.setRange(0, 1);
  // The second bar previews the payment: with 200 of 1000 paid and a count of 300, the first bar
  // stands at 0.2 and this one at 0.5.
  _nextExpSlider.set(_currentCount + curExp >= needExp ? 1.0F : static_cast<float>(_currentCount + curExp) / need);
  _sliderValueText.set(ZUtil::commaNotation(_currentCount) + " / " + ZUtil::commaNotation(_maxCount));
}

void PopupGuildResearchMultiPay::onChangeSlider(float value) {
  if (!_guildResearchModel) return;
  // Adding a half rounds to the nearest whole number: 2.6 gives 3 and 2.4 gives 2. The lower bound
  // drops to 0 when nothing can be paid, because `std::clamp` needs its lower bound not to exceed
  // the upper one.
  _currentCount = std::clamp(static_cast<int>(value + 0.5F), std::min(1, _maxCount), _maxCount);
  buildInfo();
  buildSlider();
}

void PopupGuildResearchMultiPay::onClickDownBtn() {
  if (_currentCount <= 1) return;
  --_currentCount;
  _slider.set(static_cast<float>(_currentCount));
  buildInfo();
  buildSlider();
}

void PopupGuildResearchMultiPay::onClickUpBtn() {
  if (_currentCount >= _maxCount) return;
  ++_currentCount;
  _slider.set(static_cast<float>(_currentCount));
  buildInfo();
  buildSlider();
}

void PopupGuildResearchMultiPay::onClickConfirmBtn() {
  if (!_guildResearchModel || _currentCount < 1) return;
  GuildLogic::research(_guildResearchModel->id, _currentCount, {this, &PopupGuildResearchMultiPay::AfterResearch});
}

void PopupGuildResearchMultiPay::AfterResearch() {
  MM::pub(MM::Key::GuildResearchUpdate);
  UIManager::playToast(Locale::get("GUILD.RESEARCH_COMPLETE_MSG"));
  onBack();
}

namespace {
const auto registered =
    UIMeta::popup<PopupGuildResearchMultiPay>(UI::Type::GuildResearchMultiPay, "guild/work/PopupGuildResearchMultiPay")
        .sample([] { return PopupGuildResearchMultiPay::makeParam(GuildDataSet::getResearchModelList().at(0)); })
        .add();
}  // namespace
