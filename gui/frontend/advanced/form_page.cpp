/*
 * Builds one form's page as a container node holding a statement list, whose first child is a back
 * row, and passes focus and animations on to them. The constructor leaves the page hidden and
 * gives the back row its state, text and press handler from the caller's callbacks. Sliding and
 * fading act directly on the container control, so they need a view to exist.
 */
#include "gui/frontend/advanced/form_page.h"

#include "gui/controls/icon_label_control.h"
#include "gui/controls/page_container.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "gui/frontend/frame/frame_style.h"
#include "gui/frontend/rows/row_styles.h"

namespace ovi {
namespace {

using enum LayoutTypeId;
using advanced::kFormAreaHeight;
using advanced::kFormAreaWidth;

enum class Id { BackRow, BackButton };

// One indent to the left, so that what a row indents by kIndent lands exactly on the frame's left
// edge.
constexpr int kListLeft = frame::kLeftEdge - row_style::kIndent;
// With room for the scroll bar beside the rows.
constexpr int kListWidth = row_style::kRowWidth + 17;
constexpr int kListPadding = 6;
constexpr int kBackRowHeight = 23;
constexpr int kBackArrowSize = 16;

constexpr ItemSpec kFormPage = {.type = PageContainer,
                                .style = {Size(kFormAreaWidth, kFormAreaHeight),
                                          Background(theme::kPage),
                                          {Property::NavigationMode, PageNavMode::Transparent}}};

// The arrow hangs in the indent, as those of the links do.
constexpr Style kBackButton = {
    theme::kFlatButton,
    Size(row_style::kRowWidth, kBackRowHeight),
    TextColor(theme::kDim),
    Align(HorizontalAlignment::Left),
    {Property::HorizontalMargin, row_style::kIndent - row_style::kArrowWidth - 4},
    {Property::LabelX, 3},
    {Property::IconPlacement, IconPlacement::BeforeText},
    {Property::IconSize, kBackArrowSize},
    {Property::Icon, ImageId::BackArrow},
};

constexpr ItemSpec kStatementList = {
    .type = VerticalList,
    .style = {theme::kScrollBar, Box(kListLeft, kListPadding, kListWidth, kFormAreaHeight - kListPadding)},
    .children = {{.type = ItemRow,
                  .id = Id::BackRow,
                  .style = {Size(row_style::kRowWidth, kBackRowHeight)},
                  .children = {{.type = Button, .id = Id::BackButton, .style = {kBackButton}}}}}};

}  // namespace

FormPage::FormPage(SetupRun& run, const PageRecord& form, StatementList::Source source, BackRow back)
    : ItemNode(kFormPage), form_(form), rows_(Add<StatementList>(run, kStatementList, std::move(source))) {
  SetVisible(false);
  // The callback is copied into both lambdas, since they outlive the constructor's argument. Only
  // nullopt hides the row; an empty string would still show it.
  rows_[Id::BackRow].SetStateSource(
      [path = back.path] { return path() ? ControlState::Normal : ControlState::Hidden; });
  rows_[Id::BackButton].SetValueSource([path = back.path] { return path().value_or(u""); }).OnPress(back.on_press);
}

bool FormPage::RestoreFocus() {
  // The list chooses a row both when none is remembered and when the remembered one refuses the
  // focus.
  SetupRow* row = rows_.RememberedRow();
  return (row && row->Focus()) || rows_.Focus();
}

void FormPage::SlideIn() {
  // Raised before the slide starts, so that it does not run beneath a page that is still fading.
  view()->Raise();
  control<CPageContainer>()->StartSlide();
}

void FormPage::FadeOut() { control<CPageContainer>()->StartFadeOut(); }

void FormPage::FinishAnimation() {
  // A page that was never shown has no view and nothing to finish, so unlike the two calls above
  // this one may come at any time.
  if (view()) control<CPageContainer>()->FinishSlide();
}

}  // namespace ovi
