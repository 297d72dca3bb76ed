#include "gui/frontend/capture/screen_capture.h"

#include <algorithm>

#include "base/format.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "image/bmp.h"
#include "platform/firmware.h"
#include "resources/images/flash.h"
#include "resources/strings/boxes.h"
#include "resources/strings/flash.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Drives, Cancel };

constexpr std::u16string_view kUnwritableDrive = u"USB flash drive with NTFS format is not supported.";
constexpr std::u16string_view kFullDrive = u"USB flash drive is out of resources.";

constexpr int kLeft = theme::kPopupLeft;
constexpr int kTop = theme::kPopupTop;
constexpr int kWidth = theme::kPopupWidth;

constexpr ItemSpec kCapturePopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand}},
        {.type = Image, .style = {Box(kLeft, kTop + 18, 32, 32), Picture(ImageId::CaptureCamera)}},
        {.type = TextLabel,
         .text = StringId::CaptureSelectDrive,
         .style = {theme::kTitle, theme::kMiddle, Box(kLeft + 44, kTop + 18, kWidth - 44, 32)}},
        {.type = Image, .style = {theme::kRule, At(kLeft, kTop + 62), Width(kWidth)}},
        {.type = ListBox,
         .id = Id::Drives,
         .style = {theme::kListBox, Box(kLeft, kTop + 78, kWidth, 204), {Property::SizeToEntries, false}}},
        {.type = Button,
         .id = Id::Cancel,
         .text = StringId::Cancel,
         .style = {theme::kButton, At(kLeft + kWidth - theme::kButtonWidth, kTop + 298)}},
    }};

// The frame's pixels already lie in memory as a BMP file of 32 bits has them.
std::optional<Buffer> BmpFileOf(const kit::Bitmap& frame) {
  const ByteSpan pixels = BytesOfElements(frame.pixels());
  std::optional<Buffer> file = Buffer::Allocate(sizeof(BmpHeader) + pixels.size());
  if (!file || pixels.empty()) return std::nullopt;
  constexpr uint16_t kDepth = 8 * sizeof(kit::Pixel);
  WriteAt(*file, 0, BmpHeaderFor(static_cast<uint32_t>(frame.width()), static_cast<uint32_t>(frame.height()), kDepth));
  const size_t row_size = frame.width() * sizeof(kit::Pixel);
  for (size_t row = 0; row < pixels.size(); row += row_size) {
    std::copy_n(pixels.data() + row, row_size, file->end() - row - row_size);
  }
  return file;
}

std::u16string FileNameOfNow() {
  constexpr int kYearsPerCentury = 100;
  efi::Time now{};
  // A clock that cannot be read names the file after the zero time, which still makes a valid name.
  (void)RuntimeServices().GetTime(&now, nullptr);
  return Format(u"%02d%02d%02d%02d%02d%02d.BMP", now.year % kYearsPerCentury, now.month, now.day, now.hour, now.minute,
                now.second);
}

}  // namespace

ScreenCapture::ScreenCapture(SetupRun& run) : PopupPage(run), report_(run) {
  run.hot_keys().Add(
      efi::ScanCode::F12, [this] { HotKeyScreenCapture(); }, HotKeyTable::InModalPopup::Works);
}

void ScreenCapture::HotKeyScreenCapture() {
  if (report_.IsShown()) return;
  interrupted_ = display().shown_page();
  storage_ = StorageList::Enumerate();
  if (storage_.UsbVolumes().empty()) return Report(StringId::CaptureFailed, StringId::CaptureNeedsDrive);

  bmp_file_ = BmpFileOf(run().app().GetRenderManager().GetFrame());
  ScreenCapturePopupBuild();
  Show();
}

void ScreenCapture::ScreenCapturePopupBuild() {
  Build(kCapturePopup);
  std::vector<ItemText> labels;
  for (const StorageVolume& drive : storage_.UsbVolumes()) labels.emplace_back(drive.label);
  item(Id::Drives).SetOptions(std::move(labels)).SetValue(uint64_t{0}).OnChoice([this](uint64_t index) {
    ScreenCaptureSave(storage_.UsbVolumes()[index]);
  });
  item(Id::Cancel).OnPress([this] { ScreenCaptureClose(); });
}

void ScreenCapture::ScreenCaptureSave(const StorageVolume& drive) {
  if (!bmp_file_) return Report(StringId::CaptureFailed, kFullDrive);
  const std::u16string path = drive.name + FileNameOfNow();
  Result<File> file = storage_.FileOpenOnVolume(path, File::Mode::Create);
  if (!file)
    return Report(StringId::CaptureFailed, file.status() == Status::VolumeFull ? kFullDrive : kUnwritableDrive);

  if (Failed(FileWriteAll(std::move(*file), *bmp_file_))) {
    // What cannot be deleted is a partial file, which the failure box already tells of.
    if (Result<File> remains = storage_.FileOpenOnVolume(path, File::Mode::Write)) (void)remains->Delete();
    return Report(StringId::CaptureFailed, kFullDrive);
  }
  Report(StringId::CaptureSucceeded, Format(u"%s %s", ItemText(StringId::CaptureSavedIn).Resolve(), path));
}

void ScreenCapture::ScreenCaptureClose() {
  bmp_file_.reset();
  interrupted_->Resume();
}

void ScreenCapture::Report(StringToken title, ItemText message) {
  if (IsShown()) ScreenCaptureClose();
  report_.Tell(title, std::move(message), [this] { interrupted_->Resume(); });
}

bool ScreenCapture::OnClose() {
  ScreenCaptureClose();
  return true;
}

}  // namespace ovi
