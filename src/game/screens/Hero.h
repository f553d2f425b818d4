#pragma once

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/Tracked.h"
#include "game/data/equipment/EquipmentData.h"
#include "util/Param.h"

struct Hero;
struct HeroModel;

/// A screen or panel whose heroes the hero pages turn through.
struct IUIHeroInfo {
  /// In the order in which the screen shows them.
  virtual RefList<HeroModel> CurrentHeroModelList() const = 0;

 protected:
  ~IUIHeroInfo() = default;
};

/// The heroes of an `IUIHeroInfo` as the hero pages hand them on: read afresh while it lives, and as last read once it
/// has gone. A screen that a page was opened from may be closed and let go while that page, or one that it opened in
/// turn, is still up.
class HeroListSource {
 public:
  /// No list: a page shows its one hero.
  HeroListSource() = default;
  HeroListSource(std::nullptr_t) {}
  template <class Opener>
    requires std::derived_from<Opener, IUIHeroInfo> && std::derived_from<Opener, Tracked>
  HeroListSource(const Opener* opener)
      : _opener(opener), _lastRead(opener ? std::make_shared<RefList<HeroModel>>() : nullptr) {}

  explicit operator bool() const { return _lastRead != nullptr; }
  /// Empty without a list.
  RefList<HeroModel> CurrentHeroModelList() const {
    if (!_lastRead) return {};
    if (_opener) *_lastRead = _opener->CurrentHeroModelList();
    return *_lastRead;
  }

 private:
  Handle<const IUIHeroInfo> _opener;
  /// Shared by the copies, so that each page that hands it on passes on what it read.
  std::shared_ptr<RefList<HeroModel>> _lastRead;
};

/// How to open `UI::Type::HeroInfo`, and what its panels ask of it.
struct PageHeroInfoScreen {
  NAMED_MEMBER_ENUM(PanelType, LevelUp, Equip, Promote, Awaken, Reveal);

  /// Without a list there is no paging. In the captain view the captain stands between the list's ends.
  static Param MakeParam(int heroId, HeroListSource iUIHeroInfo, bool isCaptainView = false, int captainPresetId = 1,
                         PanelType panelType = PanelType::LevelUp) {
    return {{"hero_id", heroId},
            {"i_ui_hero_info", iUIHeroInfo},
            {"is_captain_view", isCaptainView},
            {"captain_preset_id", captainPresetId},
            {"panel_type", panelType}};
  }

  virtual Ref<HeroModel> heroModel() const = 0;
  /// The record as it was last read; empty for a hero that the player does not have.
  virtual Ref<Hero> hero() const = 0;
  /// Reads the record again.
  virtual void UpdateHero() = 0;
  /// Also redraws stars and red dots, and has the page announce the change when it closes.
  virtual void AfterChangeHeroInfo() = 0;
  virtual void AfterAwaken() = 0;

 protected:
  ~PageHeroInfoScreen() = default;
};

/// `UI::Type::HeroCollection`.
struct PageHeroCollectionScreen {
  static Param MakeParam(int heroId, HeroListSource iUIHeroInfo) {
    return {{"hero_id", heroId}, {"i_ui_hero_info", iUIHeroInfo}};
  }
};

/// `UI::Type::HeroInfoStoryDetail`.
struct PopupHeroInfoStoryDetailScreen {
  static Param MakeParam(HeroListSource iUIHeroInfo, int heroId, bool isCollection) {
    return {{"iUIHeroInfo", iUIHeroInfo}, {"heroId", heroId}, {"isCollection", isCollection}};
  }
};

/// `UI::Type::CaptainInfo`.
struct PageCaptainInfoScreen {
  static Param MakeParam(HeroListSource iUIHeroInfo, int presetId) {
    return {{"iUIHeroInfo", iUIHeroInfo}, {"presetId", presetId}};
  }
};

/// `UI::Type::HeroInfoToastAbility`.
struct PopupToastInfoAbilityScreen {
  NAMED_MEMBER_ENUM(EffectType, HeroGradeEffect, CarryingEffect, CaptainGradeEffect, HeroAwakenCarryingEffect);

  /// For an awakening effect, `grade` is the awakening level.
  static Param MakeParam(EffectType effectType, int gradeEffectId, int grade) {
    return {{"effect_type", effectType}, {"grade_effect_id", gradeEffectId}, {"grade", grade}};
  }
};

/// `UI::Type::ToastInfoSkill`.
struct PopupToastInfoSkillScreen {
  static Param MakeParam(int combatSkillId, int awaken) {
    return {{"combat_skill_id", combatSkillId}, {"awaken", awaken}};
  }
};

/// `UI::Type::HeroInfoToastLevel`.
struct PopupToastInfoLevelScreen {
  static Param MakeParam(int heroId, bool isCollection) {
    return {{"hero_id", heroId}, {"is_collection", isCollection}};
  }
};

/// `UI::Type::ToastInfoReveal`.
struct PopupToastInfoRevealScreen {
  static Param MakeParam(int heroId, bool isCollection, bool isAwaken) {
    return {{"hero_id", heroId}, {"is_collection", isCollection}, {"is_awaken", isAwaken}};
  }
};

/// `UI::Type::HeroInfoToastEquip`.
struct PopupToastInfoEquipScreen {
  static Param MakeParam(EquipmentData equipmentData) { return {{"equipmentData", equipmentData}}; }
};

/// `UI::Type::HeroInfoCarryingEffect`.
struct PopupHeroInfoCarryingEffectScreen {
  static Param MakeParam(int heroId, int grade) { return {{"heroId", heroId}, {"grade", grade}}; }
};

/// `UI::Type::HeroInfoStatus`.
struct PopupHeroInfoStatusScreen {
  static Param MakeParam(int heroId) { return {{"hero_id", heroId}}; }
};
