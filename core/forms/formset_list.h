// The form sets that the current build knows.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

struct FormsetEntry {
  struct Question {
    uint16_t id;
    const ControlRecord* control;
  };

  efi::HiiHandle handle = nullptr;
  Ref<IfrPackage> ifr;
  FormsetIdRecord id;

  std::vector<PageIndex> pages;
  std::vector<Question> questions;         // By id, and then in page order.
  std::vector<ControlRecord*> references;  // The REF opcodes' controls, in page order.
  bool from_setup_data = false;            // The build took its pages from the setup data.
  bool parsed = false;                     // Its pages come from its own package, and so have no access bits.
  bool counted = false;                    // It is part of "DynamicPageCount".
};

// Entries keep their addresses.
std::list<FormsetEntry>& Formsets();
FormsetEntry* FindFormset(efi::HiiHandle handle);

struct FormsetTexts {
  StringToken title;
  StringToken help;
};
std::optional<FormsetTexts> FindFormsetByHandle(efi::HiiHandle handle);

// The question with that id on the page or, failing that, anywhere in the page's form set.
const ControlRecord* FindQuestion(PageIndex page, uint16_t question_id);

// Only on that page.
const ControlRecord* FindControlByQuestionId(PageIndex page, uint16_t question_id);

// The forms package of a package list; null when it has none, or one that is malformed.
Ref<IfrPackage> HiiExportFormset(efi::HiiHandle handle);

// The driver that published the package list, and its device path as text; empty when it has none.
Result<efi::Handle> DriverOfPackageList(efi::HiiHandle handle);
std::u16string DevicePathTextOf(efi::HiiHandle handle);

}  // namespace ovi
