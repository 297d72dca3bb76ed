// The tree from which every graphical screen is built.
//
// Ownership runs one way: a view owns its children, its control and its layout. A control refers to the parts that it
// built by plain reference; anything else that remembers a view or a control holds a Weak. No view outlives its GuiApp.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "gui/framework/deferred_call.h"
#include "gui/framework/geometry.h"
#include "gui/framework/layout.h"
#include "gui/framework/view_content.h"
#include "gui/framework/view_events.h"
#include "gui/kit/paint.h"
#include "textui/browser_action.h"

namespace ovi {

class Control;
class GuiApp;

// A rectangle with children, drawn first to last. It shows a background colour, an image and whatever its control
// paints, and hands the control its events. Setters bring the screen up to date by themselves.
class View final : public RefCounted {
 public:
  // A view without a parent. Children come from Add and CreateChild.
  explicit View(GuiApp& app);
  ~View() override;

  GuiApp& GetApp() const { return app_; }
  Control* GetControl() const { return control_.get(); }
  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }

  // The tree.

  // Builds the control `T(view, arguments...)` on a new last child, and has the layout place it.
  template <typename T, typename... Arguments>
  T& Add(Arguments&&... arguments) {
    View& child = CreateChild();
    // The view adopts the control as soon as its base is built, so that the constructor's setters reach it already.
    T& control = *new T(child, std::forward<Arguments>(arguments)...);
    RequestLayout(child);
    return control;
  }
  // A new last child without a control.
  View& CreateChild();
  void AddChild(Ref<View> child);
  // The child dies, unless someone else holds it.
  void RemoveChild(View& child);
  // This view, a sibling added later, takes the stand-in's place in both orders, and the stand-in leaves the parent.
  void TakePlaceOf(View& stand_in);
  void RemoveFromParent();

  View* GetParent() const { return parent_; }
  std::span<const Ref<View>> GetChildren() const { return children_; }
  // As they were before any was raised or lowered.
  std::vector<View*> GetChildrenInAddedOrder() const;
  View* GetFirstChild() const;
  View* GetLastChild() const;
  View* GetNextSibling() const;
  View* GetPrevSibling() const;
  View* FindById(uint32_t id);
  // The nearest ancestor that has a control.
  View* FindControlAncestor() const;
  // The nearest ancestor that is a window root, or else the screen's root.
  View& GetWindow() const;
  bool IsDescendantOf(const View& ancestor) const;

  void Raise();
  void Lower();
  // The given children take the places that they hold between them in this order; the others stay where they are.
  void ReorderChildren(std::span<View* const> order);

  // Geometry. The four setters tell the observers and the control even when the value is the same.

