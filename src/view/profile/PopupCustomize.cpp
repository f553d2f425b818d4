/*
 * Lets the player try looks on the captain and keep one. Opening copies the captain's present look
 * into captainView; toggles, slots, random and reset then change that working copy and rebuild the
 * figure and the lists from it, so the captain's own look is untouched until confirm. forEachTrait
 * describes eyes, eye colour, hair and hair colour in one form, which lets building, random choice
 * and the ownership check share their code. Confirm sends the look through CaptainLogic, or in the
 * tutorial stores it locally, and then announces the change and hides the popup.
 */
#include "base/Random.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "view/profile/SlotCaptainCustom.h"

namespace {

using Gender = PlayerCaptain::Gender;

// Colours and styles keep their id under different names; these overloads let the templates below
// read either.
int idOf(const CaptainColorModel& color) { return color.color_id; }
int idOf(const CaptainStyleModel& style) { return style.id; }

/// One of the four things that make a look, and what there is to choose from.
template <class Model>
struct Trait {
  // Refers straight to a field of captainView. As a reference it can be assigned even through a
  // const Trait, which is how onClickRandom and the slots change the look.
  int& chosen;
  RefList<Model> options;
  const PlayerCaptain& captain;
  // The ownership test that fits the trait. Eye colour and hair colour share isHaveColor, while
  // eyes and hair each have their own.
  bool (PlayerCaptain::*ownsId)(int) const;
  RecyclingScrollList& scroll;
  /// Whether its list opens scrolled to the choice, rather than at its start.
  bool opensAtChoice = false;

