#pragma once

#include <cstddef>
#include <vector>

namespace picture_detail
{

// A stack of what a traversal has still to do, the last first: the first few
// entries in place, so that most pictures need no allocation for them. Slots
// are written before they are read.
template <typename T>
class CSmallStack
{
public:
    // cppcheck-suppress uninitMemberVar
    CSmallStack() noexcept {} // NOLINT(cppcoreguidelines-pro-type-member-init,modernize-use-equals-default)
    CSmallStack(const CSmallStack&) = delete;
    CSmallStack& operator=(const CSmallStack&) = delete;
    CSmallStack(CSmallStack&&) = delete;
    CSmallStack& operator=(CSmallStack&&) = delete;
    ~CSmallStack() = default;

    void Push(const T& entry)
    {
        if (m_nCount < kInPlace)
            m_aInPlace[m_nCount] = entry;
        else
        {
            // The first spill takes room for many, so that a wide picture costs one allocation here.
            if (m_more.capacity() == 0)
                m_more.reserve(kFirstSpill);
            m_more.push_back(entry);
        }
        ++m_nCount;
    }

    // Takes the entry done next; false when none waits.
    bool Pop(T& entry)
    {
        if (m_nCount == 0)
            return false;
        if (m_nCount-- > kInPlace)
        {
            entry = m_more.back();
            m_more.pop_back();
        }
        else
            entry = m_aInPlace[m_nCount];
        return true;
    }

    [[nodiscard]] bool IsEmpty() const noexcept { return m_nCount == 0; }
    [[nodiscard]] std::size_t Size() const noexcept { return m_nCount; }

    // The entry done next; the stack is not empty.
    [[nodiscard]] const T& Top() const noexcept
    {
        return m_nCount > kInPlace ? m_more.back() : m_aInPlace[m_nCount - 1];
    }

    // Calls visit(entry) for each entry, the first pushed first.
    template <typename FVisit>
    void ForEachFromBottom(FVisit&& visit) const
    {
        for (std::size_t i = 0; i < m_nCount; ++i)
            visit(i < kInPlace ? m_aInPlace[i] : m_more[i - kInPlace]);
    }

private:
    static constexpr std::size_t kInPlace = 32;
    static constexpr std::size_t kFirstSpill = 256;
    T m_aInPlace[kInPlace]; // NOLINT(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
    std::size_t m_nCount = 0;
    std::vector<T> m_more;
};

} // namespace picture_detail
