#pragma once

#include <vector>

#include "base/ref.h"
#include "gui/framework/timer.h"
#include "gui/frontend/items/item_text.h"

namespace ovi {

class GuiApp;
class ItemNode;
class Page;

// Which pages are on the screen: one that fills it, and the popups on top of that.
class PageDisplay {
 public:
  explicit PageDisplay(GuiApp& app);
  ~PageDisplay();

  // See Page::Show. Whatever lay on top of the page goes.
  void ShowPage(Page& page, ItemNode* focus = nullptr);
  // The page in front. Null only before the first ShowPage, like the next.
  Page* shown_page() const { return visible_.empty() ? nullptr : visible_.back(); }
  bool IsInFront(const ItemNode& root) const { return front_root_ == &root; }

  // The page that popups return to. Showing another does not change it.
  Page* current_page() const { return current_; }
  void SetCurrentPage(Page& page) { current_ = &page; }
  void ReturnToCurrentPage();

  // Shows a popup until GuiApp::StopModalLoop, then returns to the current page.
  void RunModal(Page& popup, ItemNode* focus = nullptr);
  // Shows a page and draws it once, for a caller that is busy. Keys and clicks are thrown away.
  void DrawOnce(Page& page);
  // True within either. The hot keys are off meanwhile.
  bool PopupModalActive() const { return modal_; }

  // Brings what is on the screen up to date. Any other page catches up when it is next shown.
  void GuiRefreshAllPages();

  // Shows the text under a button for as long as the pointer is on it. This takes the button's hover handler.
  void AttachTooltip(ItemNode& button, ItemText text);
  void HideTooltip();

 private:
  void LeaveShownPage();
  void Stack(Page& page);
  void ShowTooltip(const ItemNode& button, const ItemText& text);

  GuiApp& app_;
  std::vector<Page*> visible_;  // from the back to the front
  Weak<ItemNode> front_root_;   // tells a page that has been built anew from the one that was shown
  Page* current_ = nullptr;
  Timer page_timer_;
  bool modal_ = false;
};

}  // namespace ovi
