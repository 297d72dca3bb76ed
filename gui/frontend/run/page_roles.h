// What the run needs of the pages that live in folders of their own. Each page fills its role in its constructor:
// `run.roles().start_menu = this`. The run does without a role that nobody has taken.
#pragma once

#include <optional>
#include <span>

#include "core/model/records.h"
#include "gui/frontend/items/item_text.h"
#include "platform/board/ext_protocol.h"
#include "platform/board/post_services.h"

namespace ovi {

class Page;
class StatementList;

// The Advanced page, which shows the forms.
class FormsPageRole {
 public:
  virtual Page& page() = 0;
  // Makes the page current and shows the form that a run opens on. False when there is no form at all.
  virtual bool EnterStartForm() = 0;
  // Shows that form, and makes it the core's current page. An unknown one changes nothing.
  virtual void GoToForm(PageIndex form) = 0;
  // The rows of the form that is shown; null when there is none.
  virtual StatementList* CurrentRows() = 0;

 protected:
  ~FormsPageRole() = default;
};

// A page that can become the current one.
class EntryRole {
 public:
  virtual Page& page() = 0;
  virtual void Open() = 0;
  // The Advanced page is about to take its place: whatever is pending goes into the variable cache.
  virtual void Leave() {}

 protected:
  ~EntryRole() = default;
};

// A tool that the run only starts.
class ToolRole {
 public:
  virtual void Open() = 0;

 protected:
  ~ToolRole() = default;
};

class PasswordPopupRole {
 public:
  // The record may be a row's own copy, which goes with the row: keep a copy of it.
  virtual void Open(const ControlRecord& question) = 0;

 protected:
  ~PasswordPopupRole() = default;
};

class MenuPopupRole {
 public:
  // Runs until the user has answered. Gives the chosen item's position in `items`, or Unsupported without a choice.
  virtual Result<uint16_t> ShowMenuPopup(efi::HiiHandle package, StringToken title, StringToken message,
                                         std::span<efi::MenuItem> items) = 0;

 protected:
  ~MenuPopupRole() = default;
};

class ProfilePageRole {
 public:
  // Builds the page anew for this callback; null when no drive can hold profiles. The run shows it in a modal loop,
  // which the page ends with GuiApp::StopModalLoop.
  virtual Page* Prepare(efi::ProfileCallback callback) = 0;
  // A popup that closes stops the page's loop along with its own. Until the page has been left, the loop starts again.
  virtual bool IsLeft() const = 0;

 protected:
  ~ProfilePageRole() = default;
};

// What the hardware does just now, for the rows of the overclocking forms. A reading goes by its question's prompt id.
class LiveValuesRole {
 public:
  // Nothing when the question has no reading. A level of up to 3 stands for the readings of kinds 0 to that level, and
  // any higher one for the single reading of that kind.
  virtual std::optional<uint8_t> HasLiveValue(StringToken prompt) = 0;
  virtual std::u16string FormatLiveValue(StringToken prompt, uint8_t kind) = 0;

 protected:
  ~LiveValuesRole() = default;
};

struct PageRoles {
  FormsPageRole* advanced_page = nullptr;
  EntryRole* ovi_page = nullptr;
  ToolRole* start_menu = nullptr;  // Becomes the current page.
  ToolRole* save_review = nullptr;
  ToolRole* flash_utility = nullptr;  // Becomes the current page.
  PasswordPopupRole* password_popup = nullptr;
  MenuPopupRole* menu_popup = nullptr;
  ProfilePageRole* profile_page = nullptr;
  LiveValuesRole* live_values = nullptr;
};

}  // namespace ovi
