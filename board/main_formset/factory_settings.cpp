/*
 * Gives settings that have no variable yet their standard values, and publishes the standard and
 * manufacturing defaults as two stores of NVAR records. Variables that already exist keep their
 * values, yet their defaults still go into both stores. The first boot, driver and legacy device
 * orders are kept as defaults separately, since they are read from the variables and not from the
 * factory values.
 */
#include "board/main_formset/factory_settings.h"

#include "base/bytes.h"
#include "base/text.h"
#include "platform/board/defaults_store.h"
#include "platform/board/fan_control.h"

namespace ovi::board {
namespace {

// The controller takes a PWM fan to full duty at a curve's third point, and a DC fan at its second.
constexpr efi::FanCurveConstants kFanCurves = {
    .standard = {{{{30, 50, 70, 75, 80}, {64, 115, 255, 255}}, {{30, 70, 75, 80, 85}, {153, 255, 255, 255}}},
                 {{{30, 55, 70, 75, 80}, {51, 115, 255, 255}}, {{35, 70, 75, 80, 85}, {153, 255, 255, 255}}}},
    .turbo_lead = {{10, 15, 15, 15, 15}, {15, 15, 15, 15, 15}},
    .silent_lag = {{10, 10, 5, 5, 5}, {10, 5, 5, 5, 5}},
};
// The curves are stored as raw bytes, so the structure must be exactly as large as the store
// declares.
static_assert(sizeof(kFanCurves) == store::kFanCurves.size);

// Packs the values into one record each, back to back; `kind` picks the standard or the
// manufacturing bytes.
Bytes NvarStore(const std::vector<FactoryValue>& values, Bytes FactoryValue::*kind) {
  using efi::NvarHeader;
  ByteWriter store;
  for (const FactoryValue& value : values) {
    ByteWriter body;
    body.Write(value.store->variable.vendor).TerminatedAscii(ToAscii(value.store->variable.name)).Append(value.*kind);
    // The body is built first because the header in front of it holds the total size. A
    // five-letter name and a 4-byte value make a body of 16 + 6 + 4 = 26 bytes, to which the
    // header's own size is added. The sum has to fit 16 bits.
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
  // A variable that cannot be read compares as empty, so any value with bytes in it is then
  // written.
  if (SameBytes(ReadVariable(variable).value_or({}), value)) return Status::Success;
  return WriteVariable(variable, efi::kVariableStored, value);
}

}  // namespace

Status WriteFactorySettings(std::vector<FactoryValue> values) {
  // The fan curves have the same bytes for both kinds of defaults.
  values.push_back({&store::kFanCurves, ToVector(BytesOf(kFanCurves)), ToVector(BytesOf(kFanCurves))});
  for (const FactoryValue& value : values) {
    // Keeps what the user has set. After a failed write, the next call skips the variables that
    // are already there and carries on with the rest.
    if (ReadVariable(value.store->variable)) continue;
    const Status status = WriteVariable(value.store->variable, value.store->attributes, value.standard);
    if (Failed(status)) return status;
  }
  const Status status = WriteUnlessSame(efi::kStdDefaults, NvarStore(values, &FactoryValue::standard));
  return Failed(status) ? status : WriteUnlessSame(efi::kMfgDefaults, NvarStore(values, &FactoryValue::manufacturing));
}

// Copies an order once, while its default is missing. If the order was 0, 1, 2 then and the user
// later makes it 2, 0, 1, the default stays 0, 1, 2. An order that does not exist yet gets no
// default.
void KeepFirstOrdersAsDefaults() {
  constexpr std::pair<VariableName, VariableName> kOrders[] = {
      {efi::kBootOrderVariable, efi::kDefaultBootOrder},
      {efi::kDriverOrderVariable, efi::kDefaultDriverOrder},
      {efi::kLegacyDevOrderVariable, efi::kDefaultLegacyDevOrder}};
  for (const auto& [order, default_order] : kOrders) {
    const Result<Bytes> current = ReadVariable(order);
    // The defaults are taken again at the next start while they are missing.
    if (current && !ReadVariable(default_order)) (void)WriteVariable(default_order, efi::kVariableStored, *current);
  }
}

}  // namespace ovi::board
