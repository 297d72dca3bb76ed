#include "board/main_formset/option_removal.h"

#include "base/format.h"
#include "base/text.h"
#include "board/form_driver.h"
#include "board/main_formset/board_texts.h"
#include "board/main_formset/form_writer.h"
#include "platform/board/announcements.h"
#include "platform/event.h"
#include "platform/uefi/load_option.h"
#include "resources/board_strings/boot.h"

namespace ovi::board {
namespace {

constexpr Guid kFormsetGuid = MakeGuid("8D31F6A9-24C7-4B50-9E83-D6A7015B42CF");
constexpr uint16_t kForm = 1;
constexpr uint16_t kNoChoice = 0xFFFF;

struct OptionList {
  VariableName order;
  std::u16string_view name_format;
  StringToken prompt;
  const FormVariable& choice;  // The browser deletes the option whose number is written here.
};

constexpr OptionList kLists[] = {
    {efi::kBootOrderVariable, u"Boot%04X", Text::DeleteBootOption, store::kDeleteBootOption},
    {efi::kDriverOrderVariable, u"Driver%04X", Text::DeleteDriverOption, store::kDeleteDriverOption},
};

// Nothing for a legacy group, which the board would only make again.
std::optional<std::u16string> RemovableName(const OptionList& list, uint16_t number) {
  const Bytes option = ReadVariable({Format(list.name_format, number), efi::kGlobalVariableGuid}).value_or({});
  ByteReader in(option);
  std::u16string description = in.Skip(sizeof(efi::LoadOptionHeader)).TerminatedUtf16();
  if (in.Read<efi::PathType>() == efi::PathType::Bbs || in.Failed()) return std::nullopt;
  return description;
}

class OptionRemoval : public FormDriver {
 public:
  OptionRemoval() : FormDriver(kFormsetGuid) {}

  Status Start() {
    return setup_entry_.WatchProtocol(announcement::kSetupEntry, [this] { OnSetupEntry(); });
  }

 private:
  // The names can be added only to a package list that is there, so the form starts out without them.
  void OnSetupEntry() {
    // A form that cannot be updated keeps its empty lists, which offer nothing to remove.
    if (!hii_handle() && Succeeded(Publish(Forms({}), BoardStringPackages()))) (void)Update(Forms(kLists));
  }

  Bytes Forms(std::span<const OptionList> lists) const {
    IfrBuilder ifr({.guid = kFormsetGuid, .title = Text::RemoveOptions, .help = Text::RemoveOptionsHelp});
    for (const OptionList& list : lists) {
      const FormVariable& choice = list.choice;
      ifr.EfiVarstore(choice.id, choice.variable.vendor, ToAscii(choice.variable.name), choice.size, choice.attributes);
    }
    ifr.Form(kForm, Text::RemoveOptions, [&] {
      for (const OptionList& list : lists) WriteQuestion(ifr, list);
    });
    return ifr.Finish();
  }

  void WriteQuestion(IfrBuilder& ifr, const OptionList& list) const {
    const std::vector<uint16_t> numbers = ElementsOf<uint16_t>(ReadVariable(list.order).value_or({}));
    if (numbers.empty()) return;
    ifr.OneOf({list.prompt, Text::RemoveOptionsHelp, list.choice.id, list.choice.id}, efi::IfrType::Uint16, [&] {
      ifr.Option(Text::ChooseOption, kNoChoice, efi::IfrOneOfOption::kDefault);
      for (const uint16_t number : numbers) {
        const std::optional<std::u16string> name = RemovableName(list, number);
        if (name) ifr.Option(SetTextInAllLanguages(hii_handle(), 0, *name), number);
      }
    });
  }

  Event setup_entry_;
};

}  // namespace

Status InstallOptionRemoval() {
  static OptionRemoval driver;
  return driver.Start();
}

}  // namespace ovi::board
