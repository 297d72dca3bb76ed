// libFuzzer over the target that OVI_FUZZ_TARGET names. Its seeds are written into OVI_FUZZ_CORPUS first.
// Without a target it lists them all.
#include <cstdio>
#include <cstdlib>

#include "base/format.h"
#include "tests/bed/machine.h"
#include "tests/bed/scheduler.h"
#include "tests/fuzz/targets.h"
#include "tools/common/host_files.h"

namespace {

ovi::bed::FuzzTarget* target = nullptr;

}  // namespace

extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace ovi;
  const char* wanted = std::getenv("OVI_FUZZ_TARGET");
  const char* corpus = std::getenv("OVI_FUZZ_CORPUS");
  for (const auto& [name, make] : bed::FuzzTargets()) {
    if (!wanted) std::puts(name);
    if (!wanted || std::string_view(name) != wanted) continue;
    bed::PowerOn();
    target = new bed::FuzzTarget(make());
  }
  if (!wanted) std::exit(EXIT_SUCCESS);
  if (!target) tools::Quit(Format("there is no target %a", wanted));
  for (size_t i = 0; corpus && i < target->seeds.size(); ++i) {
    tools::WriteHostFileOrQuit(Format("%a/seed-%u", corpus, i), target->seeds[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ovi::bed::ForgetWaits();
  target->run({data, size});
  return 0;
}
