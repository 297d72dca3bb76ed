// What the run to boot keeps on its way from POST to the boot. POST, the boot flow, the launch and the setup run read
// and change it; the layers below read what they need of it through `Links().progress`.
#pragma once

#include <cstdint>

#include "core/flow_state.h"
#include "core/links.h"
#include "core/model/records.h"

namespace ovi {

struct RunToBootState {
  // `PostState`: where the road from POST to the boot stands. Other drivers see it.
  PostState post_state = PostState::Start;
  // `RunToBootDepth`: how deeply the run-to-boot operation is nested; 1 inside the outermost call.
  uint32_t run_to_boot_depth = 0;
  // `SetupRequested`: setup has been asked for. The setup run clears it when it builds its pages.
  bool setup_requested = false;
  // `StayInSetup`: every return from setup enters it again, and nothing may be booted.
  bool stay_in_setup = false;
  // `PostMessagesAllowed`: the POST screen's message operations work; not while setup runs.
  bool post_messages_allowed = true;
  // Chosen by the boot flow; the root page stands for no choice.
  PageIndex start_page = kRootPage;
};

RunToBootState& RunToBoot();

// What the core and the text screens are told of it.
PostProgress& ThePostProgress();

}  // namespace ovi
