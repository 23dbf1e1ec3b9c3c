#pragma once

#include <atomic>
#include <cstdint>

class CPic_Ptr;

// CRefCount: the count of counted references to the node that carries it.
// It starts at 0 and changes only through AddRef and Release, which report the
// new value; it never deletes anything (CPic_Ptr does, when Release gives 0).
// The count is atomic, so handles of one node may be copied and dropped from
// any number of threads at once, as with std::shared_ptr.
//
// The count saturates, as counted kernel objects do: an AddRef that would pass
// kSaturated is reported and leaves the count there, and a saturated count is
// never released again, so the node lives on rather than being freed while
// something still refers to it. A Release at 0 is reported and changes nothing.
class CRefCount
{
public:
    static constexpr std::int32_t kSaturated = INT32_MAX;

    CRefCount() noexcept = default;
    CRefCount(const CRefCount&) = delete;
    CRefCount& operator=(const CRefCount&) = delete;
    CRefCount(CRefCount&&) = delete;
    CRefCount& operator=(CRefCount&&) = delete;
    ~CRefCount() = default;

    // A new reference needs no ordering: the one it is copied from keeps the node alive.
    std::int32_t AddRef() noexcept
    {
        std::int32_t nOldCount = m_nRefCount.load(std::memory_order_relaxed);
        do
        {
            if (nOldCount >= kSaturated)
                return ReportSaturated(nOldCount);
        } while (!m_nRefCount.compare_exchange_weak(nOldCount, nOldCount + 1, std::memory_order_relaxed));
        return nOldCount + 1;
    }

    // Adds a reference only where one is held already (the count is above 0)
    // and answers whether it did: for code that reaches a node through a
    // plain pointer and must keep it alive while it works.
    [[nodiscard]] bool AddRefUnlessZero() noexcept
    {
        std::int32_t nOldCount = m_nRefCount.load(std::memory_order_relaxed);
        do
        {
            if (nOldCount <= 0)
                return false;
            if (nOldCount >= kSaturated)
                return true;
        } while (!m_nRefCount.compare_exchange_weak(nOldCount, nOldCount + 1, std::memory_order_relaxed));
        return true;
    }

    // The release that may free the node orders every earlier use of it before
    // the deletion. The holder of the only reference needs no atomic step: no
    // other thread can reach the count without a reference of its own.
    std::int32_t Release() noexcept
    {
        const std::int32_t nOldCount = m_nRefCount.load(std::memory_order_acquire);
        if (nOldCount == 1)
        {
            m_nRefCount.store(0, std::memory_order_relaxed);
            return 0;
        }
        return ReleaseShared(nOldCount);
    }

    // The current count, for callers that inspect sharing.
    [[nodiscard]] std::int32_t GetRefCount() const noexcept { return m_nRefCount.load(std::memory_order_relaxed); }

private:
    friend class CPic_Ptr;
    // A node fresh from new, which no other thread can see yet, takes its
    // first reference without an atomic step.
    void SetFirstReference() noexcept { m_nRefCount.store(1, std::memory_order_relaxed); }

    [[nodiscard]] static std::int32_t ReportSaturated(std::int32_t nOldCount) noexcept;
    // Checks before it subtracts, so that no thread ever sees a wrong count.
    std::int32_t ReleaseShared(std::int32_t nOldCount) noexcept;

    std::atomic<std::int32_t> m_nRefCount{0};
};
