// The languages of each package list, held while the database's announcements keep them right. A list's languages
// change only when a strings package is added to it, replaced in it or removed from it (a new string in a language
// that the list lacks brings a package of its own, and the removal of a list takes each of its packages), and the
// database announces each of these; any announcement drops all that is held, and the next read asks again. Nothing is
// held before the watch starts or after it stops, nor read or kept in a notification.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/uefi/hii.h"

namespace ovi {

using ReadLanguages = std::optional<std::string> (*)(efi::HiiHandle list);

// The codes of the list's languages, separated by semicolons: the held ones, or those that `read` gets from the
// database, which are held unless an announcement came while it read.
std::optional<std::string> PackageLanguages(efi::HiiHandle list, ReadLanguages read);

void WatchLanguageChanges();
// How many of those announcements have come since the watch started; nothing outside it.
std::optional<uint64_t> StringsAnnouncements();
void StopWatchingLanguageChanges();

}  // namespace ovi
