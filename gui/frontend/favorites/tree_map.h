#pragma once

#include <functional>
#include <vector>

#include "core/model/records.h"
#include "gui/frontend/items/item_node.h"

namespace ovi {

// Gives an item the question's prompt, and has it follow the question's conditions.
void BindToQuestion(ItemNode& item, const ControlRecord& question);

// The left half of My Favorite: the board's top forms, and for the chosen one a tree of its questions and of those of
// the forms that it links to.
class TreeMap {
 public:
  using QuestionHandler = std::function<void(const ControlRecord&)>;

  // `page` is the root of favorites::kPage, and must outlive this.
  TreeMap(ItemNode& page, QuestionHandler on_choice);
  TreeMap(const TreeMap&) = delete;
  TreeMap& operator=(const TreeMap&) = delete;

  // Shows that form's tree, with the focus in it. A form that has none changes nothing.
  void TreeMapShowForm(const PageRecord& form);

 private:
  struct Form {
    const PageRecord* record;
    ItemNode* button;
    ItemNode* tree = nullptr;  // made when first shown
    bool expanded = false;
  };

  // `path` holds the forms from the top one down to the one whose questions are added.
  void TreeMapBuildFormTree(ItemNode& parent, std::vector<const PageRecord*>& path);
  void AddQuestion(ItemNode& parent, const ControlRecord& question, std::vector<const PageRecord*>& path);

  void TreeMapToggleExpandAll();
  void UpdateToggle();
  void TurnPage(BrowserAction direction);

  ItemNode& page_;
  QuestionHandler on_choice_;
  std::vector<Form> forms_;
  Form* shown_ = nullptr;
};

}  // namespace ovi
