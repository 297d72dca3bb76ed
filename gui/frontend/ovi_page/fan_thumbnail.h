#pragma once

namespace ovi {

class ItemNode;

// Adds a chart of the curve that the CPU fan follows. It catches up whenever its page is refreshed, as on the way back
// from the fan page.
void OviFanThumbnailSetup(ItemNode& card);

}  // namespace ovi
