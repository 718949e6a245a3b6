// Feeds arbitrary text to the INI reader as the configuration file and as the error log that new errors are added to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "frontend/IniFile.h"

namespace {
TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = [] {
    auto f = kesh_fuzz::MakeForm(kesh_fuzz::ScratchFolder(), false);
    f->ConfigurationFile = kesh_fuzz::ScratchFolder() + "fuzz.ini";
    return f;
  }();
  return *form;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TKeshForm& form = Form();

  // The configuration, read as start-up reads it.
  kesh_fuzz::WriteBytes(form.ConfigurationFile, data, size);
  form.S.ErrorCount = 0;
  form.ReadConfiguration();

  // A written key reads back as written, whatever else the file holds; the error log counts on it.
  TIniFile ini = TIniFile::FromText(text);
  ini.Write("Keshvale", "Error1", "12/18/26 13:00:00 boom");
  const TIniFile back = TIniFile::FromText(ini.Text());
  if (back.ReadString("Keshvale", "Error1", "") != "12/18/26 13:00:00 boom") std::abort();

  // The error log: the file as it is found, and one error added to it.
  kesh_fuzz::WriteBytes(form.S.ProgramFolder + "Errorlog.txt", data, size);
  form.S.ErrorCount = 0;
  form.LogException(std::string(text.substr(0, 64)));
  for (std::string_view line = text; !line.empty();) {
    const std::size_t end = line.find('\n');
    (void)ParseIniInteger(line.substr(0, end));
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
  }
  return 0;
}
