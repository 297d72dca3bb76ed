#pragma once

#include "core/links.h"

namespace ovi {

class SetupRun;

// Makes the components that every run has from its start.
using PageInstaller = void (*)(SetupRun& run);

// The graphical setup as the core sees it.
class FrontEnd final : public FrontEndLink {
 public:
  void SetPageInstaller(PageInstaller install_pages) { install_pages_ = install_pages; }

  Status GuiStart() override;
  void SetGopMode1024() override;

  void ConfirmResetWithoutSaving() override;
  void ConfirmSaveAndExit() override;
  void ConfirmExitWithoutSaving() override;
  void MenuCheckPage() override;

 private:
  PageInstaller install_pages_ = nullptr;
};

FrontEnd& TheFrontEnd();

}  // namespace ovi
