#pragma once

#include "control/ui/UIBase.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Widgets.h"

/// The lobby tab of the guild's page: the guild's fame and its rank, the month's best member with his captain, the
/// guild's standing against the guild boss, and the ways to the guild boss and to the player's lobby state. The hall
/// itself is the lobby scene behind the page.
///
/// The page holds it as `ui::Nested<PanelGuildLobby>` on a `PanelGuildLobby {}` of its layout (import "lobby"), calls
/// `OnCreate` once from its own, and `OnActivate` / `OnDeactivate` as its lobby tab turns on and off.
class PanelGuildLobby final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Build();

 private:
  void BuildMonthlyFame();
  void BuildMvp();
  void BuildGuildBoss();
  void OnClickChangeStateBtn();
  void OnClickGuildBossBtn();

  ui::Text _monthlyFameText = child("monthlyFameText");
  ui::Text _monthlyFameRankText = child("monthlyFameRankText");
  ui::Text _mvpFameText = child("mvpFameText");
  ui::FigureView _mvpFameSD = child("mvpFameSD");
  ui::Text _mvpFameNameText = child("mvpFameNameText");
  ui::Text _guildBossRankText = child("guildBossRankText");
  ui::Text _guildBossGradeText = child("guildBossGradeText");
  ui::Text _guildBossPurifyText = child("guildBossPurifyText");
  ui::Button _changeStateBtn = child("changeStateBtn");
  ui::Button _guildBossBtn = child("guildBossBtn");
  // A figure that loads after the panel was built anew for another member is not shown.
  int _mvpLoadToken = 0;
};
