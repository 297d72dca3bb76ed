// Makes the driver's setup data: runs the driver's own parser over the board's forms and adds the description.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/ifr/formset_parser.h"
#include "core/model/setup_data_format.h"
#include "resources/setup_data/description.h"
#include "resources/strings/core.h"
#include "tools/common/command_line.h"
#include "tools/common/host_files.h"
#include "tools/make_setup_data/blob_writer.h"

namespace ovi::tools {
namespace {

std::vector<VariableRecord> DescribedVariables() {
  std::vector<VariableRecord> variables;
  for (size_t position = 0; position < kFixedVariableCount; ++position) {
    variables.push_back(
        {.guid = board::kBoardGuid, .name = Format(u"Reserved%d", position), .flags = description::kInMemory});
  }
  for (auto [index, varstore, flags] : description::kVariables) {
    flags.Set(VariableFlag::EfiVariable, varstore.access == board::FormVariable::kDirect);
    variables[ToPosition(index)] = {.guid = varstore.variable.vendor,
                                    .name = std::u16string(varstore.variable.name),
                                    .attributes = varstore.attributes,
                                    .varstore_id = varstore.id,
                                    .flags = flags,
                                    .size = varstore.size};
  }
  return variables;
}

std::vector<ActionRecord> DescribedActions() {
  std::vector<ActionRecord> actions;
  for (const description::Action& action : description::kActions) {
    ActionRecord& record =
        actions.emplace_back(ActionRecord{action.tested.variable.vendor, action.flags, action.kind, action.file});
    for (const std::u16string_view path : Split(action.paths, blob::Action::kPathSeparator))
      record.paths.emplace_back(path);
  }
  return actions;
}

ControlAccess AccessOf(const ControlRecord& control) {
  using enum ControlType;
  for (const description::AccessRule& rule : description::kUserAccess) {
    if (rule.question_id == control.question_id) return rule.access;
  }
  constexpr ControlType kSettings[] = {OneOf, CheckBox, Numeric,     String,     Password,
                                       Date,  Time,     OrderedList, ResetButton};
  const bool is_setting = std::find(std::begin(kSettings), std::end(kSettings), control.type) != std::end(kSettings);
  return is_setting && !control.condition ? ControlAccess::GrayedForUser : ControlAccess::ByConditions;
}

StoredPage Store(const PageRecord& page, const IfrPackage& ifr) {
  StoredPage stored{.record = page};
  stored.record.controls.clear();
  for (const ControlRecord* control : page.controls) {
    if (control->variable != VariableIndex::None && ToPosition(control->variable) >= kFixedVariableCount) {
      Quit(Format("question %x of form %d edits a variable that is not described", control->question_id, page.form_id));
    }
    stored.controls.push_back({*control, ifr.OffsetOf(control->opcode), ifr.OffsetOf(control->condition)});
    stored.controls.back().record.access = AccessOf(*control);
  }
  return stored;
}

// A spacer, and the link to the form set. The driver makes that link's opcode, as the first of a package of its own.
std::vector<StoredControl> RootControls(PageIndex first_page) {
  constexpr uint32_t kFirstLinkOffset = sizeof(efi::HiiPackageHeader) + offsetof(efi::IfrFormSet, first_class_guid);
  return {{}, {{.type = ControlType::Reference, .target_page = first_page}, kFirstLinkOffset}};
}

SetupData MakeSetupData() {
  const Ref<IfrPackage> ifr = IfrPackage::Parse(board::BuildMainForms().package);
  if (!ifr) Quit("the board's forms are malformed");

  // The parser changes the records of the variables that the forms declare; the data keeps them as described.
  const std::vector<VariableRecord> variables = DescribedVariables();
  SetupTables tables;
  tables.variables.assign(variables.begin(), variables.end());
  tables.formset_ids.emplace_back();
  tables.AddPage({});
  const auto pages = ParseFormset(tables, {.handle = &tables, .ifr = ifr});
  if (!pages) Quit("the board's forms are not of the setup class");

  SetupData data{.root_formset = efi::kMainFormsetGuid,
                 .title = {StringId::MainTitle, StringId::VersionLine},
                 .variables = variables,
                 .formset_ids = tables.formset_ids,
                 .forms_package_lengths = {static_cast<uint32_t>(ifr->size())},
                 .actions = DescribedActions()};
  for (const PageRecord& page : tables.pages) data.pages.push_back(Store(page, *ifr));
  data.pages[kRootPage].controls = RootControls(pages->front());
  return data;
}

}  // namespace
}  // namespace ovi::tools

int main(int argc, char** argv) {
  using namespace ovi::tools;
  const std::vector<std::string> arguments = ArgumentsOrQuit(argc, argv, 1, "usage: make_setup_data OUTPUT");
  const ovi::Bytes blob = WriteSetupData(MakeSetupData());
  if (!ovi::ParseSetupData(blob)) Quit("the driver would refuse this setup data");
  WriteHostFileOrQuit(arguments[0], blob);
}
