#include "core/ifr/formset_parser.h"

#include <algorithm>

#include "core/ifr/control_parser.h"
#include "core/ifr/form_map.h"
#include "core/ifr/ifr_accessors.h"
#include "core/ifr/varstore_map.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

bool IsShownClass(const IfrOp& formset) {
  const Guid class_guid = formset.As<efi::IfrFormSet>().first_class_guid;
  return class_guid == efi::kPlatformSetupFormsetGuid || class_guid == efi::kDriverHealthFormsetGuid;
}

uint16_t AddFormsetId(SetupTables& tables, const FormsetIdRecord& id) {
  std::vector<FormsetIdRecord>& ids = tables.formset_ids;
  const auto index = static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  if (index == ids.size()) ids.push_back(id);
  return static_cast<uint16_t>(index);
}

// A form map has a title for each way of showing it. The standard form's is preferred.
void ReadFormMapMethods(PageRecord& page, const IfrOp& form) {
  ByteReader in(form.After<efi::IfrFormMap>());
  for (bool first = true;; first = false) {
    const auto method = in.Read<efi::IfrFormMapMethod>();
    if (in.Failed()) return;
    const bool standard = efi::kStandardFormGuid == method.identifier;
    if (first || standard) page.title = method.title;
    if (standard) {
      page.flags.Set(PageFlag::StandardForm);
      return;
    }
  }
}

PageRecord ReadForm(const IfrPackage& ifr, const IfrOp& form) {
  PageRecord page;
  page.form_id = IfrGetFormId(form);
  page.title = IfrGetTitleToken(&form);
  if (form.Is(IfrOpcode::FormMap)) ReadFormMapMethods(page, form);
  if (ifr.Listed(IfrPackage::Kind::ModalTag).FirstWithin(form)) page.flags.Set(PageFlag::Modal);
  return page;
}

// The page's controls are the records of the tables from `first` on, just parsed and on no page yet. Filling a vacant
// page in place keeps the page's number, and the addresses of its controls, across an update.
PageRecord& AppendPageRecord(SetupTables& tables, PageRecord page, size_t first, std::vector<PageIndex>& vacant) {
  const size_t count = tables.controls.size() - first;
  const auto place = std::find_if(vacant.begin(), vacant.end(), [&](PageIndex index) {
    return tables.pages[index].form_id == page.form_id && tables.pages[index].controls.size() == count;
  });
  if (place == vacant.end()) {
    PageRecord& added = tables.AddPage(std::move(page));
    added.controls.reserve(count);
    for (size_t i = first; i < tables.controls.size(); ++i) tables.PlaceControl(added, tables.controls[i]);
    return added;
  }

  PageRecord& reused = tables.pages[*place];
  vacant.erase(place);
  page.index = reused.index;
  page.controls = std::move(reused.controls);
  reused = std::move(page);
  for (size_t i = 0; i < count; ++i) {
    ControlRecord& control = tables.controls[first + i];
    control.page = reused.index;
    *reused.controls[i] = std::move(control);
  }
  tables.controls.truncate(first);
  return reused;
}

// A REF of a form set, with the position of the form that holds it.
struct FormReference {
  size_t form;
  ControlRecord* control;
};

// The references are gathered while their pages are filled, so that linking does not walk every control again.
void LinkPages(SetupTables& tables, const FormMap& forms, const std::vector<PageIndex>& pages,
               const std::vector<FormReference>& references) {
  const auto page_of = [&](std::optional<size_t> form) { return form ? pages[*form] : kRootPage; };
  for (size_t form = 0; form < forms.size(); ++form) tables.pages[pages[form]].parent = page_of(forms.ParentOf(form));
  for (const FormReference& reference : references) {
    reference.control->target_page = page_of(forms.TargetOf(*reference.control->opcode, reference.form));
  }
}

}  // namespace

FormsetIdRecord ReadFormsetClassIds(const IfrPackage& ifr) {
  FormsetIdRecord id{.guid = ifr.formset().As<efi::IfrFormSet>().guid};
  for (const IfrOp& op : ifr.Listed(IfrPackage::Kind::Guid)) {
    if (op.length() < sizeof(efi::IfrGuid)) continue;
    const auto extension = op.As<efi::IfrGuid>();
    if (extension.extended_opcode == efi::IfrGuid::kClass) id.class_id = extension.value;
    if (extension.extended_opcode == efi::IfrGuid::kSubclass) {
      id.subclass_id = extension.value;
      break;
    }
  }
  return id;
}

Result<std::vector<PageIndex>> ParseFormset(SetupTables& tables, const FormsetSource& source,
                                            std::vector<PageIndex> vacant) {
  const IfrOp& formset = source.ifr->formset();
  if (!IsShownClass(formset)) return Status::Aborted;
  const FormMap forms(*source.ifr);
  if (tables.pages.size() + forms.size() >= kNoPage) return Status::OutOfResources;

  VarstoreMap varstores(tables, source);
  const uint16_t formset_index = AddFormsetId(tables, ReadFormsetClassIds(*source.ifr));
  std::vector<PageIndex> pages;
  std::vector<FormReference> references;
  for (size_t form = 0; form < forms.size(); ++form) {
    PageRecord page = ReadForm(*source.ifr, forms.form(form));
    page.handle = source.handle;
    page.formset_index = formset_index;
    const size_t first = tables.controls.size();
    const size_t count = ParseFormControls(source, forms.form(form), page.flags, tables.controls);
    for (size_t i = first; i < first + count; ++i) {
      ControlRecord& control = tables.controls[i];
      if (IfrIsQuestion(control.opcode) && control.type != ControlType::Reference)
        varstores.FindQuestionVariable(control);
    }
    const PageRecord& added = AppendPageRecord(tables, std::move(page), first, vacant);
    pages.push_back(added.index);
    for (ControlRecord* control : added.controls) {
      if (control->type == ControlType::Reference) references.push_back({form, control});
    }
    if (source.page_filled) source.page_filled(added);
  }
  LinkPages(tables, forms, pages, references);
  return pages;
}

}  // namespace ovi
