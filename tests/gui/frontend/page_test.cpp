/*
 * Builds a small page from a constant table and tries on it what pages share: styles and scaling,
 * refreshes, generated items, rebuilding, popups and tooltips. The table holds an image, two
 * buttons and an empty list, which the tests fill. SamplePage builds itself on construction and
 * can do so again, and Open enters it from the sample form. Changes to items reach the screen
 * after Settle, so the checks of what is shown come after it.
 */
#include "gui/framework/framed_text.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "resources/strings/boxes.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using enum LayoutTypeId;

enum class Id { First, Second, List, Swatch };
// Has the same value as Id::First, so a search that went by the number alone would take one for
// the other.
enum class OtherId { First };

constexpr Style kSwatch = {Box(1, 2, 100, 100), Background(theme::kDanger)};
constexpr ItemSpec kEntry = {.type = Button, .style = {theme::kFlatButton, Width(200)}};

constexpr ItemSpec kTable = {
    .type = PageContainer,
    .style = {theme::kPageBackground},
    .children = {
        {.type = Image, .id = Id::Swatch, .style = {kSwatch, At(-10, 500), Background(theme::kWarning)}},
        {.type = Button, .id = Id::First, .text = StringId::Yes, .style = {theme::kButton, At(20, 20)}},
        {.type = Button, .id = Id::Second, .text = StringId::No, .style = {theme::kButton, At(850, 20)}},
        {.type = VerticalList, .id = Id::List, .style = {Box(20, 100, 220, 140)}},
    }};

// A table gives a property a value of the property's own type, or does not compile.
template <typename Entry, typename Key, typename Value>
concept Takes = requires(Key key, Value value) {
  Entry{key, value};
};
template <typename Entry>
constexpr bool TypesItsValues() {
  const bool takes_its_own = Takes<Entry, decltype(Property::TextSize), int> &&
                             Takes<Entry, decltype(Property::Text), decltype(u"14")> &&
                             Takes<Entry, decltype(Property::CheckKind), CheckKind>;
  // A string for a number, a string for a colour, and a property for a check kind: none of these
  // may be accepted.
  const bool takes_another = Takes<Entry, decltype(Property::TextSize), decltype(u"14")> ||
                             Takes<Entry, decltype(Property::TextColor), decltype(u"white")> ||
                             Takes<Entry, decltype(Property::CheckKind), decltype(Property::Width)>;
  return takes_its_own && !takes_another;
}
static_assert(TypesItsValues<PropertyRecord>() && TypesItsValues<StyleEntry>());

class SamplePage final : public Page {
 public:
  explicit SamplePage(SetupRun& run) : Page(run) { Rebuild(); }
  // Makes the items anew from the table, so what a test has set on them is gone, and items must be
  // asked for again afterwards.
  void Rebuild() { Build(kTable); }

  int ticks = 0;

 private:
  void OnTick() override { ++ticks; }
};

class PageTest : public PlainSetupTest {
 protected:
  SamplePage& Open() {
    EnterSample();
    The<SamplePage>().Enter();
    Settle();
    return The<SamplePage>();
  }
};

TEST_F(PageTest, LaterStylesWinAndLengthsScaleToAScreenWithoutTheReferenceWidth) {
  SetDisplayModes({{1920, 1080}});
  SamplePage& page = Open();
  const View& swatch = *page.item(Id::Swatch).view();
  // From 1024 by 768 to 1920 by 1080 the factors are 1.875 across and 1.40625 down. So x -10 gives
  // -18.75, y 500 gives 703.125, and a side of 100 gives 187.5 by 140.625; fractions are dropped
  // towards zero. The place comes from At, which stands later than the Box of kSwatch.
  EXPECT_EQ(swatch.GetBounds(), kit::IntRect::FromXYWH(-18, 703, 187, 140));
  EXPECT_EQ(Screen().At(50, 750), theme::kWarning & 0xFFFFFF);
  EXPECT_EQ(page.root().Find(OtherId::First), nullptr);
}

TEST_F(PageTest, ARefreshDrawsOnlyWhatHasChanged) {
  SamplePage& page = Open();
  std::u16string text = u"Before";
  // The source refers to the variable itself, so the later change to text shows at the next
  // refresh without another call.
  page.item(Id::Second).SetValueSource([&] { return text; });
  Settle();

  const uint64_t flushed = PixelsFlushed();
  page.root().Refresh();
  Settle();
  EXPECT_EQ(PixelsFlushed(), flushed);

  text = u"After";
  page.root().Refresh();
  Settle();
  EXPECT_EQ(ShownTexts(), (Texts{u"Yes", u"After"}));
  // No more than the area of one button may be sent to the screen.
  EXPECT_LE(PixelsFlushed() - flushed, uint64_t{theme::kButtonWidth * theme::kButtonHeight});
}

