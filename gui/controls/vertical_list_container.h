#pragma once

#include "gui/controls/list_container.h"

namespace ovi {

class ListAdaptor;

// A column of rows that may be taller than the container, scrolled by keys, by dragging and by its scroll bar.
class CVerticalListContainer final : public ListContainer {
 public:
  static constexpr ClassTag kClassTag{u"CVerticalListContainer"};

  explicit CVerticalListContainer(View& view);

  // Scrolls to the last row and refreshes its look, leaving the focus where it is.
  void RevealLastRow();

  // Above the first row, and between two rows.
  int GetLeadingGap() const;
  int GetSpacing() const;

  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  int GetScrollMargin() const;
  const View& WithItsRow(const View& item) const;
  void StepFocus(Edge towards);
  View* ScrollToEnd(Edge edge);
  int GetPageStep(Edge towards) const;
  void MovePage(Edge towards);
  void FocusFirstRowInSight();
  void RevealFocused();

  ListAdaptor& adaptor_;
};

}  // namespace ovi
