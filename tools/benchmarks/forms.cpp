// Times the forms engine on large form sets, from the export of the package to the finished model.
#include <gtest/gtest.h>

#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "core/forms/conditions.h"
#include "core/forms/model_build.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"
#include "tests/bed/machine.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
namespace {

using board::Expr;

constexpr Guid kFormsetGuid = MakeGuid("3D92B7E0-15AC-4F68-8C43-A07E59D1C2B6");
constexpr uint16_t kStore = 1;
// With 200 rows to a form, 5,000 questions fill 25 forms and 50,000 fill 250.
constexpr uint16_t kRowsPerForm = 200;
// Ten times this must still fit uint16_t, which holds the ids and the count: 50,000 does, 70,000
// would not.
constexpr uint16_t kQuestions = 5000;
constexpr double kParseGoalMs = 50;
// Linear growth gives 10, which leaves a tenth for overhead; quadratic growth would give about
// 100.
constexpr double kGrowthGoal = 11;
constexpr double kConditionsGoalMs = 2;
constexpr int kTurns = 6;
constexpr int kBuildsPerTurn = 10;

// Each row depends on its neighbour and on a question at the far end of the form set.
void WriteRow(board::IfrBuilder& ifr, uint16_t id, uint16_t questions) {
  // The neighbour of the last row wraps round to question 1: of 5,000, id 4999 looks at 5000 and
  // id 5000 at 1. The far question counts from the other end, so id 1 looks at 5000.
  ifr.SuppressIf(Expr::Equals(id % questions + 1, 1) && !Expr::InList(questions + 1 - id, {2, 3}), [&] {
    ifr.GrayOutIf(Expr::Equals(1, 2), [&] {
      // A question takes one byte, so the offsets 0 to questions - 1 fill exactly the store that
      // Forms declares.
      ifr.OneOf({.id = id, .store = kStore, .offset = id - 1u}, efi::IfrType::Uint8, [&] {
        for (uint8_t value = 0; value < 3; ++value)
          ifr.Option(0, value, value == 0 ? efi::IfrOneOfOption::kDefault : 0);
      });
    });
  });
}

Bytes Forms(uint16_t questions) {
  board::IfrBuilder ifr({.guid = kFormsetGuid});
  ifr.Varstore(kStore, kFormsetGuid, "Values", questions);
  for (uint16_t first = 1; first <= questions; first += kRowsPerForm) {
    ifr.Form(first, 0, [&] {
      // A form bears the id of its first question: 1, 201, 401. The second test ends the last form
      // early when the count is no multiple of 200.
      for (uint16_t id = first; id < first + kRowsPerForm && id <= questions; ++id) WriteRow(ifr, id, questions);
      ifr.Ref({}, {.form = first + kRowsPerForm});
    });
  }
  return ifr.Finish();
}

}  // namespace

void MeasureForms() {
  bed::PowerOn();
  IndexSetupData({.pages = {{}}, .variables = std::vector<VariableRecord>(kFixedVariableCount)});
  board::FormDriver driver(kFormsetGuid);
  // The store is sized for the larger form set, 50,000 bytes, and so has room for the smaller one
  // too.
  driver.AddVarstore({kFormsetGuid, u"Values", 10 * kQuestions});
  // The first build after the other size's frees that size's model, and is not counted.
  const Bytes large_forms = Forms(10 * kQuestions);
  const Bytes small_forms = Forms(kQuestions);
  // The closure keeps only the address of the package, so both packages are named variables that
  // outlive the measurement.
  const auto ready = [&](const Bytes& forms) {
    return [&driver, forms = &forms] {
      EXPECT_EQ(driver.Publish(*forms, {}), Status::Success);
      EXPECT_EQ(InitSetupDataFromHii(), Status::Success);
    };
  };
  // The small form set goes last in each turn, so its model is the one that the conditions below
  // are checked on.
  const auto [large, small] =
      BestTimesTakingTurns({{{ready(large_forms), InitSetupDataFromHii}, {ready(small_forms), InitSetupDataFromHii}}},
                           kTurns, kBuildsPerTurn);

  size_t shown = 0;
  const double conditions = BestTime([&] {
    // Starting again from zero in each run leaves the count of a single run at the end, not the
    // sum of sixty.
    shown = 0;
    for (const ControlRecord* control : Tables().pages[1].controls) {
      shown += CheckControlCondition(*control) == ConditionResult::Shown;
    }
  });
  EXPECT_GE(shown, kRowsPerForm);
  Report("Parsing 5,000 questions with conditions", small, "ms", kParseGoalMs);
  Report("Parsing ten times as many", large / small, "x", kGrowthGoal);
  Report("Conditions of a form of 200 rows", conditions, "ms", kConditionsGoalMs);
}

}  // namespace ovi::bench
