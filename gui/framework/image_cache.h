#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "gui/framework/bitmap_table.h"
#include "platform/board/image_source.h"

namespace ovi {

using efi::kGuiImageFileGuid;

// Decodes each image once and keeps it: the bitmaps stay valid for as long as the cache lives. A failed load gives
// the placeholder, which is usually absent, so every result may be null. Failures are not remembered.
class ImageCache {
 public:
  ImageCache();

  // A name of the file layer, such as "file://logo.png".
  const kit::Bitmap* LoadByPath(std::string_view path);
  // An image of an image file; only the low 16 bits of the id count. With id 0 the firmware file is itself the image,
  // unless LoadFromMemory has filed one under that GUID.
  const kit::Bitmap* LoadById(const Guid& file, uint32_t id);
  // Copies raw pixels; too few of them leave the image transparent. An earlier image of that key is replaced in
  // place, because other views may still show it.
  const kit::Bitmap* LoadFromMemory(ByteSpan pixels, int width, int height, const Guid& key);

 private:
  const kit::Bitmap* OrPlaceholder(const kit::Bitmap* bitmap) const;

  BitmapTable by_path_;
  BitmapTable by_id_;
  BitmapTable by_guid_;
  kit::Bitmap placeholder_;
};

// Lives as long as the driver.
ImageCache& GuiGetImageCache();

// Keeps an image file open in the image-data protocol, if the board has one, for the length of a setup run.
class OpenImageFile {
 public:
  explicit OpenImageFile(const Guid& file = kGuiImageFileGuid);
  ~OpenImageFile();
  OpenImageFile(const OpenImageFile&) = delete;
  OpenImageFile& operator=(const OpenImageFile&) = delete;

 private:
  Guid file_;
};

}  // namespace ovi
