#pragma once

#include <random>
#include <string>

namespace picture_bench
{

// About nBytes of prose: paragraphs of 40 to 160 words of 1 to 12 letters,
// one blank between words, each paragraph ended by '\n'. Seeded, so every run
// measures the same text.
inline std::string Paragraphs(std::size_t nBytes)
{
    std::mt19937 random(7);
    std::string strText;
    strText.reserve(nBytes + 2048);
    while (strText.size() < nBytes)
    {
        for (auto nWords = 40 + random() % 121; nWords > 0; --nWords)
        {
            strText.append(1 + random() % 12, static_cast<char>('a' + random() % 26));
            strText.push_back(nWords > 1 ? ' ' : '\n');
        }
    }
    return strText;
}

} // namespace picture_bench
