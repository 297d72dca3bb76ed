#include "core/forms/form_values.h"

#include <algorithm>
#include <map>

#include "core/forms/call_context.h"
#include "core/ifr/ifr_accessors.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

struct Field {
  size_t offset;
  size_t width;
};
using Fields = std::vector<Field>;

// The places of the values on the page and on every page that its links lead to, so that each variable is read and
// written once.
std::map<VariableIndex, Fields> CollectFields(PageIndex first) {
  std::map<VariableIndex, Fields> fields;
  std::vector<PageIndex> pages{first};
  for (size_t next = 0; next < pages.size(); ++next) {
    const PageRecord* page = PageGetRecord(pages[next]);
    if (!page || !page->handle) continue;
    for (const ControlRecord* control : page->controls) {
      const size_t width = IfrGetStorageWidth(control->opcode);
      if (control->type == ControlType::Reference || control->type == ControlType::IndirectReference) {
        if (std::find(pages.begin(), pages.end(), control->target_page) == pages.end()) {
          pages.push_back(control->target_page);
        }
      } else if (width != 0 && Tables().Variable(control->variable)) {
        fields[control->variable].push_back({control->var_offset, width});
      }
    }
  }
  // The language is stored the moment it is chosen.
  fields.erase(VariableIndex::Language);
  return fields;
}

Status SaveFields(VariableIndex variable, const Fields& fields) {
  if (IsOrderVariable(variable)) return Links().orders->Save(variable);
  if (Tables().Variable(variable)->flags.Has(VariableFlag::NeverWritten)) return Status::Success;
  Bytes* const cached = CurrentValues().Entry(variable);
  if (!cached || cached->empty()) return Status::Success;

  // Without a stored value to build on, writing would put zeros in place of whatever the store really holds.
  Bytes stored = VarGetNvram(variable);
  if (stored.empty()) return Status::NotFound;
  for (const Field& field : fields) {
    stored.resize(std::max(stored.size(), field.offset + field.width));
    CopyZeroExtended(MutableByteSpan(stored).subspan(field.offset, field.width), Slice(*cached, field.offset));
  }
  // Storing reloads the entry, which would lose the edits made on other forms.
  Bytes edits = *cached;
  const Status status = VarSetNvram(variable, stored);
  *cached = std::move(edits);
  return status;
}

Status DiscardFields(VariableIndex variable, const Fields& fields) {
  if (Tables().Variable(variable)->flags.Has(VariableFlag::CacheOnly)) return Status::Success;
  Bytes stored = VarGetNvram(variable);
  if (stored.empty()) return Status::Success;
  if (IsOrderVariable(variable)) {
    // An edit of one place moves the others, so an order goes back as a whole.
    Links().orders->MarkDisabledEntries(variable, stored);
    if (Bytes* cached = CurrentValues().Entry(variable)) *cached = std::move(stored);
    return Status::Success;
  }
  for (const Field& field : fields) {
    const Bytes value = FitValue(Slice(stored, field.offset), field.width);
    if (const Status status = CurrentValues().WriteField(variable, field.offset, value); Failed(status)) return status;
  }
  return Status::Success;
}

Status ForEachVariable(PageIndex page, Status (*action)(VariableIndex, const Fields&)) {
  const PageRecord* record = PageGetRecord(page);
  if (!record || !record->handle) return Status::NotFound;
  const EngineStep step;
  Status first_error = Status::Success;
  for (const auto& [variable, fields] : CollectFields(page)) {
    const Status status = action(variable, fields);
    if (Succeeded(first_error)) first_error = status;
  }
  return first_error;
}

}  // namespace

Status SaveFormValues(PageIndex page) { return ForEachVariable(page, SaveFields); }

Status DiscardFormValues(PageIndex page) { return ForEachVariable(page, DiscardFields); }

}  // namespace ovi
