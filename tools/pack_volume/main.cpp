#include "tools/common/host_files.h"
#include "tools/common/volume.h"

int main(int argc, char** argv) {
  using namespace ovi::tools;
  if (argc != 4) Quit("usage: pack_volume LIST BUILD_FOLDER VOLUME");
  WriteHostFileOrQuit(argv[3], PackVolume(ReadVolumeList(argv[1], argv[2])));
}
