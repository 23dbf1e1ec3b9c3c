#pragma once

#include <cstdint>

// CRefCount: the count of counted references to the node that carries it.
// It starts at 0 and changes only through AddRef and Release, which report the
// new value; it never deletes anything (CPic_Ptr does, when Release gives 0).
class CRefCount
{
public:
    CRefCount() noexcept = default;
    CRefCount(const CRefCount&) = delete;
    CRefCount& operator=(const CRefCount&) = delete;
    CRefCount(CRefCount&&) = delete;
    CRefCount& operator=(CRefCount&&) = delete;
    ~CRefCount() = default;

    std::int32_t AddRef() noexcept { return ++m_nRefCount; }
    std::int32_t Release() noexcept { return --m_nRefCount; }

    // The current count, for callers that inspect sharing.
    [[nodiscard]] std::int32_t GetRefCount() const noexcept { return m_nRefCount; }

private:
    std::int32_t m_nRefCount = 0;
};
