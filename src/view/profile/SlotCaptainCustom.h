#pragma once

#include "control/resource/ResourceManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/captain/CaptainLooks.h"
#include "game/data_set/CaptainDataSet.h"
#include "util/Locale.h"

/// One option of the look editor: a colour, a hair style or an eye style. One that is not owned can be tried on.
template <class Model>
class SlotCaptainCustom final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<Model> model, bool isSelect, bool isHave, Callback<> clickCb) {
    return {{"model", model}, {"isSelect", isSelect}, {"isHave", isHave}, {"clickCb", clickCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, &SlotCaptainCustom::OnClickThisBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _model = param.get<Ref<Model>>("model");
    _isHave = param.get<bool>("isHave");
    _clickCb = param.get<Callback<>>("clickCb");
    if constexpr (std::same_as<Model, CaptainColorModel>) {
      _thumbImage.setColor(_model->GetColor());
    } else {
      _thumbImage.set(ResourceManager::getSpriteFromAtlas(AtlasName::CUSTOMIZE, _model->img_key));
    }
    _lockType.active(_isHave);
    root().setProperty("selected", param.get<bool>("isSelect"));
    _thisBtn.setRedDot(_isHave && ask(CaptainDataSet::GetCaptainCustomizeRedDotView));
  }

 private:
  /// Calls one of the data set's red dot functions, which take a model of each kind, with this one's.
  template <class Query>
  auto ask(Query query) const {
    std::tuple<Ref<CaptainColorModel>, Ref<CaptainStyleHairModel>, Ref<CaptainStyleEyeModel>> models;
    std::get<Ref<Model>>(models) = _model;
    return std::apply(query, models);
  }

  void OnClickThisBtn() {
    if (_isHave) {
      ask(CaptainDataSet::SetCaptainCustomizeRedDotView);
      _thisBtn.setRedDot(false);
      MM::pub(MM::Key::ChangeCaptainCostumeRedDot);
    } else {
      UIManager::playToast(Locale::get("CAPTAIN.CUSTOM_NOT_HAVE_TOAST"));
    }
    _clickCb();  // last, since the editor fills this slot anew
  }

  ui::Image _thumbImage = child("thumbImage");
  UITypeSetting _lockType = root();
  ui::Button _thisBtn = root();

  Ref<Model> _model;
  bool _isHave = false;
  Callback<> _clickCb;
};

using SlotCaptainCustomColor = SlotCaptainCustom<CaptainColorModel>;
using SlotCaptainCustomHair = SlotCaptainCustom<CaptainStyleHairModel>;
using SlotCaptainCustomEye = SlotCaptainCustom<CaptainStyleEyeModel>;
