#include "core/links.h"

namespace ovi {

CoreLinks& Links() {
  static CoreLinks links;
  return links;
}

}  // namespace ovi
