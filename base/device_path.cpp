#include "base/device_path.h"

#include "base/bytes.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr size_t kHeaderSize = sizeof(efi::DevicePathProtocol);

// No real path comes near this; it only ends the walk of one that lacks its end node.
constexpr size_t kMaxFirmwarePathSize = 64 * 1024;

PathNode ReadNode(ByteReader& in) {
  const auto kind = in.Read<efi::PathKind>();
  const size_t length = in.U16();
  if (length < kHeaderSize) in.Fail();
  return {kind, in.Take(length - kHeaderSize)};
}

Bytes MakeNode(efi::PathKind kind, ByteSpan data) {
  return ByteWriter().Write(kind).U16(static_cast<uint16_t>(kHeaderSize + data.size())).Append(data).Finish();
}

}  // namespace

DevicePath::DevicePath() : DevicePath(ByteSpan()) {}

DevicePath::DevicePath(ByteSpan nodes, ByteSpan more_nodes)
    : bytes_(ByteWriter().Append(nodes).Append(more_nodes).Append(MakeNode(efi::path::kEndEntire, {})).Finish()) {}

std::optional<DevicePath> DevicePath::Parse(ByteSpan bytes) {
  for (ByteReader in(bytes);;) {
    const size_t start = in.position();
    const PathNode node = ReadNode(in);
    if (in.Failed()) return std::nullopt;
    if (node.kind == efi::path::kEndEntire) return DevicePath(bytes.first(start));
  }
}

std::optional<DevicePath> DevicePath::FromFirmware(const efi::DevicePathProtocol* path) {
  if (!path) return std::nullopt;
  return Parse({reinterpret_cast<const uint8_t*>(path), kMaxFirmwarePathSize});
}

std::optional<DevicePath> DevicePath::OfHandle(efi::Handle handle) {
  return FromFirmware(HandleProtocol<efi::DevicePathProtocol>(handle));
}

ByteSpan DevicePath::NodeBytes() const { return bytes().first(bytes_.size() - kHeaderSize); }

size_t DevicePath::OffsetOfNode(size_t index) const {
  ByteReader in(NodeBytes());
  for (; index > 0 && !in.AtEnd(); --index) ReadNode(in);
  return in.position();
}

std::vector<PathNode> DevicePath::Nodes() const& {
  std::vector<PathNode> nodes;
  for (ByteReader in(NodeBytes()); !in.AtEnd();) nodes.push_back(ReadNode(in));
  return nodes;
}

std::optional<PathNode> DevicePath::Find(efi::PathKind kind) const {
  for (const PathNode& node : Nodes()) {
    if (node.kind == kind) return node;
  }
  return std::nullopt;
}

bool DevicePath::HasAnyOf(std::initializer_list<efi::PathKind> kinds) const {
  for (const efi::PathKind kind : kinds) {
    if (Find(kind)) return true;
  }
  return false;
}

std::optional<PathNode> DevicePath::Leading(efi::PathKind kind) const {
  ByteReader in(bytes_);
  const PathNode first = ReadNode(in);
  return first.kind == kind ? std::optional(first) : std::nullopt;
}

bool DevicePath::StartsWith(const DevicePath& prefix) const {
  return SameBytes(Slice(NodeBytes(), 0, prefix.NodeBytes().size()), prefix.NodeBytes());
}

DevicePath DevicePath::With(efi::PathKind kind, ByteSpan data) const {
  return DevicePath(NodeBytes(), MakeNode(kind, data));
}

DevicePath DevicePath::With(const DevicePath& tail) const { return DevicePath(NodeBytes(), tail.NodeBytes()); }

DevicePath DevicePath::WithFile(std::u16string_view file) const {
  constexpr size_t kMaxUnits = (UINT16_MAX - kHeaderSize) / sizeof(char16_t) - 1;
  return With(efi::path::kFilePath, ByteWriter().TerminatedUtf16(file.substr(0, kMaxUnits)).bytes());
}

DevicePath DevicePath::First(size_t count) const { return DevicePath(NodeBytes().first(OffsetOfNode(count))); }
DevicePath DevicePath::After(size_t count) const { return DevicePath(NodeBytes().subspan(OffsetOfNode(count))); }

std::optional<DevicePath::Located> DevicePath::Locate(const Guid& protocol) const {
  const efi::DevicePathProtocol* rest = get();
  efi::Handle handle = nullptr;
  if (Failed(BootServices().LocateDevicePath(&protocol, &rest, &handle))) return std::nullopt;
  const auto consumed = static_cast<size_t>(reinterpret_cast<const uint8_t*>(rest) - bytes_.data());
  return Located{handle, DevicePath(Slice(NodeBytes(), consumed))};
}

}  // namespace ovi
