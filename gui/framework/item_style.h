// What an item control keeps of its properties.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/framework/geometry.h"
#include "gui/framework/image_ref.h"
#include "gui/framework/property.h"
#include "gui/kit/color.h"

namespace ovi {

enum class Look : uint8_t { Normal, Focused, Grayed, Hovered, HoveredFocused };

inline constexpr std::array kLooks = {Look::Normal, Look::Focused, Look::Grayed, Look::Hovered, Look::HoveredFocused};

// One value for each look, in the order of the enumeration.
template <typename T>
struct ByLook {
  std::array<T, kLooks.size()> values{};

  constexpr T& operator[](Look look) { return values[static_cast<size_t>(look)]; }
  constexpr const T& operator[](Look look) const { return values[static_cast<size_t>(look)]; }
};

// How a container places its children, in pixels of the reference screen.
struct ChildPlacement {
  Orientation orientation = Orientation::Vertical;
  int cross_extra = 0;
  int start_x = 0;
  int start_y = 0;
  int horizontal_gap = 0;
  int vertical_gap = 0;
  int leading_gap = 0;
  int spacing = 0;
};

// A colour or size of 0 is one that the page did not give.
struct ItemStyle {
  static constexpr kit::Color kDefaultTextColor = 0xFF404040;

  // Keeps the record's value, if it is one of those below.
  void Take(const PropertyRecord& record);
  // The look whose image the property names, if it names one.
  static std::optional<Look> LookOfImageProperty(PropertyId id);
  // What each property list has to give anew: the image sources, the text and the font.
  void ForgetSources();

  ByLook<kit::Color> text_color{{kDefaultTextColor}};
  // The normal text colour is the only one with a default, so 0 cannot tell.
  bool text_color_given = false;
  kit::Color focus_chain_text_color = 0;
  ByLook<kit::Color> background_color;
  ByLook<kit::Color> outline_color{{0xFFFFFFFF, 0xFFF2B700, 0, 0xFFF2B700, 0}};
  ByLook<kit::Color> fill_color{{0x33FFFFFF, 0x33FFFFFF, 0x0CFFFFFF, 0x33FFFFFF, 0}};
  ByLook<ImageSlot> image;
  ByLook<ImageSlot> icon;
  std::u16string text;
  std::optional<Guid> font;
  int text_size = 0;
  ChildPlacement placement;
};

}  // namespace ovi
