// Parser and writer of the stage text format.
#include "StageText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "StageCodes.h"

namespace {

// Turns stage text into a TStage and back. Reading splits the text into numbered token lines,
// sorts them into sections, fills the grids and only then resolves door links, because links are
// indices into a door list that exists once all tiles are read. Writing works on a copy whose
// doors are relabelled in list order from this string, so labels from a source text aren't kept,
// though the links are. Problems in the text are thrown as std::runtime_error with source name and
// line.
constexpr const char* LabelOrder = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The number is the line's place in the source text, counted from 1; errors that belong to no
// single line report 0.
struct TLine {
  int number;
  std::vector<std::string> tokens;
};

// Cuts everything from a semicolon on and drops lines left empty, while still counting them.
// Splitting on whitespace also swallows the carriage return of Windows line ends, which matters as
// files are opened in binary mode.
std::vector<TLine> Tokenize(const std::string& text) {
  std::vector<TLine> lines;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find(';'));
    std::istringstream words(line);
    TLine l{number, {}};
    for (std::string w; words >> w;) l.tokens.push_back(w);
    if (!l.tokens.empty()) lines.push_back(std::move(l));
  }
  return lines;
}

struct TLabelledDoor {
  int x, y;
  char label;
};

class TParser {
public:
  // The empty stage made from the id fixes the width and height that ReadGrid holds the text to.
  TParser(TStageId id, std::string name) : stage_(TStage::Empty(id)), name_(std::move(name)) {}

  // Lines are only collected per section at first, so the sections may come in any order. Tiles
  // and front may appear once each, while repeated doors sections simply add up.
  TStage Parse(const std::string& text) {
    enum class Section { None, Tiles, Front, Doors } section = Section::None;
    std::vector<TLine> tiles, front;
    bool seenTiles = false, seenFront = false;
    for (const TLine& line : Tokenize(text)) {
      if (line.tokens.size() == 1 && (line.tokens[0] == "tiles" || line.tokens[0] == "front" ||
                                      line.tokens[0] == "doors")) {
        const std::string& word = line.tokens[0];
        if ((word == "tiles" && seenTiles) || (word == "front" && seenFront))
          Fail(line.number, "second \"" + word + "\" section");
        section = word == "tiles" ? Section::Tiles : word == "front" ? Section::Front : Section::Doors;
        seenTiles |= word == "tiles";
        seenFront |= word == "front";
        continue;
      }
      switch (section) {
      case Section::None: Fail(line.number, "text before the \"tiles\" section");
      case Section::Tiles: tiles.push_back(line); break;
      case Section::Front: front.push_back(line); break;
      case Section::Doors: links_.push_back(line); break;
      }
    }
    if (!seenTiles) Fail(0, "no \"tiles\" section");
    ReadGrid(tiles, "tiles", true);
    if (seenFront) ReadGrid(front, "front", false);
    ResolveDoors();
    return stage_;
  }

private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw std::runtime_error(name_ + ":" + std::to_string(line) + ": " + what);
  }

  void ReadGrid(const std::vector<TLine>& rows, const char* what, bool tileLayer) {
    if (static_cast<int>(rows.size()) != stage_.height)
      Fail(rows.empty() ? 0 : rows.back().number, std::string(what) + " has " + std::to_string(rows.size()) +
                                                      " rows; this stage has " + std::to_string(stage_.height));
    for (int y = 0; y < stage_.height; ++y) {
      const TLine& row = rows[static_cast<std::size_t>(y)];
      if (static_cast<int>(row.tokens.size()) != stage_.width)
        Fail(row.number, std::string(what) + " row has " + std::to_string(row.tokens.size()) +
                             " cells; this stage has " + std::to_string(stage_.width));
      for (int x = 0; x < stage_.width; ++x) {
        const std::string& token = row.tokens[static_cast<std::size_t>(x)];
        std::int32_t& cell = tileLayer ? stage_.Tile(x, y) : stage_.front[static_cast<std::size_t>(y * stage_.width + x)];
        // Door tokens are caught before the table lookup, since their second character is a label
        // and not part of a code.
        if (tileLayer && token.size() == 2 && DoorValueOf(token[0]) && IsDoorLabel(token[1])) {
          cell = *DoorValueOf(token[0]);
          // Labels are unique across all door kinds: "Da" and "Sa" clash, because link lines name
          // a door by its label alone.
          for (const TLabelledDoor& d : labelled_)
            if (d.label == token[1]) Fail(row.number, std::string("two doors labelled '") + token[1] + "'");
          labelled_.push_back({x, y, token[1]});
          continue;
        }
        const auto value = TokenValue(tileLayer ? TileCodes() : FrontCodes(), token);
        if (!value) Fail(row.number, "unknown cell code \"" + token + "\" (see LEGEND.md)");
        // Catches doors written as a bare number, such as 90, which would leave a door without a
        // label to link.
        if (tileLayer && IsDoorCell(*value)) Fail(row.number, "a door needs a label: write it as D, S or G and a letter");
        cell = *value;
      }
    }
  }

  // Gives an index into stage_.doors, so it works only after ResolveDoors has filled that list.
  int LabelIndex(int line, const std::string& token) const {
    if (token.size() == 1)
      for (std::size_t i = 0; i < stage_.doors.size(); ++i)
        if (stage_.doors[i].label == token[0]) return static_cast<int>(i);
    Fail(line, "\"" + token + "\" names no door of the tiles");
  }

  void ResolveDoors() {
    // Doors are ordered by column, then top to bottom, not in reading order: (3, 5) comes before
    // (4, 1). Sorting must precede linking, as links store positions in this list.
    std::sort(labelled_.begin(), labelled_.end(),
              [](const TLabelledDoor& a, const TLabelledDoor& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (const TLabelledDoor& d : labelled_) stage_.doors.push_back({d.x, d.y, d.label, -1});
    for (const TLine& line : links_) {
      if (line.tokens.size() != 3 || (line.tokens[1] != "->" && line.tokens[1] != "<->"))
        Fail(line.number, "a door link reads \"a -> b\" or \"a <-> b\"");
      const int from = LabelIndex(line.number, line.tokens[0]);
      const int to = LabelIndex(line.number, line.tokens[2]);
      SetLink(line.number, from, to);
      // Each door has exactly one outgoing link, so "a <-> a" fails as linked twice; a door
      // leading to itself is written "a -> a".
      if (line.tokens[1] == "<->") SetLink(line.number, to, from);
    }
    for (const TStageDoor& d : stage_.doors)
      if (d.link < 0)
        Fail(0, std::string("door '") + d.label + "' at (" + std::to_string(d.x) + ", " + std::to_string(d.y) +
                    ") has no link");
  }

  void SetLink(int line, int from, int to) {
    TStageDoor& door = stage_.doors[static_cast<std::size_t>(from)];
    if (door.link >= 0) Fail(line, std::string("door '") + door.label + "' is linked twice");
    door.link = to;
  }

  TStage stage_;
  std::string name_;
  std::vector<TLabelledDoor> labelled_;
  std::vector<TLine> links_;
};

// Needs two passes: the first builds all tokens and finds the widest, the second pads them so the
// columns line up. Door cells use the labels in the stage, which must be set beforehand.
std::string FormatGrid(const TStage& stage, bool tileLayer) {
  std::vector<std::string> tokens;
  std::size_t width = 2;
  for (int y = 0; y < stage.height; ++y)
    for (int x = 0; x < stage.width; ++x) {
      std::string t;
      if (!tileLayer) {
        t = ValueToken(FrontCodes(), stage.Front(x, y));
      } else if (const int door = stage.DoorAt(x, y); door >= 0) {
        t = std::string(1, DoorLetterOf(stage.Tile(x, y))) + stage.doors[static_cast<std::size_t>(door)].label;
      } else {
        t = ValueToken(TileCodes(), stage.Tile(x, y));
      }
      width = std::max(width, t.size());
      tokens.push_back(std::move(t));
    }
  std::string out;
  for (int y = 0; y < stage.height; ++y) {
    std::string row;
    for (int x = 0; x < stage.width; ++x) {
      std::string t = tokens[static_cast<std::size_t>(y * stage.width + x)];
      // The last cell isn't padded, so rows end without trailing blanks.
      if (x + 1 < stage.width) t.resize(width, ' ');
      row += t + (x + 1 < stage.width ? " " : "");
    }
    out += row + "\n";
  }
  return out;
}

} // namespace

