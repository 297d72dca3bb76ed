#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/model/records.h"

namespace ovi::text {

// What the text-mode browser needs of the boot code above it.
class Host {
 public:
  // The top-level pages that the menu strip offers, in its order.
  virtual std::vector<PageIndex> Tabs() = 0;
  // The page that the boot flow chose to open on; the root page stands for no choice.
  virtual PageIndex OpeningPage() = 0;
  // `RunToBootDepth`: how deeply the run-to-boot operation is nested around this browser.
  virtual uint32_t RunToBootDepth() = 0;
  // Boots, or chooses a list's element, for a link that stands for that.
  virtual void RunLinkAction(ControlRecord& link) = 0;

  // Success when the question is a drive's, that password is set and `text`, if given, is it.
  virtual Status CheckDrivePassword(const ControlRecord& question, std::optional<std::u16string_view> text) = 0;
  // Unsupported for a question that is not a drive's.
  virtual Status SetDrivePassword(const ControlRecord& question, std::u16string_view text) = 0;

 protected:
  ~Host() = default;
};

// What a control needs of the browser that shows it.
class Browser {
 public:
  virtual Host& host() = 0;
  virtual PageIndex current_page() const = 0;
  // Stays where it is when there is no such page.
  virtual void GoToPage(PageIndex page, uint16_t question_to_focus = 0) = 0;
  virtual bool FrameHasSelectableControl() const = 0;

 protected:
  ~Browser() = default;
};

}  // namespace ovi::text
