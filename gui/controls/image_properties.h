#pragma once

#include "gui/framework/image_ref.h"
#include "gui/framework/property.h"

namespace ovi {

// The three properties that may name one picture of a control.
struct ImageProperties {
  PropertyId source;
  PropertyId file;
  PropertyId id;

  // Keeps the record's value, if it is one of the three.
  void Take(const PropertyRecord& record, ImageSlot& slot) const {
    if (record.id() == source) slot.source = record.AsGuid();
    if (record.id() == file) slot.file = record.AsGuid();
    if (record.id() == id) slot.id = record.AsImageId();
  }
};

}  // namespace ovi
