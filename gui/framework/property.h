// The vocabulary in which layout tables style a control.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/bytes.h"
#include "gui/framework/geometry.h"
#include "gui/kit/color.h"
#include "platform/guid.h"

namespace ovi {

// The settings of controls above this folder; each is defined beside its control.
enum class CheckKind : uint8_t;
enum class IconPlacement : uint8_t;
enum class PageNavMode : uint8_t;
enum class RowPlacementMode : uint8_t;

// The number by which a layout record names a property.
enum class PropertyId : uint16_t {};

// What a property may hold: a number or a named setting, a GUID, a text or bytes.
template <typename Value>
concept PropertyValue = std::is_integral_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, Guid> ||
    std::is_same_v<Value, std::u16string_view> || std::is_same_v<Value, ByteSpan>;

// A property's number together with the type of its value, so that a table that gives a property a value of another
// type does not compile. It stands for its number wherever a `PropertyId` is asked for.
template <PropertyValue Value>
class PropertyKey {
 public:
  constexpr explicit PropertyKey(uint16_t number) : id_(static_cast<PropertyId>(number)) {}
  constexpr operator PropertyId() const { return id_; }

 private:
  PropertyId id_;
};

// A picture is named either by a `...Source`, the GUID of a firmware file that holds nothing else, or by its image id
// within an image file (`...File`, the driver's own unless given). A control ignores the ids it has no use for.
namespace Property {

// Geometry.
inline constexpr PropertyKey<int32_t> X{301};
inline constexpr PropertyKey<int32_t> Y{302};
inline constexpr PropertyKey<int32_t> Width{303};
inline constexpr PropertyKey<int32_t> Height{304};
inline constexpr PropertyKey<int32_t> HorizontalMargin{322};  // around the inner view
inline constexpr PropertyKey<int32_t> VerticalMargin{323};
inline constexpr PropertyKey<bool> AutoHeight{330};
inline constexpr PropertyKey<bool> AutoWidth{331};
inline constexpr PropertyKey<bool> AutoSize{332};
inline constexpr PropertyKey<int32_t> MinimumHeight{402};

// Behaviour.
inline constexpr PropertyKey<bool> Focusable{335};
inline constexpr PropertyKey<bool> FocusScope{366};
inline constexpr PropertyKey<bool> KeyRouting{409};

// Text.
inline constexpr PropertyKey<std::u16string_view> Text{308};
inline constexpr PropertyKey<Guid> Font{309};
inline constexpr PropertyKey<int32_t> TextSize{310};
inline constexpr PropertyKey<HorizontalAlignment> HorizontalTextAlignment{312};
inline constexpr PropertyKey<VerticalAlignment> VerticalTextAlignment{328};
inline constexpr PropertyKey<int32_t> LabelX{333};
inline constexpr PropertyKey<int32_t> LabelRightInset{334};

// Colours.
inline constexpr PropertyKey<uint8_t> Alpha{329};
inline constexpr PropertyKey<kit::Color> TextColor{305};
inline constexpr PropertyKey<kit::Color> FocusedTextColor{314};
inline constexpr PropertyKey<kit::Color> GrayedTextColor{315};
inline constexpr PropertyKey<kit::Color> HoveredTextColor{316};
inline constexpr PropertyKey<kit::Color> HoveredFocusedTextColor{317};
inline constexpr PropertyKey<kit::Color> FocusChainTextColor{
    1024};  // the focus is elsewhere, but would come back to this control
inline constexpr PropertyKey<kit::Color> BackgroundColor{306};
inline constexpr PropertyKey<kit::Color> FocusedBackgroundColor{336};
inline constexpr PropertyKey<kit::Color> HoveredBackgroundColor{337};
inline constexpr PropertyKey<kit::Color> HoveredFocusedBackgroundColor{338};
inline constexpr PropertyKey<kit::Color> GrayedBackgroundColor{339};

// The styled frame.
inline constexpr PropertyKey<bool> DrawHighlight{393};
inline constexpr PropertyKey<bool> DrawFocusFrame{394};
inline constexpr PropertyKey<bool> DrawShadow{395};
inline constexpr PropertyKey<kit::Color> OutlineColor{1000};
inline constexpr PropertyKey<kit::Color> FocusedOutlineColor{1001};
inline constexpr PropertyKey<kit::Color> GrayedOutlineColor{1002};
inline constexpr PropertyKey<kit::Color> HoveredOutlineColor{1003};
inline constexpr PropertyKey<kit::Color> HoveredFocusedOutlineColor{1004};
inline constexpr PropertyKey<kit::Color> FillColor{1005};
inline constexpr PropertyKey<kit::Color> FocusedFillColor{1006};
inline constexpr PropertyKey<kit::Color> GrayedFillColor{1007};
inline constexpr PropertyKey<kit::Color> HoveredFillColor{1008};
inline constexpr PropertyKey<kit::Color> HoveredFocusedFillColor{1009};

// The control's picture.
inline constexpr PropertyKey<Guid> ImageSource{313};
inline constexpr PropertyKey<Guid> FocusedImageSource{324};
inline constexpr PropertyKey<Guid> HoveredImageSource{326};
inline constexpr PropertyKey<Guid> HoveredFocusedImageSource{327};
inline constexpr PropertyKey<Guid> ImageFile{367};
inline constexpr PropertyKey<Guid> FocusedImageFile{368};
inline constexpr PropertyKey<Guid> HoveredImageFile{370};
inline constexpr PropertyKey<Guid> HoveredFocusedImageFile{371};
inline constexpr PropertyKey<uint16_t> Image{372};
inline constexpr PropertyKey<uint16_t> FocusedImage{373};
inline constexpr PropertyKey<uint16_t> HoveredImage{375};
inline constexpr PropertyKey<uint16_t> HoveredFocusedImage{376};

// The icon beside its text.
inline constexpr PropertyKey<Guid> IconFile{377};
inline constexpr PropertyKey<Guid> FocusedIconFile{378};
inline constexpr PropertyKey<Guid> HoveredIconFile{379};
inline constexpr PropertyKey<Guid> HoveredFocusedIconFile{380};
inline constexpr PropertyKey<Guid> GrayedIconFile{381};
inline constexpr PropertyKey<uint16_t> Icon{382};
inline constexpr PropertyKey<uint16_t> FocusedIcon{383};
inline constexpr PropertyKey<uint16_t> HoveredIcon{384};
inline constexpr PropertyKey<uint16_t> HoveredFocusedIcon{385};
inline constexpr PropertyKey<uint16_t> GrayedIcon{386};

// How a container places its children. These stay in reference pixels: the container scales them.
inline constexpr PropertyKey<Orientation> Orientation{340};
inline constexpr PropertyKey<int32_t> CrossExtra{341};
inline constexpr PropertyKey<int32_t> StartX{342};
inline constexpr PropertyKey<int32_t> StartY{343};
inline constexpr PropertyKey<int32_t> HorizontalGap{344};
inline constexpr PropertyKey<int32_t> VerticalGap{345};
inline constexpr PropertyKey<int32_t> LeadingGap{346};
inline constexpr PropertyKey<int32_t> Spacing{347};

// Page and popup containers.
inline constexpr PropertyKey<PageNavMode> NavigationMode{353};
inline constexpr PropertyKey<uint8_t> TimerPeriod{354};  // in ticks of 100 ms
inline constexpr PropertyKey<bool> ClipChildren{405};

// Vertical list, list box and drop-down.
inline constexpr PropertyKey<kit::Color> ScrollBarColor{1026};

// Image, titled image, image button and image transition.
inline constexpr PropertyKey<HorizontalAlignment> PictureAlignment{
    1027};  // of a picture that keeps its shape in a box made wider by the screen

// Horizontal list.
inline constexpr PropertyKey<bool> ActivateOnFocus{388};
inline constexpr PropertyKey<bool> StopAtEnds{400};

// Item row.
inline constexpr PropertyKey<RowPlacementMode> PlacementMode{407};

// Tree node.
inline constexpr PropertyKey<bool> Expandable{348};
inline constexpr PropertyKey<uint16_t> ExpandedMarker{599};
inline constexpr PropertyKey<uint16_t> CollapsedMarker{600};
inline constexpr PropertyKey<uint16_t> NodeActionIcon{602};
inline constexpr PropertyKey<uint16_t> HoveredNodeActionIcon{603};

// Button and icon label.
inline constexpr PropertyKey<bool> TitleAutoSize{349};
inline constexpr PropertyKey<int32_t> IconSize{350};
inline constexpr PropertyKey<int32_t> ButtonWidth{351};
inline constexpr PropertyKey<IconPlacement> IconPlacement{352};
inline constexpr PropertyKey<bool> PressOnFocus{392};
inline constexpr PropertyKey<kit::Color> TitleBackgroundColor{396};
inline constexpr PropertyKey<kit::Color> FocusedTitleBackgroundColor{397};
inline constexpr PropertyKey<bool> NotifyWhenNotFocusable{399};
inline constexpr PropertyKey<bool> NotifyHover{401};
inline constexpr PropertyKey<bool> TitleAutoHeight{406};
inline constexpr PropertyKey<uint16_t> ActionIcon{604};
inline constexpr PropertyKey<uint16_t> HoveredActionIcon{605};

// Titled image.
inline constexpr PropertyKey<int32_t> TitleX{403};
inline constexpr PropertyKey<int32_t> TitleY{404};  // also where the room for a button's title begins

// Edit box.
inline constexpr PropertyKey<bool> ImmediateCommit{355};
inline constexpr PropertyKey<bool> TypesStepKeys{
    411};  // a string takes '+' and '-' as characters although it commits immediately
inline constexpr PropertyKey<bool> CommitPassword{410};  // for an item that does not collect the password key by key

// Graph and fan chart.
inline constexpr PropertyKey<ByteSpan> CurveTable{361};
inline constexpr PropertyKey<int32_t> PlotWidth{362};
inline constexpr PropertyKey<int32_t> PlotHeight{363};
inline constexpr PropertyKey<int32_t> PlotInsetX{364};
inline constexpr PropertyKey<int32_t> PlotInsetY{365};
inline constexpr PropertyKey<ByteSpan> GraphSettings{387};
inline constexpr PropertyKey<kit::Color> LineColor{389};

// List box, and the list of a drop-down.
inline constexpr PropertyKey<bool> SizeToEntries{390};
inline constexpr PropertyKey<bool> CancelOnReleaseElsewhere{408};
inline constexpr PropertyKey<kit::Color> ListTextColor{1010};
inline constexpr PropertyKey<kit::Color> ListBackgroundColor{1011};
inline constexpr PropertyKey<kit::Color> ListFocusedTextColor{1012};
inline constexpr PropertyKey<kit::Color> ListFocusedBackgroundColor{1013};
inline constexpr PropertyKey<kit::Color> ListHoveredTextColor{1014};
inline constexpr PropertyKey<kit::Color> ListHoveredBackgroundColor{1015};
inline constexpr PropertyKey<kit::Color> EntryTextColor{1016};
inline constexpr PropertyKey<kit::Color> EntryBackgroundColor{1017};
inline constexpr PropertyKey<kit::Color> EntryFocusedTextColor{1018};
inline constexpr PropertyKey<kit::Color> EntryFocusedBackgroundColor{1019};
inline constexpr PropertyKey<kit::Color> EntryHoveredTextColor{1020};
inline constexpr PropertyKey<kit::Color> EntryHoveredBackgroundColor{1021};
inline constexpr PropertyKey<kit::Color> EntryHoveredFocusedTextColor{1022};
inline constexpr PropertyKey<kit::Color> EntryHoveredFocusedBackgroundColor{1023};
inline constexpr PropertyKey<int32_t> EntryHeight{1025};  // at least; an entry grows with its lines

// Drop-down.
inline constexpr PropertyKey<bool> FlipUpward{391};
inline constexpr PropertyKey<int32_t> DropButtonHeight{512};
inline constexpr PropertyKey<int32_t> DropButtonWidth{513};

// Check box.
inline constexpr PropertyKey<CheckKind> CheckKind{398};
inline constexpr PropertyKey<Guid> CheckedSource{501};
inline constexpr PropertyKey<Guid> UncheckedSource{502};
inline constexpr PropertyKey<Guid> GrayedCheckedSource{503};
inline constexpr PropertyKey<Guid> GrayedUncheckedSource{504};
inline constexpr PropertyKey<Guid> HoveredCheckedSource{505};
inline constexpr PropertyKey<Guid> HoveredUncheckedSource{506};
inline constexpr PropertyKey<Guid> FocusedCheckedSource{507};
inline constexpr PropertyKey<Guid> FocusedUncheckedSource{508};
inline constexpr PropertyKey<Guid> HoveredFocusedCheckedSource{509};
inline constexpr PropertyKey<Guid> HoveredFocusedUncheckedSource{510};
inline constexpr PropertyKey<Guid> CheckedFile{539};
inline constexpr PropertyKey<Guid> UncheckedFile{540};
inline constexpr PropertyKey<Guid> GrayedCheckedFile{541};
inline constexpr PropertyKey<Guid> GrayedUncheckedFile{542};
inline constexpr PropertyKey<Guid> HoveredCheckedFile{543};
inline constexpr PropertyKey<Guid> HoveredUncheckedFile{544};
inline constexpr PropertyKey<Guid> HoveredFocusedCheckedFile{545};
inline constexpr PropertyKey<Guid> HoveredFocusedUncheckedFile{546};
inline constexpr PropertyKey<Guid> FocusedCheckedFile{547};
inline constexpr PropertyKey<Guid> FocusedUncheckedFile{548};
inline constexpr PropertyKey<uint16_t> CheckedImage{549};
inline constexpr PropertyKey<uint16_t> UncheckedImage{550};
inline constexpr PropertyKey<uint16_t> GrayedCheckedImage{551};
inline constexpr PropertyKey<uint16_t> GrayedUncheckedImage{552};
inline constexpr PropertyKey<uint16_t> HoveredFocusedCheckedImage{553};
inline constexpr PropertyKey<uint16_t> HoveredFocusedUncheckedImage{554};
inline constexpr PropertyKey<uint16_t> HoveredCheckedImage{555};
inline constexpr PropertyKey<uint16_t> HoveredUncheckedImage{556};
inline constexpr PropertyKey<uint16_t> FocusedCheckedImage{557};
inline constexpr PropertyKey<uint16_t> FocusedUncheckedImage{558};

// Gauge.
inline constexpr PropertyKey<Guid> FaceSource{514};
inline constexpr PropertyKey<Guid> NeedleSource{515};
inline constexpr PropertyKey<Guid> OverlaySource{516};
inline constexpr PropertyKey<int32_t> StartAngle{517};
inline constexpr PropertyKey<int32_t> EndAngle{518};
inline constexpr PropertyKey<Guid> FaceFile{559};
inline constexpr PropertyKey<Guid> NeedleFile{560};
inline constexpr PropertyKey<Guid> OverlayFile{561};
inline constexpr PropertyKey<uint16_t> FaceImage{562};
inline constexpr PropertyKey<uint16_t> NeedleImage{563};
inline constexpr PropertyKey<uint16_t> OverlayImage{564};

// Date and time pickers.
inline constexpr PropertyKey<int32_t> ColumnWidth{527};
inline constexpr PropertyKey<int32_t> ColumnHeight{528};
inline constexpr PropertyKey<Guid> UpSource{519};
inline constexpr PropertyKey<Guid> HoveredUpSource{521};
inline constexpr PropertyKey<Guid> FocusedUpSource{522};
inline constexpr PropertyKey<Guid> DownSource{523};
inline constexpr PropertyKey<Guid> HoveredDownSource{525};
inline constexpr PropertyKey<Guid> FocusedDownSource{526};
inline constexpr PropertyKey<Guid> SetSource{529};
inline constexpr PropertyKey<Guid> HoveredSetSource{531};
inline constexpr PropertyKey<Guid> FocusedSetSource{532};
inline constexpr PropertyKey<Guid> CancelSource{533};
inline constexpr PropertyKey<Guid> HoveredCancelSource{535};
inline constexpr PropertyKey<Guid> FocusedCancelSource{536};
inline constexpr PropertyKey<Guid> UpFile{565};
inline constexpr PropertyKey<Guid> HoveredUpFile{567};
inline constexpr PropertyKey<Guid> FocusedUpFile{568};
inline constexpr PropertyKey<Guid> DownFile{569};
inline constexpr PropertyKey<Guid> HoveredDownFile{571};
inline constexpr PropertyKey<Guid> FocusedDownFile{573};
inline constexpr PropertyKey<Guid> SetFile{574};
inline constexpr PropertyKey<Guid> HoveredSetFile{576};
inline constexpr PropertyKey<Guid> FocusedSetFile{577};
inline constexpr PropertyKey<Guid> CancelFile{578};
inline constexpr PropertyKey<Guid> HoveredCancelFile{580};
inline constexpr PropertyKey<Guid> FocusedCancelFile{581};
inline constexpr PropertyKey<uint16_t> UpImage{582};
inline constexpr PropertyKey<uint16_t> HoveredUpImage{584};
inline constexpr PropertyKey<uint16_t> FocusedUpImage{585};
inline constexpr PropertyKey<uint16_t> DownImage{586};
inline constexpr PropertyKey<uint16_t> HoveredDownImage{588};
inline constexpr PropertyKey<uint16_t> FocusedDownImage{589};
inline constexpr PropertyKey<uint16_t> SetImage{590};
inline constexpr PropertyKey<uint16_t> HoveredSetImage{592};
inline constexpr PropertyKey<uint16_t> FocusedSetImage{593};
inline constexpr PropertyKey<uint16_t> CancelImage{594};
inline constexpr PropertyKey<uint16_t> HoveredCancelImage{596};
inline constexpr PropertyKey<uint16_t> FocusedCancelImage{597};
inline constexpr PropertyKey<int32_t> PickerButtonWidth{537};
inline constexpr PropertyKey<int32_t> PickerButtonHeight{538};
}  // namespace Property

// One setting of a layout table: `{Property::Width, 120}`, `{Property::Font, kBoldFont}`. A literal type, so tables are
// constexpr data. Text and bytes are only referred to: a control copies what it keeps.
class PropertyRecord {
 public:
  template <typename Value>
  constexpr PropertyRecord(PropertyKey<Value> key, std::type_identity_t<Value> value)
      : id_(key), value_(Store(value)) {}

