#include "gui/frontend/profiles/oc_profile_page.h"

#include "base/format.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/edit_box_popup.h"
#include "gui/frontend/profiles/settings_export.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/storage/file_replacement.h"
#include "gui/frontend/storage/tool_page_style.h"
#include "platform/pool.h"
#include "platform/settings.h"
#include "resources/images/flash.h"
#include "resources/images/profiles.h"
#include "resources/strings/tools.h"

namespace ovi {
namespace {

using enum LayoutTypeId;
using namespace tool;

constexpr size_t kMaxNameLength = 20;
constexpr size_t kMaxProfileSize = size_t{16} << 20;
// The first three would lead to another folder, and no file system takes the others.
constexpr std::u16string_view kForbiddenInNames = u"\\/:*?\"<>|";

constexpr int kKeysLeft = 170;

constexpr ItemSpec kFirmware = {
    .type = PageContainer,
    .style = {kLeftPanel},
    .children = {
        {.type = Image, .style = {kPanelIcon, Picture(ImageId::FlashChip)}},
        {.type = TextLabel, .text = StringId::ProfileFlashHeading, .style = {kPanelHeading}},
        kModel,
        kVersion,
        kDate,
    }};

constexpr ItemSpec kDescription = {.type = PageContainer,
                                   .style = {kRightPanel},
                                   .children = {
                                       {.type = Image, .style = {kPanelIcon, Picture(ImageId::ProfileFile)}},
                                       {.type = TextLabel,
                                        .text = StringId::ProfileDescription,
                                        .style = {kPanelLine, At(kPanelTextLeft, 0), Height(kPanelHeight)}},
                                   }};

constexpr ItemSpec kHelp = {
    .type = PageContainer,
    .style = {kFooter},
    .children = {
        {.type = Image, .style = {kHelpIcon, Picture(ImageId::FlashHelp)}},
        {.type = TextLabel, .text = StringId::ProfileHelpHeading, .style = {kHeading, Box(64, 0, 100, kFooterHeight)}},
        {.type = TextLabel,
         .text = StringId::ProfileHelpText,
         .style = {theme::kMiddle, TextColor(theme::kDim), Box(kKeysLeft, 0, kFooterWidth - kKeysLeft, kFooterHeight)}},
    }};

constexpr ItemSpec kProfilePage = {
    .type = PageContainer,
    .style = {kRoot},
    .children = {
        kHeader,
        kHeaderRule,
        {.type = Image, .id = ToolItem::Brand, .style = {kBrand, Picture(ImageId::ProfileBrand)}},
        {.type = TextLabel, .id = ToolItem::Title, .text = StringId::ProfileTitle, .style = {kTitle}},
        kFirmware,
        kDescription,
        kPath,
        {.type = TextLabel, .text = StringId::ProfileDrive, .style = {kDrivesHeading}},
        kDrivesPanel,
        {.type = ListBox, .id = ToolItem::Drives, .style = {kList, kDrivesColumn}},
        {.type = TextLabel, .text = StringId::ProfileFolder, .style = {kFilesHeading}},
        kFilesPanel,
        kFiles,
        kHelp,
        {.type = Button, .id = ToolItem::Exit, .text = StringId::ProfileExit, .style = {kExit}},
    }};

constexpr ToolPageTraits kTraits = {
    .pattern = u".cmo",
    .other_pattern = u".CMO",
    .usb_only = true,
    .path_label = StringId::ProfileFilePath,
    .model_label = StringId::ProfileModel,
    .version_label = StringId::ProfileVersion,
    .date_label = StringId::ProfileDate,
};

StringToken MessageOf(efi::ProfileResult loaded) {
  switch (loaded) {
    case efi::ProfileResult::Success:
      return StringId::ProfileLoaded;
    case efi::ProfileResult::Damaged:
      return StringId::ProfileDamaged;
    case efi::ProfileResult::OtherPlatform:
      return StringId::ProfileOfOtherPlatform;
    case efi::ProfileResult::OtherCpuFamily:
      return StringId::ProfileOfOtherCpuFamily;
  }
  return StringId::ProfileLoadFailed;
}

}  // namespace

OcProfilePage::OcProfilePage(SetupRun& run) : ToolPage(run, kTraits) { run.roles().profile_page = this; }

Page* OcProfilePage::Prepare(efi::ProfileCallback callback) {
  if (!FindDrives()) return nullptr;
  callback_ = callback;
  left_ = false;
  BuildToolPage(kProfilePage);
  OcProfileShowHeader();
  return this;
}

void OcProfilePage::OcProfileShowHeader() {
  FillPanel(root(), settings::kBoardModel, Format(u"%s%s", settings::kVersionMajor, settings::kVersionMinor),
            settings::kBuildDate);
}

bool OcProfilePage::OnKey(const KeyRecord& key) {
  if (key.scan_code != efi::ScanCode::F2) return false;
  if (key.shift_state & efi::kEitherControl) {
    SaveSettingsText();
  } else {
    SaveProfile();
  }
  if (!left_) RefreshFileList();
  return true;
}

void OcProfilePage::OnExit() {
  if (UserAgrees(StringId::ProfileExitQuestion, StringId::ProfileExitNote)) Leave();
}

void OcProfilePage::Leave() {
  left_ = true;
  run().app().StopModalLoop();
}

void OcProfilePage::OnFileChosen(const std::u16string& path) {
  if (UserAgrees(StringId::ProfileTitle, StringId::ProfileLoadQuestion))
    Report(StringId::ProfileTitle, LoadProfile(path));
}

StringToken OcProfilePage::LoadProfile(const std::u16string& path) {
  Result<File> file = storage().FileOpenOnVolume(path);
  if (!file) return StringId::ProfileReadFailed;
  Result<Buffer> contents = file->ReadAll(kMaxProfileSize);
  if (!contents || contents->empty()) return StringId::ProfileReadFailed;

  size_t size = contents->size();
  void* buffer = contents->data();
  return MessageOf(callback_(efi::ProfileAction::Load, &size, &buffer));
}

void OcProfilePage::SaveProfile() {
  const std::optional<std::u16string> path = AskForPath(StringId::ProfileSavePrompt, u".CMO");
  if (!path) return;
  size_t size = 0;
  void* buffer = nullptr;
  const efi::ProfileResult result = callback_(efi::ProfileAction::Save, &size, &buffer);
  const PoolBytes profile{PoolPtr<uint8_t>(static_cast<uint8_t*>(buffer)), size};
  if (result != efi::ProfileResult::Success || !buffer || size == 0) {
    return Report(StringId::ProfileTitle, StringId::ProfileSaveFailed);
  }
  Save(*path, profile.bytes());
}

void OcProfilePage::SaveSettingsText() {
  const std::optional<std::u16string> path = AskForPath(StringId::ProfileExportPrompt, u"_setting.txt");
  if (!path) return;
  const std::u16string text = ExportSettingsText();
  if (!text.empty()) Save(*path, BytesOfElements(text));
}

std::optional<std::u16string> OcProfilePage::AskForPath(StringToken prompt, std::u16string_view ending) {
  std::u16string name =
      run().Get<EditBoxPopup>().ShowEditBox(StringId::ProfileTitle, prompt, {}, kMaxNameLength).value_or(u"");
  if (name.empty()) return std::nullopt;
  const bool allowed = name.find_first_of(kForbiddenInNames) == name.npos;
  std::optional<std::u16string> path = allowed ? browser().PathOf(name.append(ending)) : std::nullopt;
  if (!path) Report(StringId::ProfileTitle, StringId::ProfileSaveFailed);
  return path;
}

void OcProfilePage::Save(const std::u16string& path, ByteSpan contents) {
  switch (ReplaceFile(storage(), path, contents)) {
    case SaveOutcome::Saved:
      return Report(StringId::ProfileSaved, ItemText(StringId::ProfileSavedAs).Resolve() + path);
    case SaveOutcome::Failed:
      return Report(StringId::ProfileTitle, StringId::ProfileSaveFailed);
    case SaveOutcome::Unwritable:
      Report(StringId::ProfileShortTitle, StringId::ProfileDriveUnsupported);
      return Leave();
  }
}

}  // namespace ovi
