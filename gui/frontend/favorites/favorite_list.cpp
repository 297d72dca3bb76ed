#include "gui/frontend/favorites/favorite_list.h"

#include "base/containers.h"
#include "core/model/setup_tables.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/repeated_questions.h"

namespace ovi {
namespace {

struct DefaultFavorite {
  StringToken prompt;  // In the package of the board's form set.
  FormId form;

  bool operator==(const DefaultFavorite&) const = default;
};

constexpr DefaultFavorite kDefaults[] = {
    {1975, FormId::Overclocking},       // Overclock Tuner
    {2021, FormId::Overclocking},       // Memory Frequency
    {1839, FormId::Overclocking},       // CPU Core Voltage
    {1843, FormId::Overclocking},       // Offset Sign
    {1842, FormId::Overclocking},       // Core Voltage Offset
    {1846, FormId::Overclocking},       // Core Voltage Override
    {1849, FormId::Overclocking},       // SoC Voltage Offset
    {1938, FormId::Overclocking},       // DRAM Voltage
    {195, FormId::Cpu},                 // Virtualization
    {505, FormId::Advanced},            // CPU Configuration
    {2886, FormId::Advanced},           // Onboard Devices
    {38, FormId::Boot},                 // Fast Boot
    {2338, FormId::Boot},               // Compatibility Support Module
    {36, FormId::BootConfiguration},    // Boot Logo Display
    {1773, FormId::BootConfiguration},  // Setup Mode
    {1218, FormId::Boot},               // Secure Boot
};

FavoriteEntry EntryOf(const ControlRecord& question) {
  return {.key = question.key, .second_key = 0, .form = FormId{PageGetRecord(question.page)->form_id}};
}

ControlRecord* QuestionOf(const FavoriteEntry& entry) {
  const PageRecord* form = FindQuestionByKey(entry.form);
  if (!form) return nullptr;
  for (ControlRecord* control : form->controls) {
    if (EntryOf(*control) == entry) return IsRepeatedQuestion(*control) ? nullptr : control;
  }
  return nullptr;
}

bool AllWereDeleted() { return ReadVariableAs<uint8_t>(kFavoritesDeletedVariable).value_or(0) != 0; }

Status NoteAllDeleted(bool deleted) {
  return WriteVariable(kFavoritesDeletedVariable, efi::kVariableStoredBootOnly, BytesOf(uint8_t{deleted}));
}

}  // namespace

FavoriteList& Favorites() {
  static FavoriteList list;
  return list;
}

void FavoriteList::Load() {
  if (!std::exchange(loaded_, true)) {
    const Result<Bytes> stored = ReadVariable(kFavoritesVariable);
    was_stored_ = static_cast<bool>(stored);
    if (stored) entries_ = ElementsOf<FavoriteEntry>(*stored);
  }
  if (!was_stored_ && !AllWereDeleted()) MyFavDefaultList();
}

Status FavoriteList::Save() const {
  if (!entries_.empty()) return WriteVariable(kFavoritesVariable, efi::kVariableStored, BytesOfElements(entries_));
  if (!has_lost_entries_) return Status::Success;
  // A variable cannot be empty, and a missing one alone would bring the defaults back.
  const Status status = DeleteVariable(kFavoritesVariable);
  return Failed(status) && status != Status::NotFound ? status : NoteAllDeleted(true);
}

std::vector<ControlRecord*> FavoriteList::Questions() const {
  std::vector<ControlRecord*> questions;
  for (const FavoriteEntry& entry : entries_) {
    ControlRecord* question = QuestionOf(entry);
    if (question && !Contains(questions, question)) questions.push_back(question);
  }
  return questions;
}

bool FavoriteList::MyFavAdd(const ControlRecord& question) {
  if (!Append(question)) return false;
  // The mark only saves the default list from coming back; without it the list is as the user left it.
  (void)NoteAllDeleted(false);
  return true;
}

void FavoriteList::MyFavRemoveEntry(const ControlRecord& question) {
  if (std::erase(entries_, EntryOf(question)) > 0) has_lost_entries_ = true;
}

void FavoriteList::MyFavDeleteAll() {
  // As in MyFavAdd.
  (void)NoteAllDeleted(true);
  for (const ControlRecord* question : Questions()) MyFavRemoveEntry(*question);
}

void FavoriteList::MyFavRecoverDefault() {
  for (const ControlRecord* question : Questions()) MyFavRemoveEntry(*question);
  MyFavDefaultList();
  // As in MyFavAdd.
  (void)NoteAllDeleted(false);
}

bool FavoriteList::Append(const ControlRecord& question) {
  const FavoriteEntry entry = EntryOf(question);
  // An entry holds no form-set GUID, so one for another driver's question would lead to a question of the board's.
  if (Contains(entries_, entry) || QuestionOf(entry) != &question) return false;
  entries_.push_back(entry);
  return true;
}

void FavoriteList::MyFavDefaultList() {
  for (const PageRecord& form : Tables().pages) {
    if (!CanShowForm(form)) continue;
    for (const ControlRecord* control : form.controls) {
      if (Contains(kDefaults, DefaultFavorite{control->prompt, FormId{form.form_id}})) Append(*control);
    }
  }
}

}  // namespace ovi
