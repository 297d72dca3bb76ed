#include "core/links.h"

namespace ovi {

CoreLinks& Links() {
  static CoreLinks links;
  return links;
}

PostState CurrentPostState() { return Links().progress ? Links().progress->State() : PostState::Start; }

SystemAccessLevel CurrentAccessLevel() {
  return Links().progress ? Links().progress->AccessLevel() : SystemAccessLevel::NotAsked;
}

}  // namespace ovi
