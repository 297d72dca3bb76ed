#include "textui/application/page.h"

#include "core/hii_strings.h"
#include "resources/strings/boxes.h"
#include "resources/strings/core.h"
#include "resources/strings/text_application.h"
#include "textui/application/plain_controls.h"
#include "textui/text_drawing.h"

namespace ovi::text {
namespace {

// The prompts and helps that end the root page.
constexpr std::pair<StringToken, StringToken> kRootItems[] = {
    {StringId::LoadFailSafeDefaults, StringId::LoadFailSafeDefaultsHelp},
    {StringId::LoadOptimizedDefaults, StringId::LoadOptimizedDefaultsHelp},
    {StringId::SaveAndExitSetup, StringId::SaveAndExitHelp},
    {StringId::ExitWithoutSaving, StringId::ExitWithoutSavingHelp},
    {StringId::SaveAndReset, StringId::SaveAndResetHelp},
    {StringId::ResetWithoutSaving, StringId::ResetWithoutSavingHelp},
};

const FrameLayoutEntry& LayoutOf(FrameKind kind) { return CurrentLayout().frames[static_cast<size_t>(kind)]; }

void FillFrame(ControlBase& control, FrameKind kind) {
  const FrameLayoutEntry& layout = LayoutOf(kind);
  control.SetFrameKind(kind);
  control.SetPosition(layout.area.column, layout.area.row);
  control.SetSize(layout.area.width, layout.area.height);
  control.SetAttributes(layout.foreground, layout.background);
}

}  // namespace

Page::Page(const PageRecord& record, Browser& browser)
    : record_(record), rows_(LayoutOf(FrameKind::Controls), browser), strip_(browser) {
  for (const ControlRecord* control : record.controls) rows_.FrameAddControls(*control);
  if (record.index == kRootPage) {
    for (const auto& [prompt, help] : kRootItems) rows_.Add(std::make_unique<TextPromptControl>(browser, prompt, help));
  }
  FillFrame(strip_, FrameKind::MenuStrip);
  FillFrame(title_, FrameKind::Title);
  FillFrame(help_, FrameKind::Help);
  FillFrame(key_help_, FrameKind::KeyHelp);
  FillFrame(footer_, FrameKind::Footer);
  // Centre is a valid alignment, so neither can be refused.
  (void)title_.SetAlignment(TextAlignment::Center);
  (void)footer_.SetAlignment(TextAlignment::Center);
}

Status Page::Draw() {
  TextFillRect({0, 0, TextColumns(), TextRows()}, LayoutOf(FrameKind::Controls).background);
  // Drawing goes into the screen buffer, which takes all it is given.
  (void)rows_.Draw();

  const ControlRecord* focused = rows_.focused() ? rows_.focused()->control() : nullptr;
  const std::u16string title = HiiText(record_.handle, record_.title);
  help_.SetText(focused ? HiiText(focused->handle, focused->help) : u"");
  title_.SetText(title.empty() ? OwnText(StringId::MainTitle) : title);
  key_help_.SetText(OwnText(StringId::KeyHelp));
  footer_.SetText(OwnText(StringId::VersionLine));
  for (ControlBase* part : std::initializer_list<ControlBase*>{&title_, &strip_, &key_help_, &footer_, &help_})
    // As above: the screen buffer takes all it is given.
    (void)part->Draw();
  TextMarkAllRowsDirty();
  return Status::Success;
}

Status Page::HandleAction(ActionObject& action) {
  for (TextObject* part : std::initializer_list<TextObject*>{&rows_, &help_, &strip_}) {
    if (Succeeded(part->HandleAction(action))) return Status::Success;
  }
  return Status::Unsupported;
}

}  // namespace ovi::text
