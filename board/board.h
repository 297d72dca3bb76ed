// The virtual board: what a motherboard's own drivers would give the setup driver.
#pragma once

#include <string>
#include <vector>

#include "platform/guid.h"

namespace ovi::board {

// The vendor of the variables that only the virtual board itself uses.
inline constexpr Guid kBoardGuid = MakeGuid("B0A4D0C1-7E35-4A92-8F16-5D3C9E20A7B4");

enum class Stage { BeforeDevices, BeforeDriver, AfterDriver };

// The names, as board.cpp lists them, of the services that this board lacks.
using Omitted = std::vector<std::string>;

void InstallServices(Stage stage, const Omitted& omitted);

// Hands the machine to the setup driver's run-to-boot operation.
void RunBootManager();

}  // namespace ovi::board
