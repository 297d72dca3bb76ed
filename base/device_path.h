#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/memory.h"
#include "platform/uefi/device_path.h"

namespace ovi {

// One node of a DevicePath, which it borrows from.
struct PathNode {
  efi::PathKind kind;
  ByteSpan data;  // what follows the header
};

// A well-formed device path: every node lies inside, and an end node closes it.
class DevicePath {
 public:
  // A path without nodes.
  DevicePath();

  // The first path in the bytes; nothing when a node is too short or runs past the end, or no end node comes.
  static std::optional<DevicePath> Parse(ByteSpan bytes);
  // A path that the firmware or a driver hands over without a size; nothing for null or a malformed one.
  static std::optional<DevicePath> FromFirmware(const efi::DevicePathProtocol* path);
  static std::optional<DevicePath> OfHandle(efi::Handle handle);

  // The nodes in order, without the closing one.
  std::vector<PathNode> Nodes() const&;
  std::vector<PathNode> Nodes() && = delete;
  std::optional<PathNode> Find(efi::PathKind kind) const;
  bool HasAnyOf(std::initializer_list<efi::PathKind> kinds) const;
  // The first node, when it is of that kind.
  std::optional<PathNode> Leading(efi::PathKind kind) const;
  bool empty() const { return bytes_.size() == sizeof(efi::DevicePathProtocol); }
  bool StartsWith(const DevicePath& prefix) const;

  DevicePath With(efi::PathKind kind, ByteSpan data) const;
  DevicePath With(const DevicePath& tail) const;
  DevicePath WithFile(std::u16string_view file) const;
  // The first `count` nodes, and what follows them.
  DevicePath First(size_t count) const;
  DevicePath After(size_t count) const;

  struct Located;
  // The handle with this protocol whose own path is the longest prefix of this one.
  std::optional<Located> Locate(const Guid& protocol) const;

  // With the closing node.
  ByteSpan bytes() const { return bytes_; }
  const efi::DevicePathProtocol* get() const { return reinterpret_cast<const efi::DevicePathProtocol*>(bytes_.data()); }

  friend bool operator==(const DevicePath&, const DevicePath&) = default;

 private:
  // Adds the closing node.
  explicit DevicePath(ByteSpan nodes, ByteSpan more_nodes = {});
  ByteSpan NodeBytes() const;
  size_t OffsetOfNode(size_t index) const;

  Bytes bytes_;
};

struct DevicePath::Located {
  efi::Handle handle;
  DevicePath rest;
};

}  // namespace ovi
