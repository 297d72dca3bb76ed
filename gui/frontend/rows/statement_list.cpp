#include "gui/frontend/rows/statement_list.h"

#include <algorithm>

#include "core/languages.h"
#include "gui/controls/vertical_list_container.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/run/form_watcher.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

void CollectFocusables(View& view, std::vector<View*>& focusables) {
  if (view.GetFocusable()) focusables.push_back(&view);
  for (const Ref<View>& child : view.GetChildren()) CollectFocusables(*child, focusables);
}

}  // namespace

StatementList::StatementList(SetupRun& run, const ItemSpec& spec, Source source)
    : ItemNode(spec), run_(run), source_(std::move(source)), heights_(run) {
  On(ItemEvent::ListEnd, [this](ItemReport& report) { MakeRowsAtEnd(report.value == ItemValue{kLastRows}); });
}
void StatementList::RefreshPageItems() {
  const ItemNode* focused = page() ? page()->FocusedItem() : nullptr;
  const bool had_focus = focused && FindByView(*focused->view());

  if (IsOutOfDate() || controls_ != source_.controls()) {
    BuildRows(0);
  } else {
    const auto is_repeated = [](const ControlRecord* control) { return IsRepeatedQuestion(*control); };
    const auto first = std::find_if(controls_.begin(), controls_.end(), is_repeated);
    if (first != controls_.end()) BuildRows(first - controls_.begin());
  }
  // A copy, because a driver that is called may lead to the rows being made anew.
  for (const Ref<SetupRow>& row : std::vector(rows_)) row->PollDriverNow();
  Refresh();

  if (!had_focus || page()->FocusedItem()) return;
  SetupRow* row = RememberedRow();
  if (!row || !row->Focus()) Focus();
}

void StatementList::ItemTreeRefreshTick() {
  if (IsOutOfDate()) return;
  // A copy, because a driver that is called may lead to the rows being made anew.
  for (const Ref<SetupRow>& row : std::vector(rows_)) row->ItemTreeRefreshTick();
}

SetupRow* StatementList::FindRow(uint16_t key) const {
  for (const Ref<SetupRow>& row : rows_) {
    if (row->question().key == key) return row.get();
  }
  return nullptr;
}

SetupRow* StatementList::RememberedRow() const {
  if (!remembered_) return nullptr;
  for (const Ref<SetupRow>& row : rows_) {
    const ControlRecord& question = row->question();
    if (RowKey{question.page, question.key, question.list_position} == *remembered_) return row.get();
  }
  return FindRow(remembered_->key);
}

void StatementList::PrepareChildren() {
  if (IsOutOfDate()) BuildRows(0);
  walk_.reset();
  making_.clear();
  View* list = content();
  // A list made anew may be made at another scale.
  if (list && observed_.get() != list) {
    observed_ = list;
    sight_observer_ = list->AddObserver(ViewChange::Y | ViewChange::Height, [this] { MakeRowsInSight(); });
    ForgetHeights();
  }
  if (CurrentLanguage() != measured_in_) ForgetHeights();
}

void StatementList::ForgetHeights() {
  heights_.Forget();
  for (StandIn& stand_in : stand_ins_) stand_in.height.reset();
  measured_in_ = CurrentLanguage();
}

// A row that is hidden, or far from the sight and of a known height, waits.
bool StatementList::LeavesForLater(ItemNode& child) {
  const std::span<const Ref<ItemNode>> others = children().first(children().size() - rows_.size());
  if (std::find(others.begin(), others.end(), &child) != others.end()) return false;
  const auto is_child = [&child](const Ref<SetupRow>& row) { return row.get() == &child; };
  auto place = std::find_if(rows_.begin() + static_cast<ptrdiff_t>(walk_ ? walk_->next : 0), rows_.end(), is_child);
  if (place == rows_.end()) place = std::find_if(rows_.begin(), rows_.end(), is_child);
  if (place == rows_.end() || !content()) return false;
  LearnMadeRows();

  const size_t row = static_cast<size_t>(place - rows_.begin());
  StandIn& stand_in = stand_ins_[row];
  const bool hidden = (*place)->state() == ControlState::Hidden;
  if (!hidden && !stand_in.height) stand_in.height = heights_.Find(**place);
  if (!hidden && (!stand_in.height || NearSight(TopOf(row), *stand_in.height))) {
    making_.push_back(row);
    unlearnt_.push_back(row);
    return false;
  }
  View& view = StandInOf(row);
  view.SetVisible(!hidden);
  if (stand_in.height) view.SetHeight(*stand_in.height);
  return true;
}

