// The stage checker. The route search follows the player's own movement rules: he walks onto a
// free cell only with a floor or a rope below it (from a hanging rope only onto a floor), climbs
// where ropes continue, never falls and never moves by jumping; doors carry him to their linked
// doors; keys, switches and the sarcophagus switch unlock as he reaches them. Rockets are never used.
#include "StageCheck.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <sstream>

#include "StageCodes.h"
#include "creatures/Item.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"
#include "world/StageGrid.h"
#include "world/StageTable.h"

namespace {

// Validates a stage and answers questions about walking through it, all with one breadth-first
// search. A TChecker first turns the stage's tiles into the grid as it stands after setup, noting
// items, creatures and sarcophagi on the way; the checks then read that grid and add their
// messages to one shared result. Searches run over pairs of cell and flags for keys and switches,
// and each of them gets its steps from Moves. The grid must be placed and the switches numbered
// before a search can start. The functions at the end wrap a checker for callers.
constexpr const char* HabitatText(THabitat h) {
  switch (h) {
  case THabitat::Anywhere: return "anywhere";
  case THabitat::Floor: return "on a floor";
  case THabitat::Ceiling: return "under a ceiling";
  case THabitat::FloorOrCeiling: return "on a floor or under a ceiling";
  case THabitat::Rope: return "on a rope that goes on above or below";
  case THabitat::RopeWallLeft: return "on a rope with a wall on its left";
  case THabitat::RopeWallRight: return "on a rope with a wall on its right";
  case THabitat::RopeShaft: return "on a rope between two walls";
  case THabitat::Air: return "in open air";
  case THabitat::FiresLeft: return "in a free cell with its line of fire open to the left";
  case THabitat::FiresRight: return "in a free cell with its line of fire open to the right";
  case THabitat::WallFiresLeft: return "in a wall with a free cell on its left";
  case THabitat::WallFiresRight: return "in a wall with a free cell on its right";
  }
  return "";
}

// Each switch doubles the number of search states, so 10 switches and the two keys already give
// 2^12 = 4096 flag combinations for each cell.
constexpr int MaxSwitches = 10; // switches with a gate beside them that the route search follows

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
std::string Token(std::int32_t v) { return "\"" + ValueToken(TileCodes(), v) + "\""; }

} // namespace

// Whatever pays score when taken: the treasures, moneysacks, the money-pot and the gems.
bool IsTreasureItem(int kind) {
  // The range test comes first because kind is used directly as an index into ItemKinds; a
  // negative or too large kind is simply no treasure.
  return kind >= 0 && kind < static_cast<int>(ItemKinds.size()) &&
         ItemKinds[static_cast<std::size_t>(kind)].effect == TItemEffect::Score;
}

namespace stage_check_detail {

// One checker serves one stage and one use: Placed, Run, MoveList and PrepareLegs each call Place,
// which appends to creatures_ and sarcophagi_, so calling two of them on the same object would
// enter everything twice.
class TChecker {
public:
  explicit TChecker(const TStage& stage) : s_(stage), w_(stage.width), h_(stage.height) {}

  std::vector<std::int32_t> Placed() {
    Place();
    return grid_;
  }

