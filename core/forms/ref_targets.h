#pragma once

namespace ovi {

// Works out where the references lead that name another form set or driver, or keep their target in their value.
// Due whenever pages have come or gone.
void EvaluateRefTargets();

}  // namespace ovi
