#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "util/Form.h"

/// The idle progress that the client simulates, saves locally and reports to the server.
class PlayerStageInfo : public Bean {
 public:
  /// While set, changes are not stamped and no sync is sent: during a return to base, and after a fatal refusal.
  static inline bool SyncStop = false;

  PlayerStageInfo() = default;
  /// From the local save. An empty or damaged text, one with a value out of range among them, gives a new player's
  /// progress, which loses to any server copy.
  explicit PlayerStageInfo(std::string_view data);
  /// Whether it was made from a local save that is damaged, which must be kept aside before anything is saved.
  bool isFromDamagedSave() const { return _isFromDamagedSave; }

  /// From the server's copy.
  void setdata(const Json& json) override;

  BBNumber getMana() const { return _mana; }
  BBNumber getMetal() const { return _metal; }
  // A balance is held to the digits of its text form, so that what is saved is what is shown.
  void setMana(BBNumber value);
  void setMetal(BBNumber value);

  int GetStage() const { return _stage; }
  /// Does not count as a change.
  void ChangeStage(int idx) { _stage = idx; }
  /// Nothing in the game calls it.
  void UpdateStage(int idx);

  // The guide count goes back to the server as it came.
  /// Nothing in the game calls it.
  int getGuideCount() const { return _guideCount; }
  /// Counts as a change. Nothing in the game calls it.
  void setGuideCount(int count);

  int getEnchantLevel(Morvek::Role role) const;
  void setEnchantLevel(Morvek::Role role, int level);

  void updateChangeAt();

  /// The fields that report this progress in a request.
  Form getParam() const;
  Json MakeDataToJson() const;
  Json getEnchantDataToJson() const;

  /// The most that the play time counts to: what the server reads.
  static constexpr int64_t MaxPlayTime = std::numeric_limits<int32_t>::max();

  int player_id = 0;
  int64_t PlayTime = 0;  // seconds
  int syncCount = 1;
  int64_t change_at = 0;  // server time
  /// How many changes this copy has had, kept across starts and taken over with the server's copy: of two copies
  /// changed in the same second, the one with more is the later.
  int64_t change_count = 0;

 private:
  void readLocalSave(const Json& save);

  int _stage = 0;
  BBNumber _mana;
  BBNumber _metal;
  int _guideCount = 0;
  std::array<int, 4> _enchantLevels{1, 1, 1, 1};  // by role
  bool _isFromDamagedSave = false;
};
