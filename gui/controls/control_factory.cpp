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

enum Focus : bool { kNoFocus, kTakesFocus };

template <typename T>
constexpr CatalogueEntry Of(Focus focus = kNoFocus, ValueTypeCode usual_value = ValueTypeCode::String) {
  return {Build<T>, usual_value, focus == kTakesFocus};
}

}  // namespace

// The catalogue: a case for each type, which the compiler checks, since the switch has no default.
std::optional<CatalogueEntry> FindCatalogueEntry(LayoutTypeId type) {
  using enum LayoutTypeId;
  switch (type) {
    // clang-format off
    case TextLabel: return Of<TextItemControl>();
    case Button: return Of<ButtonControl>(kTakesFocus);
    case CheckBox: return Of<CheckControl>(kTakesFocus, ValueTypeCode::Bool);
    case ListBox: return Of<ListBoxControl>(kTakesFocus, ValueTypeCode::OneOf);
    case Image: return Of<ImageControl>();
    case EditBox: return Of<EditBoxControl>(kTakesFocus);
    case PlainView: return CatalogueEntry{BuildPlainView};
    case DropDown: return Of<DropDownControl>(kTakesFocus, ValueTypeCode::OneOf);
    case Gauge: return Of<GaugeControl>(kNoFocus, ValueTypeCode::Uint32);
    case DatePicker: return Of<DatePickerControl>(kTakesFocus, ValueTypeCode::Date);
    case TimePicker: return Of<TimePickerControl>(kTakesFocus, ValueTypeCode::Time);
    case ProgressBar: return Of<ProgressBarControl>(kNoFocus, ValueTypeCode::Uint32);
    case ListEntry: return Of<ListEntryControl>(kTakesFocus);
    case Clock: return Of<ClockControl>(kTakesFocus);
    case Graph: return Of<GraphControl>();
    case TitledImage: return Of<TitledImageControl>();
    case Separator: return Of<SeparatorControl>();
    case Spinner: return Of<SpinnerControl>();
    case ImageTransition: return Of<ImageTransitionControl>();
    case ImageButton: return Of<ImageButtonControl>(kTakesFocus);
    case IconLabel: return Of<IconLabelControl>(kTakesFocus);
    case PageContainer: return Of<CPageContainer>();
    case VerticalList: return Of<CVerticalListContainer>();
    case HorizontalList: return Of<CHorizontalListContainer>();
    case ItemRow: return Of<ItemRowContainer>();
    case SlidePanel: return Of<SlidePanelContainer>();
    case TileBoard: return Of<TileBoardContainer>();
    case ScrollList: return Of<ScrollListContainer>();
    case Tree: return Of<CTreeNodeContainer>(kTakesFocus);
    case FanChart: return Of<class FanChart>();
    case Popup: return Of<PopupContainer>();
    case SetupPageContainer: return Of<CTarvSetupPageContainer>();
    // clang-format on
    case None:
      break;
  }
  return std::nullopt;
}

Ref<View> CreateWidget(LayoutTypeId type, View& parent, ControlHost& host) {
  const std::optional<CatalogueEntry> known = FindCatalogueEntry(type);
  return known ? known->build(parent, host) : nullptr;
}

}  // namespace ovi
