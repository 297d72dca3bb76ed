#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gui/frontend/rows/statement_list.h"

namespace ovi {

// One form in the Advanced page's form area: its rows, below a back row when there is somewhere to go back to.
class FormPage final : public ItemNode {
 public:
  struct BackRow {
    // Its text; nothing hides the row.
    std::function<std::optional<std::u16string>()> path;
    std::function<void()> on_press;
  };

  FormPage(SetupRun& run, const PageRecord& form, StatementList::Source source, BackRow back);

  const PageRecord& form() const { return form_; }
  StatementList& rows() const { return rows_; }

  // The row that had it last, or else the first that takes it. False when none does.
  bool RestoreFocus();

  // These need a page that has been shown.
  void SlideIn();
  void FadeOut();
  // Jumps to the end of either.
  void FinishAnimation();

 private:
  const PageRecord& form_;
  StatementList& rows_;
};

}  // namespace ovi
