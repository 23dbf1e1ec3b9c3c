// The replacement operator new and delete of the heap-counting test programs.
#include "counting_heap.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{

std::size_t s_nInUse = 0;
std::size_t s_nPeak = 0;
std::size_t s_nAllocations = 0;
long s_nLiveBlocks = 0;
long s_nFailAt = -1; // the number of allocations still to succeed, or -1

// Each block carries its size in front, at the strictest fundamental alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// bFailing: whether a failure asked for by FailAfter may fall on this block.
void* Allocate(std::size_t nSize, bool bFailing = true)
{
    if (bFailing && s_nFailAt >= 0 && s_nFailAt-- == 0)
        throw std::bad_alloc();
    void* const pBlock = std::malloc(nSize + kHeader); // NOLINT(cppcoreguidelines-no-malloc): this is operator new
    if (pBlock == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(pBlock) = nSize;
    ++s_nAllocations;
    ++s_nLiveBlocks;
    s_nInUse += nSize;
    s_nPeak = std::max(s_nPeak, s_nInUse);
    return static_cast<char*>(pBlock) + kHeader;
}

void Free(void* pData) noexcept
{
    if (pData == nullptr)
        return;
    void* const pBlock = static_cast<char*>(pData) - kHeader;
    s_nInUse -= *static_cast<std::size_t*>(pBlock);
    --s_nLiveBlocks;
    std::free(pBlock); // NOLINT(cppcoreguidelines-no-malloc): this is operator delete
}

} // namespace

namespace picture_test
{

std::size_t CCountingHeap::InUse() noexcept { return s_nInUse; }
long CCountingHeap::LiveBlocks() noexcept { return s_nLiveBlocks; }
std::size_t CCountingHeap::Allocations() noexcept { return s_nAllocations; }
std::size_t CCountingHeap::Peak() noexcept { return s_nPeak; }

std::size_t CCountingHeap::ResetPeak() noexcept
{
    s_nPeak = s_nInUse;
    return s_nInUse;
}

void CCountingHeap::FailAfter(long nSucceeding) noexcept { s_nFailAt = nSucceeding; }
bool CCountingHeap::FailureToCome() noexcept { return s_nFailAt >= 0; }

} // namespace picture_test

void* operator new(std::size_t nSize) { return Allocate(nSize); }
void* operator new[](std::size_t nSize) { return Allocate(nSize); }
void operator delete(void* pData) noexcept { Free(pData); }
void operator delete[](void* pData) noexcept { Free(pData); }
void operator delete(void* pData, std::size_t /*nSize*/) noexcept { Free(pData); }
void operator delete[](void* pData, std::size_t /*nSize*/) noexcept { Free(pData); }
// The forms that answer null, which the standard library uses where it can do
// without (std::stable_sort's buffer): counted like the others, so that every
// block is freed by the delete of its kind, and never failed on purpose, since
// the work then goes on without them and throws nothing.
void* operator new(std::size_t nSize, const std::nothrow_t& /*tag*/) noexcept
{
    try
    {
        return Allocate(nSize, false);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t nSize, const std::nothrow_t& tag) noexcept { return operator new(nSize, tag); }
void operator delete(void* pData, const std::nothrow_t& /*tag*/) noexcept { Free(pData); }
void operator delete[](void* pData, const std::nothrow_t& /*tag*/) noexcept { Free(pData); }
