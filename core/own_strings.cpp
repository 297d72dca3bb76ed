#include "core/own_strings.h"

#include <atomic>

#include "core/package_copy.h"
#include "core/setup_entry.h"
#include "platform/firmware.h"
#include "platform/hii_packages.h"

namespace ovi {
namespace {

struct OwnCopy {
  efi::HiiHandle list_handle = nullptr;
  std::optional<PackageCopy> list;
};

OwnCopy& Copy() {
  static OwnCopy copy;
  return copy;
}

// The copy is read and changed only at the application level. A notification that writes to the list, which could
// interrupt a read, only marks the copy, and the next read takes a new one.
std::atomic<bool> written_in_notification = false;

bool AtApplicationLevel() { return CurrentTpl() == efi::Tpl::Application; }

// The copy of the list, taken now when there is none; nothing outside setup and in notifications.
OwnCopy* CurrentCopy(efi::HiiHandle own) {
  OwnCopy& copy = Copy();
  if (!SetupRunning() || !own || !AtApplicationLevel()) return nullptr;
  if (written_in_notification.exchange(false)) ForgetOwnStrings();
  if (copy.list_handle != own) {
    ForgetOwnStrings();
    std::optional<Buffer> list = ExportPackageList(own);
    if (!list) return nullptr;
    copy.list.emplace(std::move(*list));
    copy.list_handle = own;
  }
  return &copy;
}

}  // namespace

std::optional<std::u16string> ReadOwnString(efi::HiiHandle own, StringToken id, std::string_view language) {
  OwnCopy* copy = id != 0 ? CurrentCopy(own) : nullptr;
  if (!copy) return std::nullopt;
  return copy->list->Read(id, language);
}

std::optional<std::string> OwnLanguages(efi::HiiHandle own) {
  OwnCopy* copy = CurrentCopy(own);
  if (!copy) return std::nullopt;
  return copy->list->Languages();
}

void NoteOwnStringWritten(efi::HiiHandle own, StringToken id, std::string_view language, std::u16string_view text) {
  OwnCopy& copy = Copy();
  if (!AtApplicationLevel()) {
    written_in_notification = true;
  } else if (copy.list_handle == own) {
    copy.list->Write(id, language, text);
  }
}

void ForgetOwnStrings() { Copy() = {}; }

}  // namespace ovi
