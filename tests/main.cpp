// Runs every test in a process of its own, several at once: the driver, like all firmware, starts only once.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Time in the bed is virtual, so only a loop that never asks for it can take this long.
constexpr unsigned kHangSeconds = 300;

struct RunningTest {
  std::string name;
  int output;
};

// Listing the tests is what makes GoogleTest apply its filter.
std::vector<std::string> SelectedTests() {
  const int console = dup(STDOUT_FILENO);
  dup2(memfd_create("listing", 0), STDOUT_FILENO);
  GTEST_FLAG_SET(list_tests, true);
  std::ignore = RUN_ALL_TESTS();
  GTEST_FLAG_SET(list_tests, false);
  std::fflush(stdout);
  dup2(console, STDOUT_FILENO);

  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

[[noreturn]] void RunInThisProcess(const RunningTest& test) {
  dup2(test.output, STDOUT_FILENO);
  dup2(test.output, STDERR_FILENO);
  alarm(kHangSeconds);
  GTEST_FLAG_SET(filter, test.name);
  const int result = RUN_ALL_TESTS();
  // As in the firmware, static objects are never destroyed; what nothing points at any more has leaked.
  std::fflush(stdout);
  __lsan_do_leak_check();
  std::_Exit(result);
}

void PrintOutput(int output) {
  char chunk[4096];
  lseek(output, 0, SEEK_SET);
  for (ssize_t size; (size = read(output, chunk, sizeof(chunk))) > 0;) std::fwrite(chunk, 1, size, stdout);
}

size_t Jobs() {
  const char* jobs = std::getenv("OVI_TEST_JOBS");
  // Otherwise within the limit that ./test takes too.
  if (!jobs) jobs = std::getenv("OVI_JOBS");
  return std::max<size_t>(1, jobs ? std::atoi(jobs) : std::thread::hardware_concurrency() / 2);
}

}  // namespace

// An allocation that is allowed to fail must get to fail.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:handle_abort=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::vector<std::string> waiting = SelectedTests();
  const size_t total = waiting.size();
  std::map<pid_t, RunningTest> running;
  size_t failed = 0;
  while (!waiting.empty() || !running.empty()) {
    if (!waiting.empty() && running.size() < Jobs()) {
      const RunningTest test{waiting.back(), memfd_create("output", 0)};
      waiting.pop_back();
      std::fflush(stdout);
      const pid_t child = fork();
      if (child == 0) RunInThisProcess(test);
      running[child] = test;
      continue;
    }
    int status = 0;
    const RunningTest test = running.extract(wait(&status)).mapped();
    if (status != 0 || total == 1) PrintOutput(test.output);
    if (status != 0) std::printf("FAILED: %s\n", test.name.c_str());
    failed += status != 0;
    close(test.output);
  }
  std::printf("%s: %zu passed, %zu failed\n", program_invocation_short_name, total - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
