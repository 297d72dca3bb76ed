#include "textui/backdrop.h"

#include <algorithm>
#include <utility>

#include "core/links.h"

namespace ovi {
namespace {

// Of the boxes that are up, the topmost last.
std::vector<Backdrop*>& Backdrops() {
  static std::vector<Backdrop*> backdrops;
  return backdrops;
}

CellRect Union(const CellRect& a, const CellRect& b) {
  const size_t left = std::min(a.column, b.column);
  const size_t top = std::min(a.row, b.row);
  return {left, top, std::max(a.column + a.width, b.column + b.width) - left,
          std::max(a.row + a.height, b.row + b.height) - top};
}

}  // namespace

Backdrop::Backdrop(const CellRect& area)
    : area_(area),
      epoch_(TextScreenEpoch()),
      post_state_(CurrentPostState()),
      screen_mode_(ConsoleScreenMode()),
      drawn_(TextSaveScreen()),
      shown_(TextShadowBuffer().begin(), TextShadowBuffer().end()),
      pixels_(GopReadScreen()) {
  Backdrops().push_back(this);
  if (screen_mode_ == efi::ScreenMode::Text) return;
  // In graphics mode the box would wait for its answer unseen. Some consoles clear the display on the way out of it.
  SetConsoleScreenMode(efi::ScreenMode::Text);
  PutPixelsBack();
}

Backdrop::~Backdrop() {
  std::vector<Backdrop*>& backdrops = Backdrops();
  const auto above = backdrops.erase(std::find(backdrops.begin(), backdrops.end(), this));
  if (above != backdrops.end()) {
    (*above)->TakeOver(*this);
    return;
  }
  RestoreCells();
  if (!stale()) RestoreScreen();
}

// An info box closes on a timer, by which time setup or a loader may own the screen.
bool Backdrop::stale() const {
  const PostState now = CurrentPostState();
  const bool still_in_post = std::max(now, post_state_) <= PostState::RunToBoot;
  return epoch_ != TextScreenEpoch() || (now != post_state_ && !still_in_post);
}

// A box that closes under another one leaves the screen together with it.
void Backdrop::TakeOver(Backdrop& below) {
  area_ = Union(area_, below.area_);
  drawn_ = std::move(below.drawn_);
  if (below.stale()) return;
  screen_mode_ = below.screen_mode_;
  shown_ = std::move(below.shown_);
  pixels_ = std::move(below.pixels_);
}

void Backdrop::RestoreCells() const {
  // One column more on the left, where a wide glyph may have had to give way.
  const size_t left = area_.column - std::min<size_t>(area_.column, 1);
  const size_t right = std::min(area_.column + area_.width, TextColumns());
  for (size_t row = area_.row; row < std::min(area_.row + area_.height, TextRows()); ++row) {
    for (size_t i = row * TextColumns() + left; i < row * TextColumns() + right; ++i) {
      TextWorkingBuffer()[i] = drawn_.cells[i];
    }
  }
}

void Backdrop::RestoreScreen() {
  TextMarkRowsDirty(area_.row, area_.row + area_.height - 1);
  TextFlushLines();
  if (screen_mode_ != efi::ScreenMode::Text) SetConsoleScreenMode(screen_mode_);
  if (PutPixelsBack()) RepaintNewMessages();
}

bool Backdrop::PutPixelsBack() const {
  if (!pixels_ || SizeOf(*pixels_) != GopGetResolution()) return false;
  GopWriteScreen(*pixels_);
  return true;
}

// The old pixels lack what was written around the box while it was up.
void Backdrop::RepaintNewMessages() const {
  for (size_t row = 0; row < TextRows(); ++row) {
    const auto first = TextShadowBuffer().begin() + row * TextColumns();
    const bool covered = area_.Contains(area_.column, row);
    if (covered || std::equal(first, first + TextColumns(), shown_.begin() + row * TextColumns())) continue;
    TextForgetConsoleRow(row);
    TextMarkRowsDirty(row, row);
    TextFlushLines();
  }
}

}  // namespace ovi
