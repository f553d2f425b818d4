#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/guild/Guild.h"

class UIObjEnum;
struct GuildResearchModel;

/// One research line of the guild: its bonus, its level and what has been paid in towards the next. Looks: 0 open,
/// 1 locked by the guild's level, 2 at the top level. Layout: guild/work/SlotGuildResearch.
class SlotGuildResearch final : public CustomSlotInterface {
 public:
  explicit SlotGuildResearch(ui::Node root);

  static Param MakeParam(int researchId) { return {{"research_id", researchId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void Refresh() override;

  /// Whether the line may take a payment from a member of `guildLevel` with `contribution` to spend.
  static bool CanOpenPayPopup(const GuildResearchModel& model, int guildLevel, int contribution);

 private:
  void BuildInfo();
  void BuildTypeSetting();
  void OnClickResearchBtn();

  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Text _unlockText = child("unlockText");
  ui::Text _effectValueText = child("effectValueText");
  UIButtonUtil _researchBtn = child("researchBtn");
  UITypeSetting _typeSetting = root();
  ui::Slider _expSlider = child("expSlider");
  ui::Text _expText = child("expText");
  Ref<GuildResearchModel> _guildResearchModel;
};

/// The guild's research lines, a tab of the guild's page, which calls `OnCreate` once and `OnActivate` at each
/// showing of the tab. Layout: guild/work/PanelGuildResearch.
class PanelGuildResearch final : public UIPanel {
 public:
  explicit PanelGuildResearch(ui::Node root);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  /// The guild the panel shows.
  Ref<Guild> curGuild;

 private:
  void BuildInfo();
  void BuildScroll(bool isRefresh);
  void afterResearch();

  ui::Nested<UIObjEnum> _contributionText = child("contributionEnum");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};
