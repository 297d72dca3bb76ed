#pragma once

namespace ovi {

class View;

// Places the children of the one view that owns it. Only that view calls it: everyone else asks for View::Relayout.
class Layout {
 public:
  virtual ~Layout() = default;

  virtual void Arrange(View& view) = 0;

  // A control has been built in the view, or a child has left it and is about to die. Arrange follows each.
  virtual void OnChildAdded(View& /*child*/) {}
  virtual void OnChildRemoved(View& /*child*/) {}

  // False where the order of the children is the user's work, which View::RelinkChildren must not undo.
  virtual bool KeepsAddedOrder() const { return true; }
  // False where the places of the children do not depend on the size of the view, which need not then be arranged
  // again each time it grows to fit them.
  virtual bool FollowsOwnSize() const { return true; }
};

}  // namespace ovi
