#pragma once

// Implementation header: the sizes and shortcuts that the library's nodes
// record when they are made. Included by the node headers, which hold them;
// nothing here is meant for callers.

class CPic_Base;

namespace picture_detail
{

// A picture's width and height.
struct SSize
{
    int nWidth;
    int nHeight;
};

// A shortcut down the chain of a concatenation's taller children, made by the
// rule in jump.cpp, so that finding a row of a tall chain takes a logarithmic
// number of steps. Its users ask it two things: whether some rows of the
// node that records it lie within the node it reaches (and so may go there
// straight), and where that node stands.
class CPic_Jump
{
public:
    // Whether rows [nFrom, nFrom + nRows) lie within the node reached, below
    // every fork on the way, and more than one step down.
    [[nodiscard]] bool Covers(int nFrom, int nRows) const noexcept
    {
        return nSteps > 1 && nFrom >= nFork && nFrom >= nRow &&
               static_cast<long long>(nFrom) + nRows <= static_cast<long long>(nRow) + nHeight;
    }
    [[nodiscard]] const CPic_Base* Target() const noexcept { return pNode; }
    // The node reached: its top row and left column in this node, and its height.
    [[nodiscard]] int Row() const noexcept { return nRow; }
    [[nodiscard]] int Column() const noexcept { return nCol; }
    [[nodiscard]] int Height() const noexcept { return nHeight; }

    const CPic_Base* pNode = nullptr; // the node reached; null where the chain ends here
    int nRow = 0;                     // the reached node's top row, in this node's rows
    int nCol = 0;                     // its left column, in this node's columns
    int nHeight = 0;                  // its height, so that the search need not reach it to test it
    int nFork = 0;                    // rows above this one meet a side-by-side neighbour on the way
    int nSteps = 0;                   // how many child steps the jump stands for
    // How long the jump is, in child steps.
    [[nodiscard]] int Length() const noexcept { return nSteps; }
};

// The same kind of shortcut for a frame, down a run of frames each directly
// inside the one before: the frame nDepth frames further in, whose rows and
// columns start nDepth in from this frame's.
class CPic_FrameJump
{
public:
    // Whether rows [nFrom, nFrom + nRows) of a frame nHeight tall lie within
    // the frame reached, more than one frame in.
    [[nodiscard]] bool Covers(int nFrom, int nRows, int nHeight) const noexcept
    {
        return nDepth > 1 && nFrom >= nDepth && nFrom + nRows <= nHeight - nDepth;
    }
    [[nodiscard]] const CPic_Base* Target() const noexcept { return pNode; }
    // How many frames in the frame reached lies.
    [[nodiscard]] int Depth() const noexcept { return nDepth; }

    const CPic_Base* pNode = nullptr; // the frame reached; null where the run ends here
    int nDepth = 0;                   // how many frames in it lies
    // How long the jump is, in frames.
    [[nodiscard]] int Length() const noexcept { return nDepth; }
};

// A concatenation's children's sizes, checked when it is made: the first
// child at row 0 and column 0, the second below it (stacked) or to its right
// (side by side). A null child counts as an empty picture. The node's own
// size follows from them (Width, Height), so it is not stored: a smaller node
// is a smaller heap block for every join.
class CPic_CatLayout
{
public:
    [[nodiscard]] int Width(bool bVertical) const noexcept
    {
        return bVertical ? (nWidth1 > nWidth2 ? nWidth1 : nWidth2) : nWidth1 + nWidth2;
    }
    [[nodiscard]] int Height(bool bVertical) const noexcept
    {
        return bVertical ? nHeight1 + nHeight2 : (nHeight1 > nHeight2 ? nHeight1 : nHeight2);
    }

    int nWidth1 = 0;
    int nHeight1 = 0;
    int nWidth2 = 0;
    int nHeight2 = 0;
    CPic_Jump jump;
};

// The library's traversals reach the recorded layouts through this class alone.
class CPic_NodeAccess;

} // namespace picture_detail
