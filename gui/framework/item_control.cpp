#include "gui/framework/item_control.h"

#include "gui/framework/animation.h"
#include "gui/framework/gui_app.h"
#include "resources/images/cursors.h"

namespace ovi {
namespace {

constexpr StyledControl::Frame kItemFrame{
    .fill = kit::kTransparent, .outline = kit::kTransparent, .corner_radius = 0, .inset = 3};
constexpr uint32_t kScrollDurationMs = 100;

constexpr struct {
  BrowserAction action;
  ContainerEvent event;
} kNavigationKeys[] = {
    {BrowserAction::Left, ContainerEvent::NavLeft},     {BrowserAction::Right, ContainerEvent::NavRight},
    {BrowserAction::Up, ContainerEvent::NavUp},         {BrowserAction::Down, ContainerEvent::NavDown},
    {BrowserAction::PageUp, ContainerEvent::NavPageUp}, {BrowserAction::PageDown, ContainerEvent::NavPageDown},
    {BrowserAction::Home, ContainerEvent::NavHome},     {BrowserAction::End, ContainerEvent::NavEnd},
    {BrowserAction::Tab, ContainerEvent::NavTab},
};

// Where the content must lie for the anchor to be `offset` inside that edge of the viewport.
Position ScrolledPosition(const View& content, const View& anchor, const View& viewport, int offset, Orientation axis,
                          Edge edge) {
  const int inward = edge == Edge::Start ? offset : -offset;
  const int shift = EdgeOf(viewport.GetBounds(), axis, edge) + inward - EdgeOf(anchor.GetBounds(), axis, edge);
  Position position = content.GetPosition();
  position[axis] += shift;
  return position;
}

}  // namespace

std::optional<BrowserAction> ActionOfNavigationEvent(ContainerEvent event) {
  for (const auto& key : kNavigationKeys) {
    if (key.event == event) return key.action;
  }
  return std::nullopt;
}

struct ItemControl::Scroll {
  explicit Scroll(AnimationManager& manager)
      : animation(manager, {.duration_ms = kScrollDurationMs, .curve = EaseInCubic, .on_step = [this](double progress) {
                              MoveContent(progress);
                            }}) {}

  void MoveContent(double progress) const {
    if (content) content->SetPosition({Interpolate(from.x, to.x, progress), Interpolate(from.y, to.y, progress)});
  }