// A row made in its turn follows the others already; one made later takes the place of its stand-in.
void StatementList::OnChildMade(ItemNode& child) {
  // A driver that the new row asks may have had the rows made anew meanwhile.
  const auto made = std::find_if(making_.begin(), making_.end(),
                                 [&](size_t row) { return row < rows_.size() && rows_[row].get() == &child; });
  if (made == making_.end()) return;
  const Ref<View> stand_in = std::exchange(stand_ins_[*made], {}).view;
  making_.erase(made);
  if (!stand_in || stand_in->GetParent() != child.view()->GetParent()) return;
  child.view()->TakePlaceOf(*stand_in);
  focus_out_of_order_ = true;
}

// The list scrolls to it at once, and the rows around it are made before the next frame.
void StatementList::MakeNow(ItemNode& child) {
  const auto place =
      std::find_if(rows_.begin(), rows_.end(), [&](const Ref<SetupRow>& row) { return row.get() == &child; });
  if (place != rows_.end()) MakeRows({static_cast<size_t>(place - rows_.begin())});
}

bool StatementList::IsOutOfDate() const { return generation_ != run_.Get<FormWatcher>().generation(); }

void StatementList::BuildRows(size_t first_control) {
  const size_t kept_rows = first_control == 0 ? 0 : first_rows_[first_control];
  RemoveChildren(children().size() - (rows_.size() - kept_rows));
  for (size_t row = kept_rows; row < stand_ins_.size(); ++row) {
    if (stand_ins_[row].view) stand_ins_[row].view->RemoveFromParent();
  }
  rows_.resize(kept_rows);
  stand_ins_.resize(kept_rows);
  first_rows_.resize(first_control);
  unlearnt_.clear();
  walk_.reset();

  generation_ = run_.Get<FormWatcher>().generation();
  controls_ = source_.controls();
  for (const ControlRecord* control : std::span(controls_).subspan(first_control)) {
    first_rows_.push_back(rows_.size());
    if (!control->handle || !SetupRow::HasRow(*control)) continue;
    if (!IsRepeatedQuestion(*control)) {
      AddRow(MakeRef<SetupRow>(run_, *control));
      continue;
    }
    for (ListedQuestion& listed : ExpandRepeatedQuestion(*control)) AddRow(MakeRef<SetupRow>(run_, std::move(listed)));
  }
  stand_ins_.resize(rows_.size());
}

void StatementList::AddRow(Ref<SetupRow> row) {
  row->OnFocusChange([this, &row = *row](bool focused) {
    if (focused) remembered_ = RowKey{row.question().page, row.question().key, row.question().list_position};
    if (source_.on_focus_change) source_.on_focus_change(row, focused);
  });
  if (source_.decorate) source_.decorate(*row);
  Insert(children().size(), row);
  rows_.push_back(std::move(row));
}

View* StatementList::content() const {
  ItemControl* list = control();
  return list ? &list->GetContentView() : nullptr;
}

// The content lies in the list's scrolling body, which is as high as what can be seen of it.
int StatementList::Sight() const { return content()->GetParent()->GetHeight(); }

bool StatementList::NearSight(int top, int height) const {
  const int sight = Sight();
  const int scrolled = -content()->GetY();
  return top < scrolled + sight * (1 + kMadeAround) && top + height > scrolled - sight * kMadeAround;
}

