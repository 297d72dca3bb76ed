// Packs a folder of files named <id>.png into an image file.
#include <filesystem>
#include <map>

#include "base/bytes.h"
#include "board/image_file.h"
#include "tools/common/command_line.h"
#include "tools/common/host_files.h"

int main(int argc, char** argv) {
  using namespace ovi;
  const std::vector<std::string> arguments =
      tools::ArgumentsOrQuit(argc, argv, 2, "usage: pack_images FOLDER IMAGE_FILE");
  std::map<uint32_t, Bytes> images;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(arguments[0])) {
    if (file.extension() == ".png") images[std::stoi(file.stem())] = tools::ReadHostFileOrQuit(file);
  }

  ByteWriter out;
  out.Write(board::ImageFileHeader{board::ImageFileHeader::kSignature, static_cast<uint32_t>(images.size())});
  auto offset = static_cast<uint32_t>(out.size() + images.size() * sizeof(board::ImageFileEntry));
  for (const auto& [id, image] : images) {
    const auto size = static_cast<uint32_t>(image.size());
    out.Write(board::ImageFileEntry{id, offset, size});
    offset += size;
  }
  for (const auto& [id, image] : images) out.Append(image);
  tools::WriteHostFileOrQuit(arguments[1], out.bytes());
}
