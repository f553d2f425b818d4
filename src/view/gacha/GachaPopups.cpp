/*
 * Fills two popups from gacha data. The first takes a gacha id, writes the total chance of each
 * grade and lists the heroes by their own chance. The second narrows a gacha's pick pool to its
 * top grade and passes on a choice once the player has confirmed it. Both leave the common layout
 * and behaviour to their base classes and run the base activation before adding their own data.
 */
#include "base/Decimal.h"
#include "control/ui/UIMeta.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/screens/Gacha.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "view/gacha/GachaPools.h"
#include "view/reward/PopupHeroRate.h"
#include "view/reward/PopupSelect.h"

namespace {

/// The chance of each grade and each hero in one pull.
class PopupGachaRate final : public PopupHeroRate, public PopupGachaRateScreen {
 public:
  using PopupHeroRate::PopupHeroRate;

  void onActivate(const Param& param) override {
    PopupHeroRate::onActivate(param);
    if (const auto gacha = GachaDataSet::getGachaModel(param.get<int>("gacha_id"))) buildInfo(*gacha);
  }

 private:
  void buildInfo(GachaModel& gacha) const {
    _titleText.set(gacha.getRatePopupTitleStr());
    _infoText.set(gacha.getRatePopupInfoStr());
    const float totals[] = {gacha.grade1Prob(), gacha.grade2Prob(), gacha.grade3Prob()};
    // Sections are keyed by grade from 1, the array from 0. A fraction of 0.035 for grade 2 is
    // read from `totals[1]` and shown as 3.50%.
    for (const auto& [grade, section] : _sections) section->setTotal(text::fixed(totals[grade - 1] * 100, 2) + "%");

    const auto& chances = gacha.getHeroProbData();
    auto heroIds = keysOf(chances);
    sortByDescending(heroIds, [&](int heroId) { return chances.at(heroId); });
    // The last argument marks a featured hero. The standard gacha marks none, even if its pick
    // list has entries.
    for (const int heroId : heroIds)
      setSlot(HeroDataSet::getHeroModel(heroId), chances.at(heroId),
              gacha.id != StandardGachaId && contains(gacha.pickPoolList, heroId));
  }
};

/// Chooses which of a gacha's featured top-grade heroes a full mileage bar buys.
class PopupGachaMileageHeroSelect final : public PopupSelect, public PopupGachaMileageHeroSelectScreen {
 public:
  using PopupSelect::PopupSelect;

  void onActivate(const Param& param) override {
    PopupSelect::onActivate(param);
    const auto gacha = GachaDataSet::getGachaModel(param.get<int>("gachaId"));
    // `BuildScroll` reads this list, so it is set before the filter is completed.
    _heroList = filtered(heroesOfGachaPool(gacha->pick_pool_id), [](const auto& hero) { return hero->base_grade > 2; });
    CompleteFilter();
  }

 private:
  void BuildScroll() override { listHeroes(passing(_heroList)); }

  void OnClickSelectBtn() override {
    // Id 0 means that nothing is chosen yet.
    if (CurrentId == 0) return UIManager::playToast(Locale::get("GACHA.RECRUIT_NOT_CHOOSE_MILEAGE"));
    // The base class handles the click only after a yes, so a no leaves the popup as it was.
    UIManager::showYesnoPopup(Locale::get("GACHA.RECRUIT_NOTICE_MILEAGE_PICKUP"),
                              {this, [this] { PopupSelect::OnClickSelectBtn(); }});
  }

  RefList<HeroModel> _heroList;
};

// Needs at least one loaded gacha, as `back()` has no meaning on an empty list.
int sampleGacha() { return GachaDataSet::getModelList().back()->id; }

const bool registered[] = {
    UIMeta::popup<PopupGachaRate>(UI::Type::GachaRate, "reward/PopupHeroRate")
        .sample([] { return PopupGachaRate::MakeParam(sampleGacha()); })
        .add(),
    UIMeta::popup<PopupGachaMileageHeroSelect>(UI::Type::GachaMileageHeroSelect, "gacha/PopupGachaMileageHeroSelect")
        .sample([] { return PopupGachaMileageHeroSelect::MakeParam(sampleGacha(), {}); })
        .add(),
};

}  // namespace