  // The order matters: Place fills the grid that the checks read, and CheckStartAndExit sets
  // start_ and exits_, on which CheckCreatures and Explore depend. Without a single start and some
  // exit there is nothing to search, so the route is left out and only the other errors are
  // reported. The result is moved out at the end, which leaves r_ spent.
  TCheckResult Run() {
    Place();
    CheckFrame();
    CheckStartAndExit();
    CheckDoors();
    CheckCreatures();
    if (start_ >= 0 && !exits_.empty()) Explore();
    return std::move(r_);
  }

private:
  // ---- The grid after setup: spawns cleared or turned into what they leave, sarcophagi formed ----
  void Place() {
    grid_ = s_.tiles;
    const bool bonus = s_.id.stageIndex == BonusStageIndex;
    // The first pass covers the whole grid before the second begins, so the second pass and the
    // forming of sarcophagi see cells as the first pass left them, also those further right and
    // below.
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) Spawn(x, y, TSpawnPass::First);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        std::int32_t& v = Cell(x, y);
        // Values 360 to 369 at (4, 2) and (6, 2) turn (5, 3) into 331. The row above has already
        // been through both passes here, so a pair counts by what setup left in it. InRange is
        // false outside the grid, which rules out the top row and the two edge columns.
        if (bonus && InRange(x - 1, y - 1, 360, 369) && InRange(x + 1, y - 1, 360, 369)) {
          if (v != 0) r_.errors.push_back("the sarcophagus that forms at " + At(x, y) + " replaces " + Token(v));
          v = 331;
          sarcophagi_.push_back(Index(x, y));
        }
        Spawn(x, y, TSpawnPass::Second);
      }
    // Whatever spawns and is not an item counts as a monster here.
    r_.monsters = static_cast<int>(creatures_.size());
    r_.items = static_cast<int>(items_.size());
  }

  // A spawn cell of this pass: its item or creature noted, the cell as setup leaves it.
  void Spawn(int x, int y, TSpawnPass pass) {
    // The reference lets the last statement overwrite the cell in place. Items are keyed by cell
    // index, so a cell holds at most one, while creatures keep a pointer to their spawn entry for
    // the habitat check.
    std::int32_t& v = Cell(x, y);
    const TSpawn* spawn = SpawnAt(v, pass);
    if (!spawn) return;
    if (spawn->what == TSpawnWhat::Item) items_[Index(x, y)] = spawn->kind;
    else creatures_.push_back({x, y, spawn});
    v = spawn->cellAfter;
  }

  // Each of the three loops stops at its first offending cell, so a wholly open bottom row gives
  // one message and not one per column.
  void CheckFrame() {
    for (int x = 0; x < w_; ++x)
      if (!Blocks(x, h_ - 1)) { r_.errors.push_back("the bottom row must be solid; " + At(x, h_ - 1) + " is open"); break; }
    for (int y = 0; y < h_; ++y)
      if (!Blocks(w_ - 1, y)) { r_.errors.push_back("the last column must be solid; " + At(w_ - 1, y) + " is open"); break; }
    for (int x = 0; x < w_; ++x)
      if (IsRope(x, 0)) { r_.errors.push_back("a rope in the top row " + At(x, 0) + " lets the player climb out"); break; }
  }

  void CheckStartAndExit() {
    std::vector<int> starts;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        // Start and exit are looked up in the stage's own tiles, which setup leaves alone, and not
        // in grid_.
        if (s_.Tile(x, y) == StartValue) starts.push_back(Index(x, y));
        if (s_.Tile(x, y) == ExitValue) exits_.push_back(Index(x, y));
      }
    if (starts.size() != 1)
      r_.errors.push_back("a stage needs exactly one start \"@@\"; this one has " + std::to_string(starts.size()));
    if (exits_.empty()) r_.errors.push_back("the stage has no exit \"XX\"");
    // Returning here leaves start_ at -1, which tells CheckCreatures to skip the distance to the
    // start and Run to skip the route search.
    if (starts.size() != 1 || exits_.empty()) return;
    start_ = starts[0];
    const int sy = start_ / w_;
    const int idx = s_.id.stageIndex;
    const auto anyExit = [&](auto pred) { return std::any_of(exits_.begin(), exits_.end(), pred); };
    // Index 0 and 1 are stages 1 and 2. With 30 rows the start must lie in rows 0 to 9 and at
    // least one exit in rows 15 to 29; for stages 4 and 5 below, the start belongs in rows 20 to
    // 29 and an exit in rows 0 to 14. Dividing a cell index by w_ gives its row, the remainder its
    // column.
    if (idx == 0 || idx == 1) {
      if (sy >= h_ / 3) r_.errors.push_back("stages 1 and 2 start near the top; the start is in row " + std::to_string(sy));
      if (!anyExit([&](int e) { return e / w_ >= h_ / 2; }))
        r_.errors.push_back("stages 1 and 2 lead down; no exit lies in the lower half");
    } else if (idx == 3 || idx == 4) {
      if (sy < h_ * 2 / 3) r_.errors.push_back("stages 4 and 5 start near the bottom; the start is in row " + std::to_string(sy));
      if (!anyExit([&](int e) { return e / w_ < h_ / 2; }))
        r_.errors.push_back("stages 4 and 5 lead up; no exit lies in the upper half");
    } else {
      if (!anyExit([&](int e) { return e % w_ >= w_ / 2; }))
        r_.errors.push_back("the treasure stage's exit lies on the right side; none does");
      if (sarcophagi_.empty()) r_.errors.push_back("the treasure stage has no sarcophagus");
      bool lockedSwitch = false;
      for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
          if (s_.Tile(x, y) == 1051 && (Holds(x - 1, y, 1100) || Holds(x + 1, y, 1100))) lockedSwitch = true;
          // This reads the stage's tiles because grid_ already holds the 331 that Place wrote for
          // each sarcophagus it formed.
          if (CellKindOf(s_.Tile(x, y)) == TCellKind::Sarcophagus)
            r_.errors.push_back("a ready-made sarcophagus " + At(x, y) +
                                " upsets the treasure count; form it under two treasure-room decorations");
        }
      if (!lockedSwitch) r_.errors.push_back("the treasure stage needs a sarcophagus switch \"=$\" beside a gate");
    }
  }

  void CheckDoors() {
    if (s_.doors.size() > static_cast<std::size_t>(DoorCapacity))
      r_.errors.push_back("the stage has " + std::to_string(s_.doors.size()) + " doors; at most 31 fit");
    for (const TStageDoor& d : s_.doors)
      if (d.link < 0 || d.link >= static_cast<int>(s_.doors.size()))
        r_.errors.push_back("the door at " + At(d.x, d.y) + " links to no door");
  }

  void CheckCreatures() {
    for (const TCreature& c : creatures_) {
      const THabitat habitat = c.spawn->habitat;
      if (!Fits(habitat, c.x, c.y))
        r_.errors.push_back(Token(c.spawn->value) + " at " + At(c.x, c.y) + " cannot live there; it belongs " +
                            HabitatText(habitat));
      // The start's surroundings are a square of two cells each way: with the start at (10, 5), a
      // creature at (12, 3) is reported and one at (13, 5) is not. Spawns that may live anywhere
      // are exempt.
      if (start_ >= 0 && habitat != THabitat::Anywhere && std::abs(c.x - start_ % w_) <= 2 &&
          std::abs(c.y - start_ / w_) <= 2)
        r_.errors.push_back(Token(c.spawn->value) + " at " + At(c.x, c.y) + " waits right beside the start");
    }
  }

  // Judges the place by the grid after setup, so the creature's own cell counts as what its spawn
  // left there. Cells outside the stage block, so the stage's edge can serve as floor, ceiling or
  // side wall but never as an open line of fire.
  bool Fits(THabitat h, int x, int y) const {
    const bool ropeRuns = IsRope(x, y - 1) || IsRope(x, y + 1);
    switch (h) {
    case THabitat::Anywhere: return true;
    case THabitat::Floor: return Free(x, y) && Blocks(x, y + 1);
    case THabitat::Ceiling: return Free(x, y) && Blocks(x, y - 1);
    case THabitat::FloorOrCeiling: return Free(x, y) && (Blocks(x, y - 1) || Blocks(x, y + 1));
    case THabitat::Rope: return ropeRuns;
    case THabitat::RopeWallLeft: return ropeRuns && Blocks(x - 1, y);
    case THabitat::RopeWallRight: return ropeRuns && Blocks(x + 1, y);
    case THabitat::RopeShaft: return ropeRuns && Blocks(x - 1, y) && Blocks(x + 1, y);
    case THabitat::Air:
      return Free(x, y) && (Free(x - 1, y) || Free(x + 1, y) || Free(x, y - 1) || Free(x, y + 1));
    case THabitat::FiresLeft: return Free(x, y) && Free(x - 1, y);
    case THabitat::FiresRight: return Free(x, y) && Free(x + 1, y);
    case THabitat::WallFiresLeft: return Free(x - 1, y);
    case THabitat::WallFiresRight: return Free(x + 1, y);
    }
    return false;
  }

