#include "core/forms/ref_targets.h"

#include "core/forms/formset_list.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"

namespace ovi {
namespace {

// Form id 0 stands for the form set's first form.
PageRecord* FindForm(const FormsetEntry& formset, uint16_t form_id) {
  for (const PageIndex index : formset.pages) {
    PageRecord& page = Tables().pages[index];
    if (form_id == 0 || page.form_id == form_id) return &page;
  }
  return nullptr;
}

// The page that meets all that the reference says: form, form set and driver.
PageRecord* FindTarget(const Guid& guid, uint16_t form_id, std::u16string_view device_path) {
  if (guid == Guid{} && device_path.empty()) return nullptr;
  for (const FormsetEntry& formset : Formsets()) {
    if (guid != Guid{} && formset.id.guid != guid) continue;
    if (!device_path.empty() && DevicePathTextOf(formset.handle) != device_path) continue;
    if (PageRecord* page = FindForm(formset, form_id)) return page;
  }
  return nullptr;
}

std::u16string DevicePathOf(const ControlRecord& control, StringToken text) {
  return text != 0 ? HiiText(control.handle, text) : u"";
}

bool DescendsFrom(const PageRecord& page, PageIndex ancestor) {
  const PageRecord* at = &page;
  for (size_t steps = 0; at && at->index != kRootPage && steps < Tables().pages.size(); ++steps) {
    if (at->index == ancestor) return true;
    at = PageGetRecord(at->parent);
  }
  return false;
}

void EvaluateStoredTarget(const PageRecord& page, ControlRecord& control) {
  const std::optional<efi::HiiRef> ref = ReadAt<efi::HiiRef>(control.standard_default);
  if (!ref) return;
  const PageRecord* target = FindTarget(ref->formset_guid, ref->form_id, DevicePathOf(control, ref->device_path));
  const bool found = target && (ref->question_id == 0 || FindControlByQuestionId(target->index, ref->question_id));
  control.target_page = found ? target->index : page.index;
  control.target_question = found ? uint16_t{ref->question_id} : 0;
}

void EvaluateRefTarget(const FormsetEntry& formset, const PageRecord& page, ControlRecord& control) {
  const size_t length = control.opcode->length();
  if (length < offsetof(efi::IfrRef, question_id)) return EvaluateStoredTarget(page, control);
  if (length < offsetof(efi::IfrRef, device_path)) return;

  const auto ref = control.opcode->As<efi::IfrRef>();
  const std::u16string device_path = DevicePathOf(control, ref.device_path);
  if (PageRecord* target = FindTarget(ref.formset_guid, ref.form_id, device_path)) {
    control.target_page = target->index;
    // "Back" returns to the referring page, unless that would lead round in a circle.
    if (Guid{} != ref.formset_guid && !DescendsFrom(page, target->index)) target->parent = page.index;
    return;
  }
  const PageRecord* local = device_path.empty() && ref.form_id != 0 ? FindForm(formset, ref.form_id) : nullptr;
  control.target_page = local ? local->index : page.index;
}

}  // namespace

void EvaluateRefTargets() {
  for (const FormsetEntry& formset : Formsets()) {
    for (ControlRecord* control : formset.references) {
      EvaluateRefTarget(formset, Tables().pages[control->page], *control);
    }
  }
}

}  // namespace ovi
