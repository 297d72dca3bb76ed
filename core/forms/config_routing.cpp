#include "core/forms/config_routing.h"

#include "base/config_string.h"
#include "base/device_path.h"
#include "base/text.h"
#include "core/forms/call_context.h"
#include "core/forms/formset_list.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"

namespace ovi {
namespace {

// A network driver's store, which that driver manages itself and which must never be written from here.
constexpr Guid kUndiStoreGuid = MakeGuid("A31ABB16-C627-475B-988E-7EE0776740F3");
constexpr std::u16string_view kUndiStoreName = u"UndiNVData";

bool IsNameValue(const VariableRecord& variable) { return variable.flags.Has(VariableFlag::NameValue); }

CallbackContext ContextOf(const VariableRecord& variable) {
  const std::deque<VariableRecord>& variables = Tables().variables;
  for (size_t position = 0; position < variables.size(); ++position) {
    if (&variables[position] == &variable) return {variable.handle, VariableAt(position)};
  }
  return {variable.handle};
}

// The entries of a name/value store are asked of their driver directly.
Result<PoolPtr<char16_t>> ExtractConfig(const VariableRecord& variable, const std::u16string& request) {
  const DriverCall call(ContextOf(variable));
  const char16_t* progress = nullptr;
  char16_t* response = nullptr;
  Status status = Status::Unsupported;
  if (!IsNameValue(variable)) {
    status = Hii().config_routing->ExtractConfig(Hii().config_routing, request.c_str(), &progress, &response);
  } else if (const Result<efi::Handle> driver = DriverOfPackageList(variable.handle)) {
    auto* access = HandleProtocol<efi::HiiConfigAccessProtocol>(*driver);
    if (access) status = access->ExtractConfig(access, request.c_str(), &progress, &response);
  }
  if (Failed(status)) return status;
  return PoolPtr<char16_t>(response);
}

Status RouteConfig(CallbackContext context, const std::u16string& configuration) {
  const DriverCall call(context);
  const char16_t* progress = nullptr;
  return Hii().config_routing->RouteConfig(Hii().config_routing, configuration.c_str(), &progress);
}

// Checks the response's header and leaves what follows it.
bool SkipConfigHdr(std::u16string_view& response) {
  return response.starts_with(u"GUID=") && TakeConfigElement(response, u"NAME") && TakeConfigElement(response, u"PATH");
}

std::optional<Bytes> DecodeEntry(const VariableRecord& variable, std::u16string_view elements, size_t width) {
  const std::optional<std::u16string_view> digits = TakeConfigElement(elements, variable.name);
  if (!digits) return std::nullopt;
  return variable.flags.Has(VariableFlag::Text) ? DecodeConfigText(*digits, width) : DecodeConfigValue(*digits, width);
}

std::optional<Bytes> DecodeBlock(std::u16string_view elements, size_t width) {
  if (!TakeConfigElement(elements, u"OFFSET") || !TakeConfigElement(elements, u"WIDTH")) return std::nullopt;
  const std::optional<std::u16string_view> digits = TakeConfigElement(elements, u"VALUE");
  return digits ? DecodeConfigValue(*digits, width) : std::nullopt;
}

}  // namespace

Result<std::u16string> ConfigHdrOfVariable(const VariableRecord& variable) {
  const Result<efi::Handle> driver = DriverOfPackageList(variable.handle);
  if (!driver) return driver.status();
  const std::optional<DevicePath> path = DevicePath::OfHandle(*driver);
  if (!path) return Status::Unsupported;
  return BuildConfigHdr(variable.guid, variable.name, path->bytes());
}

Result<Bytes> VarGetViaConfigRouting(const VariableRecord& variable, size_t offset, size_t width) {
  Result<std::u16string> request = ConfigHdrOfVariable(variable);
  if (!request) return request.status();
  if (IsNameValue(variable)) {
    *request += u"&" + variable.name;
  } else {
    AppendOffsetWidth(*request, offset, width);
  }

  const Result<PoolPtr<char16_t>> response = ExtractConfig(variable, *request);
  if (!response) return response.status();
  std::u16string_view elements = ViewOf(response->get());
  if (!SkipConfigHdr(elements)) return Status::NotFound;
  std::optional<Bytes> value =
      IsNameValue(variable) ? DecodeEntry(variable, elements, width) : DecodeBlock(elements, width);
  if (!value) return Status::NotFound;
  return std::move(*value);
}

Status VarSetViaConfigRouting(const VariableRecord& variable, ByteSpan value) {
  if (variable.guid == kUndiStoreGuid && variable.name == kUndiStoreName) return Status::Success;
  Result<std::u16string> configuration = ConfigHdrOfVariable(variable);
  if (!configuration) return configuration.status();
  if (IsNameValue(variable)) {
    const bool is_text = variable.flags.Has(VariableFlag::Text);
    *configuration += u"&" + variable.name + u"=";
    *configuration += is_text ? EncodeConfigText(Utf16InField(value)) : EncodeConfigValue(value);
  } else {
    AppendBlock(*configuration, 0, value);
  }
  return RouteConfig(ContextOf(variable), *configuration);
}

Status RouteActionConfig(const ControlRecord& control) {
  if (!control.opcode) return Status::Unsupported;
  if (!control.opcode->Is(efi::IfrOpcode::Action)) return Status::Success;
  const StringToken config = control.opcode->As<efi::IfrAction>().config;
  const std::u16string configuration = config != 0 ? HiiText(control.handle, config) : u"";
  return configuration.empty() ? Status::Success : RouteConfig({control.handle, control.variable}, configuration);
}

}  // namespace ovi
