// The vocabulary in which layout tables style a control.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/bytes.h"
#include "gui/kit/color.h"
#include "platform/guid.h"

namespace ovi {

// A picture is named either by a `...Source`, the GUID of a firmware file that holds nothing else, or by its image id
// within an image file (`...File`, the driver's own unless given). A control ignores the ids it has no use for.
enum class Property : uint16_t {
  // Geometry.
  X = 301,
  Y = 302,
  Width = 303,
  Height = 304,
  HorizontalMargin = 322,  // around the inner view
  VerticalMargin = 323,
  AutoHeight = 330,
  AutoWidth = 331,
  AutoSize = 332,
  MinimumHeight = 402,

  // Behaviour.
  Focusable = 335,
  FocusScope = 366,
  KeyRouting = 409,

  // Text.
  Text = 308,
  Font = 309,
  TextSize = 310,
  HorizontalTextAlignment = 312,
  VerticalTextAlignment = 328,
  LabelX = 333,
  LabelRightInset = 334,

  // Colours.
  Alpha = 329,
  TextColor = 305,
  FocusedTextColor = 314,
  GrayedTextColor = 315,
  HoveredTextColor = 316,
  HoveredFocusedTextColor = 317,
  FocusChainTextColor = 1024,  // the focus is elsewhere, but would come back to this control
  BackgroundColor = 306,
  FocusedBackgroundColor = 336,
  HoveredBackgroundColor = 337,
  HoveredFocusedBackgroundColor = 338,
  GrayedBackgroundColor = 339,

  // The styled frame.
  DrawHighlight = 393,
  DrawFocusFrame = 394,
  DrawShadow = 395,
  OutlineColor = 1000,
  FocusedOutlineColor = 1001,
  GrayedOutlineColor = 1002,
  HoveredOutlineColor = 1003,
  HoveredFocusedOutlineColor = 1004,
  FillColor = 1005,
  FocusedFillColor = 1006,
  GrayedFillColor = 1007,
  HoveredFillColor = 1008,
  HoveredFocusedFillColor = 1009,

  // The control's picture.
  ImageSource = 313,
  FocusedImageSource = 324,
  HoveredImageSource = 326,
  HoveredFocusedImageSource = 327,
  ImageFile = 367,
  FocusedImageFile = 368,
  HoveredImageFile = 370,
  HoveredFocusedImageFile = 371,
  Image = 372,
  FocusedImage = 373,
  HoveredImage = 375,
  HoveredFocusedImage = 376,

  // The icon beside its text.
  IconFile = 377,
  FocusedIconFile = 378,
  HoveredIconFile = 379,
  HoveredFocusedIconFile = 380,
  GrayedIconFile = 381,
  Icon = 382,
  FocusedIcon = 383,
  HoveredIcon = 384,
  HoveredFocusedIcon = 385,
  GrayedIcon = 386,

  // How a container places its children. These stay in reference pixels: the container scales them.
  Orientation = 340,
  CrossExtra = 341,
  StartX = 342,
  StartY = 343,
  HorizontalGap = 344,
  VerticalGap = 345,
  LeadingGap = 346,
  Spacing = 347,

  // Page and popup containers.
  NavigationMode = 353,
  TimerPeriod = 354,  // in ticks of 100 ms
  ClipChildren = 405,

  // Vertical list, list box and drop-down.
  ScrollBarColor = 1026,

  // Image, titled image, image button and image transition.
  PictureAlignment = 1027,  // of a picture that keeps its shape in a box made wider by the screen

  // Horizontal list.
  ActivateOnFocus = 388,
  StopAtEnds = 400,

  // Item row.
  PlacementMode = 407,

  // Tree node.
  Expandable = 348,
  ExpandedMarker = 599,
  CollapsedMarker = 600,
  NodeActionIcon = 602,
  HoveredNodeActionIcon = 603,

  // Button and icon label.
  TitleAutoSize = 349,
  IconSize = 350,
  ButtonWidth = 351,
  IconPlacement = 352,
  PressOnFocus = 392,
  TitleBackgroundColor = 396,
  FocusedTitleBackgroundColor = 397,
  NotifyWhenNotFocusable = 399,
  NotifyHover = 401,
  TitleAutoHeight = 406,
  ActionIcon = 604,
  HoveredActionIcon = 605,

  // Titled image.
  TitleX = 403,
  TitleY = 404,  // also where the room for a button's title begins

  // Edit box.
  ImmediateCommit = 355,
  TypesStepKeys = 411,   // a string takes '+' and '-' as characters although it commits immediately
  CommitPassword = 410,  // for an item that does not collect the password key by key

  // Graph and fan chart.
  CurveTable = 361,
  PlotWidth = 362,
  PlotHeight = 363,
  PlotInsetX = 364,
  PlotInsetY = 365,
  GraphSettings = 387,
  LineColor = 389,

  // List box, and the list of a drop-down.
  SizeToEntries = 390,
  CancelOnReleaseElsewhere = 408,
  ListTextColor = 1010,
  ListBackgroundColor = 1011,
  ListFocusedTextColor = 1012,
  ListFocusedBackgroundColor = 1013,
  ListHoveredTextColor = 1014,
  ListHoveredBackgroundColor = 1015,
  EntryTextColor = 1016,
  EntryBackgroundColor = 1017,
  EntryFocusedTextColor = 1018,
  EntryFocusedBackgroundColor = 1019,
  EntryHoveredTextColor = 1020,
  EntryHoveredBackgroundColor = 1021,
  EntryHoveredFocusedTextColor = 1022,
  EntryHoveredFocusedBackgroundColor = 1023,
  EntryHeight = 1025,  // at least; an entry grows with its lines

