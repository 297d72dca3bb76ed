#include "core/browser_callback.h"

#include <algorithm>

#include "base/config_string.h"
#include "base/text.h"
#include "core/forms/call_context.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

// Two form sets may have a varstore of the same name: the caller's own comes first.
std::optional<VariableIndex> FindBufferVarstore(const Guid& guid, std::u16string_view name) {
  std::optional<VariableIndex> found;
  const auto& variables = Tables().variables;
  for (size_t position = 0; position < variables.size(); ++position) {
    const VariableRecord& record = variables[position];
    if (record.flags.HasAny({VariableFlag::EfiVariable, VariableFlag::NameValue})) continue;
    if (record.guid != guid || record.name != name) continue;
    found = VariableAt(position);
    if (record.handle == DriverCall::Context().handle) break;
  }
  return found;
}

// What a driver means when it names no varstore: that of the question it is being called for. A link or an action has
// none, and then it is the first that the form set declares.
VariableIndex VarstoreOfCall() {
  const CallbackContext call = DriverCall::Context();
  const VariableRecord* own = Tables().Variable(call.variable);
  if (!call.handle || (own && !own->flags.Has(VariableFlag::Private))) return call.variable;
  const auto& variables = Tables().variables;
  const auto first = std::ranges::find_if(variables, [&](const VariableRecord& record) {
    return record.handle == call.handle && !record.flags.Has(VariableFlag::Private);
  });
  return first != variables.end() ? VariableAt(first - variables.begin()) : call.variable;
}

// The cached value, at the size that the form set declares.
Bytes VarstoreValue(VariableIndex index) {
  Bytes value(Tables().Variable(index)->size);
  // The read keeps what it finds in an empty entry: while its forms open, a driver may ask a hundred times.
  if (Succeeded(CurrentValues().ReadField(index, 0, value))) return value;
  value = VarGetCachedOrNvram(index);
  value.resize(Tables().Variable(index)->size);
  return value;
}

// "OFFSET=0&WIDTH=...&VALUE=...", without a configuration header.
std::u16string VarstoreToConfig(ByteSpan value) {
  std::u16string config;
  AppendBlock(config, 0, value);
  return config.substr(1);
}

std::optional<std::u16string_view> ValueOfElement(std::u16string_view element, std::u16string_view key) {
  if (!element.starts_with(key) || element.size() == key.size()) return std::nullopt;
  return element.substr(key.size());
}

std::optional<size_t> NumberOfElement(std::u16string_view element, std::u16string_view key) {
  std::optional<std::u16string_view> digits = ValueOfElement(element, key);
  if (!digits || !std::all_of(digits->begin(), digits->end(), HexDigitValue)) return std::nullopt;
  digits->remove_prefix(std::min(digits->find_first_not_of(u'0'), digits->size()));
  if (digits->size() > 2 * sizeof(uint32_t)) return std::nullopt;
  return StrToNumber(*digits, NumberBase::Hexadecimal);
}

// Applies every OFFSET, WIDTH and VALUE triple to `value`. False when one is malformed or does not fit.
bool ConfigToVarstore(std::u16string_view config, Bytes& value) {
  constexpr size_t kElementsPerBlock = 3;
  if (config.ends_with(u'&')) config.remove_suffix(1);
  const std::vector<std::u16string_view> elements = Split(config, u'&');
  // Some drivers leave the configuration header in.
  auto element = std::find_if(elements.begin(), elements.end(), [](auto text) { return text.starts_with(u"OFFSET="); });
  if (element == elements.end() || (elements.end() - element) % kElementsPerBlock != 0) return false;

  for (; element != elements.end(); element += kElementsPerBlock) {
    const std::optional<size_t> offset = NumberOfElement(element[0], u"OFFSET=");
    const std::optional<size_t> width = NumberOfElement(element[1], u"WIDTH=");
    const std::optional<std::u16string_view> digits = ValueOfElement(element[2], u"VALUE=");
    if (!offset || !width || !digits || *offset + *width > value.size()) return false;
    const std::optional<Bytes> block = DecodeConfigValue(*digits, *width);
    if (!block) return false;
    std::copy(block->begin(), block->end(), value.data() + *offset);
  }
  return true;
}

Status Retrieve(VariableIndex index, size_t& size, char16_t* data) {
  const std::u16string config = VarstoreToConfig(VarstoreValue(index));
  const size_t room = std::exchange(size, (config.size() + 1) * sizeof(char16_t));
  if (room < size) return Status::BufferTooSmall;
  CopyTerminated({data, config.size() + 1}, config);
  return Status::Success;
}

Status Store(VariableIndex index, std::u16string_view config) {
  Bytes value = VarstoreValue(index);
  if (!ConfigToVarstore(config, value)) return Status::InvalidParameter;
  const bool no_group_to_edit =
      index == VariableIndex::LegacyDevOrder && !(Links().orders && Links().orders->HasCurrentLegacyGroup());
  return no_group_to_edit ? Status::Success : VarSetValue(index, 0, value);
}

}  // namespace

Status BrowserCallback(efi::FormBrowser2Protocol*, size_t* size, char16_t* data, efi::Boolean retrieve,
                       const Guid* variable_guid, const char16_t* variable_name) {
  if (!IsBrowserCallbackAllowed()) return Status::Unsupported;
  if (!size || (*size != 0 && !data)) return Status::InvalidParameter;

  VariableIndex index = VarstoreOfCall();
  if (variable_guid) {
    if (!variable_name) return Status::NotFound;
    index = FindBufferVarstore(*variable_guid, variable_name).value_or(VariableIndex::None);
  }
  const VariableRecord* record = Tables().Variable(index);
  if (!record) return Status::NotFound;
  if (record->flags.Has(VariableFlag::EfiVariable)) return Status::InvalidParameter;
  if (record->flags.Has(VariableFlag::NameValue)) return Status::Unsupported;
  return retrieve ? Retrieve(index, *size, data) : Store(index, ViewOf(data));
}

}  // namespace ovi
