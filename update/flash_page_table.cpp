#include "update/flash_page_table.h"

#include "gui/frontend/storage/tool_page_style.h"
#include "resources/images/flash.h"
#include "resources/strings/flash.h"

namespace ovi {
namespace {

using enum LayoutTypeId;
using namespace tool;
using Id = FlashItem;

constexpr int kDrivesInnerLeft = kLeft + 12;
constexpr int kDrivesInnerWidth = kDrivesWidth - 24;
constexpr int kDrivesTop = kListTop + 44;
constexpr int kInternetTop = kListTop + kListHeight - 48;

constexpr ItemSpec kRunningFirmware = {
    .type = PageContainer,
    .id = Id::RunningFirmware,
    .style = {kLeftPanel},
    .children = {
        {.type = Image, .style = {kPanelIcon, Picture(ImageId::FlashChip)}},
        {.type = TextLabel, .text = StringId::FlashHeading, .style = {kPanelHeading}},
        kModel,
        kVersion,
        kDate,
    }};

constexpr ItemSpec kChosenFile = {.type = PageContainer,
                                  .id = Id::ChosenFile,
                                  .style = {kRightPanel},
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
        {.type = Image, .style = {kHelpIcon, Picture(ImageId::FlashHelp)}},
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

constexpr Style kDrivesWithoutInternet = {Height(kListTop + kListHeight - kDrivesTop - 12)};

constexpr ItemSpec kFlashPageTable = {
    .type = PageContainer,
    .style = {kRoot},
    .children = {
        kHeader,
        kHeaderRule,
        {.type = Image, .id = ToolItem::Brand, .style = {kBrand, Picture(ImageId::FlashBrand)}},
        {.type = TextLabel, .id = ToolItem::Title, .text = StringId::FlashTitle, .style = {kTitle}},
        kRunningFirmware,
        kChosenFile,
        kPath,

        {.type = TextLabel, .text = StringId::FlashDrive, .style = {kDrivesHeading}},
        kDrivesPanel,
        {.type = Image, .style = {Box(kDrivesInnerLeft, kListTop + 10, 24, 24), Picture(ImageId::FlashDriveSmall)}},
        {.type = TextLabel,
         .text = StringId::FlashStorageDevices,
         .style = {theme::kMiddle, Box(kDrivesInnerLeft + 32, kListTop + 10, kDrivesInnerWidth - 32, 24)}},
        {.type = ListBox,
         .id = ToolItem::Drives,
         .style = {kList, Box(kDrivesInnerLeft, kDrivesTop, kDrivesInnerWidth, kInternetTop - kDrivesTop - 24)}},

        {.type = TextLabel, .text = StringId::FlashFolder, .style = {kFilesHeading}},
        kFilesPanel,
        kFiles,

        {.type = Image,
         .id = Id::InternetRule,
         .style = {theme::kRule, At(kDrivesInnerLeft, kInternetTop - 12), Width(kDrivesInnerWidth)}},
        {.type = Button,
         .id = Id::Internet,
         .text = StringId::FlashInternetOffline,
         .style = {theme::kButton, At(kDrivesInnerLeft, kInternetTop), Width(kDrivesInnerWidth)}},

        kHelp,
        kProgress,
        {.type = Button, .id = ToolItem::Exit, .text = StringId::FlashExit, .style = {kExit}},
    }};

}  // namespace ovi
