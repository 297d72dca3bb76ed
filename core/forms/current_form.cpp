#include "core/forms/current_form.h"

namespace ovi {
namespace {

PageIndex current_form = kRootPage;

}  // namespace

PageIndex CurrentForm() { return current_form; }

void SetCurrentForm(PageIndex form) { current_form = form; }

}  // namespace ovi