TEST_F(PageTest, GeneratedItemsKeepTheirOrderAndScrollIntoSight) {
  SamplePage& page = Open();
  ItemNode& list = page.item(Id::List);
  list.SetVisible(false);
  for (const char16_t* name : {u"a", u"c", u"d", u"e", u"f"}) list.Append(kEntry).SetText(name);
  list.Refresh();
  EXPECT_FALSE(list.Focus());

  list.SetVisible(true);
  const Ref<ItemNode> late = MakeRef<ItemNode>(kEntry);
  late->SetText(u"b");
  // The order becomes a, b, c, d, e, f. The next line takes out c at index 2, which leaves five
  // entries, of which the list has room for four.
  list.Insert(1, late);
  list.children()[2]->RemoveFromParent();
  late->Refresh();
  Settle();
  EXPECT_EQ(ShownTexts(), (Texts{u"Yes", u"No", u"a", u"b", u"d", u"e"}));

  EXPECT_TRUE(list.children().back()->Focus());
  EXPECT_EQ(FocusedText(), u"f");
  EXPECT_TRUE(Shows(u"f"));
}

TEST_F(PageTest, AnItemOfATypeThatNamesNothingIsLeftOutAndSaysSo) {
  SamplePage& page = Open();
  ItemNode& list = page.item(Id::List);
  const std::string earlier = DebugOutput();
  // An invalid type must cost only this item: it stays in the tree without a view, and the entry
  // after it is still made.
  ItemNode& lost = list.Append({.type = LayoutTypeId{1014}, .style = {Width(200)}});
  lost.SetText(u"Lost");
  list.Append(kEntry).SetText(u"Kept");
  list.Refresh();
  Settle();
  EXPECT_FALSE(lost.view());
  EXPECT_TRUE(Shows(u"Kept"));
  EXPECT_EQ(DebugOutput().substr(earlier.size()), "An item asks for layout type 1014, which names no control\n");
}

TEST_F(PageTest, AHandlerMayBuildItsOwnPageAnew) {
  SamplePage& page = Open();
  // The press is still being handled while its own item is replaced. The handler holds on to the
  // page only and asks for the item again after the rebuild.
  page.item(Id::Second).OnPress([&page] {
    page.Rebuild();
    page.item(Id::First).SetText(u"Anew");
    page.Show();
  });
  ClickText(u"No");
  EXPECT_EQ(FocusedText(), u"Anew");
  Press(efi::ScanCode::Right);
  EXPECT_EQ(FocusedText(), u"No");
}

TEST_F(PageTest, APopupTakesTheKeysAndTicksAndLeavesThePageAsItWas) {
  SamplePage& page = Open();
  Press(efi::ScanCode::Right);
  Settle();
  const Picture before = Screen();

  The<ConfirmBox>().Ask(u"Title", u"Question", nullptr);
  // Taken once the popup is open. The page must not tick for three seconds under it, then tick
  // once a second after Escape.
  const int ticks = page.ticks;
  RunFor(Seconds(3));
  EXPECT_EQ(page.ticks, ticks);
  // The first Tab leads to Cancel and the third comes back to it, so the focus stays within the
  // popup's two buttons.
  for (const char16_t* expected : {u"Cancel", u"Ok", u"Cancel"}) {
    Press(efi::kCharTab);
    EXPECT_EQ(FocusedText(), expected);
  }

  Press(efi::ScanCode::Escape);
  RunFor(Seconds(3));
  EXPECT_EQ(FocusedText(), u"No");
  EXPECT_EQ(page.ticks, ticks + 3);
  EXPECT_TRUE(Screen() == before);
}

TEST_F(PageTest, ATooltipStaysOnTheScreenAndGoesWithThePointer) {
  SamplePage& page = Open();
  // The button is close to the lower right corner, so a tooltip below it or to its right would
  // leave the screen. It must end at or above y 740, the top of the button.
  page.item(Id::Second).AddStyle({At(990, 740)});
  TheRun().display().AttachTooltip(page.item(Id::Second), u"A hint of some length");
  MovePointer(1000, 750);
  ASSERT_TRUE(Shows(u"A hint of some length"));
  const kit::IntRect bounds = TheRun().app().GetTooltip().GetView().GetBounds();
  EXPECT_LE(bounds.right, theme::kScreenWidth);
  EXPECT_LE(bounds.bottom, 740);

  MovePointer(500, 400);
  EXPECT_FALSE(Shows(u"A hint of some length"));
}

}  // namespace
}  // namespace ovi::bed
