#pragma once

#include <cstddef>

namespace picture_test
{

// The heap of a test program, counted by the replacement operator new and
// delete of counting_heap.cpp, which a heap-counting test binary links (and
// no other): blocks and bytes in use, the peak of bytes since it was last
// reset, the allocations made, and a failure planted at the k-th allocation
// to come. Single-threaded, as those programs are.
class CCountingHeap
{
public:
    [[nodiscard]] static std::size_t InUse() noexcept;
    [[nodiscard]] static long LiveBlocks() noexcept;
    [[nodiscard]] static std::size_t Allocations() noexcept;
    // The most bytes in use since ResetPeak.
    [[nodiscard]] static std::size_t Peak() noexcept;
    // Starts the peak afresh from what is in use now, and returns that.
    static std::size_t ResetPeak() noexcept;
    // Makes the allocation after nSucceeding more throw std::bad_alloc; -1 plants none.
    static void FailAfter(long nSucceeding) noexcept;
    // Whether the planted failure is still to come.
    [[nodiscard]] static bool FailureToCome() noexcept;
};

} // namespace picture_test
