#include "core/forms/package_changes.h"

#include <random>
#include <set>

#include "core/forms/conditions.h"
#include "core/forms/model_build.h"
#include "core/forms/question_value.h"
#include "core/setup_entry.h"
#include "core/variables/variable_cache.h"
#include "platform/event.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

constexpr Guid kRefreshGroup = NumberedGuid(0xEEEE);

// Form 1 always has three controls; form 2 has `rows`.
TestDriver::Forms Forms(size_t rows) {
  return [rows](IfrBuilder& ifr) {
    ifr.Form(1, 0, [&] {
      ifr.Numeric(Interactive(1, 0), {}, [&] {
        ifr.Default(3);
        ifr.RefreshId(kRefreshGroup);
      });
      ifr.Ref({.prompt = 2}, {.form = 2});
      ifr.Numeric({.prompt = 3, .id = 3}, {});
    });
    ifr.Form(2, 0, [&] {
      for (size_t row = 0; row < rows; ++row) ifr.SuppressIf(Expr::Equals(1, 1), [&] { ifr.Text(4); });
    });
  };
}

// Keeps the pages as a user interface would.
class PackageChangesTest : public FormsTest, public FormsObserver {
 protected:
  void Start() {
    list.ShowForm([](IfrBuilder&) {});
    Build();
    SetDynamicPagesParent(Page(1, &list).index);
    for (const PageRecord& page : Tables().pages) {
      if (page.handle) pages.insert(page.index);
    }
    SetFormsObserver(this);
  }

  std::optional<PageIndex> ShownPage() const override { return shown; }
  void OnPageRemoved(const PageRecord& page) override { EXPECT_EQ(pages.erase(page.index), 1u); }
  void LinkQuestionsToItems() override {}
  void OnPageAdded(const PageRecord& page) override { EXPECT_TRUE(pages.insert(page.index).second); }
  void OnShownPageReplaced(PageIndex page) override { shown = page; }

  TestDriver& list = AddDriver();
  std::set<PageIndex> pages;
  std::optional<PageIndex> shown;
};

TEST_F(PackageChangesTest, NewFormSetArrivesWithItsStoredValues) {
  Start();
  driver.stored[0] = 8;
  driver.Show(Forms(1));
  EXPECT_EQ(pages.size(), 1u);

  EXPECT_TRUE(ReplayPackageNotifications());
  EXPECT_FALSE(ReplayPackageNotifications());
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_EQ(Page(1).parent, Page(1, &list).index);
  EXPECT_EQ(DynamicPageCount(), 2u);
  EXPECT_EQ(Number(1), 8u);
  EXPECT_EQ(StandardDefaults().Value(Control(1).variable).front(), 3);
}

TEST_F(PackageChangesTest, UpdateFromACallbackWaitsAndKeepsEditsAndPages) {
  driver.Show(Forms(1));
  Start();
  const ControlRecord* question = &Control(1);
  const PageIndex first = Page(1).index;
  const size_t records = Tables().controls.size();
  shown = Page(2).index;
  EXPECT_EQ(EditControlNumber(Control(3), 6), Status::Success);
  driver.callback = [&](const TestDriver::Call&) {
    driver.Show(Forms(2));
    EXPECT_FALSE(ReplayPackageNotifications());
    return Status::Success;
  };
  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);

  EXPECT_TRUE(ReplayPackageNotifications());
  EXPECT_EQ(std::pair(Page(1).index, question), std::pair(first, static_cast<const ControlRecord*>(&Control(1))));
  // Form 1 takes its old records back; only form 2, which has grown, needs records of its own.
  EXPECT_EQ(Tables().controls.size(), records + 2);
  EXPECT_EQ(Page(2).controls.size(), 2u);
  EXPECT_EQ(Control(2).target_page, Page(2).index);
  EXPECT_EQ(shown, Page(2).index);
  EXPECT_EQ(std::tuple(Number(1), Number(3), DynamicPageCount()), std::tuple(5, 6, 2));
}

TEST_F(PackageChangesTest, RemovalLeavesTheShownPageAndForgetsTheDriver) {
  driver.Show(Forms(1));
  Start();
  shown = Page(2).index;
  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);
  const VariableIndex store = Control(1).variable;
  const size_t events = CurrentHoldings().events;

  driver.Withdraw();
  EXPECT_TRUE(ReplayPackageNotifications());
  EXPECT_EQ(shown, Page(1, &list).index);
  EXPECT_EQ(CurrentHoldings().events, events - 1);
  EXPECT_EQ(Tables().Variable(store)->handle, nullptr);
  EXPECT_TRUE(CurrentValues().Value(store).empty());
}

TEST_F(PackageChangesTest, AnyOrderOfChangesLeavesExactlyThePublishedPages) {
  driver.Show(Forms(1));
  Start();
  TestDriver* const changing[] = {&driver, &AddDriver(), &AddDriver()};
  size_t rows[] = {1, 0, 0};
  std::minstd_rand random;

  for (int round = 0; round < 200; ++round) {
    for (size_t changes = random() % 5; changes > 0; --changes) {
      const size_t which = random() % std::size(changing);
      rows[which] = random() % 3;
      rows[which] != 0 ? changing[which]->Show(Forms(rows[which])) : changing[which]->Withdraw();
    }
    ReplayPackageNotifications();

    std::set<PageIndex> expected{Page(1, &list).index};
    for (size_t which = 0; which < std::size(changing); ++which) {
      TestDriver* owner = changing[which];
      if (rows[which] == 0) continue;
      expected.insert({Page(1, owner).index, Page(2, owner).index});
      ASSERT_EQ(Page(2, owner).controls.size(), rows[which]);
      ASSERT_EQ(Control(2, owner).target_page, Page(2, owner).index);
      owner->actions.clear();
      owner->stored[0] = static_cast<uint8_t>(round + 2);
      EXPECT_EQ(SignalEventGroup(kRefreshGroup), Status::Success);
      ASSERT_EQ(GetControlNumber(Control(1, owner)).value_or(0), owner->stored[0]);
      ASSERT_EQ(std::count(owner->actions.begin(), owner->actions.end(), CallbackAction::Changed), 1);
    }
    ASSERT_EQ(pages, expected);
    ASSERT_EQ(DynamicPageCount(), 1 + expected.size() / 2);
    for (const PageRecord& page : Tables().pages) ASSERT_EQ(page.handle != nullptr, expected.contains(page.index));
    // Under the sanitizer, this finds a pointer into a package that has been freed.
    for (const ControlRecord& control : Tables().controls) CheckControlCondition(control);
  }
  EXPECT_LE(Tables().variables.size(), kFixedVariableCount + 3 * drivers_.size());
  EXPECT_LE(Tables().pages[kRootPage].controls.size(), 2 * drivers_.size() + 2);
}

TEST_F(PackageChangesTest, NoRefreshReachesADriverAfterItsFormsAreClosed) {
  driver.Show(Forms(1));
  Start();
  driver.callback = [](const TestDriver::Call& call) {
    if (call.action == CallbackAction::FormClose) (void)SignalEventGroup(kRefreshGroup);
    return Status::Success;
  };
  driver.actions.clear();
  DriverInitCleanup();
  EXPECT_EQ(driver.actions, std::vector{CallbackAction::FormClose});
}

}  // namespace
}  // namespace ovi::bed
