#include "game/combat/flow/CombatArenaState.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/screens/Arena.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/battle/UIBattleResultBase.h"

namespace {

class PopupBattleResultArena final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onCreate() override {
    UIBattleResultBase::onCreate();
    _statisticBtn.onClick(this, [this] {
      UIManager::enter(UI::Type::ArenaBattleStatistic, PopupArenaBattleStatisticScreen::MakeParam(_isWin));
    });
  }

  void onActivate(const Param& param) override {
    UIBattleResultBase::onActivate(param);
    const auto arena = ArenaDataSet::getPlayerArena();
    BuildScore(*arena);
    BuildStreak(_isWin ? arena->cur_streak_win : 0);
  }

  void AfterActivate() override {
    UIBattleResultBase::AfterActivate();
    if (ArenaDataSet::prevArenaLeagueId() < ArenaDataSet::getPlayerArena()->league_id)
      UIManager::show(UI::Type::ArenaTierChange);
  }

 private:
  void BuildScore(const PlayerArena& arena) {
    _scoreText.set(ArenaDataSet::GetScoreStr(arena.score));
    _leagueImage.set(ArenaDataSet::GetLeagueIcon(arena.league_id));
    _addScoreText.set(_isWin ? "+" + ZUtil::commaNotation(arena.score - ArenaDataSet::prevArenaScore()) : "");
    const int start = arena.CurrentLeagueModel->required_point;
    const int span = arena.NextLeagueRequiredPoint() - start;  // negative in the top league
    _scoreSlider.set(span > 0 ? static_cast<float>(arena.score - start) / static_cast<float>(span) : 1);
  }

  void BuildStreak(int streak) {
    _streakObj.setActive(streak > 1);
    _streakCountText.set(Locale::getValue("ARENA.STREAK_COUNT", ZUtil::commaNotation(streak)));
    const int bonus = std::min(streak, ArenaDataSet::GetArenaConstModel()->max_attack_victory_streak) - 1;
    _streakBonusScoreText.set(fmt::format("+{}", bonus));
  }

  void BuildResultItem() override { showReward(_rewardSlot, ArenaDataSet::battleReward()); }

  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    CombatArenaState::ReturnToLobby();
  }

  ui::Text _scoreText = child("scoreText");
  ui::Text _addScoreText = child("addScoreText");
  ui::Image _leagueImage = child("leagueImage");
  ui::Slider _scoreSlider = child("scoreSlider");
  ui::Button _statisticBtn = child("statisticBtn");
  ui::Node _streakObj = child("streakObj");
  ui::Text _streakCountText = child("streakCountText");
  ui::Text _streakBonusScoreText = child("streakBonusScoreText");
};

const auto registered =
    UIBattleResultBase::row<PopupBattleResultArena>(UI::Type::BattleResultArena, "battle/PopupBattleResultArena").add();

}  // namespace
