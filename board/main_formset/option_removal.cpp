#include "board/main_formset/option_removal.h"

#include <array>

#include "base/format.h"
#include "base/text.h"
#include "board/form_driver.h"
#include "board/main_formset/board_texts.h"
#include "board/main_formset/form_writer.h"
#include "board/string_table.h"
#include "platform/board/announcements.h"
#include "platform/event.h"
#include "platform/uefi/load_option.h"
#include "resources/board_strings/boot.h"

namespace ovi::board {
namespace {

constexpr Guid kFormsetGuid = MakeGuid("8D31F6A9-24C7-4B50-9E83-D6A7015B42CF");
constexpr uint16_t kForm = 1;
constexpr uint16_t kNoChoice = 0xFFFF;
// Where the form's texts stand among its ids; the prompt of each list follows them.
enum FormText : size_t { kTitleText, kHelpText, kNoChoiceText, kFixedTexts };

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
  // The form goes with its few texts only, the names of the options among them.
  void OnSetupEntry() {
    if (hii_handle()) return;
    std::array<StringToken, kFixedTexts + std::size(kLists)> ids{Text::RemoveOptions, Text::RemoveOptionsHelp,
                                                                 Text::ChooseOption};
    for (size_t list = 0; list < std::size(kLists); ++list) ids[kFixedTexts + list] = kLists[list].prompt;
    StringTable strings = PickBoardTexts(ids);
    const Bytes forms = Forms(strings, ids);
    // Without its form set there is nothing to remove options with, and the boot goes on as before.
    (void)Publish(forms, strings.Packages());
  }

  static Bytes Forms(StringTable& strings, std::span<const StringToken> ids) {
    const StringToken title = ids[kTitleText], help = ids[kHelpText];
    IfrBuilder ifr({.guid = kFormsetGuid, .title = title, .help = help});
    for (const OptionList& list : kLists) {
      const FormVariable& choice = list.choice;
      ifr.EfiVarstore(choice.id, choice.variable.vendor, ToAscii(choice.variable.name), choice.size, choice.attributes);
    }
    ifr.Form(kForm, title, [&] {
      for (size_t list = 0; list < std::size(kLists); ++list) {
        WriteQuestion(ifr, strings, kLists[list], {ids[kFixedTexts + list], help, ids[kNoChoiceText]});
      }
    });
    return ifr.Finish();
  }

  struct QuestionTexts {
    StringToken prompt;
    StringToken help;
    StringToken no_choice;
  };

  static void WriteQuestion(IfrBuilder& ifr, StringTable& strings, const OptionList& list, QuestionTexts texts) {
    const std::vector<uint16_t> numbers = ElementsOf<uint16_t>(ReadVariable(list.order).value_or({}));
    if (numbers.empty()) return;
    ifr.OneOf({texts.prompt, texts.help, list.choice.id, list.choice.id}, efi::IfrType::Uint16, [&] {
      ifr.Option(texts.no_choice, kNoChoice, efi::IfrOneOfOption::kDefault);
      for (const uint16_t number : numbers) {
        if (const std::optional<std::u16string> name = RemovableName(list, number))
          ifr.Option(strings.Add(*name), number);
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
