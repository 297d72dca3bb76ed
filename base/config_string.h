// UEFI configuration strings, in which a browser and a driver exchange the contents of a varstore.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/guid.h"
#include "platform/memory.h"

namespace ovi {

// "GUID=...&NAME=...&PATH=...", in lower-case digits: drivers compare it as text.
std::u16string BuildConfigHdr(const Guid& guid, std::u16string_view name, ByteSpan device_path);

// "&OFFSET=...&WIDTH=...", and the same followed by "&VALUE=...".
void AppendOffsetWidth(std::u16string& config, size_t offset, size_t width);
void AppendBlock(std::u16string& config, size_t offset, ByteSpan value);

// A value is written as one number, so its last byte comes first; a text is written character by character.
std::u16string EncodeConfigValue(ByteSpan value);
std::u16string EncodeConfigText(std::u16string_view text);

// Both give exactly `width` bytes, cut or filled with zeros, and nothing when a digit is not hexadecimal.
std::optional<Bytes> DecodeConfigValue(std::u16string_view digits, size_t width);
std::optional<Bytes> DecodeConfigText(std::u16string_view digits, size_t width);

// Moves `config` past the next element "&key=value", and gives its value; nothing when there is no such element.
std::optional<std::u16string_view> TakeConfigElement(std::u16string_view& config, std::u16string_view key);

}  // namespace ovi
