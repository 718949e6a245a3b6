// Encoding and decoding of the stage files: little-endian records, no header.
#include "StageBinary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "world/StageGrid.h"

namespace {

// Converts a stage to and from three byte buffers of fixed size and moves these to and from disk.
// Encoding lays the stage's grids into larger square ones filled with zeros and lists its doors as
// records. Decoding sizes a blank stage from its id, fills the grids, finds the doors by scanning
// the tiles, then holds the door records against that scan. What the stage cannot represent is
// refused with an exception, so nothing is dropped silently.
constexpr std::size_t GridBytes = 4 * GridCells;
// Two 32-bit coordinates, one link byte at offset 8, then three zero bytes.
constexpr std::size_t DoorRecordBytes = 12;
constexpr std::size_t DoorBytes = DoorRecordBytes * DoorCapacity;

// Shifts the unsigned form so negative values encode too. 1000 is 0x3E8 and is stored as E8 03 00
// 00.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// The file runs column by column while TStage runs row by row, so cell (2, 3) is entry 2 *
// GridSide + 3 here but 3 * width + 2 in memory.
std::size_t CellOffset(int x, int y) { return 4 * static_cast<std::size_t>(x * GridSide + y); }

std::vector<std::uint8_t> EncodeGrid(const TStage& stage, const std::vector<std::int32_t>& cells) {
  // Cells beyond the stage's size stay 0, as DecodeGrid demands.
  std::vector<std::uint8_t> out(GridBytes, 0);
  for (int x = 0; x < stage.width; ++x)
    for (int y = 0; y < stage.height; ++y) Put32(out, CellOffset(x, y), cells[static_cast<std::size_t>(y * stage.width + x)]);
  return out;
}

// The cells vector must already have the stage's size; TStage::Empty sees to that.
void DecodeGrid(const std::vector<std::uint8_t>& in, const char* what, TStage& stage, std::vector<std::int32_t>& cells) {
  // The exact size keeps all the reads below inside the buffer.
  if (in.size() != GridBytes)
    throw std::runtime_error(std::string(what) + " file has " + std::to_string(in.size()) + " bytes, not " +
                             std::to_string(GridBytes));
  for (int x = 0; x < GridSide; ++x)
    for (int y = 0; y < GridSide; ++y) {
      const std::int32_t v = Get32(in, CellOffset(x, y));
      if (stage.Inside(x, y))
        cells[static_cast<std::size_t>(y * stage.width + x)] = v;
      else if (v != 0)
        throw std::runtime_error(std::string(what) + " cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") lies outside the stage and holds " + std::to_string(v));
    }
}

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Stream buffer iterators pass bytes through unchanged, where formatted reading would skip
  // whitespace.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace

TStageFiles EncodeStage(const TStage& stage) {
  if (stage.doors.size() > static_cast<std::size_t>(DoorCapacity))
    throw std::runtime_error("the stage has " + std::to_string(stage.doors.size()) + " doors; the door file holds " +
                             std::to_string(DoorCapacity));
  TStageFiles files{EncodeGrid(stage, stage.tiles), EncodeGrid(stage, stage.front), std::vector<std::uint8_t>(DoorBytes, 0)};
  for (std::size_t i = 0; i < stage.doors.size(); ++i) {
    const TStageDoor& d = stage.doors[i];
    Put32(files.dor, i * DoorRecordBytes, d.x);
    Put32(files.dor, i * DoorRecordBytes + 4, d.y);
    // The label is not stored, and the remaining three bytes keep their zeros.
    files.dor[i * DoorRecordBytes + 8] = static_cast<std::uint8_t>(d.link);
  }
  return files;
}

// The tiles must be decoded before the door scan, which reads them. Labels stay 0, as the files
// carry none.
TStage DecodeStage(const TStageFiles& files, TStageId id) {
  TStage stage = TStage::Empty(id);
  DecodeGrid(files.lab, "tile", stage, stage.tiles);
  DecodeGrid(files.fro, "front", stage, stage.front);
  if (files.dor.size() != DoorBytes)
    throw std::runtime_error("door file has " + std::to_string(files.dor.size()) + " bytes, not " + std::to_string(DoorBytes));

  // The game's door scan: column by column, top to bottom.
  for (int x = 0; x < stage.width; ++x)
    for (int y = 0; y < stage.height; ++y)
      if (IsDoorCell(stage.Tile(x, y))) stage.doors.push_back({x, y, 0, 0});
  // The loop below visits DoorCapacity records, so a door beyond that would get no link.
  if (stage.doors.size() > static_cast<std::size_t>(DoorCapacity))
    throw std::runtime_error("the stage has " + std::to_string(stage.doors.size()) + " door cells; the door file holds " +
                             std::to_string(DoorCapacity));
  for (std::size_t i = 0; i < static_cast<std::size_t>(DoorCapacity); ++i) {
    const std::size_t at = i * DoorRecordBytes;
    const std::int32_t x = Get32(files.dor, at), y = Get32(files.dor, at + 4);
    const int link = files.dor[at + 8];
    const bool padded = files.dor[at + 9] == 0 && files.dor[at + 10] == 0 && files.dor[at + 11] == 0;
    const std::string which = "door record " + std::to_string(i);
    // With 4 doors, records 0 to 3 are compared with the scan and the rest must be all zero.
    if (i >= stage.doors.size()) {
      if (x != 0 || y != 0 || link != 0 || !padded) throw std::runtime_error(which + " is unused but not empty");
      continue;
    }
    TStageDoor& door = stage.doors[i];
    if (x != door.x || y != door.y)
      throw std::runtime_error(which + " says (" + std::to_string(x) + ", " + std::to_string(y) + ") but door " +
                               std::to_string(i) + " stands at (" + std::to_string(door.x) + ", " + std::to_string(door.y) + ")");
    // The link was read from one unsigned byte, so it cannot be negative and the upper bound is
    // enough.
    if (link >= static_cast<int>(stage.doors.size())) throw std::runtime_error(which + " links to no door");
    if (!padded) throw std::runtime_error(which + " has stray padding bytes");
    door.link = link;
  }
  return stage;
}

// The files are written in turn, so a failure can leave the earlier ones already replaced.
void WriteStageFiles(const TStageFiles& files, const std::string& base) {
  WriteWhole(base + ".lab", files.lab);
  WriteWhole(base + ".fro", files.fro);
  WriteWhole(base + ".dor", files.dor);
}

TStageFiles ReadStageFiles(const std::string& base) {
  return {ReadWhole(base + ".lab"), ReadWhole(base + ".fro"), ReadWhole(base + ".dor")};
}
