/*
 * Keeps a column's texts in blocks of kBlockRows rows, each block one run of bytes plus the
 * offsets where its rows end. Rows are added at the back and cut from the back, so every block but
 * the last is full, and both the need for a new block and the number to keep follow from the row
 * count alone. The byte buffer under each block owns its memory and grows by doubling.
 */
#include "picture/detail/table_text.h"

#include "text/short_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace picture_detail
{

namespace
{

// The most bytes a new block is made for at first: texts that long a row grow it as they come.
constexpr std::size_t kMostBlockBytes = CTableText::kBlockRows * 64;

} // namespace

CTableText::CBytes::CBytes(const CBytes& other)
{
    // Reserving first makes the copy's capacity exactly the size, without the minimum of 64 that
    // Append would apply.
    Reserve(other.m_nSize);
    Append(other.View());
}

CTableText::CBytes::CBytes(CBytes&& other) noexcept
    : m_pData(std::exchange(other.m_pData, nullptr)),
      m_nSize(std::exchange(other.m_nSize, 0)),
      m_nCapacity(std::exchange(other.m_nCapacity, 0))
{
}

CTableText::CBytes& CTableText::CBytes::operator=(const CBytes& other)
{
    // The copy is made before anything is replaced, so a failed allocation leaves this buffer as
    // it was.
    if (this != &other)
        *this = CBytes(other);
    return *this;
}

CTableText::CBytes& CTableText::CBytes::operator=(CBytes&& other) noexcept
{
    // The old bytes pass to other, whose destructor frees them.
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nCapacity, other.m_nCapacity);
    return *this;
}

CTableText::CBytes::~CBytes()
{
    if (m_pData != nullptr)
        std::allocator<char>().deallocate(m_pData, m_nCapacity);
}

void CTableText::CBytes::Reserve(std::size_t nBytes)
{
    if (nBytes <= m_nCapacity)
        return;
    std::allocator<char> allocator;
    char* const pData = allocator.allocate(nBytes);
    if (m_nSize > 0)
        std::memcpy(pData, m_pData, m_nSize);
    if (m_pData != nullptr)
        allocator.deallocate(m_pData, m_nCapacity);
    m_pData = pData;
    m_nCapacity = nBytes;
}

void CTableText::CBytes::Append(std::string_view text)
{
    // Compared by subtraction, as the sum of size and text could overflow.
    if (m_nCapacity - m_nSize < text.size())
    {
        if (text.size() > SIZE_MAX / 2 - m_nSize)
            throw std::length_error("a table column's texts are too long");
        // With capacity 64, size 60 and 10 more bytes, the choice is among 128, 70 and 64, so 128.
        Reserve(std::max({2 * m_nCapacity, m_nSize + text.size(), std::size_t{64}}));
    }
    if (!text.empty())
        CopyShort(m_pData + m_nSize, text.data(), text.size());
    m_nSize += text.size();
}

void CTableText::Add(std::string_view text)
{
    if (m_nRows == m_blocks.size() * kBlockRows)
        AddBlock();
    SBlock& block = m_blocks.back();
    // Room for the offset is made before the bytes go in, so push_back cannot throw and leave
    // bytes that belong to no row.
    if (block.ends.size() == block.ends.capacity())
        block.ends.reserve(2 * block.ends.size() + 1);
    block.bytes.Append(text);
    block.ends.push_back(block.bytes.Size());
    ++m_nRows;
}

// The first block grows as its rows come; the next are made for a whole
// block's rows and about the text of the one before.
void CTableText::AddBlock()
{
    SBlock block;
    if (!m_blocks.empty())
    {
        block.ends.reserve(kBlockRows);
        block.bytes.Reserve(std::min(m_blocks.back().bytes.Size(), kMostBlockBytes));
    }
    m_blocks.push_back(std::move(block));
}

void CTableText::Truncate(std::size_t nRows) noexcept
{
    nRows = std::min(nRows, m_nRows);
    // Rounded up, so a partly filled block is kept; 0 rows keep none.
    const std::size_t nBlocks = (nRows + kBlockRows - 1) / kBlockRows;
    while (m_blocks.size() > nBlocks)
        m_blocks.pop_back();
    if (!m_blocks.empty())
    {
        SBlock& last = m_blocks.back();
        last.ends.erase(last.ends.begin() + static_cast<std::ptrdiff_t>(nRows - (nBlocks - 1) * kBlockRows),
                        last.ends.end());
        last.bytes.Truncate(last.ends.empty() ? 0 : last.ends.back());
    }
    m_nRows = nRows;
}

} // namespace picture_detail
