#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct __attribute__((packed)) UsbDeviceDescriptor {
  uint8_t length;
  uint8_t descriptor_type;
  uint16_t usb_version;
  uint8_t device_class;
  uint8_t device_subclass;
  uint8_t device_protocol;
  uint8_t max_packet_size;
  uint16_t vendor_id;
  uint16_t product_id;
  uint16_t device_version;
  uint8_t manufacturer_string;
  uint8_t product_string;
  uint8_t serial_number_string;
  uint8_t configuration_count;
};
static_assert(sizeof(UsbDeviceDescriptor) == 18);

struct UsbInterfaceDescriptor {
  static constexpr uint8_t kHumanInterfaceClass = 3;
  static constexpr uint8_t kMassStorageClass = 8;

  uint8_t length;
  uint8_t descriptor_type;
  uint8_t interface_number;
  uint8_t alternate_setting;
  uint8_t endpoint_count;
  uint8_t interface_class;
  uint8_t interface_subclass;
  uint8_t interface_protocol;
  uint8_t interface_string;
};
static_assert(sizeof(UsbInterfaceDescriptor) == 9);

struct __attribute__((packed)) UsbEndpointDescriptor {
  uint8_t length;
  uint8_t descriptor_type;
  uint8_t address;
  uint8_t attributes;
  uint16_t max_packet_size;
  uint8_t interval;
};
static_assert(sizeof(UsbEndpointDescriptor) == 7);

struct UsbIoProtocol {
  static constexpr Guid kGuid = MakeGuid("2B2F68D6-0CD2-44CF-8E8B-BBA20B1B5B75");
  using TransferCallback = Status (*)(void* data, size_t size, void* context, uint32_t result);

  void* ControlTransfer;
  void* BulkTransfer;
  Status (*AsyncInterruptTransfer)(UsbIoProtocol* self, uint8_t endpoint, Boolean start, size_t interval_ms,
                                   size_t size, TransferCallback callback, void* context);
  void* SyncInterruptTransfer;
  void* IsochronousTransfer;
  void* AsyncIsochronousTransfer;
  Status (*GetDeviceDescriptor)(UsbIoProtocol* self, UsbDeviceDescriptor* descriptor);
  void* GetConfigDescriptor;
  Status (*GetInterfaceDescriptor)(UsbIoProtocol* self, UsbInterfaceDescriptor* descriptor);
  Status (*GetEndpointDescriptor)(UsbIoProtocol* self, uint8_t index, UsbEndpointDescriptor* descriptor);
  // The caller frees `text`.
  Status (*GetStringDescriptor)(UsbIoProtocol* self, uint16_t language, uint8_t index, char16_t** text);
  Status (*GetSupportedLanguages)(UsbIoProtocol* self, uint16_t** languages, uint16_t* size);
  Status (*PortReset)(UsbIoProtocol* self);
};
static_assert(sizeof(UsbIoProtocol) == 104);

}  // namespace ovi::efi
