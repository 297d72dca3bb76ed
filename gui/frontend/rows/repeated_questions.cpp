#include "gui/frontend/rows/repeated_questions.h"

#include "base/format.h"
#include "boot/boot_menu.h"
#include "boot/boot_option_list.h"
#include "boot/drive_security.h"
#include "boot/driver_health.h"
#include "boot/legacy_groups.h"
#include "boot/order_questions.h"
#include "core/forms/callbacks.h"
#include "core/forms/control_template.h"
#include "core/forms/formset_list.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

using enum VariableIndex;

// The question id with which a driver is told that its list is about to be read.
constexpr uint16_t kListAboutToBeRead = 0xFFFE;

uint16_t CountElements(const ControlRecord& pattern, const ControlTemplate& list) {
  if (list.action->flags.Has(ActionFlag::CallDriverFirst)) {
    // A driver that does not prepare its list leaves the entries it has, which are then read.
    (void)CallConfigAccessChanged(pattern.handle, kListAboutToBeRead, reinterpret_cast<uintptr_t>(list.action));
  }
  if (list.variable == LanguageCodes) return 1;
  if (list.variable == EntryTable) VarRefreshCacheEntry(EntryTable);
  return static_cast<uint16_t>(VarGetNumber(list.variable, 0, sizeof(uint16_t)).value_or(0));
}

bool ListsBootEntries(const ControlRecord& pattern, const ControlTemplate& list) {
  return pattern.type != ControlType::OneOf &&
         (list.variable == BootOptionCount || list.variable == BootMenuEntryCount);
}

bool IsHiddenOption(const ControlRecord& pattern, const ControlTemplate& list, size_t element) {
  const VariableIndex own = pattern.variable;
  if (own == DeleteBootOption || own == AddBootOption || own == DeleteDriverOption || own == AddDriverOption) {
    return false;
  }
  if (ListsBootEntries(pattern, list) || list.variable == BootMenuEntryCount) {
    const std::optional<BootMenuEntry> entry = BootMenuFindEntry(element, EntryOrder::BootOrder);
    return entry && IsLeftOut(*entry->option);
  }
  if (list.variable != BootOptionCount && list.variable != DriverOptionCount) return false;
  const LoadOptionList& options = list.variable == BootOptionCount ? BootOptions() : DriverOptions();
  return element < options.size() && IsLeftOut(options[element]);
}

void BuildOptions(ControlRecord& copy, ActionKind kind, uint16_t place) {
  if (kind == ActionKind::BootEntry && copy.variable == BootOrder) BootOrderQuestionBuildOptions(copy, place);
  if (kind == ActionKind::DriverOption && copy.variable == DriverOrder) DriverOrderQuestionBuildOptions(copy, place);
  if (kind == ActionKind::LegacyGroup) LegacyGroupQuestionBuildOptions(copy, place);
  if (kind == ActionKind::Language) LanguageQuestionBuildOptions(copy);
}

bool NameTableRow(ListedQuestion& link, size_t element) {
  const size_t offset = sizeof(uint16_t) + element * sizeof(efi::EntryTableRow);
  const auto row = ReadAt<efi::EntryTableRow>(CurrentValues().Value(EntryTable), offset);
  if (!row) return false;
  link.prompt = {row->package, row->prompt};
  link.help = {row->package, row->help};
  return true;
}

// In the order of the form sets: one that its driver updates may get other pages, but must keep its place in the list.
bool NameDynamicPage(ListedQuestion& link, size_t element) {
  for (const FormsetEntry& formset : Formsets()) {
    if (formset.pages.empty()) continue;
    const PageRecord& page = Tables().pages[formset.pages.front()];
    if (!page.handle || !page.flags.Has(PageFlag::Dynamic) || element-- > 0) continue;
    link.prompt = {page.handle, page.title};
    if (const auto texts = FindFormsetByHandle(page.handle)) link.help = {page.handle, texts->help};
    link.record.target_page = page.index;
    return true;
  }
  return false;
}

template <typename Name>
bool NameIfAny(ListedQuestion& link, const std::optional<Name>& name) {
  if (name) link.prompt = *name;
  return name.has_value();
}

// False when the list has no such element after all.
bool NameLink(ListedQuestion& link, ActionKind kind, size_t element) {
  switch (kind) {
    case ActionKind::BootEntry:
      return NameIfAny(link, BootMenuGetEntryName(element, EntryOrder::BootOrder));
    case ActionKind::EntryTable:
      return NameTableRow(link, element);
    case ActionKind::LegacyGroup: {
      const BootOption* group = NthLegacyGroup(element);
      return NameIfAny(link, group ? std::optional(LegacyGroupTitle(*group)) : std::nullopt);
    }
    case ActionKind::DriveSecurity: {
      const StringToken label = HddSecurityUpdateVariable(element);
      return NameIfAny(link, label != 0 ? std::optional(label) : std::nullopt);
    }
    case ActionKind::DynamicPage:
      return NameDynamicPage(link, element);
    case ActionKind::DriverHealth:
      return NameIfAny(link, DriverHealthBuildDriverList(element));
    case ActionKind::DriverHealthController:
      return NameIfAny(link, DriverHealthBuildControllerList(element));
    default:
      return true;
  }
}

}  // namespace

bool IsRepeatedQuestion(const ControlRecord& control) {
  return GetConditionCompareValue(control) == ControlTemplate::kRepeated;
}

std::vector<ListedQuestion> ExpandRepeatedQuestion(const ControlRecord& pattern) {
  const std::optional<ControlTemplate> list = FindConditionOpcode(pattern);
  if (!list) return {};

  std::vector<ListedQuestion> rows;
  const bool is_choice = pattern.type == ControlType::OneOf;
  const uint16_t count = CountElements(pattern, *list);
  for (uint16_t element = 0; element < count; ++element) {
    if (IsHiddenOption(pattern, *list, element)) continue;
    if (ListsBootEntries(pattern, *list) &&
        BootMenuEntryIsDisabled(element, EntryOrder::BootOrder, DisabledBy::OrderLists)) {
      continue;
    }

    // A one-of stands for a place in an order, and the places have no gaps.
    const auto position = static_cast<uint16_t>(is_choice ? rows.size() : element);
    ListedQuestion row{
        CopyRepeatedControl(pattern, position), {pattern.handle, pattern.prompt}, {pattern.handle, pattern.help}};
    if (is_choice) {
      row.prompt = NumberedPrompt(row.prompt.Resolve(), position + 1);
      BuildOptions(row.record, list->action->kind, position);
    }
    if (pattern.type != ControlType::Reference || NameLink(row, list->action->kind, element)) {
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::u16string NumberedPrompt(std::u16string_view prompt, size_t number) {
  constexpr std::u16string_view kIntegerConversions = u"duxX";
  // A flag and a width of one digit; a longer one could ask for any amount of memory.
  constexpr size_t kLongestConversion = std::u16string_view(u"%02d").size();

  for (size_t start = prompt.find(u'%'); start != prompt.npos; start = prompt.find(u'%', start + 1)) {
    const size_t letter = prompt.find_first_not_of(u"0123456789", start + 1);
    if (letter == prompt.npos) break;
    const std::u16string_view conversion = prompt.substr(start, letter - start + 1);
    if (conversion == u"%%") ++start;
    if (conversion.size() > kLongestConversion || kIntegerConversions.find(prompt[letter]) == prompt.npos) continue;
    return std::u16string(prompt.substr(0, start)) + Format(conversion, number) +
           std::u16string(prompt.substr(letter + 1));
  }
  return std::u16string(prompt);
}

}  // namespace ovi
