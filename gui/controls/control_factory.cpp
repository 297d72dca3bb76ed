#include "gui/controls/control_factory.h"

#include "gui/controls/button_control.h"
#include "gui/controls/check_control.h"
#include "gui/controls/clock_control.h"
#include "gui/controls/date_picker_control.h"
#include "gui/controls/drop_down_control.h"
#include "gui/controls/edit_box_control.h"
#include "gui/controls/fan_chart.h"
#include "gui/controls/gauge_control.h"
#include "gui/controls/graph_control.h"
#include "gui/controls/horizontal_list_container.h"
#include "gui/controls/icon_label_control.h"
#include "gui/controls/image_button_control.h"
#include "gui/controls/image_control.h"
#include "gui/controls/image_transition_control.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/list_box_control.h"
#include "gui/controls/list_entry_control.h"
#include "gui/controls/page_container.h"
#include "gui/controls/popup_container.h"
#include "gui/controls/progress_bar_control.h"
#include "gui/controls/scroll_list_container.h"
#include "gui/controls/separator_control.h"
#include "gui/controls/setup_page_container.h"
#include "gui/controls/slide_panel_container.h"
#include "gui/controls/spinner_control.h"
#include "gui/controls/text_item_control.h"
#include "gui/controls/tile_board_container.h"
#include "gui/controls/time_picker_control.h"
#include "gui/controls/titled_image_control.h"
#include "gui/controls/tree_node_container.h"
#include "gui/controls/vertical_list_container.h"
#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

template <typename T>
Ref<View> Build(View& parent, ControlHost& host) {
  if constexpr (std::is_constructible_v<T, View&, ControlHost&>) {
    return &parent.Add<T>(host).GetView();
  } else {
    return &parent.Add<T>().GetView();
  }
}

Ref<View> BuildPlainView(View& parent, ControlHost&) {
  GuiApp& app = parent.GetApp();
  Ref<View> view = MakeRef<View>(app);
  view->SetSize(app.GetScreenWidth(), app.GetScreenHeight());
  return view;
}

struct CatalogueEntry {
  LayoutTypeId type;
  Ref<View> (*build)(View& parent, ControlHost& host);
};

constexpr CatalogueEntry kCatalogue[] = {
    {LayoutTypeId::TextLabel, Build<TextItemControl>},
    {LayoutTypeId::Button, Build<ButtonControl>},
    {LayoutTypeId::CheckBox, Build<CheckControl>},
    {LayoutTypeId::ListBox, Build<ListBoxControl>},
    {LayoutTypeId::Image, Build<ImageControl>},
    {LayoutTypeId::EditBox, Build<EditBoxControl>},
    {LayoutTypeId::PlainView, BuildPlainView},
    {LayoutTypeId::DropDown, Build<DropDownControl>},
    {LayoutTypeId::Gauge, Build<GaugeControl>},
    {LayoutTypeId::DatePicker, Build<DatePickerControl>},
    {LayoutTypeId::TimePicker, Build<TimePickerControl>},
    {LayoutTypeId::ProgressBar, Build<ProgressBarControl>},
    {LayoutTypeId::ListEntry, Build<ListEntryControl>},
    {LayoutTypeId::Clock, Build<ClockControl>},
    {LayoutTypeId::Graph, Build<GraphControl>},
    {LayoutTypeId::TitledImage, Build<TitledImageControl>},
    {LayoutTypeId::Separator, Build<SeparatorControl>},
    {LayoutTypeId::Spinner, Build<SpinnerControl>},
    {LayoutTypeId::ImageTransition, Build<ImageTransitionControl>},
    {LayoutTypeId::ImageButton, Build<ImageButtonControl>},
    {LayoutTypeId::IconLabel, Build<IconLabelControl>},
    {LayoutTypeId::PageContainer, Build<CPageContainer>},
    {LayoutTypeId::VerticalList, Build<CVerticalListContainer>},
    {LayoutTypeId::HorizontalList, Build<CHorizontalListContainer>},
    {LayoutTypeId::ItemRow, Build<ItemRowContainer>},
    {LayoutTypeId::SlidePanel, Build<SlidePanelContainer>},
    {LayoutTypeId::TileBoard, Build<TileBoardContainer>},
    {LayoutTypeId::ScrollList, Build<ScrollListContainer>},
    {LayoutTypeId::Tree, Build<CTreeNodeContainer>},
    {LayoutTypeId::FanChart, Build<FanChart>},
    {LayoutTypeId::Popup, Build<PopupContainer>},
    {LayoutTypeId::SetupPageContainer, Build<CTarvSetupPageContainer>},
};

}  // namespace

Ref<View> CreateWidget(LayoutTypeId type, View& parent, ControlHost& host) {
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.type == type) return entry.build(parent, host);
  }
  return nullptr;
}

}  // namespace ovi
