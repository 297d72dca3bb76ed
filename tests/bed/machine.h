#pragma once

#include <string>
#include <vector>

#include "board/board.h"
#include "platform/uefi/hob.h"

namespace ovi::bed {

// The bare firmware: services, consoles, a display, a tablet, HII and the driver's volume. No board, no driver.
void PowerOn();

// The board's services that come before the driver, less those named.
void InstallBoard(board::Omitted omitted = {});
// Runs the driver's entry point on the calling thread.
Status LoadDriver();
// All that power-on does, in the background: the board, the driver, then the board's boot manager.
void StartMachine(board::Omitted omitted = {});

void SetBootMode(efi::BootMode mode);
// The capsule must outlive the test's use of it.
void AddCapsuleHob(const void* capsule, uint64_t length);

struct ReportedCode {
  uint32_t type;
  uint32_t value;
};
const std::vector<ReportedCode>& StatusCodes();
const std::string& DebugOutput();

// What is held of the firmware just now; compare two of these to find what a step left behind.
struct Holdings {
  size_t pool_blocks;
  size_t events;
  size_t interfaces;
  size_t open_files;

  friend bool operator==(const Holdings&, const Holdings&) = default;
};
Holdings CurrentHoldings();
// The pool and the C++ heap together, which in the firmware are one. Includes what the test itself holds.
size_t HeapBytes();

}  // namespace ovi::bed
