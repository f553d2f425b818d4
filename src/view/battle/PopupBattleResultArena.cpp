/*
 * Shows the outcome of an arena battle: the new score and league, the change in score, the winning
 * streak and the reward. The server's result is expected in ArenaDataSet before the popup opens,
 * together with the score and league from before the battle, because the change and the promotion
 * are worked out by comparing the two. Activation fills the texts, and the step after it may put
 * the tier change screen on top. The sample writes the same data set entries, so the gallery runs
 * through the same code as a real battle.
 */
#include "base/Json.h"
#include "game/combat/flow/CombatArenaState.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/reward/ResultItemUtil.h"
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
    // The base comes first because the lines below rely on its _isWin. A loss passes a streak of
    // 0, whatever the record says, which hides the streak display.
    UIBattleResultBase::onActivate(param);
    const auto arena = ArenaDataSet::getPlayerArena();
    BuildScore(*arena);
    BuildStreak(_isWin ? arena->cur_streak_win : 0);
  }

  void AfterActivate() override {
    UIBattleResultBase::AfterActivate();
    // The comparison is strict, so only a rise opens the tier change: from league 3 to 4 it shows,
    // while staying in 4 or falling to 3 shows nothing.
    if (ArenaDataSet::prevArenaLeagueId() < ArenaDataSet::getPlayerArena()->league_id)
      UIManager::show(UI::Type::ArenaTierChange);
  }

 private:
  void BuildScore(const PlayerArena& arena) {
    _scoreText.set(ArenaDataSet::GetScoreStr(arena.score));
    _leagueImage.set(ArenaDataSet::GetLeagueIcon(arena.league_id));
    // A loss that costs trophies says so, as a win tells what it brought.
    const int change = arena.score - ArenaDataSet::prevArenaScore();
    // A win gets an explicit plus sign, a loss shows its negative number as it is, and a loss that
    // cost nothing leaves the text empty. From 1500 to 1520 a win reads "+20".
    _addScoreText.set(_isWin ? "+" + ZUtil::commaNotation(change) : change < 0 ? ZUtil::commaNotation(change) : "");
    _addScoreText.setProperty("lost", change < 0);
    const int start = arena.CurrentLeagueModel->required_point;
    const int span = arena.NextLeagueRequiredPoint() - start;  // negative in the top league
    // The bar shows the way from this league's threshold to the next. With thresholds of 1000 and
    // 1500, a score of 1120 gives 120 / 500 = 0.24. The casts keep that from being an integer
    // division, which would give 0. Without a positive span the bar is full.
    _scoreSlider.set(span > 0 ? static_cast<float>(arena.score - start) / static_cast<float>(span) : 1);
  }

  void BuildStreak(int streak) {
    _streakObj.setActive(streak > 1);
    _streakCountText.set(Locale::getValue("ARENA.STREAK_COUNT", ZUtil::commaNotation(streak)));
    // The bonus is one less than the streak and stops growing at the cap. With a cap of 5, a
    // streak of 3 gives "+2" and a streak of 9 gives "+4". A single win earns none, which is why
    // the display needs a streak above 1.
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

/// The gallery's win: the third in a row, in the middle of the Gold league, and what the reply of "arena/arena_end"
/// leaves behind it.
Param sample() {
  constexpr int leagueId = 4;
  const auto rules = ArenaDataSet::GetArenaConstModel();
  const auto league = ArenaDataSet::GetArenaLeagueModel(leagueId);
  const auto before = ArenaDataSet::getPlayerArena();
  const int score = league->required_point + 120;
  ArenaDataSet::SetPrevArenaLeagueId(leagueId);
  // The earlier score lies exactly one victory's points below the new one, so BuildScore shows
  // that amount as the gain. The earlier league equals the current one, so no tier change opens
  // over the sample.
  ArenaDataSet::SetPrevArenaScore(score - rules->attack_victory_point);
  // This replaces the player arena held in the data set. The player and season ids are carried
  // over from the record that was there, or are 0 if there was none.
  ArenaDataSet::setPlayerArena(Json::object({{"player_id", before ? before->player_id : 0},
                                             {"season_id", before ? before->season_id : 0},
                                             {"league_id", leagueId},
                                             {"score", score},
                                             {"best_score", score},
                                             {"best_league", leagueId},
                                             {"ticket_count", 3},
                                             {"atk_win", 14},
                                             {"atk_lose", 5},
                                             {"cur_streak_win", 3}}));
  ArenaDataSet::SetBattleReward(
      ResultItemUtil::MakeResultItem(ResultItem::Target::HonorCoin, 0, BBNumber(league->win_coin_reward)));
  return BattleResultScreen::makeParam(true);
}

const auto registered =
    UIBattleResultBase::row<PopupBattleResultArena>(UI::Type::BattleResultArena, "battle/PopupBattleResultArena")
        .sample(sample)
        .add();

}  // namespace
