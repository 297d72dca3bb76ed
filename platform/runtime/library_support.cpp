// The remaining C functions that FreeType and libpng call.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

class Elements {
 public:
  using Compare = int (*)(const void*, const void*);

  Elements(void* first, size_t size, Compare compare)
      : first_(static_cast<uint8_t*>(first)), size_(size), compare_(compare) {}

  // Heapsort, which needs neither memory nor recursion.
  void Sort(size_t count) {
    for (size_t root = count / 2; root > 0; --root) SiftDown(root - 1, count);
    while (count > 1) {
      Swap(0, --count);
      SiftDown(0, count);
    }
  }

 private:
  uint8_t* At(size_t index) const { return first_ + index * size_; }
  bool Less(size_t a, size_t b) const { return compare_(At(a), At(b)) < 0; }
  void Swap(size_t a, size_t b) { std::swap_ranges(At(a), At(a + 1), At(b)); }

  void SiftDown(size_t parent, size_t count) {
    for (size_t child = 2 * parent + 1; child < count; parent = child, child = 2 * parent + 1) {
      if (child + 1 < count && Less(child, child + 1)) ++child;
      if (!Less(parent, child)) return;
      Swap(parent, child);
    }
  }

  uint8_t* first_;
  size_t size_;
  Compare compare_;
};

}  // namespace

extern "C" {

void qsort(void* first, size_t count, size_t size, Elements::Compare compare) {
  Elements(first, size, compare).Sort(count);
}

int strcmp(const char* first, const char* second) {
  while (*first && *first == *second) ++first, ++second;
  return static_cast<uint8_t>(*first) - static_cast<uint8_t>(*second);
}

char* strstr(const char* text, const char* wanted) {
  for (;; ++text) {
    size_t matched = 0;
    while (wanted[matched] && text[matched] == wanted[matched]) ++matched;
    if (!wanted[matched]) return const_cast<char*>(text);
    if (!*text) return nullptr;
  }
}

}  // extern "C"

// setjmp and longjmp, without unwinding. The 256 bytes of a jmp_buf take the return address, the stack pointer and the
// registers that the UEFI calling convention preserves.
asm(R"(
  .macro for_each_preserved_register step
    .set slot, 16
    .irp register, rbx, rbp, rdi, rsi, r12, r13, r14, r15
      \step movq, \register
      .set slot, slot + 8
    .endr
    .irp register, xmm6, xmm7, xmm8, xmm9, xmm10, xmm11, xmm12, xmm13, xmm14, xmm15
      \step movups, \register
      .set slot, slot + 16
    .endr
  .endm
  .macro save move, register
    \move %\register, slot(%rcx)
  .endm
  .macro restore move, register
    \move slot(%rcx), %\register
  .endm

  .text
  .globl _setjmp
_setjmp:
  movq (%rsp), %rax
  movq %rax, (%rcx)
  leaq 8(%rsp), %rax
  movq %rax, 8(%rcx)
  for_each_preserved_register save
  xorl %eax, %eax
  ret

  .globl longjmp
longjmp:
  for_each_preserved_register restore
  movl $1, %eax
  testl %edx, %edx
  cmovnel %edx, %eax
  movq 8(%rcx), %rsp
  jmp *(%rcx)
)");