public:
  // ---- Legs for a walker: from one place to the nearest of some cells, keys and switches carried on ----
  bool PrepareLegs() {
    // Readies the checker for LegTo. The switches must be numbered before Pickups runs, since it
    // looks them up to set their flags. False means there are too many switches to follow.
    Place();
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (s_.Tile(x, y) == StartValue) at_ = TState{Index(x, y), 0};
    if (!IndexSwitches()) return false;
    at_.flags = Pickups(at_.cell, 0, false);
    return true;
  }

  // Every move between reachable cells, switches and the sarcophagus switch working.
  std::vector<std::pair<int, int>> MoveList() {
    Place();
    std::vector<std::pair<int, int>> moves;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (s_.Tile(x, y) == StartValue) start_ = Index(x, y);
    // The list stays empty when there is no start or too many switches.
    if (start_ < 0 || !IndexSwitches()) return moves;
    std::vector<bool> reached(static_cast<std::size_t>(w_ * h_), false);
    // A pair of cells can appear several times, once for each set of flags with which the move was
    // made.
    Flood(true, reached, &moves);
    return moves;
  }

  // Returns the cells walked, without the one the walker stands on and with the target last; an
  // empty list means no target can be reached, and the walker then stays put. Keys and switches
  // gathered on the way stay in at_ for the next leg.
  std::vector<std::pair<int, int>> LegTo(const std::vector<std::pair<int, int>>& targets) {
    // Decided once before the search, so a sarcophagus reached during this leg counts only from
    // the next leg on. A stage without sarcophagi gives true at once.
    const bool works1051 = std::all_of(sarcophagi_.begin(), sarcophagi_.end(),
                                       [&](int c) { return visited_.count(c) != 0; });
    const auto leg = Search(at_, works1051, [&](int cell) {
      // The current cell is ruled out as a target; otherwise the search would end where it began
      // and yield an empty leg, which reads as unreachable.
      return cell != at_.cell && std::find(targets.begin(), targets.end(), std::pair{cell % w_, cell / w_}) != targets.end();
    });
    std::vector<std::pair<int, int>> cells;
    if (!leg) return cells;
    for (std::size_t i = 1; i < leg->size(); ++i) {
      cells.emplace_back((*leg)[i].cell % w_, (*leg)[i].cell / w_);
      visited_.insert((*leg)[i].cell);
    }
    at_ = leg->back();
    return cells;
  }

  // Puts the walker elsewhere without a search: his flags stay as they are, nothing at the new
  // cell is picked up and the cell is not marked as visited. A place outside the stage is ignored.
  void MoveTo(int x, int y) {
    if (s_.Inside(x, y)) at_.cell = Index(x, y);
  }
  std::pair<int, int> Where() const { return {at_.cell % w_, at_.cell / w_}; }
  const std::map<int, int>& Items() const { return items_; }
  std::vector<std::pair<int, int>> Cells(const std::vector<int>& indexes) const {
    std::vector<std::pair<int, int>> cells;
    for (int c : indexes) cells.emplace_back(c % w_, c / w_);
    return cells;
  }
  std::vector<std::pair<int, int>> Sarcophagi() const { return Cells(sarcophagi_); }
  // Scans the tiles afresh because exits_ is filled only by CheckStartAndExit, which PrepareLegs
  // does not run.
  std::vector<std::pair<int, int>> Exits() const {
    std::vector<int> exits;
    for (int c = 0; c < w_ * h_; ++c)
      if (s_.tiles[static_cast<std::size_t>(c)] == ExitValue) exits.push_back(c);
    return Cells(exits);
  }

