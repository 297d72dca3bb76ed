#include "gui/frontend/favorites/tree_map.h"

#include "base/containers.h"
#include "core/model/setup_tables.h"
#include "core/support.h"
#include "gui/frontend/favorites/favorites_layout.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/question_values.h"
#include "gui/frontend/rows/repeated_questions.h"
#include "gui/frontend/rows/setup_row.h"
#include "resources/strings/favorites.h"

namespace ovi {
namespace {

using favorites::Id;

// The forms decide how deep their links go, but neither the stack nor the width of the tree would follow them for ever.
constexpr size_t kDeepestLevel = 8;

// Their questions stand for whichever drive, device or group the user chose on the way there, or are passwords.
constexpr FormId kNeverExpanded[] = {
    FormId::Security,          FormId::DriveSecurity,     FormId::DrivePasswords,
    FormId::HealthControllers, FormId::DeviceInformation, FormId::DriverHealth,
    FormId::BbsPriorities,     FormId::Reserved10027,     FormId::Reserved10028,
};

bool BelongsToBoard(const PageRecord& form) { return IsBoardForm(form, FormId{form.form_id}); }

bool HasTreeItem(const ControlRecord& control) {
  constexpr ControlType kStatements[] = {ControlType::Subtitle, ControlType::Text, ControlType::Memo};
  return SetupRow::HasRow(control) && !Contains(kStatements, control.type) && control.prompt != kNoString &&
         !IsRepeatedQuestion(control);
}

// The form whose questions go below the item; null for most.
const PageRecord* FormToExpand(const ControlRecord& control, const std::vector<const PageRecord*>& path) {
  const PageRecord* target = control.type == ControlType::Reference ? PageGetRecord(control.target_page) : nullptr;
  if (!target || !CanShowForm(*target) || !BelongsToBoard(*target) || target->form_id == 0) return nullptr;
  if (Contains(kNeverExpanded, FormId{target->form_id})) return nullptr;
  return Contains(path, target) || path.size() >= kDeepestLevel ? nullptr : target;
}

}  // namespace

void BindToQuestion(ItemNode& item, const ControlRecord& question) {
  item.SetValueSource(
      [&question] { return StrStripAttributeEscapes(ItemText(question.handle, question.prompt).Resolve()); });
  item.SetStateSource([&question] { return ItemComputeState(question); });
}

TreeMap::TreeMap(ItemNode& page, QuestionHandler on_choice) : page_(page), on_choice_(std::move(on_choice)) {
  for (const PageRecord* form : TopForms()) {
    if (!BelongsToBoard(*form) || IsBoardForm(*form, FormId::Favorites)) continue;
    ItemNode& button = page_[Id::Forms].Append(favorites::kFormButton);
    button.SetText({form->handle, form->title}).OnPress([this, form] { TreeMapShowForm(*form); });
    forms_.push_back({form, &button});
  }
  page_[Id::PageUp].OnPress([this] { TurnPage(BrowserAction::PageUp); });
  page_[Id::PageDown].OnPress([this] { TurnPage(BrowserAction::PageDown); });
  page_[Id::Toggle].OnPress([this] { TreeMapToggleExpandAll(); });
  UpdateToggle();
}

void TreeMap::TreeMapShowForm(const PageRecord& form) {
  const auto wanted =
      std::find_if(forms_.begin(), forms_.end(), [&](const Form& each) { return each.record == &form; });
  if (wanted == forms_.end()) return;
  if (shown_ && shown_ != &*wanted) {
    shown_->button->AddStyle(favorites::kClosedForm);
    shown_->tree->SetVisible(false);
  }
  shown_ = &*wanted;
  if (!shown_->tree) {
    shown_->tree = &page_[Id::Trees].Append(favorites::kTree);
    std::vector path = {&form};
    TreeMapBuildFormTree(*shown_->tree, path);
  }
  shown_->button->AddStyle(favorites::kOpenForm);
  shown_->tree->SetVisible(true);
  shown_->tree->Refresh();
  UpdateToggle();
  // So that the keys come back to this form's button, not to the first.
  if (View* buttons = page_[Id::Forms].view()) buttons->SetFocusChild(shown_->button->view());
  if (!shown_->tree->Focus()) shown_->button->Focus();
}

void TreeMap::TreeMapBuildFormTree(ItemNode& parent, std::vector<const PageRecord*>& path) {
  for (const ControlRecord* control : path.back()->controls) {
    if (HasTreeItem(*control)) AddQuestion(parent, *control, path);
  }
}

void TreeMap::AddQuestion(ItemNode& parent, const ControlRecord& question, std::vector<const PageRecord*>& path) {
  ItemNode& node = parent.Append(favorites::kTreeNode);
  BindToQuestion(node, question);
  node.OnPress([this, &question] { on_choice_(question); });
  node.OnFocusChange([this, &question](bool focused) {
    page_[Id::QuestionHelp].SetText(focused ? ItemText(question.handle, question.help) : ItemText());
  });

  const PageRecord* linked = FormToExpand(question, path);
  if (!linked) return;
  path.push_back(linked);
  TreeMapBuildFormTree(node, path);
  path.pop_back();
  node.AddStyle({{Property::Expandable, !node.children().empty()}});
}

void TreeMap::TreeMapToggleExpandAll() {
  if (!shown_) return;
  shown_->expanded = !shown_->expanded;
  shown_->tree->view()->BroadcastCommand(shown_->expanded ? ContainerEvent::ExpandAll : ContainerEvent::CollapseAll);
  shown_->tree->control()->GetContentView().SetPosition({});
  UpdateToggle();
}

void TreeMap::UpdateToggle() {
  const bool expanded = shown_ && shown_->expanded;
  ItemNode& toggle = page_[Id::Toggle].AddStyle(expanded ? favorites::kOffersCollapse : favorites::kOffersExpansion);
  toggle.SetText(expanded ? StringId::CollapseAll : StringId::ExpandAll);
}

void TreeMap::TurnPage(BrowserAction direction) {
  View* node = shown_ ? shown_->tree->view()->GetDeepestFocusChild() : nullptr;
  if (node) node->OnKey(direction);
}

}  // namespace ovi
