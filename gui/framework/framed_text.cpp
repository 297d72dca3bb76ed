#include "gui/framework/framed_text.h"

#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"

namespace ovi {
namespace {

constexpr int kFontSize = 12;
constexpr int kPadding = 3;
constexpr int kLineWidth = 300;

}  // namespace

FramedText::FramedText(View& view) : Control(view), label_(view.Add<LabelControl>()) {
  view.SetVisible(false);
  view.SetBackgroundColor(kit::kWhite);
  view.SetWidth(kLineWidth + 2 * kPadding);
  label_.SetFontSize(GetApp().ScaleY(kFontSize));
  label_.GetView().SetColor(kit::kBlack);
  label_.GetView().SetAutoHeight(true);
  label_.GetView().SetPosition({kPadding, kPadding});
}

void FramedText::SetText(std::u16string_view text) {
  label_.SetText(text);
  GetView().SetHeight(label_.GetView().GetHeight() + 2 * kPadding);
}

void FramedText::OnWidthChanged() { label_.GetView().SetWidth(GetView().GetWidth() - 2 * kPadding); }

}  // namespace ovi
