#pragma once

#include <optional>

#include "gui/framework/animation.h"
#include "gui/framework/item_control.h"
#include "gui/framework/timer.h"

namespace ovi {

// The value of Property::NavigationMode: which keys move the focus among a page container's children. The others go to
// the container above, unless they are said to be ignored. Any further number behaves as TabCycle.
enum class PageNavMode : uint8_t {
  Cycle = 0,        // all four arrows, wrapping
  Chain = 1,        // all four arrows, going on in the container above at the ends
  TabCycle = 2,     // Left and Right as in Chain; Tab wraps; Up and Down are ignored
  TopRow = 3,       // Left and Right, wrapping; Up is ignored
  BottomRow = 4,    // Left and Right, wrapping; Down is ignored
  MiddleRow = 5,    // Left and Right, wrapping
  BoundedRow = 6,   // Left and Right, stopping at the ends; Up and Down are ignored
  Transparent = 7,  // none: every event is passed up
};

// A page, or a region of one. Its children keep the positions that their own properties give them. Keys that nothing
// uses are reported to its item, and so is a Tick from its view timer or its Property::TimerPeriod.
class CPageContainer : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"CPageContainer"};

  explicit CPageContainer(View& view);
  ~CPageContainer() override;

  View& GetContentView() override { return GetView(); }

  // The page slides in from the right, or fades away and is hidden.
  void StartSlide();
  void StartFadeOut();
  // Jumps to the end of either; nothing when neither runs.
  void FinishSlide();

  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;
  void OnTimer() override;

 protected:
  void ApplyProperty(const PropertyRecord& record) override;

 private:
  bool NavigateFocusGroup(BrowserAction action);
  bool FocusLast();
  void Navigate(ContainerEvent event);
  void StartTransition(bool fade);
  void OnSlideStep(double progress);
  void OnSlideEnd();

  PageNavMode navigation_mode_ = PageNavMode::Chain;
  Timer timer_;
  Animation slide_;
  // Where the page stood before its first slide.
  std::optional<Position> home_;
  bool fading_ = false;
};

}  // namespace ovi
