// Times the graphical framework on the test bed: whole frames, small changes, and the layout of a long list.
#include <cstdio>

#include "gui/controls/vertical_list_container.h"
#include "gui/framework/font_table.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"
#include "gui/kit/canvas.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"
#include "tests/bed/display.h"
#include "tests/bed/machine.h"
#include "tools/common/timing.h"

namespace ovi {
namespace {

constexpr double kCompositionGoalMs = 4;
constexpr int kRows = 300;
constexpr int kRowHeight = 30;

// Every pixel is translucent, so no shortcut applies.
class Veil final : public Control {
 public:
  explicit Veil(View& view) : Control(view) {
    view.SetSize(GuiApp::kReferenceWidth, GuiApp::kReferenceHeight);
    view.SetPaintsContent(true);
  }

  void Paint(PaintTarget& target) override {
    const kit::RadialGradient gradient{{}, GuiApp::kReferenceWidth, 0xC01CECFE, 0x40FF5252};
    target.GetCanvas().DrawRect(kit::ToRect(GetView().GetBounds()), {.gradient = gradient});
  }
};

CVerticalListContainer& AddList(View& page) {
  auto& list = page.Add<CVerticalListContainer>();
  list.ApplyProperties({{Property::Width, 800}, {Property::Height, 600}});
  for (int i = 0; i < kRows; ++i) {
    auto& row = list.GetContentView().Add<ItemControl>();
    row.ApplyProperties({{Property::Width, 780}, {Property::Height, kRowHeight}});
    auto& label = row.GetContentView().Add<LabelControl>();
    label.GetView().SetSize(780, kRowHeight);
    label.SetText(u"Selects the order in which the firmware tries the boot devices");
  }
  return list;
}

void Report(const char* scene, const std::function<void()>& work) {
  std::printf("%-44s %9.3f ms\n", scene, tools::Milliseconds(work));
}

void Run(GuiApp& app) {
  RenderManager& renderer = app.GetRenderManager();
  // The bed's display says nothing about a real one.
  renderer.SetFlushSuspended(true);
  const auto whole_frame = [&] {
    renderer.InvalidateScreen();
    renderer.Render();
  };

  for (int layer = 0; layer < 3; ++layer) app.GetPageLayer().Add<Veil>();
  const double composition = tools::Milliseconds(whole_frame);
  std::printf("%-44s %9.3f ms  goal: at most %.0f, %s\n", "frame of three translucent views", composition,
              kCompositionGoalMs, tools::Verdict(composition <= kCompositionGoalMs));

  View& page = app.GetPageLayer().CreateChild();
  page.SetSize(app.GetScreenWidth(), app.GetScreenHeight());
  page.SetBackgroundColor(kit::kBlack);
  page.SetColor(kit::kWhite);
  Report("building and dropping a list of 300 rows", [&] { AddList(page).GetView().RemoveFromParent(); });

  View& rows = AddList(page).GetContentView();
  View& cursor = app.GetCursorView();
  cursor.SetVisible(true);
  Report("frame of that list on an opaque page", whole_frame);
  Report("scrolling it by one row", [&] {
    rows.SetY(rows.GetY() - kRowHeight);
    renderer.Render();
  });
  Report("moving the cursor over it", [&] {
    cursor.SetX(cursor.GetX() + 1);
    renderer.Render();
  });
}

}  // namespace
}  // namespace ovi

int main() {
  using namespace ovi;
  bed::PowerOn();
  bed::SetDisplayModes({{GuiApp::kReferenceWidth, GuiApp::kReferenceHeight}});
  bed::InstallBoard();
  LoadFvDataFiles();
  const OpenImageFile images;
  GuiApp app(*LocateProtocol<efi::GraphicsOutputProtocol>(), nullptr);
  Run(app);
}
