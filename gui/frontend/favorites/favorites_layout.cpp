#include "gui/frontend/favorites/favorites_layout.h"

#include "gui/frontend/frame/plain_frame.h"
#include "resources/images/favorites.h"
#include "resources/strings/favorites.h"

namespace ovi::favorites {
namespace {

using enum LayoutTypeId;
using frame::kButtonWith;
using frame::kContentHeight;
using frame::kContentTop;

constexpr int kHeadingHeight = 29;
constexpr int kColumnsTop = kContentTop + kHeadingHeight + 1;
constexpr int kListTop = kColumnsTop + 9;
constexpr int kRowHeight = 29;
constexpr int kHelpTextSize = 13;

// The tree map: the top forms, the tree of one of them, and below both the help of a question.
constexpr int kMapWidth = 644;
constexpr int kFormsLeft = 10;
constexpr int kFormsWidth = 180;
constexpr int kTreeLeft = 208;
constexpr int kTreeWidth = kMapWidth - kTreeLeft;
constexpr int kMapBottom = 600;
constexpr int kMapHeight = kMapBottom - kListTop - 8;

// The side panel: the favourites, and how to work the page.
constexpr int kPanelPadding = 14;
constexpr int kPanelLeft = kMapWidth + kPanelPadding;
constexpr int kPanelWidth = theme::kScreenWidth - kPanelLeft - kPanelPadding;
constexpr int kListBottom = 552;

constexpr Style kHeading = {theme::kMiddle, Height(kHeadingHeight), TextSize(theme::kLargeTextSize)};
constexpr Style kHelp = {TextSize(kHelpTextSize), TextColor(theme::kDim)};
constexpr Style kFaintRule = {theme::kRule, Background(theme::kBand)};

template <uint16_t kIcon, uint16_t kFocusedIcon>
constexpr Style kPagingButton = {theme::kFlatButton,
                                 Size(30, 28),
                                 {Property::HorizontalMargin, 6},
                                 {Property::VerticalMargin, 5},
                                 Picture(kIcon),
                                 {Property::HoveredImage, kFocusedIcon},
                                 theme::kNotFocusable};

constexpr ItemSpec kBackground = {
    .type = PageContainer,
    .style = {theme::kFullScreen},
    .children = {
        {.type = Image, .style = {Box(0, kContentTop, kMapWidth, kHeadingHeight), Background(theme::kPanel)}},
        {.type = Image,
         .style = {Box(kMapWidth, kContentTop, theme::kScreenWidth - kMapWidth, kContentHeight),
                   Background(theme::kPanel)}},
        {.type = Image, .style = {Box(kMapWidth, kContentTop, 1, kContentHeight), Background(theme::kHairline)}},
        {.type = Image, .style = {theme::kRule, At(0, kColumnsTop - 1), Width(theme::kScreenWidth)}},
        {.type = Image,
         .style = {Box(kTreeLeft - 8, kColumnsTop, 1, kMapBottom - kColumnsTop), Background(theme::kBand)}},
        {.type = Image, .style = {kFaintRule, At(0, kMapBottom), Width(kMapWidth)}},
        {.type = Image, .style = {kFaintRule, At(kPanelLeft, kListBottom), Width(kPanelWidth)}},
        {.type = TextLabel,
         .text = StringId::TreeMapTitle,
         .style = {kHeading, At(frame::kLeftEdge, kContentTop), Width(300)}},
        {.type = Image, .style = {Box(kPanelLeft, kContentTop + 5, 18, 18), Picture(ImageId::FavoritesIconFocused)}},
        {.type = TextLabel,
         .text = StringId::FavoritesListTitle,
         .style = {kHeading, At(kPanelLeft + 26, kContentTop), Width(kPanelWidth - 26)}},
        {.type = Image, .style = {Box(26, kMapBottom + 11, 18, 18), Picture(ImageId::HelpIcon)}},
        {.type = TextLabel,
         .id = Id::QuestionHelp,
         .style = {kHelp, Box(frame::kLeftEdge, kMapBottom + 12, kMapWidth - frame::kLeftEdge - kPanelPadding,
                              frame::kFooterTop - kMapBottom - 12)}},
        {.type = TextLabel,
         .text = StringId::TreeMapHelp,
         .style = {kHelp, Box(kPanelLeft, kListBottom + 10, kPanelWidth, frame::kFooterTop - kListBottom - 10)}},
    }};

constexpr int kToggleWidth = 170;
constexpr int kToggleLeft = kMapWidth - kToggleWidth;

constexpr ItemSpec kBottomBar = {
    .type = ItemRow,
    .style = {frame::kBottomBar},
    .children = {
        {.type = Button,
         .id = Id::Recover,
         .text = StringId::RecoverFavorites,
         .style = {kButtonWith<ImageId::RecoverIcon, ImageId::RecoverIconFocused>}},
        frame::kBarDivider,
        {.type = Button,
         .id = Id::DeleteAll,
         .text = StringId::DeleteAllFavorites,
         .style = {kButtonWith<ImageId::DeleteAllIcon, ImageId::DeleteAllIconFocused>}},
        frame::kBarDivider,
        {.type = Button, .id = Id::Exit, .text = StringId::ExitButton, .style = {frame::kExitButton}},
    }};

constexpr Style kLitRow = {
    theme::kMiddle,
    theme::kHighlightedRow,
    {Property::HoveredFocusedBackgroundColor, theme::kAccentWash},
    {Property::HoveredTextColor, theme::kBright},
    {Property::FocusedTextColor, theme::kAccent},
    {Property::HoveredFocusedTextColor, theme::kAccent},
};

template <uint16_t kIcon, uint16_t kHoveredIcon, uint16_t kFocusedIcon>
constexpr Style kToggleIcons = {{Property::Icon, kIcon},
                                {Property::HoveredIcon, kHoveredIcon},
                                {Property::FocusedIcon, kFocusedIcon},
                                {Property::HoveredFocusedIcon, kFocusedIcon}};

}  // namespace

constexpr ItemSpec kPage = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kPlainFrame,
        {.type = TextLabel, .text = StringId::FavoritesPageTitle, .style = {frame::kPlainTitle}},
        kBackground,
        {.type = VerticalList,
         .id = Id::Forms,
         .style = {theme::kScrollBar, Box(kFormsLeft, kListTop, kFormsWidth, kMapHeight), {Property::Spacing, 6}}},
        {.type = PageContainer, .id = Id::Trees, .style = {Box(kTreeLeft, kListTop, kTreeWidth, kMapHeight)}},
        {.type = Button,
         .id = Id::PageUp,
         .style = {kPagingButton<ImageId::PageUpIcon, ImageId::PageUpIconFocused>, At(kToggleLeft - 68, kContentTop)}},
        {.type = Button,
         .id = Id::PageDown,
         .style = {kPagingButton<ImageId::PageDownIcon, ImageId::PageDownIconFocused>,
                   At(kToggleLeft - 38, kContentTop)}},
        {.type = Button,
         .id = Id::Toggle,
         .style = {frame::kIconButton,
                   {Property::TitleAutoSize, false},
                   Box(kToggleLeft, kContentTop, kToggleWidth, kHeadingHeight)}},
        {.type = VerticalList,
         .id = Id::List,
         .style = {theme::kScrollBar,
                   Box(kPanelLeft, kListTop, kPanelWidth + kPanelPadding, kListBottom - kListTop - 8)}},
        kBottomBar,
    }};

