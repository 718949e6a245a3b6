// keshvale-artgen: draws every image of the manifest and writes the nine image-list files and contact sheets.
//   keshvale-artgen <data folder> <contact-sheet folder>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "artgen/ArtManifest.h"
#include "artgen/ArtRender.h"
#include "engine/ImageListFile.h"

// Returns 2 for wrong usage, 1 for an unsound manifest or a failed paint or write, and 0 on
// success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: keshvale-artgen <data folder> <contact-sheet folder>\n");
    return 2;
  }
  const std::filesystem::path dataDir = argv[1], contactDir = argv[2];
  if (const std::string problems = CheckManifest(); !problems.empty()) {
    std::fprintf(stderr, "keshvale-artgen: the manifest is not sound:\n%s", problems.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir / "grafix", ec);
  std::filesystem::create_directories(contactDir, ec);

  // Every image is painted independently, so a pool of threads takes them in any order;
  // the files are assembled afterwards in manifest order and come out the same every time.
  const auto manifest = ArtManifest();
  // Both vectors get their full size before the threads start. Each worker writes only to the
  // slots it claims, so no lock is needed and nothing is reallocated.
  std::vector<TImageData> rendered(manifest.size());
  std::vector<std::string> failures(manifest.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker; a worker ends once its number
    // is past the last image.
    for (std::size_t i; (i = next.fetch_add(1)) < manifest.size();) {
      // An exception leaving a thread would end the program, so its text is kept for the report
      // after the join.
      try {
        rendered[i] = RenderArtImage(manifest[i]);
      } catch (const std::exception& e) {
        failures[i] = e.what();
      }
    }
  };
  // The hardware count may be 0 when unknown, which still gives one thread; 32 gives 8.
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  int status = 0;
  for (std::size_t i = 0; i < manifest.size(); ++i)
    if (!failures[i].empty()) {
      std::fprintf(stderr, "keshvale-artgen: %s %d: %s\n", manifest[i].list, manifest[i].index, failures[i].c_str());
      status = 1;
    }
  // If any image failed, no list file is written.
  if (status != 0) return status;

  for (const TArtListFile& list : ArtLists()) {
    const auto rows = ArtImagesOf(list.list);
    TImageListWriter writer;
    std::vector<TImageData> images;
    for (const TArtImage* row : rows) {
      // The row pointers must point into the manifest's own array, as their distance from its
      // start picks the rendered image.
      images.push_back(rendered[static_cast<std::size_t>(row - manifest.data())]);
      writer.AddImage(images.back());
    }
    std::string error;
    if (!writer.SaveToFile((dataDir / list.file).string(), &error)) {
      std::fprintf(stderr, "keshvale-artgen: cannot write %s: %s\n", list.file, error.c_str());
      // A failed write is recorded, but the remaining files are still attempted.
      status = 1;
    }
    const std::string contact = (contactDir / (std::string(list.list) + ".png")).string();
    if (!WriteContactSheet(list.list, rows, images, contact)) {
      std::fprintf(stderr, "keshvale-artgen: cannot write %s\n", contact.c_str());
      status = 1;
    }
  }
  return status;
}
