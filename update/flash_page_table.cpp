#include "update/flash_page_table.h"

#include "gui/controls/page_container.h"
#include "gui/frontend/items/theme.h"
#include "resources/images/flash.h"
#include "resources/strings/flash.h"

namespace ovi {
namespace {

using enum LayoutTypeId;
using Id = FlashItem;

constexpr int kLeft = 24;
constexpr int kWidth = theme::kScreenWidth - 2 * kLeft;
constexpr int kGap = 16;
constexpr int kHeaderHeight = 64;

constexpr int kPanelTop = kHeaderHeight + kGap;
constexpr int kPanelWidth = (kWidth - kGap) / 2;
constexpr int kPanelHeight = 124;
constexpr int kPanelTextLeft = 96;

constexpr int kPathTop = kPanelTop + kPanelHeight + 12;
constexpr int kHeadingTop = kPathTop + 40;
constexpr int kListTop = kHeadingTop + 24;
constexpr int kListHeight = 380;
constexpr int kDrivesWidth = 260;
constexpr int kDrivesInnerLeft = kLeft + 12;
constexpr int kDrivesInnerWidth = kDrivesWidth - 24;
constexpr int kFilesLeft = kLeft + kDrivesWidth + kGap;
constexpr int kFilesWidth = kWidth - kDrivesWidth - kGap;
constexpr int kDrivesTop = kListTop + 44;
constexpr int kInternetTop = kListTop + kListHeight - 48;

constexpr int kFooterTop = kListTop + kListHeight + kGap;
constexpr int kFooterHeight = 68;
constexpr int kFooterWidth = kWidth - theme::kButtonWidth - kGap;

constexpr Style kHeading = {theme::kBold, theme::kMiddle, TextSize(theme::kLargeTextSize), TextColor(theme::kAccent)};
constexpr Style kColumnHeading = {theme::kBold, TextColor(theme::kDim), Height(20)};
constexpr Style kPanelLine = {theme::kMiddle, Size(kPanelWidth - kPanelTextLeft - kGap, 24)};
constexpr Style kList = {
    theme::kListBox, {Property::SizeToEntries, false}, {Property::FocusedOutlineColor, theme::kAccent}};
constexpr Style kFooter = {Box(kLeft, kFooterTop, kFooterWidth, kFooterHeight), Background(theme::kPanel)};
constexpr Style kImagePanel = {Size(kPanelWidth, kPanelHeight), Background(theme::kPanel)};
constexpr Style kPanelIcon = {Box(20, 34, 56, 56)};
constexpr Style kPanelHeading = {kPanelLine, kHeading, At(kPanelTextLeft, 12)};

constexpr ItemSpec kModel = {.type = TextLabel, .id = Id::Model, .style = {kPanelLine, At(kPanelTextLeft, 40)}};
constexpr ItemSpec kVersion = {.type = TextLabel, .id = Id::Version, .style = {kPanelLine, At(kPanelTextLeft, 64)}};
constexpr ItemSpec kDate = {.type = TextLabel, .id = Id::Date, .style = {kPanelLine, At(kPanelTextLeft, 88)}};

constexpr ItemSpec kRunningFirmware = {
    .type = PageContainer,
    .id = Id::RunningFirmware,
    .style = {kImagePanel, At(kLeft, kPanelTop)},
    .children = {
        {.type = Image, .style = {kPanelIcon, Picture(ImageId::FlashChip)}},
        {.type = TextLabel, .text = StringId::FlashHeading, .style = {kPanelHeading}},
        kModel,
        kVersion,
        kDate,
    }};

constexpr ItemSpec kChosenFile = {.type = PageContainer,
                                  .id = Id::ChosenFile,
                                  .style = {kImagePanel, At(kLeft + kPanelWidth + kGap, kPanelTop)},
                                  .children = {
                                      {.type = Image, .style = {kPanelIcon, Picture(ImageId::FlashFile)}},
                                      {.type = TextLabel, .text = StringId::FlashFileHeading, .style = {kPanelHeading}},
                                      kModel,
                                      kVersion,
                                      kDate,
                                  }};

constexpr ItemSpec kHelp = {
    .type = PageContainer,
    .id = Id::Help,
    .style = {kFooter},
    .children = {
        {.type = Image, .style = {Box(20, 20, 28, 28), Picture(ImageId::FlashHelp)}},
        {.type = TextLabel, .text = StringId::FlashHelpHeading, .style = {kHeading, Box(64, 10, 300, 24)}},
        {.type = TextLabel,
         .text = StringId::FlashHelpText,
         .style = {theme::kMiddle, TextColor(theme::kDim), Box(64, 34, kFooterWidth - 72, 24)}},
    }};

constexpr ItemSpec kProgress = {
    .type = PageContainer,
    .id = Id::Progress,
    .style = {kFooter, Width(kWidth)},
    .children = {
        {.type = TextLabel, .text = StringId::FlashProcessing, .style = {kHeading, Box(20, 10, kWidth - 40, 24)}},
        {.type = ProgressBar,
         .id = Id::ProgressBar,
         .style = {theme::kProgressBar, Background(theme::kHairline), Box(20, 40, kWidth - 40, 14)}},
    }};

}  // namespace

constexpr Style kUnbrandedFlashTitle = {At(kLeft, 0)};
constexpr Style kDrivesWithoutInternet = {Height(kListTop + kListHeight - kDrivesTop - 12)};

constexpr ItemSpec kFlashPageTable = {
    .type = PageContainer,
    .style = {theme::kPageBackground, {Property::NavigationMode, PageNavMode::TabCycle}},
    .children = {
        {.type = Image, .style = {Box(0, 0, theme::kScreenWidth, kHeaderHeight), Background(theme::kPanel)}},
        {.type = Image, .style = {theme::kRule, At(0, kHeaderHeight), Width(theme::kScreenWidth)}},
        {.type = Image, .id = Id::Brand, .style = {Box(kLeft, 14, 36, 36), Picture(ImageId::FlashBrand)}},
        {.type = TextLabel,
         .id = Id::Title,
         .text = StringId::FlashTitle,
         .style = {theme::kTitle, theme::kBold, theme::kMiddle, Box(kLeft + 50, 0, 800, kHeaderHeight)}},
        kRunningFirmware,
        kChosenFile,
        {.type = TextLabel, .id = Id::Path, .style = {theme::kMiddle, Box(kLeft, kPathTop, kWidth, 28)}},

        {.type = TextLabel,
         .text = StringId::FlashDrive,
         .style = {kColumnHeading, At(kLeft, kHeadingTop), Width(kDrivesWidth)}},
        {.type = Image, .style = {Box(kLeft, kListTop, kDrivesWidth, kListHeight), Background(theme::kPanel)}},
        {.type = Image, .style = {Box(kDrivesInnerLeft, kListTop + 10, 24, 24), Picture(ImageId::FlashDriveSmall)}},
        {.type = TextLabel,
         .text = StringId::FlashStorageDevices,
         .style = {theme::kMiddle, Box(kDrivesInnerLeft + 32, kListTop + 10, kDrivesInnerWidth - 32, 24)}},
        {.type = ListBox,
         .id = Id::Drives,
         .style = {kList, Box(kDrivesInnerLeft, kDrivesTop, kDrivesInnerWidth, kInternetTop - kDrivesTop - 24)}},

        {.type = TextLabel,
         .text = StringId::FlashFolder,
         .style = {kColumnHeading, At(kFilesLeft, kHeadingTop), Width(kFilesWidth)}},
        {.type = Image, .style = {Box(kFilesLeft, kListTop, kFilesWidth, kListHeight), Background(theme::kPanel)}},
        {.type = ListBox, .id = Id::Files, .style = {kList, Box(kFilesLeft, kListTop, kFilesWidth, kListHeight)}},

        {.type = Image,
         .id = Id::InternetRule,
         .style = {theme::kRule, At(kDrivesInnerLeft, kInternetTop - 12), Width(kDrivesInnerWidth)}},
        {.type = Button,
         .id = Id::Internet,
         .text = StringId::FlashInternetOffline,
         .style = {theme::kButton, At(kDrivesInnerLeft, kInternetTop), Width(kDrivesInnerWidth)}},

        kHelp,
        kProgress,
        {.type = Button,
         .id = Id::Exit,
         .text = StringId::FlashExit,
         .style = {theme::kButton, At(kLeft + kFooterWidth + kGap, kFooterTop), Height(kFooterHeight)}},
    }};

}  // namespace ovi
