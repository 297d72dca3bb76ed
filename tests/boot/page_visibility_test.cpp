/*
 * Checks which setup pages the board's visibility table moves to the root or sets apart, and which
 * page list a boot flow gets.
 */
#include "boot/page_visibility.h"

#include "core/model/setup_tables.h"
#include "platform/board/setup_variables.h"
#include "tests/bed/bed.h"

namespace ovi::bed {
namespace {

TEST_F(BedTest, OnlyTheBoardsListedPagesAreLiftedOrSetApart) {
  SetupTables& tables = Tables();
  tables.formset_ids = {{efi::kMainFormsetGuid}, {board::kBoardGuid}};
  const PageRecord& lifted = tables.AddPage({.form_id = 0x2714, .parent = 5});
  // Same form id as the lifted page, but in the second form set. The table must match on both, so
  // this page keeps its parent.
  const PageRecord& foreign = tables.AddPage({.formset_index = 1, .form_id = 0x2714, .parent = 5});
  const PageRecord& apart = tables.AddPage({.form_id = 0x2723, .flags = PageFlag::Dynamic});
  ApplyPageVisibilityTable();
  EXPECT_EQ(lifted.parent, kRootPage);
  EXPECT_EQ(foreign.parent, 5);
  // Outside replaces Dynamic here and isn't added to it.
  EXPECT_EQ(apart.flags, PageFlags(PageFlag::Outside));
}

TEST(BootFlowPages, CodeWithoutAListGetsThatOfTheNormalFlow) {
  // The entries are blank, so the lists are told apart by the address of their data.
  const PageName normal[1] = {};
  const PageName recovery[2] = {};
  const BootFlowPages lists[] = {{BootFlowCode::Normal, normal}, {BootFlowCode::Recovery, recovery}};
  EXPECT_EQ(SelectBootFlowPages(lists, BootFlowCode::Recovery).data(), recovery);
  EXPECT_EQ(SelectBootFlowPages(lists, BootFlowCode::FastBoot).data(), normal);
}

}  // namespace
}  // namespace ovi::bed
