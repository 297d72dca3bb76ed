#pragma once

#include "gui/frontend/dialogs/confirm_actions.h"
#include "platform/board/form_ids.h"
#include "tests/gui/frontend/plain_pages.h"
#include "tests/gui/frontend/sample_forms.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {

// A machine that boots the program "system", and whose setup shows `forms_` on the plain pages.
class PlainSetupTest : public BedTest {
 protected:
  // The offset of the one question that `EnterSample` offers: "Fan", which needs a reset.
  static constexpr size_t kFan = 0;

  PlainSetupTest();

  void EnterSample(PageInstaller pages = InstallPlainPages, board::Omitted omitted = {});
  void EnterForm(const SampleForms::Writer& first_form, const SampleForms::Writer& further_forms = {});
  void GoTo(FormId board_form);

  // Opens the action's question and answers it with Enter.
  void CarryOut(ConfirmAction action);
  bool Boots(const std::string& program = "system");

  SampleForms forms_;
};

}  // namespace ovi::bed
