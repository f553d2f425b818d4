/*
 * Shows a hero's illustration, story and skins, and lets the player put on a skin the hero owns.
 * The previous and next buttons move through the list the popup was opened with, and each move
 * runs Build, which starts again from the worn skin. Tapping a skin in the strip changes only
 * _currentSkinModel and what BuildCurrentSkin draws, so a preview changes nothing on the hero
 * until the equip button sends the request. Opened as a collection, the popup treats no skin as
 * worn and hides that button.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/HeroLogic.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/hero/HeroSamples.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

/// One skin of the strip. One that the hero lacks can be tapped too, for a preview.
class SlotHeroSkin final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using ClickCb = Callback<int, Ref<HeroSkinModel>>;

  static Param MakeParam(Ref<HeroSkinModel> heroSkinModel, bool isMount, bool isHave, ClickCb clickCb) {
    return {{"heroSkinModel", heroSkinModel}, {"isMount", isMount}, {"isHave", isHave}, {"clickCb", clickCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // Reads the members at the time of the tap, as the list reuses slots and OnActivate gives them
    // another skin each time.
    _thisBtn.onClick(this, [this] { _clickCb(idx, _heroSkinModel); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const bool isHave = param.get<bool>("isHave");
    _heroSkinModel = param.get<Ref<HeroSkinModel>>("heroSkinModel");
    _clickCb = param.get<ClickCb>("clickCb");
    _thumbImage.set(ResourceManager::getHeroThumbnail(_heroSkinModel->hero_id, _heroSkinModel->skin_id));
    _gradeType.active(_heroSkinModel->grade - 1);
    _mountObj.setActive(param.get<bool>("isMount"));
    _thisBtn.EnableSettingActive(isHave);
    // Shown for a skin that the hero lacks, contrary to what the name suggests.
    _ownObj.setActive(!isHave);
  }

  void BuildIsSelect(bool isSelected) override { root().setProperty("selected", isSelected); }

 private:
  // The button, the thumbnail and the grade look all sit on the slot's root node.
  UIButtonUtil _thisBtn = root();
  ui::Image _thumbImage = root();
  UITypeSetting _gradeType = root();
  ui::Node _mountObj = child("mountObj");
  ui::Node _ownObj = child("ownObj");
  Ref<HeroSkinModel> _heroSkinModel;
  ClickCb _clickCb;
};

/// A hero's picture, story and skins.
class PopupHeroInfoStoryDetail final : public UIBase, public PopupHeroInfoStoryDetailScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _uiOffBtn.onClick(this, [this] { _uiTypeSetting.active(1); });
    _uiOnBtn.onClick(this, [this] { _uiTypeSetting.active(0); });
    _skinEquipBtn.onClick(this, &PopupHeroInfoStoryDetail::OnClickSkinEquipBtn);
  }

  void onActivate(const Param& param) override {
    const auto wanted = HeroDataSet::getHeroModel(param.get<int>("heroId"));
    auto list = param.get<HeroListSource>("iUIHeroInfo").CurrentHeroModelList();
    // The mover needs an entry to stand on, so with an empty list the wanted hero becomes the
    // whole list.
    if (list.empty()) list = {wanted};
    _heroMove.SetData(list, contains(list, wanted) ? wanted : list.back());
    // Set before Build, which asks canWear() and through it this flag.
    _isCollection = param.get<bool>("isCollection");
    _uiTypeSetting.active(0);
    Build();
  }

  void onBack() override {
    UIBase::onBack();
    // Names the hero shown at closing, who may be another than the one it was opened on if the
    // player has moved along the list.
    MM::pub(MM::Key::HeroPopupStoryHide, heroId());
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Gives touch back if the popup closes before the illustration has answered.
    _illustVeil.reset();
  }

 private:
  // Valid only once onActivate has given the mover its list; the hero, skin and request calls all
  // start from this id.
  int heroId() const { return _heroMove.CurrentValue()->id; }
  Ref<Hero> hero() const { return HeroDataSet::getHero(heroId()); }
  // hero() is empty for a hero the player does not have, so callers may read hero() freely once
  // this is true.
  bool canWear() const { return !_isCollection && hero(); }
  bool isWorn(const HeroSkinModel& skin) const { return canWear() && hero()->set_skin == skin.skin_id; }
  // Does not look at the collection flag, so an owned skin still counts as owned there, although
  // it cannot be put on.
  bool isOwned(const HeroSkinModel& skin) const { return hero() && hero()->IsHaveSkin(skin.skin_id); }

  void Build() {
    // Starts from the worn skin, or from skin 0 where none can be worn. It must be set before the
    // two builders below, as both read it.
    _currentSkinModel = HeroDataSet::getHeroSkin(heroId(), canWear() ? hero()->set_skin : 0);
    _nameText.set(HeroDataSet::GetName(heroId()));
    _jobText.set(HeroDataSet::GetJob(heroId()));
    _CVText.set(Locale::get(fmt::format("KNIGHT.CV_{}", heroId())));
    _attributeTypeSetting.active(_heroMove.CurrentValue()->attribute);
    _skinEquipBtn.setActive(canWear());
    BuildCurrentSkin();
    BuildSkinScroll();
  }

  void BuildCurrentSkin() {
    // Until the illustration shows whole; the touch guard of one asked for before is given back, as its answer is
    // dropped.
    _loadingObj.setActive(true);
    _illustVeil = LoadingManager::holdTransparent();
    const HeroSkinModel& skin = *_currentSkinModel;
    const auto bonus = [](std::string_view key, float share) {
      // The share is a fraction: 0.05 is shown as 5.
      return Locale::getValue(key, ZUtil::commaNotation(share * 100, 2));
    };
    _storyText.set(HeroDataSet::GetStory(heroId(), skin.skin_id));
    // Back to the top, or the new story would open wherever the last one was left.
    _storyScroll.setOffset(0);
    _skinNameText.set(HeroDataSet::GetSkinName(heroId(), skin.skin_id));
    _skinGradeText.set(Locale::get(fmt::format("KNIGHT.SKIN_GRADE_{}", skin.grade)));
    _skinGradeType.active(skin.grade - 1);
    // A skin that brings nothing says so, rather than a bonus of nothing.
    std::vector<std::string> bonuses;
    if (skin.atk_value != 0) bonuses.push_back(bonus("KNIGHT.SKIN_OWNED_EFFECT_DESC_1", skin.atk_value));
    if (skin.max_hp_value != 0) bonuses.push_back(bonus("KNIGHT.SKIN_OWNED_EFFECT_DESC_2", skin.max_hp_value));
    _statText.set(bonuses.empty() ? Locale::get("KNIGHT.SKIN_NO_EFFECT") : fmt::format("{}", fmt::join(bonuses, "\n")));
    // Sets the button for an owned skin that is not worn yet; OnClickSkinEquipBtn still answers
    // the other two cases with their own toast.
    _skinEquipBtn.EnableSettingActive(isOwned(skin) && !isWorn(skin));
    // The answer arrives in AfterIllust, which takes away the loading sign and the touch guard set
    // above.
    _illustManager.ShowFullIllust(heroId(), skin.skin_id, {this, &PopupHeroInfoStoryDetail::AfterIllust});
    HeroManager::setHeroSkinModelSkeletonGraphic(_mainSD, heroId(), skin.skin_id, {{HeroManager::IDLE_ARMED_ANIM}});
    _mainSDTween.restart();
  }

  void AfterIllust() {
    _loadingObj.setActive(false);
    _illustVeil.reset();
  }

  void BuildSkinScroll() {
    // Skins that are not active stay out of the strip.
    const auto skins =
        filtered(HeroDataSet::getHeroSkinModelList(heroId()), [](auto skin) { return skin->isActive(); });
    const SlotHeroSkin::ClickCb clickCb(this, &PopupHeroInfoStoryDetail::OnClickSlot);
    // If the current skin is not among those listed, the selection falls on the first slot rather
    // than on an index below 0.
    _skinScroll->build<SlotHeroSkin>(
        mapped(skins, [&](auto skin) { return SlotHeroSkin::MakeParam(skin, isWorn(*skin), isOwned(*skin), clickCb); }),
        {.selectedIndex = std::max(0, indexOf(skins, _currentSkinModel))});
  }

  void OnClickSlot(int idx, Ref<HeroSkinModel> skinModel) {
    _currentSkinModel = std::move(skinModel);
    _skinScroll->SetSelectedSlot(idx);
    // Not Build, which would put the worn skin back in place of the one just tapped.
    BuildCurrentSkin();
  }

  void OnClickSkinEquipBtn() {
    // Worn is asked before owned, so the refusal fits the skin: one toast for a skin already on,
    // others for one that is missing.
    if (isWorn(*_currentSkinModel)) return UIManager::playToast(Locale::get("SERVER_knight_skin_already_mounted"));
    // One that the shop sells or that an awakening brings says where it comes from.
    if (!isOwned(*_currentSkinModel)) {
      // Being for sale wins over coming from an awakening, so a skin that is both points to the
      // shop.
      const bool isSold = _currentSkinModel->is_for_sale > 0;
      const bool isAwakened = _currentSkinModel->skin_id == HeroSkinModel::AWAKENED_SKIN_ID;
      return UIManager::playToast(Locale::get(isSold       ? "KNIGHT.SKIN_FROM_SHOP"
                                              : isAwakened ? "KNIGHT.SKIN_FROM_AWAKENING"
                                                           : "SERVER_knight_no_skin"));
    }
    HeroLogic::SetSkin(heroId(), _currentSkinModel->skin_id, {this, &PopupHeroInfoStoryDetail::AfterSetSkin});
  }

  void AfterSetSkin() {
    // Reads the worn skin afresh, which moves the mount mark in the strip and updates the button
    // before others hear of the change.
    Build();
    MM::pub(MM::Key::HeroSkinChange);
  }

  ui::Node _loadingObj = child("loadingObj");
  ui::Text _nameText = child("nameText");
  ui::Text _jobText = child("jobText");
  ui::Text _CVText = child("CVText");
  UITypeSetting _attributeTypeSetting = child("backdrop");
  UITypeSetting _uiTypeSetting = root();
  ui::Button _uiOffBtn = child("uiOffBtn");
  ui::Button _uiOnBtn = child("uiOnBtn");
  ui::ScrollView _storyScroll = child("storyScroll");
  ui::Text _storyText = child("storyText");
  ui::Text _skinNameText = child("skinNameText");
  ui::Text _skinGradeText = child("skinGradeText");
  UITypeSetting _skinGradeType = child("skinGradeText");
  ui::Text _statText = child("statText");
  ui::Nested<RecyclingScrollList> _skinScroll = child("skinScroll");
  UIButtonUtil _skinEquipBtn = child("skinEquipBtn");
  ui::FigureView _mainSD = child("mainSD");
  ui::Clip _mainSDTween = child("mainSDTween");
  UIFullIllustManager _illustManager{child("illustParent")};
  // The callback runs Build on a move, so all that belongs to the former hero is redrawn.
  LinkedListMove<Ref<HeroModel>> _heroMove{true, {this, [this](bool) { Build(); }}, child("prevBtn"), child("nextBtn")};

  Ref<HeroSkinModel> _currentSkinModel;
  bool _isCollection = false;
  std::shared_ptr<const void> _illustVeil;
};

const auto registered =
    UIMeta::popup<PopupHeroInfoStoryDetail>(UI::Type::HeroInfoStoryDetail, "hero/PopupHeroInfoStoryDetail")
        .sample(
            [] { return PopupHeroInfoStoryDetail::MakeParam(HeroSamples::everyone(), HeroSamples::heroId(), false); })
        .add();

}  // namespace
