// The stage's cell grids and door table, with the one bounds-safe accessor every rule reads through.
#pragma once
#include <array>
#include <cstdint>

constexpr int GridSide = 101;                  // cells per column and per row
constexpr int GridCells = GridSide * GridSide; // 10201
constexpr int CellPixels = 80;                 // world pixels per cell side
constexpr int DoorCapacity = 31;               // door records a stage file holds

// What a read outside the 101 x 101 grid yields: a value no cell rule matches.
constexpr std::int32_t CellOutside = INT32_MIN;

// 101 x 101 signed cells stored column by column: cell (x, y) is element 101 x + y,
// the layout of the stage files.
class TCellGrid {
public:
  static constexpr bool Inside(int x, int y) {
    return x >= 0 && x < GridSide && y >= 0 && y < GridSide;
  }
  // Outside the grid: CellOutside, which lies in no range and equals no cell value.
  std::int32_t At(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : CellOutside; }
  // Range test of a cell (inclusive); false for every cell outside the grid.
  bool InRange(int x, int y, std::int32_t lo, std::int32_t hi) const {
    const std::int32_t v = At(x, y);
    return v != CellOutside && v >= lo && v <= hi;
  }
  bool Holds(int x, int y, std::int32_t value) const { return InRange(x, y, value, value); }
  // Writes outside the grid are dropped.
  void Set(int x, int y, std::int32_t value) {
    if (Inside(x, y)) cells_[Index(x, y)] = value;
  }
  void Fill(std::int32_t value) { cells_.fill(value); }

  // Raw cells in file order, for the loader and tests.
  std::array<std::int32_t, GridCells>& Cells() { return cells_; }
  const std::array<std::int32_t, GridCells>& Cells() const { return cells_; }

private:
  static constexpr int Index(int x, int y) { return x * GridSide + y; }
  std::array<std::int32_t, GridCells> cells_{};
};

// One door of the stage: its cell (from the door scan) and the index of the door it leads to.
struct TDoorRecord {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::uint8_t Link = 0;
};
using TDoorTable = std::array<TDoorRecord, DoorCapacity>;
