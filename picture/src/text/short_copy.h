#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace picture_detail
{

// Copies nCount bytes. Most texts of a table's cell are short: up to 16
// bytes are two moves that may overlap, which cost less than a call.
//   7 bytes "abcdefg": "abcd" to 0 and "defg" to 3
inline void CopyShort(char* pDest, const char* pSource, std::size_t nCount) noexcept
{
    const auto copy = [&](auto word)
    {
        const std::size_t nWord = sizeof word;
        std::memcpy(&word, pSource, nWord);
        std::memcpy(pDest, &word, nWord);
        std::memcpy(&word, pSource + nCount - nWord, nWord);
        std::memcpy(pDest + nCount - nWord, &word, nWord);
    };
    if (nCount > 16)
        std::memcpy(pDest, pSource, nCount);
    else if (nCount >= 8)
        copy(std::uint64_t{});
    else if (nCount >= 4)
        copy(std::uint32_t{});
    else
        for (std::size_t i = 0; i < nCount; ++i)
            pDest[i] = pSource[i];
}

// The same for nCount copies of one byte, as a rule across a column is.
inline void FillShort(char* pDest, char ch, std::size_t nCount) noexcept
{
    if (nCount > 16)
        std::memset(pDest, ch, nCount);
    else if (nCount >= 8)
    {
        const std::uint64_t nWord = 0x0101010101010101U * static_cast<unsigned char>(ch);
        std::memcpy(pDest, &nWord, 8);
        std::memcpy(pDest + nCount - 8, &nWord, 8);
    }
    else
        for (std::size_t i = 0; i < nCount; ++i)
            pDest[i] = ch;
}

} // namespace picture_detail
