// The setup data: the part of the model that is made when the firmware is built and travels in the driver's file.
#pragma once

#include <optional>
#include <vector>

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// A control as it is stored: without a handle, and with offsets in place of its opcodes.
struct StoredControl {
  ControlRecord record;
  uint32_t opcode_offset = 0;     // From the start of the forms package, its header included; 0 for none.
  uint32_t condition_offset = 0;  // Likewise.
};

struct StoredPage {
  PageRecord record;  // Its own control list is empty.
  std::vector<StoredControl> controls;
};

struct ScreenTitleRecord {
  StringToken main_title = 0;
  StringToken version_line = 0;
};

struct SetupData {
  // The length that the forms package of this form-set id record had when the data was made; none for record 0.
  std::optional<uint32_t> FormsPackageLength(size_t formset_index) const;
  const ActionRecord* FindAction(const Guid& variable_guid) const;

  Guid root_formset{};
  ScreenTitleRecord title;
  std::vector<StoredPage> pages;  // Never empty: the first is the root page.
  std::vector<VariableRecord> variables;
  std::vector<FormsetIdRecord> formset_ids;
  std::vector<uint32_t> forms_package_lengths;  // Entry k - 1 belongs to form-set id record k.
  std::vector<ActionRecord> actions;
};

// None when the blob is cut, or when its tables contradict each other.
std::optional<SetupData> ParseSetupData(ByteSpan blob);

// The blob in the freeform section of the driver's own firmware file.
Result<Bytes> ReadSetupDataSection(efi::Handle image);

// Makes this the driver's setup data, and its lists the current tables.
void IndexSetupData(SetupData data);

// The driver's setup data.
const SetupData& Blob();

}  // namespace ovi
