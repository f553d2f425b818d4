#pragma once

#include "game/combat/scene/KnightAnimController.h"

/// Lies dormant outside its battle, and has a berserk form.
class WastelandBossController final : public KnightAnimController {
 public:
  void PlayReadyState();
  void PlayInit();
  void PlayOff();
  void SetBerserkMode();
  void ResetAnim() override;

  bool isBerserk = false;

 private:
  void Idle() override;
  void Attack() override;
};

/// Turns into a second figure when it is purified.
class GuildBossController final : public KnightAnimController {
 public:
  void configure(const Json& json);

  /// Back to the first figure.
  void ResetBoss();
  void ResetAnim() override { ResetBoss(); }
  void PlayInit();
  void PlayPurify();

 private:
  void Attack() override;
  void OnPurifyEvent(const std::string& event);

  Ref<engine::Figure> orgBossAsset;
  Ref<engine::Figure> purifyBossAsset;
};
