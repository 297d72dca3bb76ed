#include <algorithm>

#include "base/device_path.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

using Routing = efi::HiiConfigRoutingProtocol;
using Text = std::u16string_view;

// The value of an element such as "OFFSET=0010", when it has that name and only hexadecimal digits.
std::optional<Text> ValueOf(Text element, Text name) {
  if (!element.starts_with(name)) return std::nullopt;
  element.remove_prefix(name.size());
  return std::all_of(element.begin(), element.end(), HexDigitValue) ? std::optional(element) : std::nullopt;
}

// Digits in pairs, from the left.
Bytes DecodeHex(Text digits) {
  Bytes bytes;
  for (; !digits.empty(); digits.remove_prefix(2 - digits.size() % 2)) {
    bytes.push_back(
        static_cast<uint8_t>(StrToNumber(digits.substr(0, 2 - digits.size() % 2), NumberBase::Hexadecimal)));
  }
  return bytes;
}

constexpr size_t kHeaderElements = 3;

bool HasHeader(const std::vector<Text>& elements) {
  return elements.size() >= kHeaderElements && ValueOf(elements[0], u"GUID=") && ValueOf(elements[1], u"NAME=") &&
         ValueOf(elements[2], u"PATH=");
}

Result<efi::HiiConfigAccessProtocol*> OwnerOf(const char16_t* text) {
  const std::vector<Text> elements = Split(ViewOf(text), u'&');
  if (!HasHeader(elements)) return Status::InvalidParameter;
  const std::optional<DevicePath> path = DevicePath::Parse(DecodeHex(*ValueOf(elements[2], u"PATH=")));
  const auto located = path ? path->Locate(efi::HiiConfigAccessProtocol::kGuid) : std::nullopt;
  if (!located) return Status::NotFound;
  return HandleProtocol<efi::HiiConfigAccessProtocol>(located->handle);
}

Status ExtractConfig(Routing*, const char16_t* request, const char16_t** progress, char16_t** results) {
  *progress = request;
  if (const Status fault = Injected(Call::ExtractConfig); Failed(fault)) return fault;
  const auto owner = OwnerOf(request);
  return owner ? (*owner)->ExtractConfig(*owner, request, progress, results) : owner.status();
}

Status RouteConfig(Routing*, const char16_t* configuration, const char16_t** progress) {
  *progress = configuration;
  if (const Status fault = Injected(Call::RouteConfig); Failed(fault)) return fault;
  const auto owner = OwnerOf(configuration);
  return owner ? (*owner)->RouteConfig(*owner, configuration, progress) : owner.status();
}

struct Block {
  size_t offset;
  size_t width;
};

std::optional<Block> BlockAt(const std::vector<Text>& elements, size_t index) {
  if (index + 1 >= elements.size()) return std::nullopt;
  const std::optional<Text> offset = ValueOf(elements[index], u"OFFSET=");
  const std::optional<Text> width = ValueOf(elements[index + 1], u"WIDTH=");
  if (!offset || !width) return std::nullopt;
  return Block{StrToNumber(*offset, NumberBase::Hexadecimal), StrToNumber(*width, NumberBase::Hexadecimal)};
}

Status BlockToConfig(Routing*, const char16_t* request, const uint8_t* data, size_t size, char16_t** config,
                     const char16_t** progress) {
  *progress = request;
  const std::vector<Text> elements = Split(ViewOf(request), u'&');
  if (!data || !HasHeader(elements)) return Status::InvalidParameter;
  std::u16string response = Format(u"%s&%s&%s", elements[0], elements[1], elements[2]);
  for (size_t i = kHeaderElements; i < elements.size(); i += 2) {
    const std::optional<Block> block = BlockAt(elements, i);
    if (!block) return Status::InvalidParameter;
    if (block->offset + block->width > size) return Status::DeviceError;
    response += Format(u"&%s&%s&VALUE=", elements[i], elements[i + 1]);
    for (size_t left = block->width; left > 0; --left) response += Format(u"%02x", data[block->offset + left - 1]);
  }
  *config = CopyToPool(response).release();
  *progress = request + ViewOf(request).size();
  return *config ? Status::Success : Status::OutOfResources;
}

Status ConfigToBlock(Routing*, const char16_t* response, uint8_t* data, size_t* size, const char16_t** progress) {
  *progress = response;
  const std::vector<Text> elements = Split(ViewOf(response), u'&');
  if (!HasHeader(elements)) return Status::InvalidParameter;
  size_t needed = 0;
  for (size_t i = kHeaderElements; i < elements.size(); i += 3) {
    const std::optional<Block> block = BlockAt(elements, i);
    const std::optional<Text> digits = i + 2 < elements.size() ? ValueOf(elements[i + 2], u"VALUE=") : std::nullopt;
    if (!block || !digits) return Status::InvalidParameter;
    needed = std::max(needed, block->offset + block->width);
    if (!data || needed > *size) continue;
    Bytes value = DecodeHex(*digits);
    std::reverse(value.begin(), value.end());
    value.resize(block->width);
    std::copy(value.begin(), value.end(), data + block->offset);
  }
  *progress = response + ViewOf(response).size();
  const bool fitted = data && needed <= *size;
  // On success the size is the index of the last byte changed.
  *size = fitted ? needed - 1 : needed;
  return fitted ? Status::Success : Status::BufferTooSmall;
}

Routing routing = {.ExtractConfig = ExtractConfig,
                   .RouteConfig = RouteConfig,
                   .BlockToConfig = BlockToConfig,
                   .ConfigToBlock = ConfigToBlock};

}  // namespace

void InstallConfigRouting() { (void)InstallProtocol(routing); }

}  // namespace ovi::bed
