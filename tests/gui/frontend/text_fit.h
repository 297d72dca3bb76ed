#pragma once

#include <gtest/gtest.h>

namespace ovi::bed {

// Whether every text of the page in front, scrolled out of sight or not, has its glyphs and room for all of itself.
testing::AssertionResult AllTextsFit();

}  // namespace ovi::bed
