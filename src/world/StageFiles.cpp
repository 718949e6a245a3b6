// Stage files: reading the three grids of a stage, the door scan, mirroring and the two cell tests.
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/RecordFile.h"
#include "form/KeshForm.h"
#include "world/CellTable.h"

namespace {

constexpr std::size_t GridFileBytes = 4 * GridCells; // 40804
constexpr std::size_t DoorRecordBytes = 12;
constexpr std::size_t DoorFileBytes = DoorRecordBytes * DoorCapacity; // 372

std::int32_t ReadI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

void ReadGrid(const std::string& path, TCellGrid& grid) {
  const std::vector<std::uint8_t> bytes = ReadRecord(path, GridFileBytes, "stage file");
  auto& cells = grid.Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = ReadI32(&bytes[4 * i]);
}

bool IsDoorCell(std::int32_t v) { return v == 90 || v == 92 || v == 93; }

void SwapPairs(TCellGrid& grid, int maxX, int maxY, const TCellPair* pairs, std::size_t count) {
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y) {
      const std::int32_t v = grid.At(x, y);
      for (std::size_t i = 0; i < count; ++i) {
        if (v == pairs[i].a) grid.Set(x, y, pairs[i].b);
        else if (v == pairs[i].b) grid.Set(x, y, pairs[i].a);
      }
    }
}

void SwapColumns(TCellGrid& grid, int width, int maxY) {
  for (int i = 0; i < width / 2; ++i)
    for (int y = 0; y <= maxY; ++y) {
      const std::int32_t left = grid.At(i, y);
      grid.Set(i, y, grid.At(width - 1 - i, y));
      grid.Set(width - 1 - i, y, left);
    }
}

} // namespace

void TKeshForm::LoadStage(const std::string& basePath, bool mirror) {
  try {
    ReadGrid(AssetPath(basePath + ".lab"), TileGrid);
    ReadGrid(AssetPath(basePath + ".fro"), FrontGrid);
    const std::vector<std::uint8_t> doors = ReadRecord(AssetPath(basePath + ".dor"), DoorFileBytes, "stage file");
    for (int i = 0; i < DoorCapacity; ++i) {
      const std::uint8_t* rec = &doors[DoorRecordBytes * static_cast<std::size_t>(i)];
      DoorTable[static_cast<std::size_t>(i)] = {ReadI32(rec), ReadI32(rec + 4), rec[8]};
    }

    // Door scan in column order: a door's index is the order in which it is found here.
    DoorCount = 0;
    for (int x = 0; x <= S.MapMaxX; ++x)
      for (int y = 0; y <= S.MapMaxY; ++y) {
        if (!IsDoorCell(TileGrid.At(x, y))) continue;
        if (DoorCount == DoorCapacity)
          throw std::runtime_error("stage " + basePath + " holds more than " + std::to_string(DoorCapacity) +
                                   " doors");
        DoorTable[static_cast<std::size_t>(DoorCount)].X = x;
        DoorTable[static_cast<std::size_t>(DoorCount)].Y = y;
        ++DoorCount;
      }
  } catch (...) {
    // Nothing of a half-read stage survives: an empty grid is safe for every reader.
    TileGrid.Fill(0);
    FrontGrid.Fill(0);
    VariantGrid.Fill(0);
    DoorCount = 0;
    throw;
  }
  // A link to a door the scan did not find would index past the doors in use.
  for (int i = 0; i < DoorCount; ++i) {
    TDoorRecord& door = DoorTable[static_cast<std::size_t>(i)];
    if (door.Link >= DoorCount) {
      LogException("stage " + basePath + ": door " + std::to_string(i) + " links to door " +
                   std::to_string(door.Link) + " of " + std::to_string(DoorCount) + "; it leads to itself");
      door.Link = static_cast<std::uint8_t>(i);
    }
  }

  if (S.DemoRecording) mirror = false;
  if (mirror) Spiegeln();
  PlaceObjects();
  RollVariants();
}

void TKeshForm::Spiegeln() {
  const int w = S.MapMaxX;
  const int maxY = S.MapMaxY;
  SwapColumns(TileGrid, w, maxY);
  SwapPairs(TileGrid, w, maxY, MirroredTilePairs.data(), MirroredTilePairs.size());
  SwapColumns(FrontGrid, w, maxY);
  SwapPairs(FrontGrid, w, maxY, MirroredFrontPairs.data(), MirroredFrontPairs.size());

  // Each record keeps its index while its door moves, so every link still names the same door.
  // A door in the last column stays where its cell stays.
  for (int q = 0; q < DoorCount; ++q) {
    TDoorRecord& door = DoorTable[static_cast<std::size_t>(q)];
    if (door.X < w) door.X = w - door.X - 1;
  }
}

void TKeshForm::RollVariants() {
  for (int x = 0; x <= S.MapMaxX; ++x)
    for (int y = 0; y <= S.MapMaxY; ++y) VariantGrid.Set(x, y, Random(8));
}

// Cells outside the grid match no rule: they neither block nor are rope.
bool TKeshForm::IsFree(int x, int y) const {
  const std::int32_t v = TileGrid.At(x, y);
  return v == CellOutside || !CellBlocks(v);
}

bool TKeshForm::IsRope(int x, int y) const { return TileGrid.InRange(x, y, 80, 89); }
