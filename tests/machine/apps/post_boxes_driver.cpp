// An expansion card that talks to the user during POST. It shows each box of the POST services in turn and stores the
// answers, as one line of text, in the variable "PostBoxAnswers".
#include "base/format.h"
#include "base/text.h"
#include "board/board.h"
#include "board/form_driver.h"
#include "board/string_table.h"
#include "core/announcements.h"
#include "platform/board/post_services.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/variables.h"

namespace ovi::board {
namespace {

class Card {
 public:
  explicit Card(efi::PostServicesProtocol& post) : post_(post) { (void)package_.Publish({}, strings_.Packages()); }

  void Talk() {
    (void)post_.ShowMessage(u"RAID card: 2 drives found");
    const bool rebuild = Ask();
    ShowProgress();
    const std::u16string name = AskForName();
    const uint16_t level = AskForLevel();
    efi::Event timer = nullptr;
    (void)post_.ShowInfoBox(u"RAID card", u"The array is ready.", 1, &timer);

    const std::string answers = ToAscii(Format(u"%d %s %d", rebuild, name, level));
    (void)WriteVariable({u"PostBoxAnswers", kBoardGuid}, efi::kVariableStored, BytesOfElements(answers));
  }

 private:
  bool Ask() {
    uint8_t choice = 0;
    (void)post_.ShowMessageBox(u"RAID card", u"The array is degraded.\r\nRebuild it now?", efi::MessageBoxType::YesNo,
                               &choice);
    return choice == 0;
  }

  void ShowProgress() {
    using enum efi::ProgressBoxAction;
    void* box = nullptr;
    efi::PostKeySpec pressed;
    (void)post_.ShowProgressBox(Open, u"RAID card", u"Checking the drives for errors", u"Esc to skip", 0, &box,
                                nullptr);
    for (size_t percent = 0; pressed.scan_code != efi::ScanCode::Escape; percent = std::min<size_t>(percent + 20, 60)) {
      (void)post_.ShowProgressBox(Update, nullptr, nullptr, nullptr, percent, &box, &pressed);
    }
    (void)post_.ShowProgressBox(Close, nullptr, nullptr, nullptr, 0, &box, nullptr);
  }

  std::u16string AskForName() {
    char16_t name[13] = u"vol";
    efi::PostInputField field{name_prompt_, std::size(name) - 1, efi::InputFilter::LettersAndDigits, false, name};
    (void)post_.ShowTextInputBox(package_.hii_handle(), input_title_, &field, 1, nullptr);
    return name;
  }

  uint16_t AskForLevel() {
    uint16_t selection = 0;
    (void)post_.ShowMenu(package_.hii_handle(), menu_title_, legend_, levels_, std::size(levels_), &selection);
    return selection;
  }

  efi::PostServicesProtocol& post_;
  StringTable strings_;
  StringToken input_title_ = strings_.Add(u"New array");
  StringToken name_prompt_ = strings_.Add(u"Name");
  StringToken menu_title_ = strings_.Add(u"Choose a level");
  StringToken legend_ = strings_.Add(u"Up and Down to move\r\nEnter to select");
  efi::MenuItem levels_[3] = {{strings_.Add(u"Stripe")}, {efi::kMenuSeparator}, {strings_.Add(u"Mirror")}};
  FormDriver package_{MakeGuid("3D0B6F52-91A7-4C1E-B5D8-6E24F7A0C913")};
};

Event wait_start;

}  // namespace
}  // namespace ovi::board

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  using namespace ovi;
  auto* post = LocateProtocol<efi::PostServicesProtocol>();
  if (!post) return Status::NotFound;
  // The menu is only to be had once the run-to-boot operation is under way.
  return board::wait_start.WatchProtocol(announcement::kPostWaitStart, [post] { board::Card(*post).Talk(); });
}
