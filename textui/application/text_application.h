#pragma once

#include <list>

#include "core/links.h"
#include "textui/action_object.h"
#include "textui/application/page.h"
#include "textui/application/page_history.h"
#include "textui/click_area_object.h"
#include "textui/hot_key_object.h"

namespace ovi::text {

// The setup browser for a text console, over a model that has been built. This driver's own setup is always graphical.
class TextApplication final : public TextObject, private Browser, private TextApplicationLink {
 public:
  explicit TextApplication(Host& host);
  ~TextApplication() override;

  void AddHotKey(KeyBinding key, std::function<void()> handler) { hot_keys_.emplace_back(key, std::move(handler)); }

  // Until the user leaves.
  void Run();

  Status Draw() override { return Shown().Draw(); }
  Status HandleAction(ActionObject& action) override;
  void GoToPage(PageIndex page, uint16_t question_to_focus = 0) override;

  bool exit_requested() const { return exit_requested_; }
  void RequestExit() { exit_requested_ = true; }

 private:
  Host& host() override { return host_; }
  PageIndex current_page() const override { return current_page_; }
  bool FrameHasSelectableControl() const override { return Shown().rows().focused() != nullptr; }

  const PageRecord* CurrentPage() override { return pages_.empty() ? nullptr : &Shown().record(); }
  void RequestRedraw() override { redraw_ = true; }
  void OnValuesReloaded() override { RequestRedraw(); }
  void OnCleanup() override;

  Page& Shown() const { return *pages_[current_page_]; }
  void BuildPages();
  void ShowPage(PageIndex page);
  void GoBack();
  void OnKeyHelpClick(const PointerEvent& event);

  Host& host_;
  std::vector<std::unique_ptr<Page>> pages_;  // null for a page that has been removed
  PageIndex current_page_ = kRootPage;
  PageHistory history_;
  std::list<HotKeyObject> hot_keys_;
  std::list<ClickAreaObject> click_areas_;
  bool redraw_ = true;
  bool exit_requested_ = false;
};

}  // namespace ovi::text
