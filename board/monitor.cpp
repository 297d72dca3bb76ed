#include "board/monitor.h"

#include <array>
#include <numeric>

#include "platform/protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/graphics_output.h"

namespace ovi::board {
namespace {

constexpr size_t kBaseBlockSize = 128;
using BaseBlock = std::array<uint8_t, kBaseBlockSize>;

BaseBlock DescribeMonitor(uint32_t width, uint32_t height) {
  constexpr size_t kVersion = 18;
  constexpr size_t kRevision = 19;
  constexpr size_t kFeatures = 24;
  constexpr uint8_t kFirstTimingPreferred = 0x02;
  constexpr size_t kActiveWidth = 56;
  constexpr size_t kActiveHeight = 59;
  // Two bytes on, the upper nibble holds the bits of an extent above its low byte.
  constexpr size_t kHighBitsOffset = 2;
  constexpr unsigned kLowByteBits = 8;
  constexpr unsigned kUpperNibbleShift = 4;

  BaseBlock edid = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};  // the fixed header
  edid[kVersion] = 1;
  edid[kRevision] = 3;  // 1.3
  edid[kFeatures] = kFirstTimingPreferred;
  for (const auto& [offset, extent] : {std::pair(kActiveWidth, width), std::pair(kActiveHeight, height)}) {
    edid[offset] = static_cast<uint8_t>(extent);
    edid[offset + kHighBitsOffset] = static_cast<uint8_t>(extent >> kLowByteBits << kUpperNibbleShift);
  }
  edid.back() = static_cast<uint8_t>(-std::accumulate(edid.begin(), edid.end(), 0));
  return edid;
}

}  // namespace

Status InstallMonitor() {
  static BaseBlock edid;
  static efi::EdidActiveProtocol protocol = {edid.size(), edid.data()};

  for (efi::Handle display : LocateHandles<efi::GraphicsOutputProtocol>()) {
    if (!HasProtocol(display, efi::DevicePathProtocol::kGuid)) continue;
    if (HasProtocol(display, efi::EdidActiveProtocol::kGuid)) return Status::Success;
    const efi::GraphicsModeInfo& mode = *HandleProtocol<efi::GraphicsOutputProtocol>(display)->mode->info;
    edid = DescribeMonitor(mode.width, mode.height);
    return InstallProtocol(display, protocol);
  }
  return Status::NotFound;
}

}  // namespace ovi::board
