#include "gui/frontend/frame/frame_buttons.h"

#include "gui/frontend/dialogs/date_time_popup.h"
#include "gui/frontend/frame/frame_style.h"
#include "gui/frontend/language/language_popup.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

// It stands above the right end of the bottom bar, where its button is.
constexpr int kFaqWidth = 204;
constexpr int kFaqHeight = 180;
constexpr int kFaqMargin = 10;

constexpr ItemSpec kFaqBox = {.type = PageContainer,
                              .style = {Box(theme::kScreenWidth - kFaqMargin - kFaqWidth,
                                            frame::kBottomBarTop - kFaqHeight - 1, kFaqWidth, kFaqHeight)},
                              .children = {
                                  {.type = Image, .style = {Size(kFaqWidth, kFaqHeight), Picture(ImageId::FaqBubble)}},
                                  {.type = Image, .style = {Box(62, 18, 80, 80), Picture(ImageId::FaqPicture)}},
                                  {.type = TextLabel,
                                   .text = StringId::FaqHint,
                                   .style = {theme::kCentered, Box(kFaqMargin, 104, kFaqWidth - 2 * kFaqMargin, 58)}},
                              }};

}  // namespace

void BindClock(ItemNode& clock) {
  clock.OnPress([&run = clock.page()->run()] { run.Get<DateTimePopup>().Open(); });
}

void BindLanguageButton(ItemNode& button) {
  SetupRun& run = button.page()->run();
  run.display().AttachTooltip(button, StringId::LanguageTooltip);
  button.OnPress([&run, &button] { run.Get<LanguagePopup>().Open(button); });
}

void BindFaqButton(ItemNode& button) {
  ItemNode& box = button.page()->root().Append(kFaqBox);
  box.SetVisible(false);
  // A button that loses the focus reports that the pointer has left, which also takes away a box that Enter brought.
  button.AddStyle({{Property::NotifyHover, true}})
      .OnHoverChange([&box](bool hovered) { box.SetVisible(hovered); })
      .OnPress([&box] { box.SetVisible(true); });
}

void BindHotKeyButton(ItemNode& button, efi::ScanCode key) {
  button.OnPress([&run = button.page()->run(), key] {
    run.hot_keys().HotKeyTableDispatch({.scan_code = key}, run.display().PopupModalActive());
  });
}

}  // namespace ovi
