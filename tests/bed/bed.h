// The test bed: a small, strict firmware inside the test's own process.
//
//   TEST_F(BedTest, DeleteEntersSetup) {
//     StartMachine();
//     Press(efi::ScanCode::Delete);
//     ASSERT_TRUE(RunUntil([] { return ...; }));
//   }
#pragma once

#include <gtest/gtest.h>

#include "tests/bed/console.h"
#include "tests/bed/display.h"
#include "tests/bed/drive.h"
#include "tests/bed/faults.h"
#include "tests/bed/hardware.h"
#include "tests/bed/images.h"
#include "tests/bed/machine.h"
#include "tests/bed/nvram.h"
#include "tests/bed/printers.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {

class BedTest : public testing::Test {
 protected:
  BedTest() { PowerOn(); }
};

}  // namespace ovi::bed
