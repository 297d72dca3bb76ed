#include "gui/framework/item_style.h"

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

}  // namespace

void ItemStyle::Take(const PropertyRecord& record) {
  const PropertyId id = record.id();
  for (const Look look : kLooks) {
    if (id == kTextColors[look]) text_color[look] = record.AsColor();
    if (id == kBackgroundColors[look]) background_color[look] = record.AsColor();
    if (id == kOutlineColors[look]) outline_color[look] = record.AsColor();
    if (id == kFillColors[look]) fill_color[look] = record.AsColor();
    if (id == kImageSources[look]) image[look].source = record.AsGuid();
    if (id == kImageFiles[look]) image[look].file = record.AsGuid();
    if (id == kImages[look]) image[look].id = record.AsImageId();
    if (id == kIconFiles[look]) icon[look].file = record.AsGuid();
    if (id == kIcons[look]) icon[look].id = record.AsImageId();
  }
  for (const auto& length : kPlacementLengths) {
    if (id == length.id) placement.*length.field = record.AsInt();
  }
  if (id == Property::Orientation) placement.orientation = record.As<Orientation>();
  if (id == Property::TextColor) text_color_given = true;
  if (id == Property::FocusChainTextColor) focus_chain_text_color = record.AsColor();
  if (id == Property::Text) text = record.AsText();
  if (id == Property::Font) font = record.AsGuid();
  if (id == Property::TextSize) text_size = record.AsInt();
}

std::optional<Look> ItemStyle::LookOfImageProperty(PropertyId id) {
  for (const Look look : kLooks) {
    if (id == kImageSources[look] || id == kImageFiles[look] || id == kImages[look]) return look;
  }
  return std::nullopt;
}

void ItemStyle::ForgetSources() {
  for (ImageSlot& slot : image.values) slot.source.reset();
  text.clear();
  font.reset();
}

}  // namespace ovi