  Weak<View> content;
  Position from;
  Position to;
  Animation animation;
};

ItemControl::ItemControl(View& view) : StyledControl(view) {
  SetHorizontalMargin(0);
  SetVerticalMargin(0);
  SetFrame(kItemFrame);
  view.SetAcceptsPointer(true);
  view.SetDrawHighlight(false);
  view.SetDrawFocusFrame(false);
}

ItemControl::~ItemControl() = default;

void ItemControl::ApplyProperties(PropertyList list) {
  style_.ForgetSources();
  for (const PropertyRecord& record : list) {
    style_.Take(record);
    ApplyToView(record);
  }
  for (const PropertyRecord& record : list) ApplyProperty(record);
  OnPropertiesApplied();
}

void ItemControl::ApplyToView(const PropertyRecord& record) {
  View& view = GetView();
  switch (record.id()) {
    case Property::X:
      return view.SetX(record.AsInt());
    case Property::Y:
      return view.SetY(record.AsInt());
    case Property::Width:
      return view.SetWidth(record.AsInt());
    case Property::Height:
      return view.SetHeight(record.AsInt());
    case Property::HorizontalMargin:
      view.SetHMargin(record.AsInt());
      return SetHorizontalMargin(record.AsInt());
    case Property::VerticalMargin:
      view.SetVMargin(record.AsInt());
      return SetVerticalMargin(record.AsInt());
    case Property::AutoHeight:
      return view.SetAutoHeight(record.AsBool());
    case Property::AutoWidth:
      return view.SetAutoWidth(record.AsBool());
    case Property::AutoSize:
      return view.SetAutoSize(record.AsBool());
    case Property::TextColor:
      return view.SetColor(record.AsColor());
    case Property::BackgroundColor:
      return view.SetBackgroundColor(record.AsColor());
    case Property::Alpha:
      return view.SetAlpha(record.As<uint8_t>());
    case Property::DrawHighlight:
      return view.SetDrawHighlight(record.AsBool());
    case Property::DrawFocusFrame:
      return view.SetDrawFocusFrame(record.AsBool());
    case Property::DrawShadow:
      return view.SetDrawShadow(record.AsBool());
    case Property::Focusable:
      return view.SetFocusable(record.AsBool());
    case Property::FocusScope:
      return view.SetFocusScope(record.AsBool());
    case Property::KeyRouting:
      return view.SetKeyRouting(record.AsBool());
    default:
      // The view only takes the image; it is for the class to show it.
      if (const std::optional<Look> look = ItemStyle::LookOfImageProperty(record.id())) {
        if (const std::optional<ImageRef> image = style_.image[*look].Get()) view.SetImageById(*image);
      }
  }
}

void ItemControl::SetState(ControlState state) {
  state_ = state;
  // An inactive control ignores the pointer's leaving too, and would wake up still hovered.
  if (!IsActive()) hovered_ = false;
  GetView().SetVisible(state != ControlState::Hidden);
  GetView().SetEnabled(IsActive());
}

void ItemControl::RegisterFocusable() {
  if (GetView().GetFocusable()) GetApp().AddFocusable(GetView(), IsActive());
}

Look ItemControl::GetLook() const {
  if (state_ == ControlState::Grayed) return Look::Grayed;
  if (hovered_) return focused_ ? Look::HoveredFocused : Look::Hovered;
  return focused_ ? Look::Focused : Look::Normal;
}

void ItemControl::UpdateVisualState() {
  const kit::Color outline = style_.outline_color[GetLook()];
  const kit::Color fill = style_.fill_color[GetLook()];
  SetFrameColors(outline ? outline : GetFrame().outline, fill ? fill : GetFrame().fill);
}

void ItemControl::OnPointerEnter(const PointerInfo&) {
  if (std::exchange(hovered_, true)) return;
  PassUp(ContainerEvent::PointerEnter);
  ShowCursor(ImageId::CursorHand);
}

void ItemControl::OnPointerLeave(const PointerInfo&) {
  hovered_ = false;
  PassUp(ContainerEvent::PointerLeave);
  ShowCursor(ImageId::CursorArrow);
}

void ItemControl::ShowCursor(uint16_t image) {
  if (HasCallback() && GetView().GetFocusable()) GetApp().GetCursorView().SetImageById(image);
}

void ItemControl::OnFocus() {
  focused_ = true;
  GetApp().SetFocusedItemView(&GetView());
  PassUp(ContainerEvent::Focus);
}

void ItemControl::OnBlur() {
  focused_ = false;
  PassUp(ContainerEvent::Blur);
}

bool ItemControl::HandleCommand(BrowserAction action) {
  for (const auto& key : kNavigationKeys) {
    if (key.action != action) continue;
    PassUp(key.event);
    return true;
  }
  return false;
}

void ItemControl::OnCommand(ContainerEvent event) {
  if (event == ContainerEvent::Focus || event == ContainerEvent::Blur || event == ContainerEvent::RevealFocused) {
    PassUp(event);
  }
}

ItemReport ItemControl::Notify(ItemReport report) {
  if (!callback_ || !GetView().IsDescendantOf(GetApp().GetRootView())) return report;
  const KeepAlive alive(&GetView());
  // A copy, since the item may bind the control anew.
  const ItemCallback callback = callback_;
  callback(report);
  return report;
}

void ItemControl::NotifyIfFocusable(ItemEvent event, ItemValue value) {
  if (GetView().GetFocusable()) Notify(event, std::move(value));
}

void ItemControl::OnFocusAndRedraw() {
  ItemControl::OnFocus();
  UpdateVisualState();
}

void ItemControl::OnBlurAndRedraw() {
  ItemControl::OnBlur();
  UpdateVisualState();
}

bool ItemControl::OnPointerEnterAndRedraw(const PointerInfo& pointer) {
  if (!IsActive() || hovered_) return false;
  ItemControl::OnPointerEnter(pointer);
  UpdateVisualState();
  return true;
}

bool ItemControl::OnPointerLeaveAndRedraw(const PointerInfo& pointer) {
  if (!IsActive()) return false;
  ItemControl::OnPointerLeave(pointer);
  UpdateVisualState();
  return true;
}

void ItemControl::SetStateAndRedraw(ControlState state) {
  ItemControl::SetState(state);
  if (state != ControlState::Hidden) UpdateVisualState();
}

bool ItemControl::ActivateOnEnter(BrowserAction action) {
  if (action != BrowserAction::Enter) return ItemControl::HandleCommand(action);
  ClickUnlessInactive();
  return true;
}

void ItemControl::ClickUnlessInactive() {
  if (IsActive()) Press();
}

char16_t ItemControl::GetLastKeyChar() const { return GetApp().GetKey().character; }

efi::ScanCode ItemControl::GetLastKeyScan() const { return GetApp().GetKey().scan_code; }

void ItemControl::LayoutPlaceAtOffset(View& content, const View& anchor, const View& viewport, int offset,
                                      Orientation axis, Edge edge) {
  if (!scroll_) scroll_ = std::make_unique<Scroll>(GetApp().GetAnimationManager());
  scroll_->content = &content;
  scroll_->from = content.GetPosition();
  scroll_->to = ScrolledPosition(content, anchor, viewport, offset, axis, edge);
  scroll_->animation.Start();
}

void ItemControl::LayoutPlaceAfterSibling(View& content, const View& anchor, const View& viewport, int offset,
                                          Edge edge) {
  if (scroll_) scroll_->animation.Stop();
  content.SetY(ScrolledPosition(content, anchor, viewport, offset, Orientation::Vertical, edge).y);
}

void ItemControl::FinishScrolling() {
  if (!scroll_ || !scroll_->animation.IsRunning()) return;
  scroll_->animation.Stop();
  scroll_->MoveContent(1);
}

}  // namespace ovi
