// Turns an opaque PNG into the kind of BMP that POST can draw.
#include <png.h>

#include "image/bmp.h"
#include "tools/common/command_line.h"
#include "tools/common/host_files.h"

int main(int argc, char** argv) {
  using namespace ovi;
  const std::vector<std::string> arguments = tools::ArgumentsOrQuit(argc, argv, 2, "usage: png_to_bmp PNG BMP");

  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, arguments[0].c_str())) tools::Quit(png.message);
  png.format = PNG_FORMAT_BGRA;
  Result<BltImage> image = BltImage::Allocate(png.width, png.height);
  if (!image || !png_image_finish_read(&png, nullptr, image->pixels().data(), 0, nullptr)) tools::Quit(png.message);

  const Result<Buffer> bmp = EncodeBmp(*image);
  if (!bmp) tools::Quit("the image is too large");
  tools::WriteHostFileOrQuit(arguments[1], *bmp);
}
