#include "gui/controls/page_container.h"

#include "gui/controls/container_focus.h"
#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

constexpr uint32_t kSlideDurationMs = 400;

// What a navigation key does in a page container.
enum class Reaction : uint8_t {
  Ignore,
  PassUp,
  Wrap,        // moves the focus, going round
  MoveOrPass,  // moves the focus; at the end, the container above goes on
  MoveOrStop,
};

struct Reactions {
  Reaction sideways;
  Reaction up;
  Reaction down;
  Reaction tab;
};

constexpr Reactions ReactionsOf(PageNavMode mode) {
  using enum Reaction;
  switch (mode) {
    case PageNavMode::Cycle:
      return {Wrap, Wrap, Wrap, PassUp};
    case PageNavMode::Chain:
      return {MoveOrPass, MoveOrPass, MoveOrPass, PassUp};
    case PageNavMode::TopRow:
      return {Wrap, Ignore, PassUp, PassUp};
    case PageNavMode::BottomRow:
      return {Wrap, PassUp, Ignore, PassUp};
    case PageNavMode::MiddleRow:
      return {Wrap, PassUp, PassUp, PassUp};
    case PageNavMode::BoundedRow:
      return {MoveOrStop, Ignore, Ignore, PassUp};
    case PageNavMode::Transparent:
      return {PassUp, PassUp, PassUp, PassUp};
    case PageNavMode::TabCycle:
      break;
  }
  return {MoveOrPass, Ignore, Ignore, Wrap};
}

constexpr Reaction ReactionTo(ContainerEvent event, PageNavMode mode) {
  const Reactions reactions = ReactionsOf(mode);
  switch (event) {
    case ContainerEvent::NavLeft:
    case ContainerEvent::NavRight:
      return reactions.sideways;
    case ContainerEvent::NavUp:
      return reactions.up;
    case ContainerEvent::NavDown:
      return reactions.down;
    case ContainerEvent::NavTab:
      return reactions.tab;
    default:
      return Reaction::Ignore;
  }
}

}  // namespace

CPageContainer::CPageContainer(View& view)
    : ItemControl(view),
      timer_(GetApp().GetTimerService()),
      slide_(GetApp().GetAnimationManager(), {.duration_ms = kSlideDurationMs,
                                              .curve = EaseInCubic,
                                              .on_step = [this](double progress) { OnSlideStep(progress); },
                                              .on_end = [this] { OnSlideEnd(); }}) {
  SetOwner(kClassTag);
}

CPageContainer::~CPageContainer() {
  if (slide_.IsRunning()) GetApp().SetTransitionsSettled(true);
}

void CPageContainer::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::NavigationMode:
      navigation_mode_ = record.As<PageNavMode>();
      if (navigation_mode_ > PageNavMode::Transparent) navigation_mode_ = PageNavMode::TabCycle;
      break;
    case Property::TimerPeriod:
      timer_.Start(record.As<uint8_t>(), [this] { GetView().OnTimer(); });
      break;
    case Property::ClipChildren:
      GetView().SetWindowRoot(true);
      break;
    default:
      break;
  }
}

void CPageContainer::OnTimer() { Notify(ItemEvent::Tick); }

bool CPageContainer::HandleCommand(BrowserAction action) {
  return NavigateFocusGroup(action) || Notify(static_cast<ItemEvent>(action)).handled;
}

// These keys get here only when no control below has turned them into container events.
bool CPageContainer::NavigateFocusGroup(BrowserAction action) {
  using enum FocusGroup::Target;
  FocusGroup& group = GetApp().GetFocusGroup();
  const auto focus = [&group](FocusGroup::Target wanted, FocusGroup::Target fallback) {
    View* view = group.Navigate(wanted);
    if (!view) view = group.Navigate(fallback);
    group.SetFocus(view);
    return view != nullptr;
  };
  switch (action) {
    case BrowserAction::Left:
    case BrowserAction::Up:
      return focus(Previous, LastEnabled);
    case BrowserAction::Right:
    case BrowserAction::Down:
    case BrowserAction::Tab:
      return focus(Next, FirstEnabled);
    case BrowserAction::Home:
      group.FocusFirst();
      return true;
    case BrowserAction::End:
      return FocusLast();
    default:
      return false;
  }
}

// The containers between that view and this one are offered the key too, so that a list scrolls to its end.
bool CPageContainer::FocusLast() {
  View* last = GetApp().GetFocusGroup().Navigate(FocusGroup::Target::LastEnabled);
  if (!last) return false;
  const KeepAlive alive(last);
  GetApp().FocusView(last);
  for (View* above = last->GetParent(); above && above != &GetView(); above = above->GetParent()) {
    if (above->OnKey(BrowserAction::End)) break;
  }
  return true;
}

void CPageContainer::OnCommand(ContainerEvent event) {
  if (navigation_mode_ == PageNavMode::Transparent) return PassUp(event);
  if (event == ContainerEvent::ListClosed) return PassUp(event);
  if (event != ContainerEvent::Focus) return Navigate(event);
  navigation_mode_ == PageNavMode::TabCycle ? RecordFocus(GetView()) : RecordFocusInChain(GetView());
}

void CPageContainer::Navigate(ContainerEvent event) {
  const Reaction reaction = ReactionTo(event, navigation_mode_);
  if (reaction == Reaction::Ignore) return;
  if (reaction == Reaction::PassUp) return PassUp(event);

  // Above a whole page there is nowhere to go on.
  const bool is_whole_page = GetView().FindControlAncestor() == &GetApp().GetPageLayer();
  const bool wrap = reaction == Reaction::Wrap || (is_whole_page && navigation_mode_ != PageNavMode::TabCycle);
  if (!MoveFocus(GetView(), DirectionOf(event), wrap) && reaction == Reaction::MoveOrPass) PassUp(event);
}

void CPageContainer::StartSlide() { StartTransition(false); }

void CPageContainer::StartFadeOut() { StartTransition(true); }

void CPageContainer::StartTransition(bool fade) {
  View& view = GetView();
  if (!home_) home_ = view.GetPosition();
  fading_ = fade;
  if (fade) view.SetVisible(true);
  // The other transition may have been cut short.
  view.SetAlpha(kit::kOpaque);
  view.SetPosition(*home_);
  // Now, or the page would be seen in its place for one frame before it slides in.
  OnSlideStep(0);
  slide_.Start();
  GetApp().SetTransitionsSettled(false);
}

void CPageContainer::FinishSlide() {
  if (!slide_.IsRunning()) return;
  slide_.Stop();
  OnSlideEnd();
}

void CPageContainer::OnSlideStep(double progress) {
  View& view = GetView();
  if (fading_) return view.SetAlpha(static_cast<uint8_t>(Interpolate(kit::kOpaque, 0, progress)));
  view.SetX(Interpolate(home_->x + view.GetWidth(), home_->x, progress));
}

void CPageContainer::OnSlideEnd() {
  View& view = GetView();
  if (std::exchange(fading_, false)) {
    view.SetVisible(false);
    view.SetAlpha(kit::kOpaque);
  }
  view.SetPosition(*home_);
  GetApp().SetTransitionsSettled(true);
}

}  // namespace ovi
