#include "gui/frontend/dialogs/progress_box.h"

#include <algorithm>

#include "base/format.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/cursor_pointer.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Message, Line, Bar };

constexpr size_t kComplete = 100;
constexpr size_t kMostDots = 3;

constexpr ItemSpec kProgressBox = {
    .type = PageContainer,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand}},
        {.type = TextLabel, .id = Id::Title, .style = {theme::kPopupTitle, At(theme::kPopupLeft, 254)}},
        {.type = TextLabel, .id = Id::Message, .style = {theme::kPopupMessage, At(theme::kPopupLeft, 304)}},
        {.type = TextLabel, .id = Id::Line, .style = {TextColor(theme::kBright), Box(300, 404, 400, 24)}},
        {.type = ProgressBar, .id = Id::Bar, .style = {theme::kProgressBar, Box(300, 450, 400, 30)}},
    }};

}  // namespace

ProgressBox::ProgressBox(SetupRun& run) : PopupPage(run) { Build(kProgressBox); }

void ProgressBox::Open(ItemText title, ItemText message, size_t percent) {
  ShowCursor(false);
  Draw(std::move(title), std::move(message), u"", percent);
}

void ProgressBox::Update(ItemText title, ItemText message, size_t percent) {
  Draw(std::move(title), std::move(message), ProgressLine(percent), percent);
}

void ProgressBox::Close() {
  ShowCursor(true);
  display().ReturnToCurrentPage();
}

// A job is not over until its box closes, so the line stops at 99 and then shows with its dots that work goes on.
std::u16string ProgressBox::ProgressLine(size_t percent) {
  std::u16string line = Format(u"Progress: %d%%", std::min(percent, kComplete - 1));
  if (percent >= kComplete) {
    line.append(dots_, u'.');
    dots_ = dots_ == kMostDots ? 0 : dots_ + 1;
  }
  return line;
}

void ProgressBox::Draw(ItemText title, ItemText message, std::u16string line, size_t percent) {
  item(Id::Title).SetText(std::move(title));
  item(Id::Message).SetText(std::move(message));
  const bool has_line = !line.empty();
  item(Id::Line).SetVisible(has_line).SetText(std::move(line));
  item(Id::Bar).SetValue(uint64_t{std::min(percent, kComplete)});
  display().DrawOnce(*this);
}

void ProgressBox::ShowCursor(bool shown) {
  efi::CursorPointerProtocol& pointer = run().pointer();
  // A pointer that keeps its cursor merely shows it over the box.
  (void)pointer.SetCursorMode(&pointer, shown ? efi::CursorMode::DrawnByCaller : efi::CursorMode::Hidden);
  run().app().GetCursorView().SetVisible(shown);
}

}  // namespace ovi
