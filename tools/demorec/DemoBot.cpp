// The demo bot: legs to the nearest treasure or supplies by the checker's routes, walked with the route walker;
// shots at monsters ahead; the input held steady over frames that share one demo entry.
#include "DemoBot.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "StageCheck.h"
#include "core/InputBits.h"
#include "creatures/Item.h"
#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"
#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"
#include "play/Player.h"
#include "sim/RouteWalker.h"

namespace {

constexpr int MinEnergy = 8;          // three hearts lost: the run does not look like a good player
constexpr int MaxPlayFrames = 60000;  // door journeys included (some 500 frames each)
constexpr int MaxStuckSteps = 12;     // steps that did not arrive before the run counts as stuck
constexpr int ShotRange = 4 * 80;     // monsters nearer than this in the player's row are shot
constexpr int MaxVolley = 60;         // shots and frames of waiting between two steps of the walker

struct TDemoFull {};
struct TRunFailed {
  std::string why;
};

// Treasure, and what keeps a player going: hearts, drinks and ammunition (not the map, which stops play).
bool WorthADetour(int kind) {
  return IsTreasureItem(kind) || (kind >= TItem::Heart && kind <= TItem::GreenDrink) || kind == TItem::BulletPack ||
         kind == TItem::RocketPack;
}

TTrackPoint PointOf(const TKeshForm& form) {
  const TPlayer& p = *form.S.Player;
  return {form.S.DemoFrame, p.PosX, p.PosY, p.Score, p.Energy, p.Bullets, p.Rockets, p.Action};
}

// DemoFrame advances in the next frame: the frames that do not advance it replay the same entry.
bool Advances(const TPlayer& p) {
  return p.Action != TPlayer::acDoorJourney && p.StunTimer == 0 && p.DoorTimer == 0 && p.NoAmmoTimer == 0;
}

class TDemoBot {
public:
  TDemoBot(TKeshForm& form, THeadlessBackend& keys, const TStage& stage, std::uint32_t seed)
      : f_(form), keys_(keys), stage_(stage), rng_(seed) {}

  TRecording Run() {
    TRecording r;
    try {
      PlayStage(r);
    } catch (const TDemoFull&) {
      r.ok = true;
    } catch (const TRunFailed& e) {
      r.why = e.why;
    }
    SetKeys(0);
    r.track = std::move(track_);
    r.shots = shots_;
    r.lowestEnergy = lowestEnergy_;
    return r;
  }

private:
  void PlayStage(TRecording& r) {
    TKeshState& s = f_.S;
    while (s.GameState == gsStageMap) f_.KeshTimerTimer(); // the stage map, no key held
    if (s.GameState != gsPlay || !s.Player) throw TRunFailed{"the stage did not start"};
    lowestEnergy_ = s.Player->Energy;

    TStageRoutes routes(stage_);
    const std::pair<int, int> start = routes.Where();
    const std::vector<std::pair<int, int>> exits = routes.Exits();
    std::vector<std::pair<int, int>> targets;
    for (const TStageRoutes::TItemPlace& item : routes.Items())
      if (WorthADetour(item.kind)) targets.emplace_back(item.x, item.y);
    for (const auto& c : routes.Sarcophagi()) targets.push_back(c);
    TRouteWalker walker(f_, [this](std::uint32_t bits) { wanted_ = bits; }, [this] { Tick(); });

    while (s.Player->DoorTimer > 0) Tick();
    int stuck = 0;
    bool towardsExit = true;
    while (true) {
      // The nearest item first; with none left (or none reachable), to the exit and back to the start.
      std::vector<std::pair<int, int>> leg = targets.empty() ? std::vector<std::pair<int, int>>{} : routes.LegTo(Pick(targets));
      if (leg.empty()) {
        targets.clear();
        leg = routes.LegTo(towardsExit ? exits : std::vector<std::pair<int, int>>{start});
        towardsExit = !towardsExit;
        if (leg.empty()) {
          const auto [x, y] = routes.Where();
          throw TRunFailed{"no way on from (" + std::to_string(x) + ", " + std::to_string(y) + "), player at (" +
                           std::to_string(s.Player->CellX()) + ", " + std::to_string(s.Player->CellY()) + ")"};
        }
      }
      for (std::size_t i = 0; i < leg.size(); ++i) {
        const auto [x, y] = leg[i];
        // Crossing the exit is safe, but the demo must not end the stage: a leg to it stops beside it.
        if (i + 1 == leg.size() && std::find(exits.begin(), exits.end(), leg[i]) != exits.end()) break;
        std::string why;
        if (!walker.Step(x, y, why)) {
          if (++stuck > MaxStuckSteps) throw TRunFailed{"stuck: " + why};
          Settle();
          break;
        }
        const auto reached = std::find(targets.begin(), targets.end(), std::pair{x, y});
        if (reached != targets.end()) {
          targets.erase(reached);
          ++r.items;
        }
      }
      routes.MoveTo(s.Player->CellX(), s.Player->CellY());
    }
  }