TStage ParseStageText(const std::string& text, TStageId id, const std::string& sourceName) {
  return TParser(id, sourceName).Parse(text);
}

TStage LoadStageText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  const std::filesystem::path p(path);
  // The stage id, and with it the expected grid size, comes from the file name without its
  // extension, so renaming a file can change how it is read.
  return ParseStageText(text.str(), StageIdFromName(p.stem().string()), p.filename().string());
}

std::string FormatStageText(const TStage& source, const std::string& headerComment) {
  TStage stage = source;
  const std::string labels = LabelOrder;
  // There are 26 + 26 + 10 = 62 labels, one character each.
  if (stage.doors.size() > labels.size()) throw std::runtime_error("too many doors to label");
  for (std::size_t i = 0; i < stage.doors.size(); ++i) stage.doors[i].label = labels[i];

  std::string out;
  // The comment must be a single line, as only its start gets the semicolon.
  if (!headerComment.empty()) out += "; " + headerComment + "\n\n";
  out += "tiles\n" + FormatGrid(stage, true);
  // An all-zero front layer is left out; the parser accepts a text without that section.
  if (std::any_of(stage.front.begin(), stage.front.end(), [](std::int32_t v) { return v != 0; }))
    out += "\nfront\n" + FormatGrid(stage, false);
  if (!stage.doors.empty()) {
    out += "\ndoors\n";
    for (std::size_t i = 0; i < stage.doors.size(); ++i) {
      const TStageDoor& d = stage.doors[i];
      // Every door must already be linked, since the link is used as an index unchecked.
      const auto& target = stage.doors[static_cast<std::size_t>(d.link)];
      // Two doors leading to each other share one "<->" line, written at the lower index: for
      // doors 0 and 3 it appears at 0 and is skipped at 3. A door linked to itself is no pair and
      // gets "->", the form the parser accepts.
      const bool pair = target.link == static_cast<int>(i) && d.link != static_cast<int>(i);
      if (pair && d.link < static_cast<int>(i)) continue; // written with its partner
      out += std::string(1, d.label) + (pair ? " <-> " : " -> ") + target.label + "\n";
    }
  }
  return out;
}
