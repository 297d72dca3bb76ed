#include "boot/post_screen.h"

#include <algorithm>

#include "boot/bgrt.h"
#include "boot/graphics.h"
#include "boot/key_options.h"
#include "boot/password.h"
#include "boot/post_services.h"
#include "boot/progress_bar.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/hooks.h"
#include "core/languages.h"
#include "core/variables/password_record.h"
#include "platform/board/logo_files.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/uefi/hii_font.h"
#include "platform/volume_files.h"
#include "textui/choice_popup.h"
#include "textui/key_input.h"
#include "textui/message_area.h"

namespace ovi {
namespace {

constexpr Duration kKeyPollPeriod = Milliseconds(500);

Event& PostKeyPollTimer() {
  static Event timer;
  return timer;
}

bool LargerThanTextScreen(TextGeometry mode) { return mode.columns > TextColumns() && mode.rows > TextRows(); }

void FitTextScreenToConsole() {
  const TextGeometry mode = TextQueryConsoleMode().value_or(kFallbackTextGeometry);
  if (mode.columns < TextColumns() || mode.rows < TextRows()) {
    TheMessageArea().NarrowColumns(mode.columns);
    TextSetGeometry({std::min(mode.columns, TextColumns()), std::min(mode.rows, TextRows())});
  } else if (LargerThanTextScreen(mode) && !QuietBootActive()) {
    TextSetDesiredMode();
  }
}

void ShowLogoScreen() {
  RunToBoot().post_state = PostState::LogoScreen;
  SetConsoleScreenMode(efi::ScreenMode::Graphics);
  CallHook<HookId::QuietBootScreen>();
  // So that a box paints only its own cells, and not black rows across the logo.
  TextAssumeConsoleBlank();
  // The bar only shows progress; a step that cannot be drawn changes nothing else.
  if (ShowProgressBarWithLogo()) (void)PostDrawProgressStep();
}

// Draws the small logo in the top left corner of the text area, and gives the rows that it covers.
size_t DrawTextScreenLogo() {
  if (!Gop()) return 0;
  const Result<PoolBytes> file = FvReadFileByGuid(efi::kTextScreenLogoFile);
  if (!file) return 0;

  const auto margin = [](size_t screen, size_t text) { return (screen - std::min(screen, text)) / 2; };
  const PixelSize screen = GopGetResolution();
  const ImagePlacement corner =
      PlacementOf(efi::ImageAlignment::TopLeft, margin(screen.width, TextColumns() * efi::kGlyphWidth),
                  margin(screen.height, TextRows() * efi::kGlyphHeight));
  const Result<PixelSize> logo = GopDrawImage(file->bytes(), corner, ModeChange::Forbidden);
  return logo ? (logo->height + efi::kGlyphHeight - 1) / efi::kGlyphHeight : 0;
}

class PostLinkToCore final : public PostLink {
 public:
  void EnsurePostScreen() override { PostScreenStart(); }
  void CloseKeyPollTimer() override { ClosePostKeyPollTimer(); }
  bool Confirm(const MessageBoxRecord& box) override { return PopupShowAndWait(box, efi::MessageBoxType::YesNo) == 0; }
};

}  // namespace

bool& QuietBootActive() {
  static bool active = false;
  return active;
}

bool LogoScreenShown() { return QuietBootActive() && Gop(); }

efi::SharedPostFlags& PostFlags() {
  static efi::SharedPostFlags flags{};
  return flags;
}

bool PostScreenStarted() { return PostFlags().post_screen_started; }

void PostScreenStart() {
  if (std::exchange(PostFlags().post_screen_started, true)) return;
  InitLanguageList();
  QuietBootActive() = ReadAt<PasswordRecord>(GetPasswordVariable()).value_or(PasswordRecord{}).quiet_boot != 0;
  if (SystemTable().con_out) FitTextScreenToConsole();
  CallHook<HookId::ConsoleInReady>();

  if (LogoScreenShown()) ShowLogoScreen();
  if (SystemTable().con_out) {
    if (!LogoScreenShown()) {
      PostRemoveLogo();
      PostShowTextScreen();
    }
    CallHook<HookId::PostScreenStarted>();
  }
  StartPostKeyPollTimer();
}

void PostLoadKeyOptions() { EnumerateKeyOptions(); }

void PostRemoveLogo() {
  GopClearScreen();
  BgrtMarkNotDisplayed();
}

void PostShowTextScreen() {
  if (!SystemTable().con_out) return;
  const bool past_post = RunToBoot().post_state >= PostState::BootMenuRequested;
  if (!past_post) RunToBoot().post_state = PostState::TextScreen;

  SetConsoleScreenMode(efi::ScreenMode::Text);
  const std::optional<TextGeometry> mode = TextQueryConsoleMode();
  if (!mode) TextSetGeometry(kFallbackTextGeometry);
  if (mode && LargerThanTextScreen(*mode)) TextSetDesiredMode();
  TextClearConsole();
  BgrtMarkNotDisplayed();
  if (past_post) return;

  const size_t logo_rows = DrawTextScreenLogo();
  // What goes straight to the console belongs under the logo too.
  (void)SystemTable().con_out->SetCursorPosition(SystemTable().con_out, 0, logo_rows);
  TheMessageArea().PlaceAt(logo_rows);
  CallHook<HookId::TextPostScreenShown>();
}

void StartPostKeyPollTimer() {
  Event& timer = PostKeyPollTimer();
  if (timer) return;
  const Status status = timer.StartPeriodicTimer(kKeyPollPeriod, [] {
    if (!KeyboardClaim::Held()) CallHook<HookId::PollHotKeys>();
  });
  if (Succeeded(status)) timer.Signal();
}

void ClosePostKeyPollTimer() { PostKeyPollTimer().Close(); }

PostLink& ThePostLink() {
  static PostLinkToCore link;
  return link;
}

}  // namespace ovi
