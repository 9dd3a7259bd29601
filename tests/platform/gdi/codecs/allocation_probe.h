// Records the largest single C++ allocation made while a probe is alive, so
// tests can show that a decoder refuses an oversized picture before taking
// its memory. The test program replaces the global operator new for this.
#pragma once

#include <cstddef>

namespace codecs_test {

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
};

}  // namespace codecs_test
