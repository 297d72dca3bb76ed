#include "core/forms/model_build.h"

#include "core/flow_state.h"
#include "core/forms/conditions.h"
#include "core/forms/package_changes.h"
#include "core/ifr/formset_parser.h"
#include "platform/hii_packages.h"
#include "tests/bed/faults.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

void TwoForms(IfrBuilder& ifr) {
  ifr.Form(1, 0, [&] { ifr.Ref({.prompt = 1}, {.form = 2}); });
  ifr.Form(2, 0, [&] {
    ifr.Numeric(At(2, 7), {});
    ifr.SuppressIf(Expr::Equals(2, 42), [&] { ifr.Text(3); });
  });
}

class ModelBuildTest : public FormsTest {
 protected:
  // Puts the form set into the setup data, as the build of the firmware would. Its controls are recognisable by a help
  // text that the forms do not give them.
  void Prebuild(TestDriver& owner) {
    const Ref<IfrPackage> ifr = IfrPackage::Parse(owner.Package(TwoForms));
    SetupTables tables;
    tables.pages.resize(data.pages.size());
    tables.variables.assign(data.variables.begin(), data.variables.end());
    tables.formset_ids = data.formset_ids;
    const Result<std::vector<PageIndex>> pages = ParseFormset(tables, {.ifr = ifr});
    for (const PageIndex index : *pages) {
      StoredPage& page = data.pages.emplace_back(StoredPage{tables.pages[index]});
      for (const ControlRecord* control : std::exchange(page.record.controls, {})) {
        page.controls.push_back({*control, ifr->OffsetOf(control->opcode), ifr->OffsetOf(control->condition)});
        page.controls.back().record.help = kStoredMark;
      }
    }
    data.variables.assign(tables.variables.begin(), tables.variables.end());
    data.formset_ids = tables.formset_ids;
    data.forms_package_lengths.push_back(static_cast<uint32_t>(ifr->size()));
  }

  static constexpr StringToken kStoredMark = 999;
};

// A board has as many lists of fonts and strings as of forms, and an export copies the whole list.
TEST_F(ModelBuildTest, ExportsOnlyThePackageListsThatHoldForms) {
  driver.Show(TwoForms);
  Build();
  const size_t lists = ListPackageLists().size();
  const size_t with_forms = ListPackageLists(efi::HiiPackageType::Forms).size();
  ASSERT_LT(with_forms, lists);
  const size_t before = CallCount(Call::ExportPackageLists);
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  // A size, then the copy.
  EXPECT_EQ(CallCount(Call::ExportPackageLists) - before, 2 * with_forms);
  EXPECT_EQ(Number(2), 0u);
}

TEST_F(ModelBuildTest, BindsStoredPagesAgainInEveryBuild) {
  Prebuild(driver);
  data.pages.front().controls.push_back({{.type = ControlType::Reference, .target_page = 1}, 27});
  driver.stored[7] = 42;
  driver.Show(TwoForms);

  Build();
  const Holdings holdings = CurrentHoldings();
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  EXPECT_EQ(CurrentHoldings(), holdings);

  EXPECT_EQ(Tables().pages.size(), 3u);
  EXPECT_EQ(DynamicPageCount(), 0u);
  EXPECT_EQ(Control(2).help, kStoredMark);
  EXPECT_EQ(Number(2), 42u);
  EXPECT_EQ(CheckControlCondition(Control(3)), ConditionResult::Suppressed);
  const ControlRecord& link = *Tables().pages[kRootPage].controls.front();
  EXPECT_EQ(std::pair(link.handle, link.prompt), std::pair(driver.hii_handle(), driver.title));

  FreeSetupData();
  EXPECT_EQ(PageGetRecord(kRootPage), nullptr);
}

