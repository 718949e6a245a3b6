// Feeds arbitrary bytes to the readers of the score server's two answer files: the upload answer and the list page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "scores/OnlineFormats.h"

namespace {
TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = kesh_fuzz::MakeForm(kesh_fuzz::ScratchFolder(), false);
  return *form;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TKeshForm& form = Form();

  kesh_fuzz::WriteBytes(form.S.ProgramFolder + kAnswerFile, data, size);
  form.ReadServerMessage();
  const TServerAnswer answer = ReadAnswer(form.ServerMessage);
  if ((answer.Kind == TServerAnswer::None) != answer.Text.empty()) std::abort();

  kesh_fuzz::WriteBytes(form.S.ProgramFolder + kListFile, data, size);
  (void)form.ReadOnlineList();
  for (const HighScoreEntry& row : form.OnlineTable)
    if (row.Name.size() > kNameLength || row.Statement.size() > kStatementLength) std::abort();

  // Names and statements travel percent-encoded and come back whole.
  if (PercentDecode(PercentEncode(text)) != text) std::abort();
  (void)PercentDecode(text);
  return 0;
}
