#pragma once

#include "gui/frontend/run/page_roles.h"
#include "gui/frontend/storage/tool_page.h"

namespace ovi {

class FlashAttempt;
class OnlineUpdateRole;
struct ImageDescription;

// The Ovi Flash utility: the user picks a capsule on a drive, sees what it holds, and has it written to the flash part.
class FlashPage final : public ToolPage, public ToolRole {
 public:
  enum class ImageSource { Storage, Download };

  explicit FlashPage(SetupRun& run);

  // Becomes the current page, and carries out an update that the previous boot has left pending.
  void Open() override { OviFlashEnter(); }
  // Shows the page with the focus on the drives, if there are any.
  void ShowDrives();

  // The whole road of an image: both checks, the information panel, the question, the flash and the reset. It returns
  // only when the image was refused, declined or not written, having told the user and shown this page again.
  void OfferImage(ByteSpan file, ImageSource source);

  // The Internet button and the Internet method are grayed until someone stands behind them.
  void SetOnlineUpdate(OnlineUpdateRole& update) { online_update_ = &update; }
  OnlineUpdateRole* online_update() const { return online_update_; }
  // What the Internet button says.
  void SetOnline(bool online);

 private:
  void OviFlashEnter();
  void OviFlashPageBuild(bool offers_internet);
  void OviFlashShowCurrentBios();
  void OviFlashShowFileBios(const ImageDescription& image);
  void OnExit() override;
  void OnFileChosen(const std::u16string& path) override;

  void OviFlashResumeOnBoot();
  // Returns only when the flash has failed.
  void FlashRunAndReset(FlashAttempt& attempt);
  void FlashProgressPageShow(bool flashing);

  Page* return_page_ = nullptr;
  OnlineUpdateRole* online_update_ = nullptr;
  bool online_ = false;
};

}  // namespace ovi
