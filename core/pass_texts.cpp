#include "core/pass_texts.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "core/package_copy.h"
#include "core/package_languages.h"
#include "platform/firmware.h"
#include "platform/hii_packages.h"

namespace ovi {
namespace {

// The first reads of a list go to the database: a copy costs about as much as two of its walks.
constexpr size_t kReadsBeforeCopy = 2;

struct ReadList {
  efi::HiiHandle handle = nullptr;
  size_t reads = 0;
  bool refused = false;  // The export failed, and is not tried again in this pass.
  std::optional<PackageCopy> copy;
};

size_t open_passes = 0;
std::vector<ReadList> lists;
// Lists are read and dropped only at the application level; a notification that writes only marks them.
std::atomic<bool> dropped_in_notification = false;
uint64_t lists_since = 0;  // The announcements that had come when the lists were counted from.

ReadList& Counted(efi::HiiHandle handle) {
  const auto known = std::ranges::find(lists, handle, &ReadList::handle);
  return known != lists.end() ? *known : lists.emplace_back(ReadList{.handle = handle});
}

}  // namespace

TextPass::TextPass() {
  DropPassTexts();
  ++open_passes;
}

TextPass::~TextPass() {
  --open_passes;
  DropPassTexts();
}

std::optional<std::u16string> ReadPassText(efi::HiiHandle list, StringToken id, std::string_view language) {
  const std::optional<uint64_t> announced = StringsAnnouncements();
  if (open_passes == 0 || !announced || CurrentTpl() != efi::Tpl::Application) return std::nullopt;
  if (dropped_in_notification.exchange(false) || *announced != lists_since) {
    DropPassTexts();
    lists_since = *announced;
  }
  ReadList& counted = Counted(list);
  if (!counted.copy && !counted.refused && ++counted.reads > kReadsBeforeCopy) {
    std::optional<Buffer> copy = ExportPackageList(list);
    counted.refused = !copy;
    // A list that came or went during the export is counted again.
    if (!copy || StringsAnnouncements() != announced) return std::nullopt;
    counted.copy.emplace(std::move(*copy));
  }
  return counted.copy ? counted.copy->Read(id, language) : std::nullopt;
}

void NotePassTextWritten(efi::HiiHandle list, StringToken id, std::string_view language, std::u16string_view text) {
  if (CurrentTpl() != efi::Tpl::Application) {
    dropped_in_notification = true;
    return;
  }
  const auto known = std::ranges::find(lists, list, &ReadList::handle);
  if (known != lists.end() && known->copy) known->copy->Write(id, language, text);
}

void DropPassTexts() {
  if (CurrentTpl() == efi::Tpl::Application) {
    lists.clear();
  } else {
    dropped_in_notification = true;
  }
}

}  // namespace ovi