TEST_F(ModelBuildTest, StaleAndAbsentFormSetsLeaveTheOtherPagesInPlace) {
  TestDriver& stale = AddDriver();
  TestDriver& absent = AddDriver();
  for (TestDriver* owner : {&stale, &absent, &driver}) Prebuild(*owner);
  driver.Show(TwoForms);
  stale.Show([](IfrBuilder& ifr) {
    ifr.DefaultStore(0, 0);
    TwoForms(ifr);
  });
  Build();

  for (size_t page = 1; page <= 4; ++page) EXPECT_EQ(Tables().pages[page].handle, nullptr) << page;
  EXPECT_EQ(Control(1).target_page, Page(2).index);
  EXPECT_EQ(Page(2).index, 6);
  EXPECT_EQ(Control(1, &stale).target_page, 8);
  EXPECT_NE(Control(2, &stale).help, kStoredMark);
  EXPECT_EQ(Page(1, &stale).flags, PageFlags());
  EXPECT_EQ(DynamicPageCount(), 1u);
}

TEST_F(ModelBuildTest, AChangedFormSetStillRestrictsTheUser) {
  using enum ConditionResult;
  Prebuild(driver);
  data.pages.back().controls.front().record.access = ControlAccess::HiddenFromUser;
  driver.Show(TwoForms);
  Build();
  driver.Show([](IfrBuilder& ifr) {
    TwoForms(ifr);
    ifr.Form(3, 0, [&] {
      ifr.Checkbox(At(4, 0));
      ifr.Ref({.prompt = 5, .id = 5}, {.form = 1});
      ifr.SuppressIf(Expr::Equals(4, 0), [&] { ifr.Checkbox(At(6, 1)); });
    });
  });
  const auto results = [&](SystemAccessLevel level) {
    const GrantedLevel granted(level);
    std::vector<ConditionResult> all;
    for (StringToken prompt = 1; prompt <= 6; ++prompt) all.push_back(CheckControlCondition(Control(prompt)));
    return all;
  };
  const std::vector for_user{Shown, Suppressed, Shown, GrayedOut, Shown, Suppressed};

  ASSERT_TRUE(ReplayPackageNotifications());
  EXPECT_EQ(results(SystemAccessLevel::User), for_user) << "updated while setup runs";
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  EXPECT_EQ(results(SystemAccessLevel::User), for_user) << "newer than the setup data";
  EXPECT_EQ(results(SystemAccessLevel::Administrator), (std::vector{Shown, Shown, Shown, Shown, Shown, Suppressed}));
}

TEST_F(ModelBuildTest, PlacesOtherDriversFormSetsByTheirClass) {
  Prebuild(driver);
  TestDriver& listed = AddDriver();
  TestDriver& credential = AddDriver();
  credential.class_guid = efi::kUserCredentialFormsetGuid;
  // The class, not the form set's own GUID, says that it is a driver's health form.
  TestDriver& health = AddDriver();
  health.class_guid = efi::kDriverHealthFormsetGuid;
  for (TestDriver& owner : drivers_) owner.Show(TwoForms);
  Build();
  SetDynamicPagesParent(Page(2).index);

  EXPECT_EQ(Tables().pages.size(), 7u);
  EXPECT_EQ(DynamicPageCount(), 1u);
  const PageRecord& first = Page(1, &listed);
  EXPECT_EQ(first.flags, PageFlags({PageFlag::Outside, PageFlag::Dynamic}));
  EXPECT_EQ(std::pair(first.title, first.parent), std::pair(listed.title, Page(2).index));
  EXPECT_EQ(Page(2, &listed).flags, PageFlags());
  EXPECT_EQ(Page(1, &health).flags, PageFlag::Outside);
}

TEST_F(ModelBuildTest, SendFormSeesOnlyTheFormSetsThatItWasGiven) {
  TestDriver& companion = AddDriver();
  AddDriver();
  for (TestDriver& owner : drivers_) owner.Show(TwoForms);
  SetSendFormScope(SendFormScope{{driver.hii_handle(), companion.hii_handle()}, driver.guid});
  Build();

  EXPECT_EQ(Tables().pages.size(), 5u);
  EXPECT_EQ(Page(1).flags, PageFlags());
  EXPECT_EQ(Page(1, &companion).flags, PageFlag::Outside);
}

}  // namespace
}  // namespace ovi::bed
