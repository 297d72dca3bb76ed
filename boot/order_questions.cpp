#include "boot/order_questions.h"

#include <algorithm>

#include "boot/boot_option_list.h"
#include "boot/legacy_groups.h"
#include "core/forms/options.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "resources/strings/forms.h"

namespace ovi {
namespace {

// A string can never be taken out of a package again, and the questions are built anew after every edit. So each text
// keeps the id that it once got.
class GeneratedStrings {
 public:
  enum class Role : uint8_t { BootOption, DriverOption, LegacyDevice, Disabled, LanguagePrompt, LanguageHelp };

  StringToken TokenFor(efi::HiiHandle package, Role role, uint16_t number, std::u16string_view text) {
    const Key key{package, role, number};
    auto known = std::ranges::find(tokens_, key, &Entry::key);
    if (known == tokens_.end()) known = tokens_.insert(known, Entry{key});
    // The id is trusted only while it holds our text: the package may have been replaced under the same handle.
    if (known->token == kNoString || HiiText(package, known->token) != known->text) {
      known->token = IsUniform(role) ? HiiAddUniformString(package, text) : HiiAddOrUpdateString(package, text);
    } else if (known->text != text) {
      known->token = Rewrite(package, role, known->token, text);
    }
    known->text = text;
    return known->token;
  }

 private:
  struct Key {
    efi::HiiHandle package;
    Role role;
    uint16_t number;

    bool operator==(const Key&) const = default;
  };

  struct Entry {
    Key key;
    StringToken token = kNoString;
    std::u16string text = {};
  };

  // A text copied from the question's package in the current language is one text for every language.
  static bool IsUniform(Role role) { return role == Role::LanguagePrompt || role == Role::LanguageHelp; }

  static StringToken Rewrite(efi::HiiHandle package, Role role, StringToken token, std::u16string_view text) {
    if (IsUniform(role) && HiiSetOrAddString(package, token, kDefaultLanguage, text) != kNoString) return token;
    return HiiAddStringAllLanguages(package, token, text);
  }

  std::vector<Entry> tokens_;
};

using Role = GeneratedStrings::Role;

StringToken TokenFor(efi::HiiHandle package, Role role, uint16_t number, std::u16string_view text) {
  static GeneratedStrings strings;
  return strings.TokenFor(package, role, number, text);
}

StringToken NameToken(efi::HiiHandle package, const LoadOptionList& list, size_t position) {
  if (position >= list.size()) return kNoString;
  const BootOption& option = list[position];
  if (&list == &DriverOptions()) return TokenFor(package, Role::DriverOption, option.number, option.description);
  return TokenFor(package, Role::BootOption, option.number, BootOptionGetName(option).value_or(option.description));
}

void FinishOrderQuestion(ControlRecord& control, std::vector<OneOfOption> options, uint16_t disabled, size_t offset) {
  options.push_back({TokenFor(control.handle, Role::Disabled, 0, OwnText(StringId::Disabled)), disabled});
  GrowControlData(control, std::move(options));
  control.var_offset = static_cast<uint16_t>(control.var_offset + offset);
}

void BuildOptionOrderQuestion(ControlRecord& control, const LoadOptionList& list, size_t place) {
  std::vector<OneOfOption> options;
  for (size_t position = 0; position < list.size(); ++position) {
    const BootOption& option = list[position];
    if (IsLeftOut(option) || option.dropped) continue;
    options.push_back({NameToken(control.handle, list, position), option.number});
  }
  FinishOrderQuestion(control, std::move(options), list.disabled_number(), place * sizeof(uint16_t));
}

}  // namespace

void LanguageQuestionBuildOptions(ControlRecord& control) {
  const efi::HiiHandle own = DriverHiiHandle();
  std::vector<OneOfOption> options;
  // The names were added in every language when the list was made, and the questions are built anew after every edit:
  // as with the texts above, a name that still reads as it should is trusted, since each read walks the package.
  for (const LanguageEntry& language : Languages()) {
    const bool kept = HiiText(own, language.name_id) == language.name;
    options.push_back(
        {kept ? language.name_id : HiiRenewStringAllLanguages(own, language.name_id, language.name), options.size()});
  }
  GrowControlData(control, std::move(options));

  control.prompt = TokenFor(own, Role::LanguagePrompt, control.question_id, HiiText(control.handle, control.prompt));
  control.help = TokenFor(own, Role::LanguageHelp, control.question_id, HiiText(control.handle, control.help));
  control.handle = own;
}

void BootOrderQuestionBuildOptions(ControlRecord& control, uint16_t position) {
  BuildOptionOrderQuestion(control, BootOptions(), position);
}

void DriverOrderQuestionBuildOptions(ControlRecord& control, uint16_t position) {
  BuildOptionOrderQuestion(control, DriverOptions(), position);
}

void LegacyGroupQuestionBuildOptions(ControlRecord& control, uint16_t position) {
  const BootOption* const group = CurrentBbsOption();
  if (!group || !group->group_offset) return;
  std::vector<OneOfOption> options;
  for (const LegacyDeviceEntry& device : group->devices) {
    options.push_back({TokenFor(control.handle, Role::LegacyDevice, device.bbs_index, device.name), device.bbs_index});
  }
  FinishOrderQuestion(control, std::move(options), DisabledBootNumber(),
                      *group->group_offset + LegacyGroup::kHeaderSize + position * sizeof(uint16_t));
}

StringToken BootOptionNameToken(efi::HiiHandle package, size_t position) {
  return NameToken(package, BootOptions(), position);
}

StringToken DriverOptionNameToken(efi::HiiHandle package, size_t position) {
  return NameToken(package, DriverOptions(), position);
}

}  // namespace ovi
