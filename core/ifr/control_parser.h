// Makes a control record of every statement, question, rule and check of a form.
#pragma once

#include <vector>

#include "core/ifr/formset_parser.h"

namespace ovi {

// The controls in their stored order, with the checks of a question right after it. What lies outside the form, their
// pages and variables, is left for the caller to fill in.
std::vector<ControlRecord> ParseFormControls(const FormsetSource& source, const IfrOp& form, PageFlags page_flags);

ControlType CheckboxControlType(const IfrOp& checkbox);

}  // namespace ovi
