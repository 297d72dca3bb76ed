#include "platform/small_blocks.h"

#include <algorithm>
#include <new>

namespace ovi {

struct SmallBlocks::FreeSlot {
  FreeSlot* next;
};

// Stands at the start of its slab; the slots follow it.
struct alignas(SmallBlocks::kAlignment) SmallBlocks::Slab {
  Slab* next = nullptr;
  Slab* previous = nullptr;
  FreeSlot* freed = nullptr;
  // Slots never handed out, which lie at the end.
  uint32_t fresh = 0;
  uint32_t used = 0;
  uint16_t size_class = 0;

  size_t SlotSize() const { return kSlotSizes[size_class]; }
  uint8_t* Slots() { return reinterpret_cast<uint8_t*>(this) + sizeof(Slab); }
  uint32_t Capacity() const { return static_cast<uint32_t>((kSlabSize - sizeof(Slab)) / SlotSize()); }
  bool HasRoom() const { return freed || fresh > 0; }

  void* Take() {
    ++used;
    if (FreeSlot* slot = freed) {
      freed = slot->next;
      return slot;
    }
    return Slots() + (Capacity() - fresh--) * SlotSize();
  }

  void Put(void* at) {
    --used;
    freed = new (at) FreeSlot{freed};
  }
};

size_t SmallBlocks::ClassOf(size_t bytes) {
  static_assert(std::all_of(kSlotSizes.begin(), kSlotSizes.end(), [](size_t size) { return size % kAlignment == 0; }));
  static_assert(kSlotSizes.back() == kLargest);
  // By the alignment units that a request takes, the class of the smallest slot that holds it: every allocation asks,
  // and a search of the sizes cost more than the rest of the allocation.
  static constexpr auto kClassOfUnits = [] {
    std::array<uint8_t, kLargest / kAlignment + 1> classes{};
    size_t size_class = 0;
    for (size_t units = 0; units < classes.size(); ++units) {
      while (kSlotSizes[size_class] < units * kAlignment) ++size_class;
      classes[units] = static_cast<uint8_t>(size_class);
    }
    return classes;
  }();
  return kClassOfUnits[(bytes + kAlignment - 1) / kAlignment];
}

SmallBlocks::Block SmallBlocks::Allocate(size_t bytes) {
  const size_t size_class = ClassOf(bytes);
  Slab* slab = with_room_[size_class];
  if (!slab) {
    void* memory = source_.take();
    if (!memory) return {};
    ++slabs_;
    slab = new (memory) Slab{.size_class = static_cast<uint16_t>(size_class)};
    slab->fresh = slab->Capacity();
    Link(*slab);
  }
  void* at = slab->Take();
  if (!slab->HasRoom()) Unlink(*slab);
  return {at, slab};
}

void SmallBlocks::Free(Block block) {
  Slab& slab = *static_cast<Slab*>(block.slab);
  const bool was_full = !slab.HasRoom();
  slab.Put(block.at);
  if (was_full) Link(slab);
  if (slab.used == 0 && (with_room_[slab.size_class] != &slab || slab.next)) GiveBack(slab);
}

void SmallBlocks::ReleaseEmpty() {
  for (Slab* slab : with_room_) {
    if (slab && slab->used == 0) GiveBack(*slab);
  }
}

void SmallBlocks::GiveBack(Slab& slab) {
  Unlink(slab);
  --slabs_;
  source_.give_back(&slab);
}

void SmallBlocks::Link(Slab& slab) {
  Slab*& first = with_room_[slab.size_class];
  slab.previous = nullptr;
  slab.next = first;
  if (first) first->previous = &slab;
  first = &slab;
}

void SmallBlocks::Unlink(Slab& slab) {
  if (slab.previous) {
    slab.previous->next = slab.next;
  } else {
    with_room_[slab.size_class] = slab.next;
  }
  if (slab.next) slab.next->previous = slab.previous;
  slab.next = slab.previous = nullptr;
}

}  // namespace ovi
