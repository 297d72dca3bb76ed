#pragma once

namespace ovi {

// Fills the platform's version and the build year into the title and version lines, in every language.
void UpdateVersionStrings();

// The version line alone.
void PostUpdateVersionStrings();

}  // namespace ovi
