// The choices that one-of, ordered-list and check-box questions offer.
#pragma once

#include <vector>

#include "core/model/records.h"

namespace ovi {

struct OneOfOptions {
  efi::HiiHandle package;  // Holds the texts: the control's package list, or for a check box the driver's own.
  std::vector<OneOfOption> options;
};

// The options that are not suppressed now, in their stored order.
OneOfOptions GetOneOfOptions(const ControlRecord& control);

// The size in bytes of the first option that is not suppressed; 0 when there is none.
size_t GetOptionValueSize(const ControlRecord& control);

// Gives the control a list of options made at run time in place of those of its opcode.
void GrowControlData(ControlRecord& control, std::vector<OneOfOption> options);

}  // namespace ovi
