#pragma once

namespace ovi {

class SetupRow;
class SetupRun;

// Gives a new row what its question's form has of its own: the board's live readings beside the overclocking settings,
// and the close-set lines of the memory modules' table. The row keeps them when it stands among the favourites.
void DecorateRow(SetupRun& run, SetupRow& row);

}  // namespace ovi
