#pragma once

#include "control/ui/UIBase.h"
#include "engine/ui/FigureView.h"
#include "game/screens/Hero.h"

struct GachaModel;

/// A gacha's banner: some of its best heroes before the server's picture, and the faces of those that it features.
/// Layout: gacha/SlotGachaList.
class SlotGachaList final : public CustomSlotInterface, public IUIHeroInfo {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int gachaId) { return {{"gachaId", gachaId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  RefList<HeroModel> CurrentHeroModelList() const override { return _featured; }

 private:
  void BuildPicture(const GachaModel& gacha);
  void BuildThumbs() const;
  void BuildStage(RefList<HeroModel> heroes) const;

  ui::Image _bannerImage = child("bannerImage");
  std::vector<ui::Button> _thumbBtnList = childrenOf("thumbs");
  std::vector<ui::FigureView> _figures = children({"leadFigure", "leftFigure", "rightFigure"});
  RefList<HeroModel> _featured;
  int _gachaId = 0;
};
