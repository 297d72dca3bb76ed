#include "tests/gui/frontend/plain_setup.h"

#include "gui/frontend/rows/form_lookup.h"

namespace ovi::bed {

PlainSetupTest::PlainSetupTest() {
  Drive::Attach({.bus = Bus::Sata, .label = u"System"}).Put(kDefaultLoader, OperatingSystem("system"));
}

void PlainSetupTest::EnterSample(PageInstaller pages, board::Omitted omitted) {
  forms_.Write([&](board::IfrBuilder& ifr) {
    forms_.Level(ifr, forms_.Question(u"Fan", kFan, efi::IfrQuestion::kResetRequired));
  });
  EnterSetup(pages, omitted);
}

void PlainSetupTest::EnterForm(const SampleForms::Writer& first_form, const SampleForms::Writer& further_forms) {
  forms_.Write(first_form, further_forms);
  EnterSetup(InstallPlainPages);
}

void PlainSetupTest::GoTo(FormId board_form) {
  WithinSetup([board_form] { The<PlainFormsPage>().GoToForm(FindQuestionByKey(board_form)->index); });
}

void PlainSetupTest::CarryOut(ConfirmAction action) {
  WithinSetup([action] { Confirm(TheRun(), action); });
  PressEnter();
}

bool PlainSetupTest::Boots(const std::string& program) {
  RunUntil(Halted);
  return !LaunchedNames().empty() && LaunchedNames().back() == program;
}

}  // namespace ovi::bed
