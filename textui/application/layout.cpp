#include "textui/application/layout.h"

namespace ovi::text {
namespace {

constexpr TextAttribute kBlueInk = Foreground(TextColor::Blue);
constexpr TextAttribute kWhiteInk = Foreground(TextColor::White);
constexpr TextAttribute kGrayInk = Foreground(TextColor::LightGray);
constexpr TextAttribute kPaper = Background(TextColor::LightGray);
constexpr TextAttribute kBar = Background(TextColor::Blue);

constexpr Layout kNarrow = {.frames = {{{FrameKind::Controls, {1, 3, 51, 20}, kBlueInk, kPaper},
                                        {FrameKind::Title, {0, 0, 80, 1}, kWhiteInk, kBar},
                                        {FrameKind::Help, {54, 3, 25, 9}, kBlueInk, kPaper},
                                        {FrameKind::KeyHelp, {54, 13, 25, 9}, kBlueInk, kPaper},
                                        {FrameKind::MenuStrip, {0, 1, 80, 1}, kGrayInk, kBar},
                                        {FrameKind::Footer, {0, 23, 80, 1}, kGrayInk, kBar}}},
                            .prompt_width = 24,
                            .main_click_area = {1, 3, 52, 19},
                            .key_help_click_area = {54, 13, 25, 9}};

constexpr Layout kWide = {.frames = {{{FrameKind::Controls, {1, 3, 64, 26}, kBlueInk, kPaper},
                                      {FrameKind::Title, {0, 0, 100, 1}, kWhiteInk, kBar},
                                      {FrameKind::Help, {67, 3, 32, 11}, kBlueInk, kPaper},
                                      {FrameKind::KeyHelp, {67, 16, 32, 13}, kBlueInk, kPaper},
                                      {FrameKind::MenuStrip, {0, 1, 100, 1}, kGrayInk, kBar},
                                      {FrameKind::Footer, {0, 30, 100, 1}, kGrayInk, kBar}}},
                          .prompt_width = 37,
                          .main_click_area = {1, 3, 65, 27},
                          .key_help_click_area = {67, 16, 33, 14}};

const Layout* current = &kNarrow;

}  // namespace

void SetTextLayoutConstants() {
  TextSetDesiredMode();
  current = TextColumns() == kFullTextGeometry.columns ? &kWide : &kNarrow;
}

const Layout& CurrentLayout() { return *current; }

}  // namespace ovi::text
