// The form that the browser shows, which a driver's callback may ask to save, discard or leave. The text-mode browser
// and the Advanced page hand it over whenever they show a form.
#pragma once

#include "core/model/records.h"

namespace ovi {

PageIndex CurrentForm();
void SetCurrentForm(PageIndex form);

}  // namespace ovi
