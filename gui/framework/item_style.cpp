#include "gui/framework/item_style.h"

#include <algorithm>
#include <iterator>

namespace ovi {
namespace {

// A property that exists once for each look. Some looks have none.
using LookProperties = ByLook<std::optional<PropertyId>>;

constexpr LookProperties kTextColors{{Property::TextColor, Property::FocusedTextColor, Property::GrayedTextColor,
                                      Property::HoveredTextColor, Property::HoveredFocusedTextColor}};
constexpr LookProperties kBackgroundColors{{Property::BackgroundColor, Property::FocusedBackgroundColor,
                                            Property::GrayedBackgroundColor, Property::HoveredBackgroundColor,
                                            Property::HoveredFocusedBackgroundColor}};
constexpr LookProperties kOutlineColors{{Property::OutlineColor, Property::FocusedOutlineColor,
                                         Property::GrayedOutlineColor, Property::HoveredOutlineColor,
                                         Property::HoveredFocusedOutlineColor}};
constexpr LookProperties kFillColors{{Property::FillColor, Property::FocusedFillColor, Property::GrayedFillColor,
                                      Property::HoveredFillColor, Property::HoveredFocusedFillColor}};
constexpr LookProperties kImageSources{{Property::ImageSource, Property::FocusedImageSource, std::nullopt,
                                        Property::HoveredImageSource, Property::HoveredFocusedImageSource}};
constexpr LookProperties kImageFiles{{Property::ImageFile, Property::FocusedImageFile, std::nullopt,
                                      Property::HoveredImageFile, Property::HoveredFocusedImageFile}};
constexpr LookProperties kImages{
    {Property::Image, Property::FocusedImage, std::nullopt, Property::HoveredImage, Property::HoveredFocusedImage}};
constexpr LookProperties kIconFiles{{Property::IconFile, Property::FocusedIconFile, Property::GrayedIconFile,
                                     Property::HoveredIconFile, Property::HoveredFocusedIconFile}};
constexpr LookProperties kIcons{
    {Property::Icon, Property::FocusedIcon, Property::GrayedIcon, Property::HoveredIcon, Property::HoveredFocusedIcon}};

constexpr struct {
  PropertyId id;
  int ChildPlacement::*field;
} kPlacementLengths[] = {
    {Property::CrossExtra, &ChildPlacement::cross_extra},   {Property::StartX, &ChildPlacement::start_x},
    {Property::StartY, &ChildPlacement::start_y},           {Property::HorizontalGap, &ChildPlacement::horizontal_gap},
    {Property::VerticalGap, &ChildPlacement::vertical_gap}, {Property::LeadingGap, &ChildPlacement::leading_gap},
    {Property::Spacing, &ChildPlacement::spacing},
};

// What a property sets in a style.
enum class Field : uint8_t {
  TextColor,
  BackgroundColor,
  OutlineColor,
  FillColor,
  ImageSource,
  ImageFile,
  Image,
  IconFile,
  Icon,
  PlacementLength,
  Orientation,
  FocusChainTextColor,
  Text,
  Font,
  TextSize,
};

constexpr struct {
  const LookProperties& properties;
  Field field;
} kLookFields[] = {
    {kTextColors, Field::TextColor},
    {kBackgroundColors, Field::BackgroundColor},
    {kOutlineColors, Field::OutlineColor},
    {kFillColors, Field::FillColor},
    {kImageSources, Field::ImageSource},
    {kImageFiles, Field::ImageFile},
    {kImages, Field::Image},
    {kIconFiles, Field::IconFile},
    {kIcons, Field::Icon},
};

constexpr struct {
  PropertyId id;
  Field field;
} kSingleFields[] = {
    {Property::Orientation, Field::Orientation},
    {Property::FocusChainTextColor, Field::FocusChainTextColor},
    {Property::Text, Field::Text},
    {Property::Font, Field::Font},
    {Property::TextSize, Field::TextSize},
};

// Where a property goes: the field, and the look or the placement length within it.
struct Target {
  PropertyId id{};
  Field field{};
  uint8_t index = 0;
};

constexpr size_t CountTargets() {
  size_t count = std::size(kPlacementLengths) + std::size(kSingleFields);
  for (const auto& entry : kLookFields) {
    for (const Look look : kLooks) count += entry.properties[look].has_value();
  }
  return count;
}

// Every property that a style keeps.
constexpr auto kTargets = [] {
  std::array<Target, CountTargets()> targets{};
  size_t next = 0;
  for (const auto& entry : kLookFields) {
    for (const Look look : kLooks) {
      if (const std::optional<PropertyId> id = entry.properties[look]) {
        targets[next++] = {*id, entry.field, static_cast<uint8_t>(look)};
      }
    }
  }
  for (size_t length = 0; length < std::size(kPlacementLengths); ++length) {
    targets[next++] = {kPlacementLengths[length].id, Field::PlacementLength, static_cast<uint8_t>(length)};
  }
  for (const auto& entry : kSingleFields) targets[next++] = {entry.id, entry.field};
  return targets;
}();

constexpr size_t Number(PropertyId id) { return static_cast<size_t>(id); }
constexpr bool ByNumber(const Target& a, const Target& b) { return a.id < b.id; }

constexpr size_t kLowestNumber = Number(std::min_element(kTargets.begin(), kTargets.end(), ByNumber)->id);
constexpr size_t kHighestNumber = Number(std::max_element(kTargets.begin(), kTargets.end(), ByNumber)->id);

// For each property number from the lowest to the highest of the targets: one more than the place of its target in
// the list above, or 0 for a property that a style does not keep.
constexpr auto kPlaceByNumber = [] {
  static_assert(kTargets.size() < UINT8_MAX, "a place fits in a byte");
  std::array<uint8_t, kHighestNumber - kLowestNumber + 1> places{};
  for (size_t place = 0; place < kTargets.size(); ++place) {
    places[Number(kTargets[place].id) - kLowestNumber] = static_cast<uint8_t>(place + 1);
  }
  return places;
}();

static_assert(std::count(kPlaceByNumber.begin(), kPlaceByNumber.end(), 0) == kPlaceByNumber.size() - kTargets.size(),
              "a property goes to one field of the style");

// A style is given every property of its control, most of them not its own, so the lookup goes straight to the place.
const Target* FindTarget(PropertyId id) {
  const size_t number = Number(id);
  if (number < kLowestNumber || number > kHighestNumber) return nullptr;
  const uint8_t place = kPlaceByNumber[number - kLowestNumber];
  return place == 0 ? nullptr : &kTargets[place - 1];
}

// Keeps a value that a property gives for one look.
void TakeForLook(ItemStyle& style, Field field, Look look, const PropertyRecord& record) {
  switch (field) {
    case Field::TextColor:
      style.text_color[look] = record.AsColor();
      if (look == Look::Normal) style.text_color_given = true;
      return;
    case Field::BackgroundColor:
      style.background_color[look] = record.AsColor();
      return;
    case Field::OutlineColor:
      style.outline_color[look] = record.AsColor();
      return;
    case Field::FillColor:
      style.fill_color[look] = record.AsColor();
      return;
    case Field::ImageSource:
      style.image[look].source = record.AsGuid();
      return;
    case Field::ImageFile:
      style.image[look].file = record.AsGuid();
      return;
    case Field::Image:
      style.image[look].id = record.AsImageId();
      return;
    case Field::IconFile:
      style.icon[look].file = record.AsGuid();
      return;
    case Field::Icon:
      style.icon[look].id = record.AsImageId();
      return;
    default:
      return;
  }
}

}  // namespace

void ItemStyle::Take(const PropertyRecord& record) {
  const Target* target = FindTarget(record.id());
  if (target == nullptr) return;
  switch (target->field) {
    case Field::PlacementLength:
      placement.*kPlacementLengths[target->index].field = record.AsInt();
      return;
    case Field::Orientation:
      placement.orientation = record.As<Orientation>();
      return;
    case Field::FocusChainTextColor:
      focus_chain_text_color = record.AsColor();
      return;
    case Field::Text:
      text = record.AsText();
      return;
    case Field::Font:
      font = record.AsGuid();
      return;
    case Field::TextSize:
      text_size = record.AsInt();
      return;
    default:
      return TakeForLook(*this, target->field, static_cast<Look>(target->index), record);
  }
}

std::optional<Look> ItemStyle::LookOfImageProperty(PropertyId id) {
  const Target* target = FindTarget(id);
  if (target == nullptr) return std::nullopt;
  const bool names_image =
      target->field == Field::ImageSource || target->field == Field::ImageFile || target->field == Field::Image;
  return names_image ? std::optional(static_cast<Look>(target->index)) : std::nullopt;
}

void ItemStyle::ForgetSources() {
  for (ImageSlot& slot : image.values) slot.source.reset();
  text.clear();
  font.reset();
}

}  // namespace ovi