  // Keys let go until the player is free to act again, between moves: a door journey or a move ends.
  void Settle() {
    TPlayer& p = *f_.S.Player;
    wanted_ = 0;
    for (int i = 0; i < 5000 && !(Advances(p) && p.BetweenMoves()); ++i) Tick();
    Tick();
  }

  // Mostly the nearest item; now and then (by the seed) the route goes for any of them.
  std::vector<std::pair<int, int>> Pick(const std::vector<std::pair<int, int>>& targets) {
    if (targets.size() > 1 && std::uniform_int_distribution<int>(0, 3)(rng_) == 0) {
      std::vector<std::pair<int, int>> one{targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng_)]};
      return one;
    }
    return targets;
  }

  // One frame for the walker, after a shot at a monster ahead if there is one.
  void Tick() {
    // Shot after shot while something stands in the way (bounded: every shot spends ammunition), then
    // the walker's frame.
    for (int turns = 0; !shooting_ && turns < MaxVolley && Shoot(); ++turns) {
    }
    Frame();
  }

  void Frame() {
    TKeshState& s = f_.S;
    // One demo entry holds the input of every frame that shares its DemoFrame (which the frame advances
    // first, and a door entered advances once more): the keys change only with the entry.
    const std::int32_t entry = s.DemoFrame + (Advances(*s.Player) ? 1 : 0);
    if (entry != entry_) applied_ = wanted_;
    entry_ = entry;
    SetKeys(applied_);
    f_.KeshTimerTimer();
    ++frames_;
    if (s.GameState == gsMenu) throw TDemoFull{};
    if (s.GameState != gsPlay && s.GameState != gsOverviewMap)
      throw TRunFailed{"play ended (GameState " + std::to_string(s.GameState) + ")"};
    track_.push_back(PointOf(f_));
    // The overview map of a map item runs out by itself, as it must in playback, where no key is held.
    while (s.GameState == gsOverviewMap) {
      SetKeys(0);
      f_.KeshTimerTimer();
    }
    lowestEnergy_ = std::min<int>(lowestEnergy_, s.Player->Energy);
    if (s.Player->Energy < MinEnergy) throw TRunFailed{"hurt too much"};
    if (frames_ > MaxPlayFrames) throw TRunFailed{"too slow: demo frame " + std::to_string(s.DemoFrame)};
  }

  void SetKeys(std::uint32_t bits) {
    for (int bit = 0; bit < 6; ++bit)
      keys_.SetKey(f_.KeshInput.Assigns[static_cast<std::size_t>(bit)], (bits & (1u << bit)) != 0);
  }

  struct TTarget {
    int side = -1;      // TPlayer::dirLeft or dirRight; -1 none
    bool rocket = false;  // a trap that only a rocket ends
    bool stunned = false; // hit a moment ago: it takes no further hit until it recovers
  };

  // The nearest monster worth a shot: in the player's row, near, nothing solid between. Bullets for the
  // vulnerable (and a ghost, which they turn back), a rocket for a trap that a rocket kills.
  TTarget Threat() {
    const TPlayer& p = *f_.S.Player;
    const int px = p.PosX + 260, py = p.PosY + 260;
    TTarget best;
    int bestDistance = ShotRange;
    for (const auto& sprite : f_.Keshsprite.Sprites()) {
      auto* m = dynamic_cast<TMonster*>(sprite.get());
      if (!m || m->IsDead() || !m->Collisioned || !f_.IsFree(m->Col(), m->Row())) continue;
      const std::uint8_t traits = FindMonsterKind(m->Kind)->traits;
      const bool bullets = (traits & mtVulnerable) || m->Kind == TMonster::Ghost;
      const bool rocket = !bullets && (traits & mtRocketKill) && p.Rockets > 5;
      if ((!bullets && !rocket) || std::abs(m->WorldY - py) >= 60) continue;
      const int dx = m->WorldX - px, distance = std::abs(dx);
      if (distance < 40 || distance >= bestDistance) continue;
      bool open = true;
      for (int c = std::min(p.CellX(), m->Col()) + 1; c < std::max(p.CellX(), m->Col()); ++c)
        open = open && f_.IsFree(c, p.CellY());
      if (!open) continue;
      best = {dx < 0 ? TPlayer::dirLeft : TPlayer::dirRight, rocket, m->HitTimer > 0};
      bestDistance = distance;
    }
    return best;
  }

  // One shot at the nearest threat when the player can fire, or a frame of waiting while it is stunned;
  // false when there is none.
  bool Shoot() {
    TPlayer& p = *f_.S.Player;
    if (!Advances(p) || !p.BetweenMoves() || !p.AlignedUpDown() || !p.AlignedAcross() || p.Bullets <= 5) return false;
    if (p.Action != TPlayer::acStand && p.Action != TPlayer::acWalk) return false;
    const TTarget target = Threat();
    if (target.side < 0) return false;
    shooting_ = true;
    const std::uint32_t resume = wanted_;
    wanted_ = 0;
    Frame(); // the walk ends, or a frame of waiting for a stunned monster
    if (!target.stunned && p.Facing != target.side) {
      wanted_ = target.side == TPlayer::dirLeft ? inLeft : inRight;
      Frame();
      wanted_ = 0;
      for (int i = 0; i < 40 && p.Action != TPlayer::acStand; ++i) Frame();
    }
    if (!target.stunned && p.Action == TPlayer::acStand && p.Facing == target.side) {
      wanted_ = target.rocket ? inFire2 : inFire;
      Frame();
      wanted_ = 0;
      for (int i = 0; i < 300 && p.Action != TPlayer::acStand; ++i) Frame();
      ++shots_;
    }
    wanted_ = resume;
    shooting_ = false;
    return true;
  }

  TKeshForm& f_;
  THeadlessBackend& keys_;
  const TStage& stage_;
  std::mt19937 rng_;
  std::uint32_t wanted_ = 0, applied_ = 0;
  std::int32_t entry_ = -1; // the demo entry of the last frame
  TTrack track_;
  int frames_ = 0, shots_ = 0, lowestEnergy_ = 0;
  bool shooting_ = false;
};

} // namespace

