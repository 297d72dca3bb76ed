// Where the layers of the driver meet: the lower ones know the higher ones only through what is set here.
#pragma once

namespace ovi {

void ConnectLayers();
void FillHookTable();

class SetupRun;
void InstallSetupPages(SetupRun& run);

}  // namespace ovi
