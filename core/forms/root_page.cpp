#include "core/forms/root_page.h"

#include <algorithm>

#include "base/containers.h"
#include "core/forms/formset_list.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"
#include "platform/board/form_ids.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

constexpr FormId kTabForms[] = {FormId::Favorites, FormId::Main, FormId::Overclocking, FormId::Advanced,
                                FormId::Monitor,   FormId::Boot, FormId::Tool,         FormId::Exit};
// The text-mode tab strip breaks before this link, so a second spacer precedes it.
constexpr size_t kLinksBeforeBreak = 7;

constexpr size_t kFormsetLength = offsetof(efi::IfrFormSet, first_class_guid);
constexpr size_t kLinkLength = offsetof(efi::IfrRef, question_id);

size_t link_count = 0;

// A package of bare REF opcodes, which give links their texts. The setup data knows its layout: its root controls name
// their opcodes by offset.
Ref<IfrPackage> MakeLinkPackage(std::span<const FormsetTexts> links) {
  ByteWriter out;
  out.Write(efi::HiiPackageHeader{});
  const efi::IfrFormSet formset{{IfrOpcode::FormSet, kFormsetLength | efi::IfrHeader::kScope}, Blob().root_formset};
  out.Append(BytesOf(formset).first(kFormsetLength));
  for (const FormsetTexts& link : links) {
    const efi::IfrRef ref{{{{IfrOpcode::Ref, kLinkLength}, link.title, link.help}}};
    out.Append(BytesOf(ref).first(kLinkLength));
  }
  out.Write(efi::IfrHeader{IfrOpcode::End, sizeof(efi::IfrHeader)});
  out.Patch(0, efi::HiiPackageHeader::Make(efi::HiiPackageType::Forms, out.size()));
  return IfrPackage::Parse(out.bytes());
}

bool IsDeadLink(const ControlRecord* control) {
  return control->type == ControlType::Reference && !control->handle && control->target_page == kNoPage;
}

// A form set that comes and goes takes the same place every time.
ControlRecord& AddLink(const PageRecord& target) {
  PageRecord& root = Tables().pages[kRootPage];
  const ControlRecord link{.handle = target.handle, .type = ControlType::Reference, .target_page = target.index};
  const auto dead = std::find_if(root.controls.begin(), root.controls.end(), IsDeadLink);
  if (dead != root.controls.end()) {
    **dead = link;
    return **dead;
  }

  const size_t spacers = link_count++ == kLinksBeforeBreak ? 2 : 1;
  const ControlRecord spacer = Blob().pages.front().controls.empty() ? ControlRecord() : *root.controls.front();
  for (size_t i = 0; i < spacers; ++i) Tables().AddControl(root, spacer);
  return Tables().AddControl(root, link);
}

}  // namespace

void BuildRootPage(std::span<const FormsetEntry* const> top_level) {
  link_count = top_level.size();
  std::vector<efi::HiiHandle> handles;
  std::vector<FormsetTexts> texts;
  for (const FormsetEntry* formset : top_level) {
    if (!formset) continue;
    handles.push_back(formset->handle);
    texts.push_back(*FindFormsetByHandle(formset->handle));
  }
  const Ref<IfrPackage> links = MakeLinkPackage(texts);

  const StoredPage& stored = Blob().pages.front();
  PageRecord& root = Tables().AddPage(stored.record);
  for (const StoredControl& source : stored.controls) {
    ControlRecord& control = Tables().AddControl(root, source.record);
    if (handles.empty()) continue;
    control.flags.Clear(ControlFlag::Visible);
    const IfrOp* link = links->At(source.opcode_offset);
    if (link && link->Is(IfrOpcode::Ref)) {
      const auto slot = static_cast<size_t>(link - links->formset().scope().data());
      control.handle = handles[slot];
      control.prompt = texts[slot].title;
      control.help = texts[slot].help;
      control.ifr = links;
      control.opcode = link;
    } else if (control.type == ControlType::None) {
      control.handle = handles.back();
    }
  }
}

bool IsTabPage(const PageRecord& page) {
  return Tables().FormsetGuidOf(page) == efi::kMainFormsetGuid && Contains(kTabForms, FormId{page.form_id});
}

void AddTabLink(const PageRecord& page) {
  if (!IsTabPage(page)) return;
  const FormsetTexts texts{page.title, 0};
  ControlRecord& link = AddLink(page);
  link.prompt = page.title;
  link.ifr = MakeLinkPackage({&texts, 1});
  link.opcode = link.ifr->formset().Find(IfrOpcode::Ref);
}

void AddFormsetLink(const PageRecord& first_page) {
  for (const ControlRecord* control : Tables().pages[kRootPage].controls) {
    if (control->handle == first_page.handle && control->target_page == first_page.index) return;
  }
  AddLink(first_page);
}

void RemoveDeadRootLinks() {
  for (ControlRecord* control : Tables().pages[kRootPage].controls) {
    const PageRecord* target = control->type == ControlType::Reference ? PageGetRecord(control->target_page) : nullptr;
    if (target && !target->handle) {
      *control = {.type = ControlType::Reference};
    } else if (!FindFormset(control->handle)) {
      control->handle = nullptr;
    }
  }
}

}  // namespace ovi
