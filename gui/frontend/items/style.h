// How page tables say what an item looks like. All lengths are pixels of the 1024 by 768 reference screen.
//
//   constexpr Style kCaption = {theme::kDimText, Height(20), {Property::Alpha, 128}};
//   ... .style = {kCaption, At(16, 40), Width(200)}
#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "gui/framework/geometry.h"
#include "gui/framework/property.h"

namespace ovi {

class GuiApp;
class StyleEntry;

// Properties and other styles, in order: what comes later overrides what came before.
using Style = std::initializer_list<StyleEntry>;

class StyleEntry {
 public:
  struct Geometry {
    std::optional<int16_t> x = {};
    std::optional<int16_t> y = {};
    std::optional<int16_t> width = {};
    std::optional<int16_t> height = {};
  };

  template <typename Value>
  constexpr StyleEntry(PropertyKey<Value> key, std::type_identity_t<Value> value)
      : content_(PropertyRecord(key, value)) {}
  constexpr explicit StyleEntry(Geometry geometry) : content_(geometry) {}
  // Only a named style can be included, since the entry refers to it.
  constexpr StyleEntry(const Style& included) : content_(&included) {}
  StyleEntry(const Style&&) = delete;

  class Merger;
  void MergeInto(Merger& merger) const;

 private:
  std::variant<PropertyRecord, Geometry, const Style*> content_;
};

// Short forms of the commonest properties. Positions count from the parent item.
constexpr StyleEntry At(int x, int y) { return StyleEntry({.x = x, .y = y}); }
constexpr StyleEntry Size(int width, int height) { return StyleEntry({.width = width, .height = height}); }
constexpr StyleEntry Box(int x, int y, int width, int height) { return StyleEntry({x, y, width, height}); }
constexpr StyleEntry Width(int width) { return {Property::Width, width}; }
constexpr StyleEntry Height(int height) { return {Property::Height, height}; }
constexpr StyleEntry TextSize(int size) { return {Property::TextSize, size}; }
constexpr StyleEntry TextColor(kit::Color color) { return {Property::TextColor, color}; }
constexpr StyleEntry Background(kit::Color color) { return {Property::BackgroundColor, color}; }
constexpr StyleEntry Picture(uint16_t image) { return {Property::Image, image}; }
constexpr StyleEntry Align(HorizontalAlignment alignment) { return {Property::HorizontalTextAlignment, alignment}; }
constexpr StyleEntry Align(VerticalAlignment alignment) { return {Property::VerticalTextAlignment, alignment}; }

// Adds the style's properties to the list, each in the place of an earlier one with its id.
void MergeStyle(Style style, std::vector<PropertyRecord>& list);

// The list with its lengths turned into pixels of the screen in use.
std::vector<PropertyRecord> BuildAttributeList(PropertyList reference, const GuiApp& app);

}  // namespace ovi
