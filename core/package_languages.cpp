#include "core/package_languages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

#include "core/hii_strings.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

using efi::HiiNotifyType;

constexpr std::array kWatchedTypes{HiiNotifyType::NewPack, HiiNotifyType::RemovePack, HiiNotifyType::AddPack};

std::vector<efi::Handle> registrations;
std::vector<std::pair<efi::HiiHandle, std::string>> held;
// Counted by each announcement, which may come in the middle of a read; what is held dates from `held_at`.
std::atomic<uint64_t> announcements = 0;
uint64_t held_at = 0;

Status StringsPackageChanged(efi::HiiPackageType, const Guid*, const efi::HiiPackageHeader*, efi::HiiHandle,
                             HiiNotifyType) {
  ++announcements;
  return Status::Success;
}

}  // namespace

std::optional<std::string> PackageLanguages(efi::HiiHandle list, ReadLanguages read) {
  if (registrations.empty() || CurrentTpl() != efi::Tpl::Application) return read(list);
  const uint64_t now = announcements;
  if (now != held_at) {
    held.clear();
    held_at = now;
  }
  const auto known = std::ranges::find(held, list, &std::pair<efi::HiiHandle, std::string>::first);
  if (known != held.end()) return known->second;
  std::optional<std::string> codes = read(list);
  if (codes && announcements == now) held.emplace_back(list, *codes);
  return codes;
}

void WatchLanguageChanges() {
  efi::HiiDatabaseProtocol* database = Hii().database;
  if (!registrations.empty() || !database) return;
  for (const HiiNotifyType what : kWatchedTypes) {
    efi::Handle registration = nullptr;
    const Status status = database->RegisterPackageNotify(database, efi::HiiPackageType::Strings, nullptr,
                                                          StringsPackageChanged, what, &registration);
    // Without all three announcements nothing may be held, and every read asks the database.
    if (Failed(status)) return StopWatchingLanguageChanges();
    registrations.push_back(registration);
  }
}

std::optional<uint64_t> StringsAnnouncements() {
  if (registrations.empty()) return std::nullopt;
  return announcements.load();
}

void StopWatchingLanguageChanges() {
  for (const efi::Handle registration : std::exchange(registrations, {})) {
    // Refused only for a registration that is gone already.
    (void)Hii().database->UnregisterPackageNotify(Hii().database, registration);
  }
  held.clear();
}

}  // namespace ovi
