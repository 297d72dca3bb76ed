/*
 * Keeps a bar of buttons in step with the model's top forms and notes for each the form that it
 * leads back to. Update rebuilds the bar when the top forms change, Select restyles the buttons
 * and stores the remembered form, and a press hands the caller the tab as it is at that moment. A
 * rebuild empties the vector, so pointers from Find and OwnerOf must not be kept across Update.
 */
#include "gui/frontend/advanced/menu_tabs.h"

#include <algorithm>

#include "core/model/setup_tables.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/rows/form_lookup.h"
#include "resources/images/advanced.h"

namespace ovi {
namespace {

constexpr uint16_t kNoImage = 0;

// Sets every property that kOpenTab sets, because styles are added on top of each other and
// closing a tab has to undo the open look.
constexpr Style kClosedTab = {TextColor(theme::kDim), {Property::HoveredTextColor, theme::kBright}, Picture(kNoImage)};
constexpr Style kOpenTab = {
    TextColor(theme::kAccent), {Property::HoveredTextColor, theme::kAccent}, Picture(ImageId::TabUnderline)};

// As wide as its title, since eight tabs of one width would not hold the titles of every language.
constexpr ItemSpec kTab = {.type = LayoutTypeId::Button,
                           .style = {theme::kFlatButton,
                                     kClosedTab,
                                     Size(120, 29),
                                     TextSize(theme::kTitleTextSize),
                                     {Property::TitleAutoSize, true},
                                     {Property::HorizontalMargin, 10}}};

}  // namespace

void MenuTabs::Update() {
  const std::vector<const PageRecord*> forms = TopForms();
  const auto same = [](const Tab& tab, const PageRecord* form) { return tab.form == form->index; };
  // Compares number and order as well as the forms themselves. Returning here keeps the selection
  // and the remembered forms.
  if (std::equal(tabs_.begin(), tabs_.end(), forms.begin(), forms.end(), same)) return;

  bar_.RemoveChildren();
  tabs_.clear();
  // New buttons start in the closed style. With the old selection kept, Select would take the same
  // form for open already and skip its open style.
  selected_ = kNoPage;
  for (const PageRecord* form : forms) AddTab(*form);
  bar_.Refresh();
}

void MenuTabs::AddTab(const PageRecord& form) {
  ItemNode& button = bar_.Append(kTab);
  button.SetValueSource([&form] { return ItemText(form.handle, form.title).Resolve(); });
  // Bound to a position, since the vector may move its tabs while it grows, and so that the
  // remembered form is read at the press.
  button.OnPress([this, position = tabs_.size()] { on_press_(tabs_[position]); });
  tabs_.push_back({form.index, form.index, &button});
}

const MenuTabs::Tab* MenuTabs::Find(PageIndex form) const {
  const auto tab = std::find_if(tabs_.begin(), tabs_.end(), [form](const Tab& each) { return each.form == form; });
  return tab != tabs_.end() ? &*tab : nullptr;
}

const MenuTabs::Tab* MenuTabs::OwnerOf(const PageRecord& page) const {
  const PageRecord* top = &page;
  // Forms may be each other's parents, so the climb is bounded.
  for (size_t steps = Tables().pages.size(); steps > 0 && HasParentForm(*top); --steps)
    top = PageGetRecord(top->parent);
  return Find(top->index);
}

void MenuTabs::Select(PageIndex tab, PageIndex shown) {
  for (Tab& each : tabs_) {
    // Selecting the tab that is open already changes no style, only its remembered form.
    if (each.form == selected_ && each.form != tab) each.button->AddStyle(kClosedTab);
    if (each.form != tab) continue;
    if (each.form != selected_) each.button->AddStyle(kOpenTab);
    each.remembered = shown;
    // Left and Right go on from here, wherever the focus is.
    if (bar_.view()) bar_.view()->SetFocusChild(each.button->view());
  }
  // Set after the loop, which still compares with the old selection.
  selected_ = tab;
}

void MenuTabs::Forget(PageIndex tab) {
  for (Tab& each : tabs_) {
    if (each.form == tab) each.remembered = tab;
  }
}

}  // namespace ovi
