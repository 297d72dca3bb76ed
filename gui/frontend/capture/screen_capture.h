#pragma once

#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/storage/storage_list.h"

namespace ovi {

// F12: saves the screen as a BMP file on a USB drive. The key works over any page, even over a box that waits for its
// answer, so the capture runs no modal loop and shares neither its message box nor its list of drives.
class ScreenCapture final : public PopupPage {
 public:
  explicit ScreenCapture(SetupRun& run);

 private:
  void HotKeyScreenCapture();
  void ScreenCapturePopupBuild();
  void ScreenCaptureSave(const StorageVolume& drive);
  void ScreenCaptureClose();
  void Report(StringToken title, ItemText message);

  bool OnClose() override;
  bool OnKey(const KeyRecord&) override { return true; }

  ConfirmBox report_;
  Page* interrupted_ = nullptr;
  StorageList storage_;
  std::optional<Buffer> bmp_file_;  // Nothing when memory ran out.
};

}  // namespace ovi
