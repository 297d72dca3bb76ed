#pragma once

#include "gui/frontend/items/page.h"

namespace ovi {

// Shows how far a long job has come. Each call draws the box once and returns; it stays up until Close.
class ProgressBox final : public PopupPage {
 public:
  explicit ProgressBox(SetupRun& run);

  void Open(ItemText title, ItemText message, size_t percent = 0);
  void Update(ItemText title, ItemText message, size_t percent);
  void Close();

 private:
  // The job owns the box: no key closes it.
  bool OnClose() override { return true; }

  std::u16string ProgressLine(size_t percent);
  void Draw(ItemText title, ItemText message, std::u16string line, size_t percent);
  void ShowCursor(bool shown);

  size_t dots_ = 0;
};

}  // namespace ovi
