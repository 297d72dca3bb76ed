// The values that "load defaults" puts back.
#pragma once

#include "base/bytes.h"
#include "core/model/variable_index.h"
#include "platform/status.h"

namespace ovi {

class VariableCache;
struct PageRecord;

// Builds both defaults caches from the stored values, the questions' defaults and the firmware's defaults stores, each
// overriding the one before, and keeps the stored language for a discard.
Status DefaultsInit();

enum class DefaultsClass { Standard, Manufacturing };

// Fills `cache` without the firmware's defaults stores: the stored values, and over them the defaults of the questions
// in drivers' own varstores.
void BuildDefaultsFromControls(VariableCache& cache, DefaultsClass defaults);

// Copies the defaults of a newly added page into the defaults caches. A variable from `first_new_variable` on that has
// no stored value takes them as its current value too.
void PageCopyControlDefaults(const PageRecord& page, VariableIndex first_new_variable);

// Keeps the stored language as the one that a discard goes back to.
void KeepStoredLanguage();
ByteSpan KeptLanguage();

// Builds the model once so that a missing or short password record can be stored whole. The caller cleans up.
Status BuildSetupDataBeforeBoot();

}  // namespace ovi