  bool owns(int id) const { return (captain.*ownsId)(id); }
  bool owns(const Ref<Model>& option) const { return owns(idOf(*option)); }
  RefList<Model> ownedOptions() const {
    return filtered(options, [this](const Ref<Model>& option) { return this->owns(option); });
  }
};

class PopupCustomize final : public UIBase, public PopupCustomizeScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    confirmBtn.onClick(this, &PopupCustomize::onClickConfirm);
    randomBtn.onClick(this, &PopupCustomize::onClickRandom);
    resetBtn.onClick(this, &PopupCustomize::onClickReset);
    maleToggle.onChange(this, [this](bool isOn) { onChangeGender(Gender::Male, isOn); });
    femaleToggle.onChange(this, [this](bool isOn) { onChangeGender(Gender::Female, isOn); });
  }

  void onActivate(const Param& param) override {
    isTutorial = param.get("is_tutorial", false);
    closeBtn.setActive(!isTutorial);
    // Must follow the setting of isTutorial, since the lists built here depend on it.
    onClickReset();
    BuildRedDot();
    listen(MM::Key::ChangeCaptainCostumeRedDot, &PopupCustomize::BuildRedDot);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Tells other screens to work out their red dots again once this popup closes; PopupUserInfo
    // listens for it.
    MM::pub(MM::Key::ChangeCaptainCostumeRedDot);
  }

  void onBack() override {
    // In the tutorial the back key only shows a message, and the close button is hidden, so
    // confirming is the way out.
    isTutorial ? UIManager::showYesPopup(Locale::get("TUTORIAL.CLOSE_CUSTOM_POPUP")) : UIBase::onBack();
  }

 private:
  void forEachTrait(auto visit) {
    using namespace CaptainDataSet;
    const auto captain = PlayerDataSet::GetPlayerCaptain();
    auto& look = *captainView;
    // Each Trait lives only for its call of visit, and so may refer to the local captain. A
    // visitor that keeps something for later must keep the reference to the look's field, not the
    // Trait.
    visit(Trait{look.eye_idx, getEyeStyleModelList(look.gender), *captain, &PlayerCaptain::isHaveEye, *_eyeScroll});
    visit(Trait{look.eye_color, getColorModelList("eye"), *captain, &PlayerCaptain::isHaveColor, *_eyeColorScroll});
    visit(Trait{look.hair_idx, getHairStyleModelList(look.gender), *captain, &PlayerCaptain::isHaveHair, *_hairScroll,
                true});
    visit(Trait{look.hair_color, getColorModelList("hair"), *captain, &PlayerCaptain::isHaveColor, *_hairColorScroll});
  }

  template <class Model>
  void buildScroll(const Trait<Model>& trait, bool isRefresh) {
    using Slot = SlotCaptainCustom<Model>;
    // The tutorial lists only what the captain owns; otherwise everything is listed and can be
    // tried on, and ownership is checked on confirm.
    auto listed = isTutorial ? trait.ownedOptions() : trait.options;
    if constexpr (!std::same_as<Model, CaptainColorModel>) {
      // The key is false for owned styles, and false sorts before true, so owned styles come
      // first. Colours keep their given order.
      sortBy(listed, [&](const auto& style) { return !trait.owns(style); });
    }
    std::vector<Param> items;
    int selected = 0;
    for (const auto& option : listed) {
      const int id = idOf(*option);
      // The choice's position in the list as sorted, not its id. With ids listed as 12, 10, 11 and
      // 10 chosen, selected is 1 and the hair list opens at offset 1; the other lists open at 0. A
      // choice that is not listed leaves it at 0.
      if (id == trait.chosen) selected = countOf(items);
      // Captures the field that chosen refers to, because the Trait is gone by the time a slot is
      // clicked.
      const auto tryOn = [this, id, &chosen = trait.chosen] {
        chosen = id;
        changeCustom(true);
      };
      items.push_back(Slot::MakeParam(option, id == trait.chosen, trait.owns(option), {this, tryOn}));
    }
    // A click on a slot only refreshes the items and passes no offset; reset, random and a change
    // of gender build the list anew with one.
    if (isRefresh) return trait.scroll.refresh(std::move(items));
    trait.scroll.template build<Slot>(std::move(items), {.offset = trait.opensAtChoice ? selected : 0});
  }

  void changeCustom(bool isRefresh) {
    SDManager::buildCaptainCustomSD(captainSD, *captainView, captainView->set_skin);
    // Rebuilds all four lists after any change, since each item carries its own flag for being
    // chosen.
    forEachTrait([&](const auto& trait) { buildScroll(trait, isRefresh); });
  }

  // Needed whenever the gender may differ: it sets the toggle without notifying, so onChangeGender
  // is not run by it, and loads the figure before changeCustom dresses it.
  void buildMain() {
    (captainView->gender == Gender::Female ? femaleToggle : maleToggle).setWithoutNotify(true);
    SDManager::loadCaptainAssetUI(captainSD, captainView);
    changeCustom(false);
  }

  void BuildRedDot() {
    maleToggle.setRedDot(CaptainDataSet::isExistCustomizeRedDot(Gender::Male));
    femaleToggle.setRedDot(CaptainDataSet::isExistCustomizeRedDot(Gender::Female));
  }

  void onClickReset() {
    *captainView = CaptainView(*PlayerDataSet::GetPlayerCaptain());
    buildMain();
  }

  void onChangeGender(Gender gender, bool isOn) {
    // A toggle that goes off reports false and is ignored; the one that goes on does the work.
    if (!isOn || gender == captainView->gender) return;
    captainView->gender = gender;
    // Styles are listed per gender, so the old ids do not carry over and both fall back to the
    // gender's default. Colours come from lists common to both genders and stay.
    captainView->hair_idx = captainView->eye_idx =
        gender == Gender::Male ? SDManager::CUSTOM_STYLE_MALE_DEFAULT : SDManager::CUSTOM_STYLE_FEMALE_DEFAULT;
    buildMain();
  }

  void onClickRandom() {
    forEachTrait([](const auto& trait) {
      // Picks among owned options only. A trait with none keeps its present choice.
      if (const auto owned = trait.ownedOptions(); !owned.empty()) trait.chosen = idOf(*Random::shared().pick(owned));
    });
    changeCustom(false);
  }

  void onClickConfirm() {
    if (isTutorial) {
      return UIManager::showYesnoPopup(Locale::get("TUTORIAL.CONFIRM_CUSTOM_POPUP"),
                                       {this, &PopupCustomize::afterTutorialConfirm});
    }
    bool ownsAll = true;
    // Uses &= over all four traits; a single one not owned is enough to refuse the look.
    forEachTrait([&](const auto& trait) { ownsAll &= trait.owns(trait.chosen); });
    if (!ownsAll) return UIManager::showYesPopup(Locale::get("CAPTAIN.CUSTOM_NOT_HAVE_MSG"));
    const auto& look = *captainView;
    CaptainLogic::changeCustom(look.gender, look.hair_idx, look.hair_color, look.eye_idx, look.eye_color,
                               {this, &PopupCustomize::afterConfirm});
  }

  /// The look goes to the server later, together with the name.
  void afterTutorialConfirm() {
    // Stores a copy, so further changes to captainView do not reach the captain.
    PlayerDataSet::GetPlayerCaptain()->captainView = makeRef<CaptainView>(*captainView);
    afterConfirm();
  }

  void afterConfirm() {
    MM::pub(MM::Key::captain_custom_change);
    // Hides directly, because onBack would only show its message in the tutorial.
    UIManager::hide(this);
  }

  ui::FigureView captainSD = child("captainSD");
  ui::Button closeBtn = child("closeBtn");
  ui::Button confirmBtn = child("confirmBtn");
  ui::Button randomBtn = child("randomBtn");
  ui::Button resetBtn = child("resetBtn");
  ui::Toggle maleToggle = child("maleToggle");
  ui::Toggle femaleToggle = child("femaleToggle");
  ui::Nested<RecyclingScrollList> _hairScroll = child("hairScroll");
  ui::Nested<RecyclingScrollList> _hairColorScroll = child("hairColorScroll");
  ui::Nested<RecyclingScrollList> _eyeScroll = child("eyeScroll");
  ui::Nested<RecyclingScrollList> _eyeColorScroll = child("eyeColorScroll");

  /// The look being tried on. Never replaced, since the slots' callbacks refer to its fields.
  const Ref<CaptainView> captainView = makeRef<CaptainView>();
  bool isTutorial = false;
};

const auto registered = UIMeta::popup<PopupCustomize>(UI::Type::Customize, "profile/PopupCustomize").add();

}  // namespace
