// Each place where bytes from outside enter the driver. tools/fuzz searches them, and the tests replay the seeds
// together with whatever it has found, which is kept in findings/<target>/.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/memory.h"

namespace ovi::bed {

// Whatever a target needs is set up by the time that it is made; a process makes only one.
struct FuzzTarget {
  std::vector<Bytes> seeds;  // valid inputs
  std::function<void(ByteSpan input)> run;
};

struct NamedFuzzTarget {
  const char* name;
  FuzzTarget (*make)();
};
const std::vector<NamedFuzzTarget>& FuzzTargets();

FuzzTarget FormsPackageTarget();
FuzzTarget ExpressionTarget();
FuzzTarget ConfigStringTarget();
FuzzTarget SetupDataTarget();

FuzzTarget NvarTarget();
FuzzTarget VariablesTarget();
FuzzTarget SignatureListTarget();

FuzzTarget ImageTarget();
FuzzTarget CapsuleTarget();

FuzzTarget ZipTarget();
FuzzTarget IndexTarget();
FuzzTarget DnsTarget();
FuzzTarget HttpTarget();
FuzzTarget PppoeTarget();

// For inputs that are several things: each has a u16 length before it.
Bytes JoinPieces(std::initializer_list<Bytes> pieces);
std::vector<Bytes> SplitPieces(ByteSpan input);

}  // namespace ovi::bed
