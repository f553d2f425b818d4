#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "view/reward/SlotResultReward.h"

struct PlayerPass;

/// One level of a pass: its free reward and its premium reward, each claimed on its own. Layout: pass/SlotPass.
class SlotPass : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override;

 protected:
  /// Looks of a track: 0 below the requirement, 1 claimable, 2 claimed, 3 locked (premium not bought).
  void BuildTracks(const Ref<PlayerPass>& row, bool isReached, ResultItem::Target freeTarget, int freeId,
                   int64_t freeAmount, ResultItem::Target goldTarget, int goldId, int64_t goldAmount);
  virtual void claim(bool isGold) = 0;

  ui::Text _levelText = child("levelText");
  Ref<PlayerPass> _row;
  int _level = 0;
  bool _isReached = false;

 private:
  void OnClickClaim(bool isGold);

  UITypeSetting _freeLook = child("freeTrack");
  UITypeSetting _goldLook = child("goldTrack");
  ui::Nested<SlotResultRewardBtn> _freeSlot = child("freeTrack/rewardSlot");
  ui::Nested<SlotResultRewardBtn> _goldSlot = child("goldTrack/rewardSlot");
  ui::Button _freeClaimBtn = child("freeTrack/claimBtn");
  ui::Button _goldClaimBtn = child("goldTrack/claimBtn");
};

/// A level of a pass that runs with an event; reached by the pass's score.
class SlotPassSeason final : public SlotPass {
 public:
  using SlotPass::SlotPass;

  static Param MakeParam(int passId, int contentId, int level) {
    return {{"passId", passId}, {"contentId", contentId}, {"level", level}};
  }

  void OnActivate(const Param& param) override;

 private:
  void claim(bool isGold) override;

  int _passId = 0;
};

/// A level of a pass of content progress; reached by a lifetime counter, or by raid points.
class SlotPassContents final : public SlotPass {
 public:
  using SlotPass::SlotPass;

  static Param MakeParam(int passId, int level) { return {{"passId", passId}, {"level", level}}; }

  void OnActivate(const Param& param) override;

 private:
  void claim(bool isGold) override;

  int _passId = 0;
};
