#pragma once

#include <atomic>
#include <cstdint>

// CRefCount: the count of counted references to the node that carries it.
// It starts at 0 and changes only through AddRef and Release, which report the
// new value; it never deletes anything (CPic_Ptr does, when Release gives 0).
// The count is atomic, so handles of one node may be copied and dropped from
// any number of threads at once, as with std::shared_ptr.
class CRefCount
{
public:
    CRefCount() noexcept = default;
    CRefCount(const CRefCount&) = delete;
    CRefCount& operator=(const CRefCount&) = delete;
    CRefCount(CRefCount&&) = delete;
    CRefCount& operator=(CRefCount&&) = delete;
    ~CRefCount() = default;

    // A new reference needs no ordering: the one it is copied from keeps the node alive.
    std::int32_t AddRef() noexcept { return m_nRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }

    // The release that may free the node orders every earlier use of it before
    // the deletion. A count already at 0 is reported and left at 0, and the
    // negative answer deletes nothing.
    std::int32_t Release() noexcept;

    // The current count, for callers that inspect sharing.
    [[nodiscard]] std::int32_t GetRefCount() const noexcept { return m_nRefCount.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int32_t> m_nRefCount{0};
};
