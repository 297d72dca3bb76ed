#pragma once

namespace ovi {

class ItemNode;

// Ties the Ovi page's choice of DRAM profile to the board's service, which keeps the choice: every refresh of the page
// asks it again.
void BindDramProfileCard(ItemNode& page);

}  // namespace ovi