THeadlessGame StartHeadlessGame(const std::string& data, const std::string& home, std::uint32_t seed, std::ostream& err) {
  auto backend = std::make_unique<THeadlessBackend>();
  THeadlessGame game{backend.get(), std::make_unique<TKeshForm>(std::move(backend))};
  game.form->DataFolder = data;
  game.form->HomeFolder = home;
  game.form->Random.FixSeed(seed);
  if (!game.form->StartForm(err)) game.form.reset();
  return game;
}

TRecording RecordDemo(TKeshForm& form, THeadlessBackend& keys, const TStage& stage, std::uint32_t seed) {
  TKeshState& s = form.S;
  form.Random.FixSeed(seed);
  form.NewGame();
  s.NextEnvironment = static_cast<std::uint8_t>(stage.id.environment);
  s.NextStageIndex = static_cast<std::uint8_t>(stage.id.stageIndex);
  s.DemoRecording = true;
  s.DemoFrame = 0;
  form.StartStage();
  TRecording r;
  if (s.GameState != gsStageMap) {
    r.why = "the stage could not be started";
  } else {
    r = TDemoBot(form, keys, stage, seed).Run();
  }
  s.DemoRecording = false;
  return r;
}

TTrack PlayBackDemo(TKeshForm& form, int environment, int stageIndex) {
  TKeshState& s = form.S;
  form.SetupDemo(environment, stageIndex);
  TTrack track;
  while (s.GameState == gsStageMap || s.GameState == gsDemo || s.GameState == gsOverviewMap) {
    const bool playing = s.GameState == gsDemo;
    form.KeshTimerTimer();
    if (playing && (s.GameState == gsDemo || s.GameState == gsOverviewMap)) track.push_back(PointOf(form));
  }
  return track;
}

std::string CompareTracks(const TTrack& recorded, const TTrack& played) {
  const std::size_t n = std::min(recorded.size(), played.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (recorded[i] == played[i]) continue;
    const TTrackPoint &a = recorded[i], &b = played[i];
    return "frame " + std::to_string(i) + " (demo frame " + std::to_string(a.demoFrame) + "): recorded at (" +
           std::to_string(a.posX) + ", " + std::to_string(a.posY) + ") score " + std::to_string(a.score) +
           " energy " + std::to_string(a.energy) + " action " + std::to_string(a.action) + ", played at (" +
           std::to_string(b.posX) + ", " + std::to_string(b.posY) + ") score " + std::to_string(b.score) +
           " energy " + std::to_string(b.energy) + " action " + std::to_string(b.action);
  }
  if (recorded.size() != played.size())
    return std::to_string(recorded.size()) + " frames recorded, " + std::to_string(played.size()) + " played";
  return "";
}