private:
  // ---- The route search over (cell, keys and switches pressed) ----
  struct TCreature {
    int x, y;
    const TSpawn* spawn;
  };
  using TFlags = std::uint32_t; // bit 0 silver key, bit 1 golden key, bit 2 + i switch i pressed
  static constexpr TFlags SilverKey = 1, GoldenKey = 2;

  // The switches that open gates, numbered for the search's flags; false (with an error) when too many.
  bool IndexSwitches() {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const std::int32_t v = Cell(x, y);
        // A switch with no gate directly to its left or right changes nothing for the search, so
        // it gets no flag and costs no states.
        if ((v == 1050 || v == 1051) && (Holds(x - 1, y, 1100) || Holds(x + 1, y, 1100))) {
          switchIndex_[Index(x, y)] = static_cast<int>(switches_.size());
          switches_.push_back(Index(x, y));
        }
      }
    if (switches_.size() > static_cast<std::size_t>(MaxSwitches)) {
      r_.errors.push_back("more than " + std::to_string(MaxSwitches) + " switches open gates; the checker cannot follow them");
      return false;
    }
    // Room for each cell with each combination of flags: 40 by 30 cells and 3 switches give 1200
    // << 5 = 38400 states. Key stays below this number, so the searches can use it as an array
    // index.
    stateCount_ = static_cast<std::size_t>(w_ * h_) << (2 + switches_.size());
    return true;
  }

  void Explore() {
    if (!IndexSwitches()) return;
    const bool bonus = s_.id.stageIndex == BonusStageIndex;

    // Everything reachable before the sarcophagus switch works, then after.
    std::vector<bool> reached(static_cast<std::size_t>(w_ * h_), false);
    // Flood only ever adds to reached, so the second call below extends this result.
    Flood(false, reached);
    std::vector<int> closed;
    for (int c : sarcophagi_)
      if (!reached[static_cast<std::size_t>(c)]) closed.push_back(c);
    for (int c : closed) r_.errors.push_back("the sarcophagus at " + At(c % w_, c / w_) + " cannot be reached");
    // Outside the treasure stage no sarcophagi form, closed is empty and the switch counts as
    // working from the start. In the treasure stage one closed sarcophagus keeps it dead, and the
    // exit is then reported as unreachable as well.
    const bool switchWorks = !bonus || closed.empty();
    if (switchWorks) Flood(true, reached);
    for (const auto& [cell, kind] : items_)
      if (!reached[static_cast<std::size_t>(cell)]) r_.unreachableItems.emplace_back(cell % w_, cell / w_);

    // The route: in the treasure stage every sarcophagus nearest first, then to the exit.
    std::vector<int> route;
    TState at{start_, Pickups(start_, 0, false)};
    std::vector<int> todo = bonus && closed.empty() ? sarcophagi_ : std::vector<int>{};
    while (!todo.empty()) {
      // Goes to the nearest remaining sarcophagus each time, so the whole treasure-stage route is
      // a chain of shortest legs and not necessarily the shortest tour. The keys and switches in
      // at carry over from leg to leg.
      auto leg = Search(at, false, [&](int cell) { return std::find(todo.begin(), todo.end(), cell) != todo.end(); });
      if (!leg) break;
      Append(route, *leg, at);
      todo.erase(std::find(todo.begin(), todo.end(), at.cell));
    }
    auto leg = switchWorks ? Search(at, true, [&](int cell) { return s_.tiles[static_cast<std::size_t>(cell)] == ExitValue; })
                           : std::nullopt;
    if (!leg) {
      int count = static_cast<int>(std::count(reached.begin(), reached.end(), true));
      r_.errors.push_back("the exit cannot be reached from the start " + At(start_ % w_, start_ / w_) + " (" +
                          std::to_string(count) + " cells reachable)");
      return;
    }
    Append(route, *leg, at);
    // Append leaves out each leg's first cell, so route holds one cell per move; the start is put
    // in front only for the reported path.
    r_.routeMoves = static_cast<int>(route.size());
    r_.route.emplace_back(start_ % w_, start_ / w_);
    for (int c : route) r_.route.emplace_back(c % w_, c / w_);

    // Some reachable treasure must lie away from the route. Score items count, and so do cells
    // that hold 370 after setup.
    bool offRoute = false;
    for (const auto& [cell, kind] : items_)
      if (IsTreasureItem(kind) && reached[static_cast<std::size_t>(cell)] &&
          std::find(route.begin(), route.end(), cell) == route.end())
        offRoute = true;
    for (int c = 0; c < w_ * h_; ++c)
      if (grid_[static_cast<std::size_t>(c)] == 370 && reached[static_cast<std::size_t>(c)] &&
          std::find(route.begin(), route.end(), c) == route.end())
        offRoute = true;
    if (!offRoute) r_.errors.push_back("no treasure lies off the shortest route");
    CheckTraps(switchWorks);
  }

  // No place the player can get to may hold him for good: from every state he can reach (place, keys,
  // switches pressed) some way goes on to an exit. A rope top he can drop onto from a floor cell but
  // never climb back to (climbing up needs the rope in his own cell too), or a one-way door into a
  // closed room, would end the game there. Each way into such a place is named by its last move. In the
  // treasure stage the sarcophagus switch counts as working, as for the route to the exit.
  void CheckTraps(bool works1051) {
    // Works in three steps: walk forward from the start and record each move, walk the recorded
    // moves backwards from the exits to mark states that lead out, then report moves from a marked
    // state to an unmarked one. If A leads to B and on to the exit, and A also leads to a closed
    // room C, only the move from A to C is named, not the wandering inside C.
    std::vector<bool> seen(stateCount_, false);
    std::vector<TState> states{TState{start_, Pickups(start_, 0, works1051)}};
    seen[Key(states.front())] = true;
    std::vector<std::pair<std::size_t, std::size_t>> moves; // (to, from) state keys
    for (std::size_t i = 0; i < states.size(); ++i) {
      // A copy, and a loop by index, because push_back below may move the vector's storage while
      // its states are still being walked.
      const TState s = states[i];
      Moves(s, works1051, [&](TState n) {
        moves.emplace_back(Key(n), Key(s));
        if (!seen[Key(n)]) {
          seen[Key(n)] = true;
          states.push_back(n);
        }
      });
    }
    // Sorting puts all moves into the same state side by side, which lets lower_bound below jump
    // to the first one; the pair with 0 sorts before any other with that key.
    std::sort(moves.begin(), moves.end());
    std::vector<bool> leadsOut(stateCount_, false); // some way goes on from here to an exit
    std::deque<std::size_t> queue;
    for (const TState& s : states)
      if (s_.tiles[static_cast<std::size_t>(s.cell)] == ExitValue) {
        leadsOut[Key(s)] = true;
        queue.push_back(Key(s));
      }
    while (!queue.empty()) {
      const std::size_t k = queue.front();
      queue.pop_front();
      for (auto it = std::lower_bound(moves.begin(), moves.end(), std::pair{k, std::size_t{0}});
           it != moves.end() && it->first == k; ++it)
        if (!leadsOut[it->second]) {
          leadsOut[it->second] = true;
          queue.push_back(it->second);
        }
    }
    const auto cellOf = [&](std::size_t k) { return static_cast<int>(k % static_cast<std::size_t>(w_ * h_)); };
    // A set of cell pairs, so a move that traps the player with several different flags is
    // reported once.
    std::set<std::pair<int, int>> trapMoves;
    for (const auto& [to, from] : moves)
      if (leadsOut[from] && !leadsOut[to]) trapMoves.emplace(cellOf(from), cellOf(to));
    for (const auto& [from, to] : trapMoves)
      r_.errors.push_back("the move from " + At(from % w_, from / w_) + " to " + At(to % w_, to / w_) +
                          " leads where no way goes on to the exit");
  }

  // The flags belong to the state because the same cell can offer other ways on once a key is held
  // or a gate is open, so it may have to be visited again.
  struct TState {
    int cell;
    TFlags flags;
  };

  void Append(std::vector<int>& route, const std::vector<TState>& leg, TState& at) {
    // Entry 0 is where the previous leg ended and is already in the route.
    for (std::size_t i = 1; i < leg.size(); ++i) {
      route.push_back(leg[i].cell);
      // A step that starts on a door cell and does not end on a neighbouring cell can only be a
      // passage to the linked door.
      if (IsDoorCell(grid_[static_cast<std::size_t>(leg[i - 1].cell)]) && !Adjacent(leg[i - 1].cell, leg[i].cell))
        ++r_.doorJourneys;
    }
    at = leg.back();
  }

  // Compares columns and rows, since neighbouring indexes are not enough: at width 40, cells 39
  // and 40 are (39, 0) and (0, 1), a distance of 40.
  bool Adjacent(int a, int b) const { return std::abs(a % w_ - b % w_) + std::abs(a / w_ - b / w_) == 1; }

  // With 1200 cells, flags 3 and cell 85 give 3 * 1200 + 85 = 3685; the remainder by 1200 gives
  // back the cell and the quotient the flags, as Search and CheckTraps rely on.
  std::size_t Key(TState s) const { return (static_cast<std::size_t>(s.flags) * static_cast<std::size_t>(w_ * h_)) + static_cast<std::size_t>(s.cell); }

  // What reaching a cell gives: a key lying there, or a switch pressed.
  TFlags Pickups(int cell, TFlags flags, bool switch1051Works) const {
    // Flags are only ever added, so keys are not used up and pressed switches stay pressed. Item
    // kind 18 is the silver key and 19 the golden one.
    if (auto it = items_.find(cell); it != items_.end()) {
      if (it->second == 18) flags |= SilverKey;
      if (it->second == 19) flags |= GoldenKey;
    }
    if (auto it = switchIndex_.find(cell); it != switchIndex_.end())
      if (grid_[static_cast<std::size_t>(cell)] == 1050 || switch1051Works) flags |= TFlags{1} << (2 + it->second);
    return flags;
  }

  // Like Blocks, except that a gate (1100) opens once a switch directly beside it is pressed. The
  // Inside test matters because the index of column -1 is also that of the last cell in the row
  // above.
  bool BlocksFor(int x, int y, TFlags flags) const {
    if (!Holds(x, y, 1100)) return Blocks(x, y);
    for (int side : {x - 1, x + 1})
      if (auto it = switchIndex_.find(Index(side, y)); s_.Inside(side, y) && it != switchIndex_.end() &&
                                                       (flags & (TFlags{1} << (2 + it->second))))
        return false;
    return true;
  }

  // Calls visit for each state one move away, with whatever the new cell gives already in its
  // flags. The order is left, right, up, down, door, which settles ties between equally short
  // routes.
  template <typename Visit> void Moves(TState s, bool works1051, Visit visit) const {
    const int x = s.cell % w_, y = s.cell / w_;
    const auto go = [&](int nx, int ny) { visit(TState{Index(nx, ny), Pickups(Index(nx, ny), s.flags, works1051)}); };
    // On a rope with nothing solid below, he can step sideways only over solid ground; standing,
    // he may also step onto the top of a rope. From a rope at (5, 8) with (5, 9) open, reaching
    // (6, 8) takes a solid (6, 9).
    const bool hanging = IsRope(x, y) && !BlocksFor(x, y + 1, s.flags);
    const auto floorAt = [&](int nx) {
      const bool solid = BlocksFor(nx, y + 1, s.flags);
      return hanging ? solid : solid || IsRope(nx, y + 1);
    };
    if (x - 1 >= 0 && !BlocksFor(x - 1, y, s.flags) && floorAt(x - 1)) go(x - 1, y);
    // The bound keeps him out of the last column, even where it is open.
    if (x + 1 <= w_ - 2 && !BlocksFor(x + 1, y, s.flags) && floorAt(x + 1)) go(x + 1, y);
    // Climbing up needs rope in his own cell and the one above, but going down needs it only
    // below, so a step down from a floor onto a rope may have no way back.
    if (y > 0 && IsRope(x, y) && IsRope(x, y - 1)) go(x, y - 1);
    if (IsRope(x, y + 1)) go(x, y + 1);
    const std::int32_t v = Cell(x, y);
    if (v == DoorValue || (v == SilverDoorValue && (s.flags & SilverKey)) || (v == GoldenDoorValue && (s.flags & GoldenKey))) {
      const int door = s_.DoorAt(x, y);
      if (door >= 0) {
        const TStageDoor& target = s_.doors[static_cast<std::size_t>(s_.doors[static_cast<std::size_t>(door)].link)];
        go(target.x, target.y);
      }
    }
  }

  // Breadth-first over all states, each expanded once. It marks cells in reached without clearing
  // earlier marks, and records moves to states already seen too, so that the list in moves is
  // complete.
  void Flood(bool works1051, std::vector<bool>& reached, std::vector<std::pair<int, int>>* moves = nullptr) const {
    std::vector<bool> seen(stateCount_, false);
    std::deque<TState> queue{TState{start_, Pickups(start_, 0, works1051)}};
    seen[Key(queue.front())] = true;
    while (!queue.empty()) {
      const TState s = queue.front();
      queue.pop_front();
      reached[static_cast<std::size_t>(s.cell)] = true;
      Moves(s, works1051, [&](TState n) {
        if (moves) moves->emplace_back(s.cell, n.cell);
        if (!seen[Key(n)]) {
          seen[Key(n)] = true;
          queue.push_back(n);
        }
      });
    }
  }

  template <typename Target>
  std::optional<std::vector<TState>> Search(TState from, bool works1051, Target isTarget) const {
    // For each state the key it was first reached from, or -1 if not reached yet. The starting
    // state is its own parent, which ends the walk back along the path.
    std::vector<std::int64_t> parent(stateCount_, -1);
    std::deque<TState> queue{from};
    parent[Key(from)] = static_cast<std::int64_t>(Key(from));
    while (!queue.empty()) {
      const TState s = queue.front();
      queue.pop_front();
      // States leave the queue in order of distance, so the first target found is a nearest one.
      // The path runs from the starting state to the target and holds a single entry if the start
      // is itself a target.
      if (isTarget(s.cell)) {
        std::vector<TState> path{s};
        for (std::size_t k = Key(s); parent[k] != static_cast<std::int64_t>(k);) {
          k = static_cast<std::size_t>(parent[k]);
          path.push_back(TState{static_cast<int>(k % static_cast<std::size_t>(w_ * h_)),
                                static_cast<TFlags>(k / static_cast<std::size_t>(w_ * h_))});
        }
        std::reverse(path.begin(), path.end());
        return path;
      }
      Moves(s, works1051, [&](TState n) {
        if (parent[Key(n)] < 0) {
          parent[Key(n)] = static_cast<std::int64_t>(Key(s));
          queue.push_back(n);
        }
      });
    }
    return std::nullopt;
  }

  // ---- Cells ----
  int Index(int x, int y) const { return y * w_ + x; }
  std::int32_t& Cell(int x, int y) { return grid_[static_cast<std::size_t>(Index(x, y))]; }
  std::int32_t Cell(int x, int y) const { return grid_[static_cast<std::size_t>(Index(x, y))]; }
  bool InRange(int x, int y, std::int32_t lo, std::int32_t hi) const {
    return s_.Inside(x, y) && Cell(x, y) >= lo && Cell(x, y) <= hi;
  }
  bool Holds(int x, int y, std::int32_t v) const { return InRange(x, y, v, v); }
  // Outside the stage counts as solid: nothing walks or flies there.
  bool Blocks(int x, int y) const { return !s_.Inside(x, y) || CellBlocks(Cell(x, y)); }
  bool Free(int x, int y) const { return !Blocks(x, y); }
  // A place outside the stage is read as cell value 0.
  bool IsRope(int x, int y) const { return CellKindOf(s_.Inside(x, y) ? Cell(x, y) : 0) == TCellKind::Rope; }

  // A reference and not a copy: the stage must outlive the checker.
  const TStage& s_;
  int w_, h_;
  std::vector<std::int32_t> grid_;
  std::map<int, int> items_; // cell -> item kind
  std::vector<TCreature> creatures_;
  std::vector<int> sarcophagi_;
  std::vector<int> exits_;
  std::vector<int> switches_;
  // Cell index to the switch's number i, whose flag is bit 2 + i.
  std::map<int, int> switchIndex_;
  // Stays -1 until a usable start is found.
  int start_ = -1;
  std::size_t stateCount_ = 0;
  TCheckResult r_;
  TState at_{0, 0};        // where the walker's last leg ended
  std::set<int> visited_;  // cells its legs passed
};

} // namespace stage_check_detail

