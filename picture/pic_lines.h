#pragma once

#include "picture/pic.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>

// CPic_Lines: the lines of a picture, from the top, as std::string_view, each
// exactly as wide as the picture and without its "\n". They are drawn a band of
// rows at a time, as printing draws them, so reading them needs the memory of a
// band and not of the picture's text. The range holds the picture; its
// iterators are valid while it lives, and each view only until its iterator
// moves on or goes away: the iterators are input iterators, so a view to keep
// is copied into a std::string (or taken with CPic::GetLine). Copies of an
// iterator read on independently, from one thread or from several at once, as
// copies of a container's iterators may. A step that throws (the heap, or a
// node of a caller's own that throws from GetLine) leaves the iterator on the
// row it was on, to be tried again; so a step onto a new band draws it aside,
// and while it does two bands are held.
//   for (std::string_view line : pic.Lines()) ...
class CPic_Lines
{
public:
    class CIterator
    {
    public:
        // The names the standard library's iterators use. A view lives in the
        // iterator's band, so the iterator is an input iterator in C++17 and C++20 alike.
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        CIterator() = default;

        [[nodiscard]] std::string_view operator*() const noexcept;
        CIterator& operator++();
        CIterator operator++(int);
        [[nodiscard]] bool operator==(const CIterator& other) const noexcept { return m_nRow == other.m_nRow; }
        [[nodiscard]] bool operator!=(const CIterator& other) const noexcept { return !(*this == other); }

    private:
        friend class CPic_Lines;
        struct SBand;
        CIterator(const CPic_Base* pNode, int nHeight, int nRow);
        [[nodiscard]] std::shared_ptr<const SBand> DrawBand(int nFirst) const;

        const CPic_Base* m_pNode = nullptr;
        int m_nHeight = 0;
        int m_nRow = 0;
        std::shared_ptr<const SBand> m_band;
    };

    explicit CPic_Lines(CPic pic);

    // The names a range-based for and the standard algorithms look for.
    [[nodiscard]] CIterator begin() const;
    [[nodiscard]] CIterator end() const;
    [[nodiscard]] std::size_t size() const noexcept { return static_cast<std::size_t>(m_nHeight); }

private:
    CPic m_pic;
    int m_nHeight;
};
