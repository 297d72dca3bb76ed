#include "core/forms/formset_list.h"

#include <algorithm>

#include "base/text.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "platform/hii_packages.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/device_path_to_text.h"

namespace ovi {

std::list<FormsetEntry>& Formsets() {
  static std::list<FormsetEntry> formsets;
  return formsets;
}

FormsetEntry* FindFormset(efi::HiiHandle handle) {
  for (FormsetEntry& entry : Formsets()) {
    if (entry.handle == handle) return &entry;
  }
  return nullptr;
}

std::optional<FormsetTexts> FindFormsetByHandle(efi::HiiHandle handle) {
  const FormsetEntry* entry = FindFormset(handle);
  if (!entry) return std::nullopt;
  const auto formset = entry->ifr->formset().As<efi::IfrFormSet>();
  return FormsetTexts{formset.title, formset.help};
}

const ControlRecord* FindQuestion(PageIndex page, uint16_t question_id) {
  const PageRecord* record = PageGetRecord(page);
  const FormsetEntry* entry = record ? FindFormset(record->handle) : nullptr;
  if (!entry) return nullptr;

  const auto end = entry->questions.end();
  const auto first = std::partition_point(entry->questions.begin(), end,
                                          [&](const auto& question) { return question.id < question_id; });
  if (first == end || first->id != question_id) return nullptr;
  for (auto question = first; question != end && question->id == question_id; ++question) {
    if (question->control->page == page) return question->control;
  }
  return first->control;
}

const ControlRecord* FindControlByQuestionId(PageIndex page, uint16_t question_id) {
  const ControlRecord* control = FindQuestion(page, question_id);
  return control && control->page == page ? control : nullptr;
}

Ref<IfrPackage> HiiExportFormset(efi::HiiHandle handle) {
  // The database would take null for all package lists.
  std::optional<Buffer> list = handle ? ExportPackageList(handle) : std::nullopt;
  if (!list) return nullptr;

  ByteSpan rest = Slice(*list, sizeof(efi::HiiPackageListHeader));
  while (const auto package = ReadAt<efi::HiiPackageHeader>(rest)) {
    if (package->type() == efi::HiiPackageType::Forms) {
      const auto offset = static_cast<size_t>(rest.data() - list->data());
      return IfrPackage::Parse(std::move(*list), offset);
    }
    if (package->type() == efi::HiiPackageType::End || package->length() < sizeof(*package)) break;
    rest = Slice(rest, package->length());
  }
  return nullptr;
}

Result<efi::Handle> DriverOfPackageList(efi::HiiHandle handle) {
  if (!handle) return Status::NotFound;
  efi::Handle driver = nullptr;
  const Status status = Hii().database->GetPackageListHandle(Hii().database, handle, &driver);
  if (Failed(status)) return status;
  return driver;
}

std::u16string DevicePathTextOf(efi::HiiHandle handle) {
  const Result<efi::Handle> driver = DriverOfPackageList(handle);
  const auto* path = driver ? HandleProtocol<efi::DevicePathProtocol>(*driver) : nullptr;
  const auto* converter = LocateProtocol<efi::DevicePathToTextProtocol>();
  if (!path || !converter) return {};
  const PoolPtr<char16_t> text(converter->ConvertDevicePathToText(path, false, false));
  return std::u16string(ViewOf(text.get()));
}

}  // namespace ovi