  int GetX() const { return position_.x; }
  int GetY() const { return position_.y; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  Position GetPosition() const { return position_; }
  void SetX(int x);
  void SetY(int y);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(Position position);
  void SetSize(int width, int height);

  // On the screen.
  int GetAbsX() const { return GetAbsolutePosition().x; }
  int GetAbsY() const { return GetAbsolutePosition().y; }
  kit::IntRect GetBounds() const {
    const Position absolute = GetAbsolutePosition();
    return kit::IntRect::FromXYWH(absolute.x, absolute.y, width_, height_);
  }
  bool ContainsPoint(int x, int y) const { return GetBounds().Contains(x, y); }
  bool IsOnScreen() const;

  // x and y count from the parent, unless another view is given here.
  void SetPositionReference(View* reference);
  // The position reference of the children added from now on, apart from those that attach to the parent itself.
  void SetContentContainer(View* container) { content_container_ = container; }
  void SetAttachToParentItself(bool attach) { attach_to_parent_itself_ = attach; }

  void SetHAlign(Alignment alignment);
  void SetVAlign(Alignment alignment);
  // The distance kept from the parent's edge when aligned to it.
  void SetHMargin(int margin) { alignment_margin_.x = margin; }
  void SetVMargin(int margin) { alignment_margin_.y = margin; }
  // A resized view moves back inside its window.
  void SetKeepInWindow(bool keep) { keep_in_window_ = keep; }
  void KeepInsideWindow();

  // The view follows the extent of its visible children: in both directions, or in one.
  bool GetAutoSize() const { return auto_size_; }
  bool GetAutoWidth() const { return auto_width_; }
  bool GetAutoHeight() const { return auto_height_; }
  void SetAutoSize(bool on) { auto_size_ = on; }
  void SetAutoWidth(bool on) { auto_width_ = on; }
  void SetAutoHeight(bool on) { auto_height_ = on; }
  // The room left free to the right of the children and below them.
  void SetAutoSizeExtra(Position extra) { auto_size_extra_ = extra; }
  void AutoSize();

  // Layout.

  template <typename T, typename... Arguments>
  T& SetLayout(Arguments&&... arguments) {
    AdoptLayout(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    return static_cast<T&>(*layout_);
  }
  Layout* GetLayout() const { return layout_.get(); }
  void Relayout();
  // Undoes every Raise and Lower among the children of a view with a layout.
  void RelinkChildren();
  // The view keeps its own position, and moving it does not disturb its siblings.
  bool GetNoParentRelayout() const { return no_parent_relayout_; }
  void SetNoParentRelayout(bool on) { no_parent_relayout_ = on; }

  // Runs `run` at the end of each pass in which the change occurred, for as long as the result is held.
  [[nodiscard]] Ref<DeferredCall> AddObserver(ViewChange change, std::function<void()> run);

  // Content.

  // The control's Paint is due again.
  void Invalidate();
  // What the view and its subtree cover is composed again, from the content they have.
  void InvalidateRect();
  // Without it the view shows nothing of its own. Colours, an image and the draw flags turn it on.
  bool GetPaintsContent() const { return paints_content_; }
  void SetPaintsContent(bool on);

  // Of text and lines. A new view takes its parent's.
  kit::Color GetColor() const { return color_; }
  void SetColor(kit::Color color);
  kit::Color GetBackgroundColor() const { return content_.background; }
  void SetBackgroundColor(kit::Color color);

  // The image is stretched to the view, and shown only while HasImage is set. It is not decoded before it is needed.
  bool GetHasImage() const { return content_.has_image; }
  void SetHasImage(bool on);
  void SetImageById(const ImageRef& image);
  void SetImageById(uint16_t id) { SetImageById(ImageRef{.id = id}); }
  void SetImageFromPath(std::string_view path);
  // `pixels` fill the view at its present size; the image cache files them under `key`.
  void SetImageFromMemory(ByteSpan pixels, const Guid& key);
  // Sets both the image and HasImage. False, and no change, when the slot is empty.
  bool ShowImage(const ImageSlot& slot);
  const kit::Bitmap* GetImage() { return content_.GetImage(); }

  // What a styled control paints; a label with DrawShadow paints a shadow of its text.
  bool GetDrawShadow() const { return draw_shadow_; }
  bool GetDrawFocusFrame() const { return draw_focus_frame_; }
  bool GetDrawHighlight() const { return draw_highlight_; }
  void SetDrawShadow(bool on) { SetDrawFlag(draw_shadow_, on); }
  void SetDrawFocusFrame(bool on) { SetDrawFlag(draw_focus_frame_, on); }
  void SetDrawHighlight(bool on) { SetDrawFlag(draw_highlight_, on); }

  // A promise that the control paints every pixel opaquely.
  void SetOpaque(bool on) { content_.opaque = on; }
  // Each paint goes on top of the one before.
  void SetKeepSurface(bool on) { content_.keep_surface = on; }
  void SetScale(float scale);
  // The view's own pixels, to be written directly. Empty when memory ran out.
  std::span<kit::Pixel> LockPixels();
  bool HasSurface() const { return content_.HasSurface(); }
  // Frees the cached pixels of the subtree; they are painted again when they are needed.
  void ReleaseSurfaces();

  // Composition. None of this repaints anything.

  bool GetVisible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible, like all its ancestors up to the screen's root.
  bool IsShown() const;
  // Clips the subtree, for drawing and for the pointer.
  bool GetWindowRoot() const { return window_root_; }
  void SetWindowRoot(bool on) { SetCompositionValue(window_root_, on); }
  uint8_t GetAlpha() const { return alpha_; }
  void SetAlpha(uint8_t alpha) { SetCompositionValue(alpha_, alpha); }
  uint8_t GetEffectiveAlpha() const;
  // Degrees clockwise about the pivot, which counts from the view's top left corner.
  int GetRotation() const { return rotation_; }
  void SetRotation(int degrees) { SetCompositionValue(rotation_, degrees); }
  void SetPivotX(int x) { SetCompositionValue(pivot_.x, x); }
  void SetPivotY(int y) { SetCompositionValue(pivot_.y, y); }
  // How far beyond its bounds the screen is refreshed with the view.
  void SetOutset(int outset) { SetCompositionValue(outset_, outset); }
  void SetColorMatrix(const std::optional<kit::ColorMatrix>& matrix);
  // The whole screen behind the view is blurred.
  void SetBlurredBackdrop(bool on);
  // The subtree is composed once into a bitmap of the view's size, which serves until something in it changes.
  void SetFlattened(bool on);

  // Input.

  bool GetAcceptsPointer() const { return accepts_pointer_; }
  void SetAcceptsPointer(bool on) { accepts_pointer_ = on; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool GetFocusable() const { return focusable_; }
  void SetFocusable(bool on) { focusable_ = on; }
  // While the view has the focus, keys go to the next view of the focus order.
  bool GetKeyRouting() const { return key_routing_; }
  void SetKeyRouting(bool on) { key_routing_ = on; }

  enum class HitMode : uint8_t { AnyView, AcceptingPointer };
  // The topmost such view at a point of the screen; failing that this view, when the point lies in it.
  View* HitTest(int x, int y, HitMode mode);

  // The first view that can take the focus in `start`, in the siblings after (before) it, or within any of them. A
  // container is entered where the focus last left it. `start` may be null.
  static View* FindNextFocusable(View* start);
  static View* FindPrevFocusable(View* start);
  // The child through which the focus last arrived. With plain views in between, it is a deeper descendant.
  View* GetFocusChild() const { return focus_child_.get(); }
  void SetFocusChild(View* child);
  // The end of the chain of focus children, or null.
  View* GetDeepestFocusChild() const;
  // A focus scope marks that view with HasFocus, which stays while the keyboard focus is outside the scope.
  void SetFocusScope(bool on) { focus_scope_ = on; }
  bool GetHasFocus() const { return has_focus_; }
  void UpdateFocusChain();

  // Events. Each goes to the control, with the view kept alive meanwhile. Without a control these five climb to the
  // parent,
  void OnLeftDown(const PointerInfo& pointer);
  void OnLeftUp(const PointerInfo& pointer);
  void OnReleaseElsewhere(const PointerInfo& pointer);
  void OnHover(const PointerInfo& pointer);
  void OnLeave(const PointerInfo& pointer);
  // and these end here.
  void OnClick(const PointerInfo& pointer);
  void OnThirdButton(const PointerInfo& pointer);
  void OnDrag(const PointerInfo& pointer);
  bool OnKey(BrowserAction action);
  void OnFocus();
  void OnBlur();
  void OnTimer();
  void OnCommand(ContainerEvent event);

  void SendCommandToControlAncestor(ContainerEvent event);
  // To this view and its whole subtree.
  void BroadcastCommand(ContainerEvent event);

 private:
  friend class Compositor;
  friend class Control;
  friend class RenderManager;
  friend class ChangeBatch;
  friend class FocusGroup;

  struct Observer {
    Weak<DeferredCall> call;
    ViewChange change;
  };

  void RenumberChildren();
  void MoveInParent(size_t index);
  // Most views have no observer, and every change of every view tells them.
  void NotifyObservers(ViewChange change) {
    if (!observers_.empty()) NotifyEachObserver(change);
  }
  void NotifyEachObserver(ViewChange change);

  void Move(Position position, ViewChange change);
  void Resize(int width, int height, ViewChange change);
  void OnChildMoved(const View& child);
  void OnChildResized();
  // Positions on the screen are worked out when asked for, so that scrolling a long list moves one view, not every
  // view in it. Any move makes all of them stale at once.
  Position GetAbsolutePosition() const {
    return absolute_epoch_ == position_epoch_ ? absolute_ : WorkOutAbsolutePosition();
  }
  Position WorkOutAbsolutePosition() const;
  static void MarkPositionsStale() { ++position_epoch_; }
  void ApplyAlignment();
  void RequestLayout(View& child);
  void AdoptLayout(std::unique_ptr<Layout> layout);
  void Arrange();
  void OnChildSetChanged();
  bool PostponesArrangement();

  void SetDrawFlag(bool& flag, bool on);
  template <typename Value>
  void SetCompositionValue(Value& field, Value value) {
    if (field == value) return;
    InvalidateRect();
    field = value;
    InvalidateRect();
  }
  kit::Point GetAbsPivot() const;

  void SetHasFocus(bool has_focus);
  template <typename Answer, typename... Parameters, typename... Arguments>
  Answer Deliver(Answer (Control::*handler)(Parameters...), const Arguments&... arguments);
  using PointerHandler = void (Control::*)(const PointerInfo&);
  void DeliverOrClimb(PointerHandler handler, const PointerInfo& pointer);

  GuiApp& app_;
  uint32_t id_ = 0;
  View* parent_ = nullptr;
  size_t index_in_parent_ = 0;
  uint32_t added_serial_ = 0;
  uint32_t next_child_serial_ = 0;
  std::vector<Ref<View>> children_;
  std::unique_ptr<Control> control_;
  std::unique_ptr<Layout> layout_;
  std::vector<Observer> observers_;
  Ref<DeferredCall> arrange_call_;

  Position position_;
  mutable Position absolute_;
  mutable uint64_t absolute_epoch_ = 0;
  static inline uint64_t position_epoch_ = 1;
  int width_ = 0;
  int height_ = 0;
  Weak<View> position_reference_;
  Weak<View> content_container_;
  Position alignment_margin_;
  Position auto_size_extra_;
  Alignment horizontal_alignment_ = Alignment::None;
  Alignment vertical_alignment_ = Alignment::None;
  bool attach_to_parent_itself_ = false;
  bool keep_in_window_ = false;
  bool auto_size_ = false;
  bool auto_width_ = false;
  bool auto_height_ = false;
  bool no_parent_relayout_ = false;
  bool setting_width_ = false;
  bool setting_height_ = false;
  bool arranging_ = false;
  bool child_moved_ = false;

  ViewContent content_;
  bool surface_watched_ = false;  // by the render manager, which frees it once the view is off the screen
  bool drawing_held_ = false;
  // Whether a change of the view is queued for drawing at once, as the views above it say. It is worked out once and
  // kept until a view anywhere is hidden or shown, holds its drawing or lets it go, or leaves its parent: a page of
  // many views asks for each change of each of them.
  struct Reach {
    View* holder = nullptr;     // the view above that holds the drawing
    const View* top = nullptr;  // the top of the tree, when nothing hides the view or holds its drawing
  };
  const Reach& GetReach();
  static void MarkReachStale() { ++reach_epoch_; }
  Reach reach_;
  uint64_t reach_at_ = 0;
  static inline uint64_t reach_epoch_ = 1;
  uint32_t composites_forgotten_at_ = 0;  // while drawing is held: the render manager's epoch of its last walk up
  bool arrangement_held_ = false;
  bool arrangement_due_ = false;
  kit::Color color_ = kit::kBlack;
  bool paints_content_ = false;
  bool draw_shadow_ = false;
  bool draw_focus_frame_ = true;
  bool draw_highlight_ = true;

  std::unique_ptr<kit::ColorMatrix> color_matrix_;
  kit::Bitmap composite_;
  Position pivot_;
  int rotation_ = 0;
  int outset_ = 0;
  uint8_t alpha_ = kit::kOpaque;
  bool visible_ = true;
  bool window_root_ = false;
  bool blurred_backdrop_ = false;
  bool flattened_ = false;

  Weak<View> focus_child_;
  Weak<View> focused_descendant_;
  bool accepts_pointer_ = false;
  bool enabled_ = false;
  bool focusable_ = false;
  bool focus_listed_ = false;  // by the focus group, while one of its entries names the view
  bool key_routing_ = false;
  bool focus_scope_ = false;
  bool has_focus_ = false;
};

// For the length of a scope, the view's children are not arranged, nor is its subtree queued for drawing, one change
// at a time. At the end the view is arranged once, and its subtree queued once, where it was and where it is. Many
// children made at once would otherwise each move the ones before them and walk the tree to queue themselves.
class ChangeBatch {
 public:
  explicit ChangeBatch(View& view);
  ~ChangeBatch();
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

 private:
  Ref<View> view_;
  bool arranges_;
  bool draws_;
  kit::IntRect before_;
};

// Holds a view and all its ancestors, and so their controls, for the length of a scope. An item callback may rebuild
// the very page that it was called from; with this, the handlers on the stack still have their objects when it returns.
class KeepAlive {
 public:
  explicit KeepAlive(View* view);

 private:
  std::vector<Ref<View>> chain_;
};

}  // namespace ovi