  constexpr PropertyId id() const { return id_; }

  // The same property with another number, as when a length is scaled to the screen.
  constexpr PropertyRecord WithNumber(int32_t number) const {
    PropertyRecord record = *this;
    record.value_ = number;
    return record;
  }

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

  // The same id and value; bytes are the same when they lie in the same place.
  bool IsSameAs(const PropertyRecord& other) const {
    if (id_ != other.id_ || value_.index() != other.value_.index()) return false;
    if (const ByteSpan* bytes = std::get_if<ByteSpan>(&value_)) {
      const ByteSpan theirs = std::get<ByteSpan>(other.value_);
      return bytes->data() == theirs.data() && bytes->size() == theirs.size();
    }
    if (const auto* text = std::get_if<std::u16string_view>(&value_)) return *text == other.AsText();
    if (const Guid* guid = std::get_if<Guid>(&value_)) return *guid == other.AsGuid();
    return AsInt() == other.AsInt();
  }

 private:
  using Stored = std::variant<int32_t, Guid, std::u16string_view, ByteSpan>;

  template <typename Value>
  static constexpr Stored Store(Value value) {
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
      return static_cast<int32_t>(value);
    } else {
      return value;
    }
  }

  template <typename Kind>
  constexpr Kind Get() const {
    const Kind* value = std::get_if<Kind>(&value_);
    return value ? *value : Kind{};
  }

  PropertyId id_;
  Stored value_;
};

// Applied in order, so a later record overrides an earlier one.
using PropertyList = std::span<const PropertyRecord>;

}  // namespace ovi
