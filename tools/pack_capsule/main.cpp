// Packs a capsule from a firmware build. tools/make_capsule is the way to call it.
#include <map>

#include "base/text.h"
#include "platform/settings.h"
#include "tools/capsule/capsule.h"
#include "tools/common/command_line.h"
#include "tools/common/host_files.h"

namespace ovi::tools {
namespace {

constexpr char kUsage[] =
    "usage: pack_capsule LIST BUILD_FOLDER VERSION CAPSULE [--flash-driver plain|standard|lzma] [--model NAME]";

std::optional<efi::CompressionType> CompressionNamed(const std::string& name) {
  if (name == "standard") return efi::CompressionType::Standard;
  if (name == "lzma") return efi::CompressionType::Lzma;
  if (name != "plain") Quit(kUsage);
  return std::nullopt;
}

void ReplaceSetupDriver(std::vector<VolumeFile>& files, const Bytes& program) {
  for (VolumeFile& file : files) {
    for (VolumeSection& section : file.sections) {
      if (file.type == efi::FileType::Driver && section.type == efi::SectionType::Pe32) {
        section.data = program;
        return;
      }
    }
  }
  Quit("the volume has no driver");
}

void Run(const std::vector<std::string>& arguments) {
  AnswerHelp(arguments, kUsage);
  constexpr size_t kFixedArguments = 4;
  if (arguments.size() < kFixedArguments || arguments.size() % 2 != 0) Quit(kUsage);
  const std::string &list = arguments[0], &build = arguments[1], &version = arguments[2], &output = arguments[3];
  std::map<std::string, std::string> options = {{"--flash-driver", "lzma"},
                                                {"--model", ToAscii(settings::kBoardModel)}};
  for (size_t i = kFixedArguments; i < arguments.size(); i += 2) {
    if (!options.contains(arguments[i])) Quit(kUsage);
    options[arguments[i]] = arguments[i + 1];
  }

  std::vector<VolumeFile> files = ReadVolumeList(list, build);
  ReplaceSetupDriver(files, ReadHostFileOrQuit(build + "/firmware/setup_" + version + ".efi"));
  files.push_back(FlashDriverFile(ReadHostFileOrQuit(build + "/firmware/flash_driver.efi"),
                                  CompressionNamed(options["--flash-driver"])));
  const board::ReleaseStamp stamp = board::MakeReleaseStamp(options["--model"], version, ToAscii(settings::kBuildDate));
  WriteHostFileOrQuit(output, PackCapsule(PackImage(stamp, std::move(files))));
}

}  // namespace
}  // namespace ovi::tools

int main(int argc, char** argv) { ovi::tools::Run({argv + 1, argv + argc}); }
