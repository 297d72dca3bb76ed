#include "platform/firmware.h"

#include <algorithm>
#include <span>

namespace ovi {

constinit efi::SystemTable* bound::system_table = nullptr;

namespace {

constinit efi::Handle image_handle = nullptr;

}  // namespace

void BindFirmware(efi::Handle image, efi::SystemTable* system) {
  image_handle = image;
  bound::system_table = system;
}

efi::Handle ImageHandle() { return image_handle; }

void UpdateSystemTableCrc() {
  efi::TableHeader& header = SystemTable().header;
  uint32_t crc = 0;
  header.crc32 = 0;
  // The table and its size are the firmware's own, so the calculation cannot be refused.
  (void)BootServices().CalculateCrc32(&SystemTable(), header.header_size, &crc);
  header.crc32 = crc;
}

void* FindGuidTableEntry(const Guid& guid) {
  for (const auto& entry : std::span(SystemTable().configuration_tables, SystemTable().configuration_table_count)) {
    if (entry.vendor == guid) return entry.table;
  }
  return nullptr;
}

// From the highest level any other is reached by a restore, which spares asking for the current level first.
RaisedTpl::RaisedTpl(efi::Tpl level) : previous_(BootServices().RaiseTpl(efi::Tpl::HighLevel)) {
  BootServices().RestoreTpl(std::max(level, previous_));
}
RaisedTpl::~RaisedTpl() { BootServices().RestoreTpl(previous_); }

LoweredTpl::LoweredTpl() : previous_(BootServices().RaiseTpl(efi::Tpl::HighLevel)) {
  BootServices().RestoreTpl(efi::Tpl::Application);
}

LoweredTpl::~LoweredTpl() {
  if (previous_ > efi::Tpl::Application) BootServices().RaiseTpl(previous_);
}

efi::Tpl CurrentTpl() {
  const efi::Tpl level = BootServices().RaiseTpl(efi::Tpl::HighLevel);
  BootServices().RestoreTpl(level);
  return level;
}

}  // namespace ovi
