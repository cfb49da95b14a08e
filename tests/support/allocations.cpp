/*
 * Counts calls of the global operator new and can make one of them fail.
 */
#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

size_t count = 0, refused_size = 0;

}  // namespace

size_t test::allocation_count() { return count; }

void test::refuse_allocation_of(size_t size) { refused_size = size; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++count;
  // A size of zero asks malloc for one byte, since malloc(0) may return null, and matches no
  // refusal, as refused_size is zero when none is set.
  if (size == 0 || size != refused_size) return std::malloc(size + (size == 0));
  refused_size = 0;
  return nullptr;
}

void* operator new(size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
