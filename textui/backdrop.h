#pragma once

#include <optional>

#include "core/flow_state.h"
#include "textui/display.h"
#include "textui/text_screen.h"

namespace ovi {

// What a box covers: the text, and the logo or setup page that the console knows nothing of. It is put back when the
// backdrop is destroyed, unless the screen has been given over to something else by then.
class Backdrop {
 public:
  explicit Backdrop(const CellRect& area);
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop();

  bool stale() const;

 private:
  void TakeOver(Backdrop& below);
  void RestoreScreen();
  void RestoreCells() const;
  bool PutPixelsBack() const;
  void RepaintNewMessages() const;

  CellRect area_;
  unsigned epoch_;
  PostState post_state_;
  efi::ScreenMode screen_mode_;
  ScreenSnapshot drawn_;
  std::vector<Cell> shown_;
  std::optional<BltImage> pixels_;
};

}  // namespace ovi
