// The two answer files of the online list: downloaded whole into ProgramFolder, read back as joined text.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/ProgramStorage.h"
#include "form/KeshForm.h"
#include "scores/ScoreServer.h"

namespace {
// The whole file, at most kMaxAnswerBytes of it; nothing when it cannot be opened.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kMaxAnswerBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}
} // namespace

bool TKeshForm::ScoreServerSet() {
  if (!ScoreServer) {
    // A port or time limit out of range reaches no server rather than some other one, or never ends.
    if (S.ScoreServerPort < 1 || S.ScoreServerPort > 65535) return false;
    ScoreServer = MakeHttpScoreServer(S.ScoreServerHost, S.ScoreServerPort, std::clamp(S.ScoreServerTimeout, 1, 60));
  }
  return ScoreServer->Set();
}

const char* TKeshForm::OnlineFailure() {
  // A port out of range stays "no connection", as it always was: the player set a server.
  return ScoreServer && !ScoreServer->Set() ? kNoServer : kNoConnection;
}

bool TKeshForm::DownloadToFile(const std::string& target, const char* fileName) {
  try {
    if (!ScoreServerSet()) return false;
    const std::optional<std::string> body = ScoreServer->Get(target);
    if (!body) return false;
    std::ofstream out(S.ProgramFolder + fileName, std::ios::binary | std::ios::trunc);
    out.write(body->data(), static_cast<std::streamsize>(body->size()));
    out.close();
    if (!out) return false;
    ProgramFilesWritten();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TKeshForm::ReadServerMessage() {
  ServerMessage = JoinLines(ReadWhole(S.ProgramFolder + kAnswerFile).value_or(""), kMaxAnswerBytes);
}

TListRead TKeshForm::ReadOnlineList() {
  const std::optional<std::string> text = ReadWhole(S.ProgramFolder + kListFile);
  if (!text) return TListRead::Faulty;
  return ParseOnlineList(JoinLines(*text, kMaxAnswerBytes), OnlineTable);
}
