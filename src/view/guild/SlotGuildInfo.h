/*
 * Holds the input form for a guild's name, introduction and join type, for a new guild or an
 * existing one. The toggles write the choice into Accept, and the owner reads it there and the
 * texts through the getters. Showing the form without a guild resets only the join type; Init is
 * what empties the texts.
 */
#pragma once

#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/Guild.h"

/// A guild's name, introduction and join type, as a founder or a manager types them. Layout: guild/SlotGuildInfo.
class SlotGuildInfo final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override {
    OnChangeTypeToggle(_instantTypeToggle, Guild::GuildAccept::Instant);
    OnChangeTypeToggle(_applyTypeToggle, Guild::GuildAccept::Apply);
    OnChangeTypeToggle(_rejectTypeToggle, Guild::GuildAccept::Reject);
  }

  // Leaves the toggles alone; OnActivate brings them in line with Accept.
  void Init() {
    Accept = Guild::GuildAccept::Instant;
    _guildNameInput.set("");
    _guildDescInput.set("");
  }

  void OnActivate() override {
    Accept = Guild::GuildAccept::Instant;
    BuildToggle();
    UIPanel::OnActivate();
  }

  /// The edit form of a guild that exists.
  void OnActivate(const Guild& guild) {
    Accept = guild.guildAccept;
    _guildNameInput.set(guild.name);
    _guildDescInput.set(guild.intro);
    BuildToggle();
    UIPanel::OnActivate();
  }

  std::string GetNameInputValue() const { return _guildNameInput.value(); }
  std::string GetDescInputValue() const { return _guildDescInput.value(); }

  Guild::GuildAccept Accept = Guild::GuildAccept::Instant;

 private:
  void OnChangeTypeToggle(const ui::Toggle& toggle, Guild::GuildAccept type) {
    // Only the toggle going on writes Accept, so the one going off cannot overwrite the new
    // choice.
    toggle.onChange(this, [this, type](bool isOn) {
      if (isOn) Accept = type;
    });
  }

  // Expects Accept to be set already. NONE has no toggle, so the toggles then stay as they are.
  void BuildToggle() const {
    switch (Accept) {
      case Guild::GuildAccept::Reject:
        return _rejectTypeToggle.set(true);
      case Guild::GuildAccept::Apply:
        return _applyTypeToggle.set(true);
      case Guild::GuildAccept::Instant:
        return _instantTypeToggle.set(true);
      case Guild::GuildAccept::NONE:
        return;
    }
  }

  ui::Input _guildNameInput = child("guildNameInput");
  ui::Input _guildDescInput = child("guildDescInput");
  ui::Toggle _instantTypeToggle = child("instantTypeToggle");
  ui::Toggle _applyTypeToggle = child("applyTypeToggle");
  ui::Toggle _rejectTypeToggle = child("rejectTypeToggle");
};