  // Drop-down.
  FlipUpward = 391,
  DropButtonHeight = 512,
  DropButtonWidth = 513,

  // Check box.
  CheckKind = 398,
  CheckedSource = 501,
  UncheckedSource = 502,
  GrayedCheckedSource = 503,
  GrayedUncheckedSource = 504,
  HoveredCheckedSource = 505,
  HoveredUncheckedSource = 506,
  FocusedCheckedSource = 507,
  FocusedUncheckedSource = 508,
  HoveredFocusedCheckedSource = 509,
  HoveredFocusedUncheckedSource = 510,
  CheckedFile = 539,
  UncheckedFile = 540,
  GrayedCheckedFile = 541,
  GrayedUncheckedFile = 542,
  HoveredCheckedFile = 543,
  HoveredUncheckedFile = 544,
  HoveredFocusedCheckedFile = 545,
  HoveredFocusedUncheckedFile = 546,
  FocusedCheckedFile = 547,
  FocusedUncheckedFile = 548,
  CheckedImage = 549,
  UncheckedImage = 550,
  GrayedCheckedImage = 551,
  GrayedUncheckedImage = 552,
  HoveredFocusedCheckedImage = 553,
  HoveredFocusedUncheckedImage = 554,
  HoveredCheckedImage = 555,
  HoveredUncheckedImage = 556,
  FocusedCheckedImage = 557,
  FocusedUncheckedImage = 558,

  // Gauge.
  FaceSource = 514,
  NeedleSource = 515,
  OverlaySource = 516,
  StartAngle = 517,
  EndAngle = 518,
  FaceFile = 559,
  NeedleFile = 560,
  OverlayFile = 561,
  FaceImage = 562,
  NeedleImage = 563,
  OverlayImage = 564,

  // Date and time pickers.
  ColumnWidth = 527,
  ColumnHeight = 528,
  UpSource = 519,
  HoveredUpSource = 521,
  FocusedUpSource = 522,
  DownSource = 523,
  HoveredDownSource = 525,
  FocusedDownSource = 526,
  SetSource = 529,
  HoveredSetSource = 531,
  FocusedSetSource = 532,
  CancelSource = 533,
  HoveredCancelSource = 535,
  FocusedCancelSource = 536,
  UpFile = 565,
  HoveredUpFile = 567,
  FocusedUpFile = 568,
  DownFile = 569,
  HoveredDownFile = 571,
  FocusedDownFile = 573,
  SetFile = 574,
  HoveredSetFile = 576,
  FocusedSetFile = 577,
  CancelFile = 578,
  HoveredCancelFile = 580,
  FocusedCancelFile = 581,
  UpImage = 582,
  HoveredUpImage = 584,
  FocusedUpImage = 585,
  DownImage = 586,
  HoveredDownImage = 588,
  FocusedDownImage = 589,
  SetImage = 590,
  HoveredSetImage = 592,
  FocusedSetImage = 593,
  CancelImage = 594,
  HoveredCancelImage = 596,
  FocusedCancelImage = 597,
  PickerButtonWidth = 537,
  PickerButtonHeight = 538,
};

// One setting of a layout table: `{Property::Width, 120}`, `{Property::Font, kBoldFont}`. A literal type, so tables are
// constexpr data. Text and bytes are only referred to: a control copies what it keeps.
class PropertyRecord {
 public:
  template <typename Number>
  requires std::is_integral_v<Number> || std::is_enum_v<Number>
  constexpr PropertyRecord(Property id, Number number) : id_(id), value_(static_cast<int32_t>(number)) {}
  constexpr PropertyRecord(Property id, const Guid& guid) : id_(id), value_(guid) {}
  constexpr PropertyRecord(Property id, std::u16string_view text) : id_(id), value_(text) {}
  constexpr PropertyRecord(Property id, ByteSpan bytes) : id_(id), value_(bytes) {}

  constexpr Property id() const { return id_; }

  // A value of another kind reads as zero or empty.
  constexpr int AsInt() const { return Get<int32_t>(); }
  constexpr bool AsBool() const { return AsInt() != 0; }
  constexpr kit::Color AsColor() const { return As<kit::Color>(); }
  constexpr uint16_t AsImageId() const { return As<uint16_t>(); }
  template <typename Number>
  constexpr Number As() const {
    return static_cast<Number>(AsInt());
  }
  constexpr Guid AsGuid() const { return Get<Guid>(); }
  constexpr std::u16string_view AsText() const { return Get<std::u16string_view>(); }
  constexpr ByteSpan AsBytes() const { return Get<ByteSpan>(); }

 private:
  template <typename Kind>
  constexpr Kind Get() const {
    const Kind* value = std::get_if<Kind>(&value_);
    return value ? *value : Kind{};
  }

  Property id_;
  std::variant<int32_t, Guid, std::u16string_view, ByteSpan> value_;
};

// Applied in order, so a later record overrides an earlier one.
using PropertyList = std::span<const PropertyRecord>;

}  // namespace ovi
