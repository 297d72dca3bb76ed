#include "core/ifr/varstore_map.h"

#include <algorithm>

#include "base/text.h"
#include "core/ifr/ifr_accessors.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

VariableRecord ReadVarstore(const IfrOp& op) {
  VariableRecord record;
  if (op.Is(IfrOpcode::Varstore)) {
    const auto varstore = op.As<efi::IfrVarstore>();
    record.guid = varstore.guid;
    record.name = ToUtf16(AsciiInField(op.After<efi::IfrVarstore>()));
    record.varstore_id = varstore.varstore_id;
    record.size = varstore.size;
  } else if (op.Is(IfrOpcode::VarstoreEfi)) {
    const auto varstore = op.As<efi::IfrVarstoreEfi>();
    record.guid = varstore.guid;
    record.name = ToUtf16(AsciiInField(op.After<efi::IfrVarstoreEfi>()));
    record.attributes = varstore.attributes;
    record.varstore_id = varstore.varstore_id;
    record.flags = VariableFlag::EfiVariable;
    record.size = varstore.size;
  } else {
    const auto varstore = op.As<efi::IfrVarstoreNameValue>();
    record.guid = varstore.guid;
    record.varstore_id = varstore.varstore_id;
    record.flags = VariableFlag::NameValue;
  }
  return record;
}

// An EFI variable exists once in the system, but two instances of one driver each have varstores of their own.
bool IsSameVariable(VariableIndex index, const VariableRecord& record, const VariableRecord& declared) {
  if (record.guid != declared.guid || record.name != declared.name) return false;
  if (record.flags.Has(VariableFlag::NameValue) != declared.flags.Has(VariableFlag::NameValue)) return false;
  if (index == VariableIndex::Setup || IsEfiVariableIndex(index, record)) return true;
  return record.handle ? record.handle == declared.handle : record.size == declared.size;
}

}  // namespace

VarstoreMap::VarstoreMap(SetupTables& tables, const FormsetSource& source) : tables_(tables), source_(source) {
  AddSetupVariable();
  for (const IfrOp& op : source.ifr->Listed(IfrPackage::Kind::Varstore)) AddVarstore(op);
}

// Every form set has a variable "Setup" under its own GUID, whether it declares one or not.
void VarstoreMap::AddSetupVariable() {
  VariableRecord setup;
  setup.guid = source_.ifr->formset().As<efi::IfrFormSet>().guid;
  if (tables_.FindVariable(u"Setup", setup.guid) || tables_.FindVariable(u"setup", setup.guid)) return;
  setup.name = u"Setup";
  setup.attributes = setup.EffectiveAttributes();
  tables_.AddVariable(std::move(setup));
}

void VarstoreMap::AddVarstore(const IfrOp& op) {
  VariableRecord declared = ReadVarstore(op);
  declared.handle = source_.handle;
  const bool named_by_questions = declared.name.empty() && !op.Is(IfrOpcode::Varstore);
  const VariableIndex variable = named_by_questions ? VariableIndex::None : FindOrAdd(declared);
  varstores_.push_back({std::move(declared), variable});
}

VariableIndex VarstoreMap::FindOrAdd(const VariableRecord& declared) {
  for (size_t position = 0; position < tables_.variables.size(); ++position) {
    VariableRecord& record = tables_.variables[position];
    if (!IsSameVariable(VariableAt(position), record, declared)) continue;
    record.handle = declared.handle;
    record.flags = declared.flags;
    record.varstore_id = declared.varstore_id;
    record.size = declared.size;
    return VariableAt(position);
  }
  return tables_.AddVariable(declared);
}

void VarstoreMap::FindQuestionVariable(ControlRecord& control) {
  const auto question = control.opcode->As<efi::IfrQuestion>();
  if (question.varstore_id == 0) return;
  const auto varstore = std::find_if(varstores_.begin(), varstores_.end(), [&](const Varstore& candidate) {
    return candidate.declared.varstore_id == question.varstore_id;
  });
  if (varstore == varstores_.end()) return;

  if (varstore->variable != VariableIndex::None) {
    control.variable = varstore->variable;
    control.var_offset = question.varstore_info;
  } else {
    VariableRecord entry = varstore->declared;
    entry.name = source_.read_string(question.varstore_info);
    entry.size = IfrGetStorageWidth(control.opcode);
    if (entry.name.empty() || entry.size == 0) return;
    if (entry.flags.Has(VariableFlag::NameValue) && IfrIsTextQuestion(control.opcode)) {
      entry.flags.Set(VariableFlag::Text);
    }
    control.variable = FindOrAdd(entry);
  }
  tables_.Variable(control.variable)->varstore_info = question.varstore_info;
}

}  // namespace ovi
