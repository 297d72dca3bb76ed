// Lets failed expectations print texts, GUIDs and statuses legibly.
#pragma once

#include <ostream>
#include <string>

#include "base/format.h"

namespace ovi {

inline void PrintTo(Status status, std::ostream* out) { *out << Format("%r", status); }
inline void PrintTo(const Guid& guid, std::ostream* out) { *out << Format("%g", guid); }

namespace bed {

std::string ToUtf8(std::u16string_view text);

}  // namespace bed
}  // namespace ovi
