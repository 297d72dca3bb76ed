/*
 * Brings the driver on the virtual board to the state in which a setup run would show its pages,
 * and lets tests reach a board question by its field. Edits and cached reads go through the
 * question, while stored reads go to the variable itself.
 */
#include "tests/driver/setup_run.h"

#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/forms/callbacks.h"
#include "core/forms/formset_list.h"
#include "core/forms/model_build.h"
#include "core/forms/question_value.h"
#include "core/model/setup_tables.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"

namespace ovi::bed {

void LoadQuietDriver() {
  InstallBoard({"console-control"});
  ASSERT_EQ(LoadDriver(), Status::Success);
}

void OpenForms() {
  RunToBoot().post_state = PostState::SetupRunning;
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  // The model must exist before its callbacks can be called. FormOpen goes out before the values
  // are loaded and Retrieve after, so the Retrieve callbacks find the cache filled.
  CallFormCallBackForAll(FormAction::FormOpen);
  ASSERT_EQ(DefaultsInit(), Status::Success);
  ASSERT_EQ(VarLoadAllVariables(), Status::Success);
  CallFormCallBackForAll(FormAction::Retrieve);
  VarFreeNvramCopy();
}

const PageRecord& BoardPage(FormId form) {
  for (const PageRecord& page : Tables().pages) {
    // The form number alone is not enough, since another form set may use the same one.
    const bool on_board = page.handle && Tables().FormsetGuidOf(page) == efi::kMainFormsetGuid;
    if (on_board && page.form_id == static_cast<uint16_t>(form)) return page;
  }
  ADD_FAILURE() << "no form " << static_cast<int>(form);
  // The result is a reference, so there is nothing to return for a missing form. The failure is
  // reported first to name it.
  std::abort();
}

const ControlRecord& BoardQuestion(uint16_t question_id) {
  if (const ControlRecord* question = FindQuestion(BoardPage(FormId::Root).index, question_id)) return *question;
  ADD_FAILURE() << "no question " << question_id;
  std::abort();
}

void Edit(board::Field field, uint64_t value) {
  EXPECT_EQ(EditControlNumber(BoardQuestion(field), value), Status::Success);
}

uint64_t Cached(board::Field field) {
  const Result<uint64_t> value = GetControlNumber(BoardQuestion(field));
  EXPECT_EQ(value.status(), Status::Success);
  return value.value_or(0);
}

// Reads past the cache, so a test can tell an edit that was saved from one that was only made.
uint64_t Stored(board::Field field) {
  const Bytes value = ReadVariable(field.store->variable).value_or({});
  EXPECT_GE(value.size(), field.offset + field.width);
  return LoadUnsigned(Slice(value, field.offset, field.width));
}

}  // namespace ovi::bed
