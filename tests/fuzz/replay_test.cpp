#include <filesystem>

#include "tests/bed/bed.h"
#include "tests/fuzz/targets.h"
#include "tools/common/host_files.h"

namespace ovi::bed {
namespace {

class ReplayTest : public BedTest, public testing::WithParamInterface<NamedFuzzTarget> {};

// The sanitizers are the judge.
TEST_P(ReplayTest, SeedsAndFindingsAreHarmless) {
  const FuzzTarget target = GetParam().make();
  ASSERT_FALSE(target.seeds.empty());
  for (const Bytes& seed : target.seeds) target.run(seed);

  const std::string findings = SourcePath("tests/fuzz/findings/") + GetParam().name;
  if (!std::filesystem::exists(findings)) return;
  for (const auto& file : std::filesystem::directory_iterator(findings)) {
    target.run(tools::ReadHostFileOrQuit(file.path()));
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayTest, testing::ValuesIn(FuzzTargets()),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace ovi::bed
