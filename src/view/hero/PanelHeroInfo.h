#pragma once

#include "control/ui/UIBase.h"
#include "game/screens/Hero.h"

/// A tab of the hero info page. It builds itself from the page's hero in `OnActivate`.
class PanelHeroInfo : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// Once, in place of `OnCreate`, which it runs.
  void attachTo(PageHeroInfoScreen& page) {
    _pageHeroInfo = &page;
    OnCreate();
  }

 protected:
  PageHeroInfoScreen& page() const { return *_pageHeroInfo; }
  Ref<Hero> hero() const { return page().hero(); }
  Ref<HeroModel> heroModel() const { return page().heroModel(); }

 private:
  PageHeroInfoScreen* _pageHeroInfo = nullptr;  // owns this panel
};
