// Which variable of the model stands behind each varstore and question of one form set.
#pragma once

#include <vector>

#include "core/ifr/formset_parser.h"

namespace ovi {

class VarstoreMap {
 public:
  // Finds or adds a variable for each varstore that the form set declares.
  VarstoreMap(SetupTables& tables, const FormsetSource& source);

  // Sets the variable and offset of a question. One without a known varstore keeps `VariableIndex::None`.
  void FindQuestionVariable(ControlRecord& control);

 private:
  struct Varstore {
    VariableRecord declared;
    // None where every question names a variable of its own: in a name/value store and an old-style EFI varstore.
    VariableIndex variable;
  };

  void AddSetupVariable();
  void AddVarstore(const IfrOp& op);
  VariableIndex FindOrAdd(const VariableRecord& declared);

  SetupTables& tables_;
  const FormsetSource& source_;
  std::vector<Varstore> varstores_;
};

}  // namespace ovi
