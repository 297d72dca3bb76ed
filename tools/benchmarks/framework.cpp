// Times the graphical framework on the test bed: whole frames, small changes, and passes with nothing to do.
#include "base/format.h"
#include "gui/controls/list_box_control.h"
#include "gui/controls/vertical_list_container.h"
#include "gui/framework/font_table.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"
#include "gui/kit/canvas.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"
#include "tests/bed/bed.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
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
    // The two ends have alpha 192 and 64 of 255, so the colours between them are neither opaque
    // nor fully transparent.
    const kit::RadialGradient gradient{{}, GuiApp::kReferenceWidth, 0xC01CECFE, 0x40FF5252};
    target.GetCanvas().DrawRect(kit::ToRect(GetView().GetBounds()), {.gradient = gradient});
  }
};

void AddList(View& page) {
  auto& list = page.Add<CVerticalListContainer>();
  list.ApplyProperties({{Property::Width, 800}, {Property::Height, 600}});
  // The rows are 9,000 pixels high together and the list 600, so only about 20 of the 300 fit in
  // it at once.
  for (int i = 0; i < kRows; ++i) {
    auto& row = list.GetContentView().Add<ItemControl>();
    row.ApplyProperties({{Property::Width, 780}, {Property::Height, kRowHeight}});
    auto& label = row.GetContentView().Add<LabelControl>();
    label.GetView().SetSize(780, kRowHeight);
    label.SetText(u"Selects the order in which the firmware tries the boot devices");
  }
}

void MeasureComposition(GuiApp& app) {
  // Nothing takes the veils away again, so they are still in the page layer during the later
  // measurements.
  for (int layer = 0; layer < 3; ++layer) app.GetPageLayer().Add<Veil>();
  RenderManager& renderer = app.GetRenderManager();
  // The bed's display says nothing about a real one.
  renderer.SetFlushSuspended(true);
  const double time = BestTime([&] {
    // Without this, the runs after the first would find nothing changed and have little to
    // compose.
    renderer.InvalidateScreen();
    renderer.Render();
  });
  // MeasureQuietPasses counts Blt calls and flushed pixels, which would mean nothing with flushing
  // still suspended.
  renderer.SetFlushSuspended(false);
  Report("Composing three translucent screens", time, "ms", kCompositionGoalMs);
}

void MeasureQuietPasses(GuiApp& app) {
  View& page = app.GetPageLayer().CreateChild();
  page.SetSize(app.GetScreenWidth(), app.GetScreenHeight());
  page.SetBackgroundColor(kit::kBlack);
  page.SetColor(kit::kWhite);
  AddList(page);
  // The mark gets no background yet. Giving it one later is the small change that is measured at
  // the end.
  View& mark = page.CreateChild();
  mark.SetSize(kRowHeight, kRowHeight);
  // From here on the app's own main loop does the work, and the bed lets it run one second at a
  // time.
  bed::Start([&app] { app.Run(); });
  const auto run = [] { bed::RunFor(Seconds(1)); };
  // The first second takes in the drawing of the new page and is not counted.
  run();

  const size_t blts = bed::CallCount(bed::Call::Blt);
  const size_t allocations = AllocationCount();
  run();
  // The difference is taken before the first Report, because the strings that Report is handed and
  // builds may allocate and would be counted as the app's.
  const size_t idle_allocations = AllocationCount() - allocations;
  // The goal is an upper limit, so with 0 a single call in the whole second already misses it.
  Report("A second of idle passes, Blt calls", bed::CallCount(bed::Call::Blt) - blts, "", 0);
  Report("A second of idle passes, allocations", idle_allocations, "", 0);

  const uint64_t flushed = bed::PixelsFlushed();
  // White on the black page changes each pixel of the mark, and the goal of 900 pixels allows
  // nothing to be flushed beyond its square.
  mark.SetBackgroundColor(kit::kWhite);
  run();
  Report("A change of 30 by 30 pixels, flushed", bed::PixelsFlushed() - flushed, "px", kRowHeight * kRowHeight);
}

// As long as the largest folder that the file lists are meant for.
void MeasureListFilling(GuiApp& app) {
  constexpr size_t kEntries = 5000;
  View& page = app.GetPageLayer().CreateChild();
  auto& list = page.Add<ListBoxControl>();
  list.ApplyProperties({{Property::Width, 700}, {Property::Height, 400}, {Property::SizeToEntries, false}});
  OptionList options[2];
  for (size_t i = 0; i < kEntries; ++i) {
    for (OptionList& list_options : options) {
      // The pointer difference is 0 or 1, so the two lists differ in every entry: number 7 has a 0
      // before F0007.CAP in one and a 1 in the other.
      list_options.texts.push_back(Format(u"01/02/2026 00:00         %d        F%04d.CAP", &list_options - options, i));
    }
  }
  size_t turn = 0;
  // Alternating between the lists gives the control new texts in every run, so none can be cut
  // short because the entries are the same as before.
  const double time = BestTime([&] { list.SetQuestionInfo(options[turn++ % 2]); }, 5);
  Report("Filling a list box with 5,000 entries", time, "ms");
  // The idle passes measured next should not have to walk this list as well.
  page.RemoveFromParent();
}

}  // namespace

void MeasureFramework() {
  bed::PowerOn();
  // The only mode on offer has the reference size, which the veils are made to cover.
  bed::SetDisplayModes({{GuiApp::kReferenceWidth, GuiApp::kReferenceHeight}});
  bed::InstallBoard();
  LoadFvDataFiles();
  // The main loop is still running when the process ends.
  static const OpenImageFile images;
  static GuiApp app(*LocateProtocol<efi::GraphicsOutputProtocol>(), nullptr);
  // The order matters: the first two call into the app directly, while MeasureQuietPasses starts
  // the main loop, which does not return, and so must come last.
  MeasureComposition(app);
  MeasureListFilling(app);
  MeasureQuietPasses(app);
}

}  // namespace ovi::bench
