#pragma once

#include <cstddef>

namespace test {

// How often operator new has been called.
size_t allocation_count();

// The next request for exactly so many bytes fails.
void refuse_allocation_of(size_t size);

}  // namespace test
