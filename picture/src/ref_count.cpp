/*
 * Drops one reference and returns the count left; a drop from zero is undone before the assertion.
 */
#include "picture/ref_count.h"

#include "assert_macro.h"

std::int32_t CRefCount::Release() noexcept
{
    const std::int32_t nOldCount = m_nRefCount.fetch_sub(1, std::memory_order_acq_rel);
    if (nOldCount <= 0)
    {
        m_nRefCount.fetch_add(1, std::memory_order_relaxed);
        CPIC_ASSERT(nOldCount > 0);
    }
    return nOldCount - 1;
}
