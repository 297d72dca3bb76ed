#pragma once

#include <optional>
#include <string>
#include <utility>

#include "textui/backdrop.h"
#include "textui/control_base.h"

namespace ovi {

// A box in the middle of the screen. What it covers comes back when it is destroyed.
class PopupWindow : public ControlBase {
 public:
  enum class Layout {
    Plain,   // one box with a shadow, the title in its top line
    Framed,  // title and footer in frames of their own above and below the body
  };

  // Centres the box and draws it empty. Marking its rows dirty is left to what draws the inside.
  Status Draw() override;
  Status SetFocus(bool focused) override;

  void SetTitle(std::u16string title) { title_ = std::move(title); }
  void UsePopupColors();
  // Marks the rows of everything that the window paints, shadow, title and footer included.
  void MarkWindowDirty() const;

 protected:
  // Takes the window off the screen. The next Draw puts it up again.
  void Hide() { backdrop_.reset(); }
  void DrawCentered(size_t row, std::u16string_view text) const;

  Layout layout_ = Layout::Plain;
  std::u16string title_;
  std::u16string footer_;
  // A text question's prompt can be long: it starts at the left and takes the rows it needs.
  bool wrap_title_ = false;

 private:
  void Center();
  CellRect Outline() const;
  void DrawFrames() const;
  void DrawTitle(size_t row) const;

  std::optional<Backdrop> backdrop_;
};

}  // namespace ovi
