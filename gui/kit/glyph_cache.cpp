#include "gui/kit/glyph_cache.h"

#include "gui/kit/rasterizer.h"

namespace ovi::kit {
namespace {

constexpr float kMaxTextSize = 1024;

// Pixels are blended as stored, not in linear light, which makes light strokes on a dark ground look thin. Raising
// partial coverage gives them their weight back.
uint8_t Embolden(uint8_t coverage) { return coverage + MultiplyAlpha(coverage, kOpaque - coverage) / 2; }

}  // namespace

GlyphSet::Placed GlyphSet::Place(char32_t code_point, Fixed pen) {
  constexpr Fixed kStep = kFixedOne / kPhases;
  const Fixed rounded = pen + kStep / 2;
  const Fixed fraction = rounded & (kFixedOne - 1);
  const auto phase = static_cast<int>(fraction / kStep);
  Glyph& glyph = Find(code_point);
  std::optional<Mask>& mask = glyph.masks[phase];
  if (!mask) mask = Render(OutlineOf(code_point, glyph), phase);
  return {*mask, static_cast<int>((rounded - fraction) / kFixedOne), glyph.advance};
}

GlyphSet::Glyph& GlyphSet::Find(char32_t code_point) {
  auto entry = std::lower_bound(entries_.begin(), entries_.end(), code_point,
                                [](const Entry& known, char32_t wanted) { return known.code_point < wanted; });
  if (entry == entries_.end() || entry->code_point != code_point) {
    entry = entries_.insert(entry, {code_point, std::make_unique<Glyph>()});
    entry->glyph->advance = face_.Advance(code_point, size_);
  }
  return *entry->glyph;
}

const Path& GlyphSet::OutlineOf(char32_t code_point, Glyph& glyph) const {
  if (!glyph.outline) glyph.outline = face_.Outline(code_point, size_);
  return *glyph.outline;
}

Mask GlyphSet::Render(const Path& glyph_outline, int phase) const {
  Mask mask = RenderShiftedMask(glyph_outline, static_cast<float>(phase) / kPhases);
  for (uint8_t& coverage : mask.coverage.pixels()) coverage = Embolden(coverage);
  return mask;
}

GlyphSet& GlyphCache::AtSize(float size) {
  size = size > 0 ? std::min(size, kMaxTextSize) : 0;
  for (const auto& set : sets_) {
    if (set->size() == size) return *set;
  }
  return *sets_.emplace_back(std::make_unique<GlyphSet>(face_, size));
}

}  // namespace ovi::kit
