/*
 * Holds the out-of-line steps of the reference count, including the compare-and-swap loop for
 * releasing a shared reference.
 */
#include "picture/ref_count.h"

#include "model/assert_macro.h"

std::int32_t CRefCount::ReportSaturated(std::int32_t nOldCount) noexcept
{
    CPIC_ASSERT(nOldCount < kSaturated);
    return nOldCount;
}

std::int32_t CRefCount::ReleaseShared(std::int32_t nOldCount) noexcept
{
    do
    {
        if (nOldCount <= 0)
        {
            CPIC_ASSERT(nOldCount > 0);
            return nOldCount - 1;
        }
        // A saturated count is returned unchanged and never lowered. A failed exchange reloads
        // nOldCount, so both checks run again on the current value.
        if (nOldCount >= kSaturated)
            return nOldCount;
    } while (!m_nRefCount.compare_exchange_weak(nOldCount, nOldCount - 1, std::memory_order_acq_rel,
                                                std::memory_order_acquire));
    return nOldCount - 1;
}
