#include "board/main_formset/factory_settings.h"

#include "base/bytes.h"
#include "base/text.h"
#include "platform/board/defaults_store.h"

namespace ovi::board {
namespace {

// Temperatures are in degrees Celsius and duties out of 255.
constexpr uint8_t kFanCurves[] = {
    20, 30, 50, 65, 75, 51,  64,  128, 204,      // The standard curve of a PWM CPU fan: five temperatures, four duties.
    20, 30, 50, 65, 75, 153, 160, 190, 230,      // A DC CPU fan.
    20, 35, 50, 65, 75, 51,  64,  115, 191,      // A PWM chassis fan.
    20, 35, 50, 65, 75, 153, 160, 185, 225,      // A DC chassis fan.
    0,  5,  10, 10, 10, 0,   5,   10,  10,  10,  // How much earlier the turbo curves rise, for PWM and for DC.
    0,  10, 10, 5,  5,  0,   10,  10,  5,   5,   // How much later the silent curves do.
};
static_assert(sizeof(kFanCurves) == store::kFanCurves.size);

Bytes NvarStore(const std::vector<FactoryValue>& values, Bytes FactoryValue::*kind) {
  using efi::NvarHeader;
  ByteWriter store;
  for (const FactoryValue& value : values) {
    ByteWriter body;
    body.Write(value.store->variable.vendor).TerminatedAscii(ToAscii(value.store->variable.name)).Append(value.*kind);
    store.Write(NvarHeader{.signature = NvarHeader::kSignature,
                           .size = static_cast<uint16_t>(sizeof(NvarHeader) + body.size()),
                           .next = NvarHeader::kNoUpdate,
                           .flags = NvarHeader::kInUse | NvarHeader::kInlineGuid | NvarHeader::kAsciiName});
    store.Append(body.bytes());
  }
  return store.Finish();
}

// Spares the flash a write at every start.
Status WriteUnlessSame(const VariableName& variable, ByteSpan value) {
  if (SameBytes(ReadVariable(variable).value_or({}), value)) return Status::Success;
  return WriteVariable(variable, efi::kVariableStored, value);
}

}  // namespace

Status WriteFactorySettings(std::vector<FactoryValue> values) {
  values.push_back({&store::kFanCurves, ToVector(kFanCurves), ToVector(kFanCurves)});
  for (const FactoryValue& value : values) {
    if (ReadVariable(value.store->variable)) continue;
    const Status status = WriteVariable(value.store->variable, value.store->attributes, value.standard);
    if (Failed(status)) return status;
  }
  const Status status = WriteUnlessSame(efi::kStdDefaults, NvarStore(values, &FactoryValue::standard));
  return Failed(status) ? status : WriteUnlessSame(efi::kMfgDefaults, NvarStore(values, &FactoryValue::manufacturing));
}

void KeepFirstOrdersAsDefaults() {
  constexpr std::pair<VariableName, VariableName> kOrders[] = {{efi::kBootOrderVariable, efi::kDefaultBootOrder},
                                                               {efi::kDriverOrderVariable, efi::kDefaultDriverOrder},
                                                               {efi::kLegacyDevOrderVariable, efi::kDefaultLegacyDevOrder}};
  for (const auto& [order, default_order] : kOrders) {
    const Result<Bytes> current = ReadVariable(order);
    if (current && !ReadVariable(default_order)) WriteVariable(default_order, efi::kVariableStored, *current);
  }
}

}  // namespace ovi::board
