// stagec: compiles stage texts into the game's stage files, checks them, decompiles stage files
// back to text and renders previews.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "StageBinary.h"
#include "StageCheck.h"
#include "StagePreview.h"
#include "StageShape.h"
#include "StageSheet.h"
#include "StageText.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit code for a bad command line, so callers can write `return Usage()`. Code 1 is
// kept for commands that ran and failed.
int Usage() {
  std::cerr << "usage:\n"
               "  stagec compile <outdir> <stage.txt>...   check, then write <outdir>/Kesh_*.lab/.fro/.dor\n"
               "  stagec check <stage.txt>...              check only, with the shape figures\n"
               "  stagec decompile <base> <stage.txt>      e.g. base Level/Kesh_11 (no extension)\n"
               "  stagec preview <stage.txt> <out.png> [<grafix dir>]\n"
               "  stagec sheet <out.png> <preview.png>...  a contact sheet, five previews to a row\n";
  return 2;
}

// Checks every source; prints one verdict per stage, with its shape figures when `shape` is set.
// True when all pass (the shape limits are held by the stage tests, not here).
bool CheckAll(const std::vector<std::string>& paths, std::vector<TStage>* stages, bool shape) {
  // Only ever cleared, never set again, so one bad stage fails the whole run while the loop still
  // reports on the rest.
  bool ok = true;
  for (const std::string& path : paths) {
    try {
      TStage stage = LoadStageText(path);
      const TCheckResult result = CheckStage(stage);
      // Failed verdicts go to stderr, so stdout carries passing stages only.
      std::ostream& out = result.Ok() ? std::cout : std::cerr;
      out << DescribeCheck(fs::path(path).stem().string(), result);
      if (shape && result.Ok()) out << DescribeShape(MeasureShape(stage, result));
      ok &= result.Ok();
      // Must come last, since the move empties `stage` after the check and shape have read it.
      // Stages that fail the check are added too, while those that fail to parse are not, so use
      // the list only when the result is true.
      if (stages) stages->push_back(std::move(stage));
    } catch (const std::exception& e) {
      // Caught per file: with three paths and a fault in the second, the third is still checked.
      std::cerr << e.what() << "\n";
      ok = false;
    }
  }
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& cmd = args[0];
  try {
    if (cmd == "check" && args.size() >= 2) return CheckAll({args.begin() + 1, args.end()}, nullptr, true) ? 0 : 1;
    if (cmd == "compile" && args.size() >= 3) {
      std::vector<TStage> stages;
      // Nothing is written unless every source passes: one failure among ten leaves the output
      // directory untouched.
      if (!CheckAll({args.begin() + 2, args.end()}, &stages, false)) return 1;
      fs::create_directories(args[1]);
      for (const TStage& stage : stages) WriteStageFiles(EncodeStage(stage), (fs::path(args[1]) / BinaryStem(stage.id)).string());
      return 0;
    }
    if (cmd == "decompile" && args.size() == 3) {
      // The id comes from the base name alone, so Level/Kesh_11 is looked up as "Kesh_11".
      const TStageId id = StageIdFromName(fs::path(args[1]).filename().string());
      const TStage stage = DecodeStage(ReadStageFiles(args[1]), id);
      // Binary mode keeps line endings the same on every platform.
      std::ofstream out(args[2], std::ios::binary | std::ios::trunc);
      out << FormatStageText(stage, "decompiled from " + fs::path(args[1]).filename().string());
      if (!out) throw std::runtime_error("cannot write " + args[2]);
      return 0;
    }
    if (cmd == "sheet" && args.size() >= 3) {
      WriteContactSheet({args.begin() + 2, args.end()}, 5, args[1]);
      return 0;
    }
    if (cmd == "preview" && (args.size() == 3 || args.size() == 4)) {
      RenderStagePreview(LoadStageText(args[1]), args.size() == 4 ? args[3] : "", args[2]);
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "stagec: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}
