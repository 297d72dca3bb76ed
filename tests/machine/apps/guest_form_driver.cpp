// An expansion card with a form whose buttons use setup's message, progress and edit boxes. Once setup has been left it
// shows one more message, with the answers that it got.
#include "base/format.h"
#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "core/announcements.h"
#include "platform/board/ext_protocol.h"
#include "platform/event.h"
#include "platform/firmware.h"

namespace ovi::board {
namespace {

constexpr Guid kCardGuid = MakeGuid("7C1E5A38-0B94-4D27-A6F3-92D84E1B60C5");

// The constructor publishes the form and starts to watch for the end of setup; everything after
// that happens in callbacks.
class Card final : public FormDriver {
 public:
  Card() : FormDriver(kCardGuid) {
    IfrBuilder ifr({.guid = kCardGuid, .title = title_});
    ifr.Form(1, title_, [&] {
      // The prompt has to be in the string table before Packages is called for Publish.
      ifr.Action({.prompt = strings_.Add(u"Create an array"), .id = 1, .flags = efi::IfrQuestion::kCallback});
    });
    (void)Publish(ifr.Finish(), strings_.Packages());
    (void)after_setup_.WatchProtocol(announcement::kAfterSetup, [this] { Tell(Format(u"Created %s", name_).c_str()); });
  }

 private:
  // Looked up at each use and dereferenced at once, so the protocol must be installed by the time
  // a box is shown.
  static efi::PostServicesProtocol& Post() { return *LocateProtocol<efi::PostServicesProtocol>(); }

  static void Tell(const char16_t* message) {
    uint8_t choice = 0;
    (void)Post().ShowMessageBox(u"Storage card", message, efi::MessageBoxType::Ok, &choice);
  }

  Status OnCallback(const Call& call) override {
    // A press may bring several actions. Only Changing opens the boxes.
    if (call.action != efi::CallbackAction::Changing) return Status::Unsupported;
    Tell(u"Two drives were found");
    (void)LocateProtocol<efi::ExtProtocol>()->ShowEditBox(hii_handle(), title_, name_prompt_, name_, std::size(name_));
    ShowProgressUntilKey();
    return Status::Success;
  }

  static void ShowProgressUntilKey() {
    using enum efi::ProgressBoxAction;
    // All three calls get the address of this one handle: it is null for Open, and Update and
    // Close pass on what Open left there.
    void* box = nullptr;
    (void)Post().ShowProgressBox(Open, u"Storage card", u"Writing the array", nullptr, 0, &box, nullptr);
    (void)Post().ShowProgressBox(Update, u"Storage card", u"Writing the array", nullptr, 60, &box, nullptr);
    efi::InputKey key{};
    efi::SimpleTextInputProtocol* keys = SystemTable().con_in;
    while (Failed(keys->ReadKeyStroke(keys, &key))) continue;
    (void)Post().ShowProgressBox(Close, nullptr, nullptr, nullptr, 0, &box, nullptr);
  }

  // Declared before the two tokens, whose initialisers add to it.
  StringTable strings_;
  StringToken title_ = strings_.Add(u"Storage card");
  StringToken name_prompt_ = strings_.Add(u"Name of the array");
  // Room for eight characters and the terminating zero. It starts as zeros, so the last message
  // shows an empty name if the edit box was never used.
  char16_t name_[9] = {};
  Event after_setup_;
};

}  // namespace
}  // namespace ovi::board

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  // Static, because the form's callback and the event need the card after ImageMain has returned.
  static ovi::board::Card card;
  return ovi::Status::Success;
}
