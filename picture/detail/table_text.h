#pragma once

// Not for callers: how a table builder keeps a column's texts.

#include <cstddef>
#include <string_view>
#include <vector>

namespace picture_detail
{

// A column's texts, one a row, in blocks of kBlockRows rows: each block's
// texts end to end in bytes of their own, with where each ends in them. A
// block is made about as large as the one before, so that adding rows copies
// a text once, however many there are, and keeps no block so large that
// freeing it hands memory back to the system.
//   rows "ab", "", "c": one block, "abc", ends 2, 2, 3
class CTableText
{
public:
    static constexpr std::size_t kBlockRows = 4096;

    [[nodiscard]] std::size_t Rows() const noexcept { return m_nRows; }

    // The text of row nRow, which is below Rows().
    [[nodiscard]] std::string_view At(std::size_t nRow) const noexcept
    {
        const SBlock& block = m_blocks[nRow / kBlockRows];
        const std::size_t nIndex = nRow % kBlockRows;
        const std::size_t nBegin = nIndex == 0 ? 0 : block.ends[nIndex - 1];
        return block.bytes.View().substr(nBegin, block.ends[nIndex] - nBegin);
    }

    // A row's text after the others; where it throws, nothing has changed.
    void Add(std::string_view text);
    // Drops the rows from nRows on.
    void Truncate(std::size_t nRows) noexcept;

    // Calls each(texts, ends) for each block in order: its texts end to end and where each ends in them.
    template <typename FEach>
    void ForEachBlock(FEach&& each) const
    {
        for (const SBlock& block : m_blocks)
            each(block.bytes.View(), block.ends);
    }

private:
    // Bytes end to end, allocated and not filled, so that a text is copied
    // in once; grown as a string grows.
    class CBytes
    {
    public:
        CBytes() noexcept = default;
        CBytes(const CBytes& other);
        CBytes(CBytes&& other) noexcept;
        CBytes& operator=(const CBytes& other);
        CBytes& operator=(CBytes&& other) noexcept;
        ~CBytes();

        [[nodiscard]] std::string_view View() const noexcept { return {m_pData, m_nSize}; }
        [[nodiscard]] std::size_t Size() const noexcept { return m_nSize; }
        // Room for nBytes in all.
        void Reserve(std::size_t nBytes);
        void Append(std::string_view text);
        void Truncate(std::size_t nSize) noexcept { m_nSize = nSize < m_nSize ? nSize : m_nSize; }

    private:
        char* m_pData = nullptr;
        std::size_t m_nSize = 0;
        std::size_t m_nCapacity = 0;
    };

    struct SBlock
    {
        CBytes bytes;
        std::vector<std::size_t> ends;
    };

    void AddBlock();

    std::vector<SBlock> m_blocks; // the last may be empty where an Add failed
    std::size_t m_nRows = 0;
};

} // namespace picture_detail
