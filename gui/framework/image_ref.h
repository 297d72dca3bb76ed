#pragma once

#include <cstdint>
#include <optional>

#include "gui/framework/image_cache.h"
#include "platform/guid.h"

namespace ovi {

// Names a picture: an id within an image file, or with id 0 a firmware file of its own.
struct ImageRef {
  Guid file = kGuiImageFileGuid;
  uint16_t id = 0;

  friend bool operator==(const ImageRef&, const ImageRef&) = default;
};

// The three properties that may name one picture of a control. They arrive one at a time and in any order.
struct ImageSlot {
  std::optional<Guid> source{};
  Guid file = kGuiImageFileGuid;
  uint16_t id = 0;

  bool IsSet() const { return source || id != 0; }
  // The source when there is one, else the id when there is one.
  std::optional<ImageRef> Get() const {
    if (source) return ImageRef{*source, 0};
    if (id != 0) return ImageRef{file, id};
    return std::nullopt;
  }
};

}  // namespace ovi
