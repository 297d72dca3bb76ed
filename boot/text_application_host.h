#pragma once

#include "boot/setup_actions.h"
#include "textui/application/host.h"

namespace ovi {

// Gives the text-mode browser the boot flow's tabs, the links that boot, and the drives' passwords.
class TextApplicationHost final : public text::Host {
 public:
  // The handlers, which are borrowed, carry out the links that stand for setup's own commands.
  explicit TextApplicationHost(std::span<const SetupActionHandler> handlers = {}) : handlers_(handlers) {}

  std::vector<PageIndex> Tabs() override;
  PageIndex OpeningPage() override;
  uint32_t RunToBootDepth() override;
  void RunLinkAction(ControlRecord& link) override;
  Status CheckDrivePassword(const ControlRecord& question, std::optional<std::u16string_view> text) override;
  Status SetDrivePassword(const ControlRecord& question, std::u16string_view text) override;

 private:
  std::span<const SetupActionHandler> handlers_;
};

}  // namespace ovi
