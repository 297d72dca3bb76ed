// Runs a copy of the forms engine against the firmware's own HII services and drivers, and reports what it finds.
#include <array>
#include <utility>

#include "base/format.h"
#include "board/expansion_slot.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/formset_list.h"
#include "core/forms/model_build.h"
#include "core/forms/options.h"
#include "core/forms/package_changes.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/board/setup_variables.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/hii_packages.h"

namespace ovi {
namespace {

constexpr uint16_t kDebugPort = 0xE9;

// Each report is one line, sent byte by byte to the port: the word probe, then fields that the
// callers separate with vertical bars.
template <typename... Arguments>
void Report(std::string_view format, const Arguments&... arguments) {
  for (const char c : "probe " + Format(format, arguments...) + "\n")
    hardware::WritePort8(kDebugPort, static_cast<uint8_t>(c));
}

// With no buffer and a size of 0 the database only tells how many bytes the handles would take. It
// does so along with an error, which is why the status is dropped. With handles of 8 bytes, 24
// bytes mean 3 packages.
size_t CountFormsPackages() {
  size_t size = 0;
  (void)Hii().database->ListPackageLists(Hii().database, efi::HiiPackageType::Forms, nullptr, &size, nullptr);
  return size / sizeof(efi::HiiHandle);
}

// Stores what was read, which must change nothing.
void ReportVariable(VariableIndex index, const VariableRecord& variable) {
  // The bytes are read, stored and read again. A first read whose length differs from the record's
  // size is reported as unread.
  const Bytes before = VarGetNvram(index);
  const Status stored = VarSetNvram(index, before);
  Report("variable|%s|%a|%r|%a", variable.name, before.size() == variable.size ? "read" : "unread", stored,
         VarGetNvram(index) == before ? "same" : "changed");
}

void ReportFormset(const FormsetEntry& formset) {
  for (const PageIndex page : formset.pages) {
    for (const ControlRecord* control : Tables().pages[page].controls) {
      // The options are fetched for the controls that are shown, and dropped, since no report
      // mentions them.
      if (CheckControlCondition(*control) == ConditionResult::Shown) GetOneOfOptions(*control);
    }
  }
  const auto opcode = formset.ifr->formset().As<efi::IfrFormSet>();
  Report("formset|%s|%g|%u", HiiText(formset.handle, opcode.title), Guid(opcode.first_class_guid),
         formset.pages.size());
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    const VariableRecord& variable = Tables().variables[position];
    // A variable belongs to the formset whose list handle it carries; private ones are neither
    // written nor reported.
    if (variable.handle != formset.handle || variable.flags.Has(VariableFlag::Private)) continue;
    // The main formset's variables are left alone.
    if (formset.id.guid != efi::kMainFormsetGuid) ReportVariable(VariableAt(position), variable);
  }
}

// Gives null if no formset has the GUID, from which ReportHotPlugging learns that there is no
// card. A formset that matches must have at least one page.
const PageRecord* FirstPageOf(const Guid& guid) {
  for (const FormsetEntry& formset : Formsets()) {
    if (formset.id.guid == guid) return PageGetRecord(formset.pages.front());
  }
  return nullptr;
}

void ReportHotPlugging() {
  using enum board::SlotQuestion;
  (void)board::InstallExpansionSlot();
  // The next line dereferences what FirstPageOf finds, so the new slot's packages have to be taken
  // in first.
  ReplayPackageNotifications();
  const PageIndex slot = FirstPageOf(board::kSlotFormsetGuid)->index;
  // Looks the question up anew at each use, so that no pointer to a record is kept across a
  // replay. Only the slot's page index is kept.
  const auto question = [&](board::SlotQuestion id) { return FindQuestion(slot, static_cast<uint16_t>(id)); };
  // The second InsertCard comes without a removal before it. Each step reports after its replay,
  // which gives five lines.
  for (const board::SlotQuestion button : {InsertCard, AddPort, Measure, InsertCard, RemoveCard}) {
    (void)CallFormCallBack(*question(button), FormAction::Change);
    ReplayPackageNotifications();
    const PageRecord* card = FirstPageOf(board::kCardFormsetGuid);
    // The first number is 0 without a card, and the second is 0 also when the temperature has no
    // value.
    Report("slot|%u|%u", card ? card->controls.size() : 0, GetControlNumber(*question(Temperature)).value_or(0));
  }
}

// The string packages that the database has announced since the last report.
size_t strings_announced = 0;

// Ignores its arguments, so new, added and removed packages all go into one count.
Status CountStringsPackage(efi::HiiPackageType, const Guid*, const efi::HiiPackageHeader*, efi::HiiHandle,
                           efi::HiiNotifyType) {
  ++strings_announced;
  return Status::Success;
}

void ReportLanguages(std::string_view step, Status status, efi::HiiHandle list) {
  // The size offered is one less than the array's, so the last byte stays zero and ends the text.
  // If the call writes nothing, the text is empty.
  std::array<char, 512> codes{};
  size_t size = codes.size() - 1;
  (void)Hii().string->GetLanguages(Hii().string, list, codes.data(), &size);
  // The exchange clears the count as it is read, so each step reports only its own announcements.
  Report("strings|%a|%r|%u|%a", std::string(step).c_str(), status, std::exchange(strings_announced, 0), codes.data());
}

// What the database announces of a list's languages: those that it comes with, one that a new string brings, and all
// of them when the list goes. A copy of one of the firmware's lists serves, under another name.
void ReportStringsAnnouncements(efi::Handle image) {
  if (Failed(HiiLocateProtocols())) return;
  efi::HiiDatabaseProtocol* database = Hii().database;
  std::vector<efi::Handle> registrations;
  // A registration covers one kind of notice, so there are three. They are kept in order to be
  // undone at the end.
  for (const efi::HiiNotifyType what :
       {efi::HiiNotifyType::NewPack, efi::HiiNotifyType::RemovePack, efi::HiiNotifyType::AddPack}) {
    efi::Handle registration = nullptr;
    (void)database->RegisterPackageNotify(database, efi::HiiPackageType::Strings, nullptr, CountStringsPackage, what,
                                          &registration);
    registrations.push_back(registration);
  }
  // Needs at least one list with strings in the database, and takes the first.
  std::optional<Buffer> copy = ExportPackageList(ListPackageLists(efi::HiiPackageType::Strings).front());
  const auto* list = reinterpret_cast<efi::HiiPackageListHeader*>(copy->data());
  // A package list begins with its GUID. Flipping the bits of the first field gives the copy a
  // GUID of its own, so it does not clash with the list it came from, which is still installed.
  reinterpret_cast<Guid*>(copy->data())->data1 ^= UINT32_MAX;
  efi::HiiHandle added = nullptr;
  const Status made = database->NewPackageList(database, list, image, &added);
  ReportLanguages("new list", made, added);
  StringToken id = kNewString;
  const Status written = Hii().string->NewString(Hii().string, added, &id, "xx-XX", u"Probe", u"probe", nullptr);
  ReportLanguages("new language", written, added);
  // The list is removed while the arguments are evaluated, so the count and the languages are
  // those after the removal.
  ReportLanguages("removed", database->RemovePackageList(database, added), added);
  for (const efi::Handle registration : registrations) (void)database->UnregisterPackageNotify(database, registration);
}

Status Probe() {
  SetupData data;
  // One blank page, one blank formset id and the fixed variables stand where a real setup would
  // have its own data. The variables' flags keep them in the cache, so the probe does not write
  // them to the firmware. InitSetupDataFromHii then works on these tables, so they must be indexed
  // first.
  data.pages.resize(1);
  data.formset_ids.resize(1);
  data.variables.resize(kFixedVariableCount, {.flags = {VariableFlag::CacheOnly, VariableFlag::NeverWritten}});
  IndexSetupData(std::move(data));
  if (const Status status = InitSetupDataFromHii(); Failed(status)) return status;
  // The callbacks follow the life of a form: FormOpen before the variables are loaded, Retrieve
  // once they are, and FormClose after the last report but before the tables are freed.
  CallFormCallBackForAll(FormAction::FormOpen);
  (void)VarLoadAllVariables();
  CallFormCallBackForAll(FormAction::Retrieve);

  Report("packages|%u", CountFormsPackages());
  for (const FormsetEntry& formset : Formsets()) ReportFormset(formset);
  ReportHotPlugging();
  CallFormCallBackForAll(FormAction::FormClose);
  FreeSetupData();
  return Status::Success;
}

}  // namespace
}  // namespace ovi

// The strings' announcements come first, so that their temporary list is removed before the probe
// counts packages. Probe runs as an argument of Report, so the done line follows all of its lines.
ovi::Status ImageMain(ovi::efi::Handle image, ovi::efi::SystemTable*) {
  ovi::ReportStringsAnnouncements(image);
  ovi::Report("done|%r", ovi::Probe());
  // The slot's protocols live in this image, which returning would unload.
  ovi::hardware::Halt();
}