int StatementList::TopOf(size_t row) {
  if (!walk_ || walk_->next > row) {
    const auto& list = *control<CVerticalListContainer>();
    walk_ = Walk{0, list.GetLeadingGap()};
    for (const Ref<ItemNode>& other : children().first(children().size() - rows_.size())) {
      const View* view = other->view();
      if (view && view->GetVisible()) walk_->top += view->GetHeight() + list.GetSpacing();
    }
  }
  for (; walk_->next < row; ++walk_->next) walk_->top += HeightOf(walk_->next);
  return walk_->top;
}

// As the list's layout counts it.
int StatementList::HeightOf(size_t row) const {
  const View* view = rows_[row]->view() ? rows_[row]->view() : stand_ins_[row].view.get();
  if (!view || !view->GetVisible() || view->GetNoParentRelayout()) return 0;
  return view->GetHeight() + control<CVerticalListContainer>()->GetSpacing();
}

View& StatementList::StandInOf(size_t row) {
  Ref<View>& stand_in = stand_ins_[row].view;
  View& list = *content();
  if (!stand_in || stand_in->GetParent() != &list) stand_in = &list.CreateChild();
  return *stand_in;
}

void StatementList::MakeRowsInSight() {
  if (!content() || IsOutOfDate()) return;
  LearnMadeRows();
  if (focus_out_of_order_) OrderFocus();
  walk_.reset();
  std::vector<size_t> wanted;
  const int end_of_reach = -content()->GetY() + Sight() * (1 + kMadeAround);
  for (size_t row = 0; row < rows_.size(); ++row) {
    const View* stand_in = stand_ins_[row].view.get();
    if (rows_[row]->view() || !stand_in || !stand_in->GetVisible()) continue;
    const int top = TopOf(row);
    if (top >= end_of_reach) break;
    if (NearSight(top, stand_in->GetHeight())) wanted.push_back(row);
  }
  MakeRows(std::move(wanted));
}

// A sight's height of rows from that end, and further sights until one of them has a row that can take the focus.
void StatementList::MakeRowsAtEnd(bool last) {
  if (!content()) return;
  const auto can_take_focus = [this](size_t row) {
    const View* view = rows_[row]->view();
    return view && view->GetVisible() && View::FindNextFocusable(view->GetFirstChild());
  };
  for (size_t reached = 0; reached < rows_.size();) {
    std::vector<size_t> sight;
    for (int left = std::max(Sight(), 1); reached < rows_.size() && left > 0; ++reached) {
      sight.push_back(last ? rows_.size() - 1 - reached : reached);
      left -= HeightOf(sight.back());
    }
    std::vector<size_t> wanted;
    std::copy_if(sight.begin(), sight.end(), std::back_inserter(wanted), [this](size_t row) {
      const View* stand_in = stand_ins_[row].view.get();
      return stand_in && stand_in->GetVisible() && !rows_[row]->view();
    });
    MakeRows(std::move(wanted));
    if (std::any_of(sight.begin(), sight.end(), can_take_focus)) return;
  }
}

void StatementList::MakeRows(std::vector<size_t> rows) {
  if (rows.empty() || !view()) return;
  std::vector<Ref<ItemNode>> held;
  std::vector<ItemNode*> nodes;
  for (const size_t row : rows) {
    held.emplace_back(rows_[row]);
    nodes.push_back(rows_[row].get());
  }
  making_ = rows;
  unlearnt_.insert(unlearnt_.end(), rows.begin(), rows.end());
  MakeChildren(nodes);
  making_.clear();
  LearnMadeRows();
  OrderFocus();
}

void StatementList::LearnMadeRows() {
  for (const size_t row : unlearnt_) {
    if (row < rows_.size() && rows_[row]->view()) heights_.Learn(*rows_[row]);
  }
  unlearnt_.clear();
}

// Rows made out of turn registered their controls last.
void StatementList::OrderFocus() {
  focus_out_of_order_ = false;
  std::vector<View*> focusables;
  if (View* list = content()) CollectFocusables(*list, focusables);
  run_.app().GetFocusGroup().Reorder(focusables);
}

}  // namespace ovi