using stage_check_detail::TChecker;

TCheckResult CheckStage(const TStage& stage) { return TChecker(stage).Run(); }

std::vector<std::int32_t> GridAfterSetup(const TStage& stage) { return TChecker(stage).Placed(); }

std::vector<std::pair<int, int>> ReachableMoves(const TStage& stage) { return TChecker(stage).MoveList(); }

// The checker refers to its stage for as long as it lives, so this object owns a copy and the
// caller's stage may go away. stage_ must be initialised before checker_, which follows the order
// in which the members are declared.
TStageRoutes::TStageRoutes(const TStage& stage)
    : stage_(std::make_unique<TStage>(stage)), checker_(std::make_unique<TChecker>(*stage_)) {
  if (!checker_->PrepareLegs()) throw std::runtime_error("the stage's switches are too many to follow");
}
// Defaulted here, where TChecker is a complete type, as unique_ptr needs in order to delete it.
TStageRoutes::~TStageRoutes() = default;

std::vector<std::pair<int, int>> TStageRoutes::LegTo(const std::vector<std::pair<int, int>>& targets) {
  return checker_->LegTo(targets);
}
void TStageRoutes::MoveTo(int x, int y) { checker_->MoveTo(x, y); }
std::pair<int, int> TStageRoutes::Where() const { return checker_->Where(); }
std::vector<TStageRoutes::TItemPlace> TStageRoutes::Items() const {
  std::vector<TItemPlace> items;
  // The map is ordered by cell index, so the items come out row by row, left to right.
  for (const auto& [cell, kind] : checker_->Items()) items.push_back({cell % stage_->width, cell / stage_->width, kind});
  return items;
}
std::vector<std::pair<int, int>> TStageRoutes::Sarcophagi() const { return checker_->Sarcophagi(); }
std::vector<std::pair<int, int>> TStageRoutes::Exits() const { return checker_->Exits(); }

// Items out of reach are only mentioned in the line for a passing stage; they do not make it fail.
// A failed stage gets its errors, one to a line, and no route figures.
std::string DescribeCheck(const std::string& name, const TCheckResult& r) {
  std::ostringstream out;
  if (r.Ok()) {
    out << name << ": ok, shortest route " << r.routeMoves << " moves (" << r.doorJourneys << " through doors); "
        << r.monsters << " monsters, " << r.items << " items";
    if (!r.unreachableItems.empty()) {
      out << "; out of reach:";
      for (const auto& [x, y] : r.unreachableItems) out << " " << At(x, y);
    }
    out << "\n";
    return out.str();
  }
  out << name << ": FAILED\n";
  for (const std::string& e : r.errors) out << "  - " << e << "\n";
  return out.str();
}
