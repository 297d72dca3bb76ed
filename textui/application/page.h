#pragma once

#include "textui/application/frame.h"
#include "textui/application/text_strip.h"
#include "textui/memo_control.h"

namespace ovi::text {

// One form on the screen: its rows, with the title, the tabs, the two helps and the footer around them.
class Page final : public TextObject {
 public:
  Page(const PageRecord& record, Browser& browser);

  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

  const PageRecord& record() const { return record_; }
  Frame& rows() { return rows_; }

 private:
  const PageRecord& record_;
  Frame rows_;
  TextStrip strip_;
  MemoControl title_;
  MemoControl help_;
  MemoControl key_help_;
  MemoControl footer_;
};

}  // namespace ovi::text
