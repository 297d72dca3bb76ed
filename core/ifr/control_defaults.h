#pragma once

#include "core/ifr/formset_parser.h"

namespace ovi {

// Collects the defaults that the control's question gives by its flags, its options and its DEFAULT opcodes, each as
// the bytes that its storage would hold.
void ReadControlDefaults(ControlRecord& control, const FormsetSource& source);

}  // namespace ovi
