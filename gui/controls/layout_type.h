#pragma once

#include <cstdint>

namespace ovi {

// The class of control or container that a page table asks for. Each has its case in FindCatalogueEntry.
enum class LayoutTypeId : uint32_t {
  None = 0,

  TextLabel = 1001,
  Button = 1002,
  CheckBox = 1003,
  ListBox = 1004,
  Image = 1005,
  EditBox = 1006,
  PlainView = 1007,  // A bare view as large as the screen, without a control.
  DropDown = 1008,
  Gauge = 1009,
  DatePicker = 1010,
  TimePicker = 1011,
  ProgressBar = 1012,
  ListEntry = 1013,
  Clock = 1015,
  Graph = 1016,
  TitledImage = 1017,
  Separator = 1018,
  Spinner = 1019,
  ImageTransition = 1020,
  ImageButton = 1021,
  IconLabel = 1022,

  PageContainer = 2001,
  VerticalList = 2002,
  HorizontalList = 2003,
  ItemRow = 2004,
  SlidePanel = 2005,
  TileBoard = 2006,
  ScrollList = 2007,
  Tree = 2008,
  FanChart = 2009,
  Popup = 2010,
  SetupPageContainer = 2011,
};

}  // namespace ovi