constexpr Style kClosedForm = {TextColor(theme::kDim), {Property::HoveredTextColor, theme::kBright}};
constexpr Style kOpenForm = {TextColor(theme::kAccent), {Property::HoveredTextColor, theme::kAccent}};

constexpr ItemSpec kFormButton = {.type = Button,
                                  .style = {theme::kFlatButton,
                                            kClosedForm,
                                            Size(kFormsWidth, kRowHeight),
                                            Align(HorizontalAlignment::Left),
                                            TextSize(theme::kLargeTextSize),
                                            {Property::LabelX, frame::kLeftEdge - kFormsLeft}}};

constexpr ItemSpec kTree = {.type = VerticalList,
                            .style = {theme::kScrollBar, Size(kTreeWidth, kMapHeight), {Property::Spacing, 4}}};

constexpr ItemSpec kTreeNode = {.type = Tree,
                                .style = {kLitRow,
                                          {Property::AutoHeight, true},
                                          {Property::VerticalGap, 4},
                                          {Property::CollapsedMarker, ImageId::NodeCollapsed},
                                          {Property::ExpandedMarker, ImageId::NodeExpanded},
                                          {Property::NodeActionIcon, ImageId::AddFavorite},
                                          {Property::HoveredNodeActionIcon, ImageId::AddFavoriteHovered}}};

constexpr Style kOffersExpansion = {
    kToggleIcons<ImageId::ExpandAll, ImageId::ExpandAllHovered, ImageId::ExpandAllFocused>};
constexpr Style kOffersCollapse = {
    kToggleIcons<ImageId::CollapseAll, ImageId::CollapseAllHovered, ImageId::CollapseAllFocused>};

constexpr ItemSpec kFavorite = {.type = IconLabel,
                                .style = {kLitRow,
                                          Size(kPanelWidth, 26),
                                          Background(theme::kClear),
                                          {Property::AutoHeight, false},
                                          {Property::LabelX, 8},
                                          {Property::ActionIcon, ImageId::RemoveFavorite},
                                          {Property::HoveredActionIcon, ImageId::RemoveFavoriteHovered}}};

}  // namespace ovi::favorites
