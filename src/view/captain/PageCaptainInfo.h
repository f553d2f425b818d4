#pragma once

#include "control/ui/UIBase.h"
#include "game/screens/Hero.h"

struct CaptainCombatData;

/// What the captain page offers its tabs. The panels rebuild from `captainCombatData()`, and report what they changed.
class PageCaptainInfoHost {
 public:
  /// The captain in the preset being viewed; replaced, never edited, whenever the page rebuilds it.
  virtual Ref<CaptainCombatData> captainCombatData() const = 0;
  virtual void UpdateCaptainCombatData(int presetId) = 0;
  virtual void RefreshCaptainCombatData() = 0;
  /// After a change of level or grade made on a panel.
  virtual void AfterChangeCaptain() = 0;
  virtual void AfterAwaken() = 0;
  virtual void SetIsChangeTrue() = 0;
  virtual void BuildCaptainSD() = 0;
  /// Shows the captain in a costume that a tab has chosen, owned or not, until `BuildCaptainSD`.
  virtual void PreviewSkin(int skinId) = 0;

 protected:
  ~PageCaptainInfoHost() = default;
};

/// A tab of the captain page. It builds itself from the page's captain in `OnActivate`.
class PanelCaptainInfo : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// Once, in place of `OnCreate`, which it runs.
  void attachTo(PageCaptainInfoHost& page) {
    _page = &page;
    OnCreate();
  }

 protected:
  PageCaptainInfoHost& page() const { return *_page; }
  Ref<CaptainCombatData> combatData() const { return _page->captainCombatData(); }
  int presetId() const;

 private:
  PageCaptainInfoHost* _page = nullptr;  // owns this panel
};
