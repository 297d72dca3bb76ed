// Makes a control record of every statement, question, rule and check of a form.
#pragma once

#include "base/stable_list.h"
#include "core/ifr/formset_parser.h"

namespace ovi {

// Appends the form's controls to `controls` in their stored order, with the checks of a question right after it, and
// gives their number. What lies outside the form, their pages and variables, is left for the caller to fill in.
size_t ParseFormControls(const FormsetSource& source, const IfrOp& form, PageFlags page_flags,
                         StableList<ControlRecord>& controls);

ControlType CheckboxControlType(const IfrOp& checkbox);

}  // namespace ovi
