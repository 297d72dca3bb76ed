#include "tests/bed/faults.h"

#include <array>

#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

struct Faults {
  std::function<Status(Call)> rule;
  std::array<size_t, static_cast<size_t>(Call::Blt) + 1> counts{};
};

}  // namespace

Status Injected(Call call) {
  Faults& faults = Lasting<Faults>();
  ++faults.counts.at(static_cast<size_t>(call));
  return faults.rule ? faults.rule(call) : Status::Success;
}

void FailCall(Call call, Status status, Occasions occasions) {
  SetFaultRule([=, earlier = Lasting<Faults>().rule, first = CallCount(call) + occasions.skip + 1](Call made) {
    const size_t number = CallCount(made);
    if (made == call && number >= first && number - first < occasions.times) return status;
    return earlier ? earlier(made) : Status::Success;
  });
}

void SetFaultRule(std::function<Status(Call)> rule) { Lasting<Faults>().rule = std::move(rule); }

size_t CallCount(Call call) { return Lasting<Faults>().counts.at(static_cast<size_t>(call)); }

}  // namespace ovi::bed
