#include "core/flow_state.h"

namespace ovi {

FlowState& Flow() {
  static FlowState flow;
  return flow;
}

}  // namespace ovi
