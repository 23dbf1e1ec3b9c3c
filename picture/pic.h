#pragma once

#include "picture/pic_ptr.h"

#include <iosfwd>
#include <string>

// CPic: the picture handle that users hold. It is a CPic_Ptr (one pointer
// wide, no fields of its own) with the picture operations added. Copies share
// the same immutable node; Frame and Unframe change only the handle they are
// called on, never a node, so every other holder keeps its picture.
class CPic : public CPic_Ptr
{
public:
    // A null handle: it prints and describes as nothing.
    CPic() noexcept = default;
    // Adopts the node of any counted pointer, e.g. a child field of a node.
    explicit CPic(CPic_Ptr pic) noexcept;
    // A picture of copies of the first nCount texts of aszLines, one per line,
    // filled with blanks to the longest. A count of 0 or less gives no lines.
    CPic(const char* const aszLines[], int nCount);
    // pic1 above pic2 when bVertical, else pic1 to the left of pic2.
    CPic(const CPic& pic1, const CPic& pic2, bool bVertical);
    // The same, handing the operands' references over to the new node; they
    // are left null, or as they were where the constructor throws.
    CPic(CPic&& pic1, CPic&& pic2, bool bVertical);
    // A picture is never made with a size it cannot report: where a line, or
    // the height of a stack or the width of a row, would pass INT_MAX, these
    // constructors and Frame throw std::length_error and nothing changes.

    CPic(const CPic&) noexcept = default;
    CPic(CPic&&) noexcept = default;
    CPic& operator=(const CPic&) noexcept = default;
    CPic& operator=(CPic&&) noexcept = default;
    ~CPic() = default;

    // Replaces this handle's picture by the same picture with a border around it.
    void Frame();

    // The structure description: nested tags naming each node's kind, with the
    // text of every string picture; empty for a null handle.
    [[nodiscard]] std::string Describe() const;

    // Removes the outermost frame: if the root is a frame, this handle takes
    // its inner picture and the answer is true; otherwise nothing changes and
    // the answer is false (also for a null handle).
    bool Unframe();
};

// Writes every line of the picture followed by "\n"; a null handle writes
// nothing. As every inserter: nothing is written unless the stream is good,
// and where producing or writing the text throws, badbit is set, what was
// written is a prefix of the text, and the exception goes on only if the
// stream's exception mask has badbit.
std::ostream& operator<<(std::ostream& os, const CPic& pic);
