#pragma once

#include "gui/frontend/run/page_roles.h"
#include "gui/frontend/storage/tool_page.h"

namespace ovi {

// Loads and saves profiles on a USB drive, and exports the settings as text. What is in a profile concerns only the
// driver that has asked for the page.
class OcProfilePage final : public ToolPage, public ProfilePageRole {
 public:
  explicit OcProfilePage(SetupRun& run);

  Page* Prepare(efi::ProfileCallback callback) override;
  bool IsLeft() const override { return left_; }

 private:
  void OcProfileShowHeader();
  bool OnKey(const KeyRecord& key) override;
  void OnExit() override;
  void Leave();

  void OnFileChosen(const std::u16string& path) override;
  // Gives the message that says how it went.
  StringToken LoadProfile(const std::u16string& path);

  void SaveProfile();
  void SaveSettingsText();
  // The path of a file in the current folder. Nothing when the user gives no name, or one that cannot be used.
  std::optional<std::u16string> AskForPath(StringToken prompt, std::u16string_view ending);
  void Save(const std::u16string& path, ByteSpan contents);

  efi::ProfileCallback callback_ = nullptr;
  bool left_ = false;
};

}  // namespace ovi
