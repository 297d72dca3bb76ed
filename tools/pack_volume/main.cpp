#include "tools/common/command_line.h"
#include "tools/common/host_files.h"
#include "tools/common/volume.h"

int main(int argc, char** argv) {
  using namespace ovi::tools;
  const std::vector<std::string> arguments =
      ArgumentsOrQuit(argc, argv, 3, "usage: pack_volume LIST BUILD_FOLDER VOLUME");
  WriteHostFileOrQuit(arguments[2], PackVolume(ReadVolumeList(arguments[0], arguments[1])));
}
