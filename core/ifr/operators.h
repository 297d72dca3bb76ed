// The expression opcodes whose result depends on nothing but their operands.
#pragma once

#include <span>

#include "core/ifr/ifr_package.h"
#include "core/ifr/ifr_value.h"

namespace ovi {

// `operands` are in the order in which they were pushed, and as many as the opcode takes. Any other opcode gives the
// undefined value.
IfrValue ApplyOperator(const IfrOp& op, std::span<const IfrValue> operands);

}  // namespace ovi
