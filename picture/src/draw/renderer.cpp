// The band renderer of byte pictures (display pictures have a renderer of
// their own, display_renderer.cpp): a loop over an explicit stack of parts, each a run of one
// node's rows placed at a row and column of the band and clipped to a width.
// The loop switches on the node's kind once and hands the part to the function
// of that kind, which draws what the node itself draws and returns the part of
// a child to draw next, leaving any other child's part on the stack. A part
// that lies within one node further down a chain goes there straight by the
// nodes' jumps, so a row is found in a logarithmic number of steps. Nodes of a
// caller's own kind are drawn from their GetLine, clipped to the width and
// rows their parent recorded.
#include "draw/renderer.h"

#include "draw/small_stack.h"
#include "model/assert_macro.h"
#include "model/hold.h"
#include "model/layout.h"
#include "model/visit_kind.h"
#include "text/short_copy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace picture_detail
{
namespace
{

struct SPart
{
    const CPic_Base* pNode; // null: nothing to draw
    char* pAt;              // the band byte of the first row drawn, in the node's column 0
    int nFrom;              // the node's first row drawn
    int nRows;              // how many of its rows
    int nWidth;             // columns drawn
};

using CPartStack = CSmallStack<SPart>;

char* RowAt(const SPart& part, int nRow, std::size_t nStride)
{
    return part.pAt + static_cast<std::size_t>(nRow - part.nFrom) * nStride;
}

// Most fills are the one or two bars of a frame, which cost no call; a count below 1 fills nothing.
void FillBytes(char* pDest, char ch, int nCount)
{
    if (nCount > 0)
        FillShort(pDest, ch, static_cast<std::size_t>(nCount));
}

// Copies each row's text, cut at the part's width, without a call where it is short (a
// separator's bar is one byte); the band already holds the blanks after it.
template <typename FText>
void CopyRows(const SPart& part, std::size_t nStride, FText&& text)
{
    char* pRow = part.pAt;
    for (int i = 0; i < part.nRows; ++i, pRow += nStride)
    {
        const auto& line = text(part.nFrom + i);
        const std::size_t nCount = std::min(std::string_view(line).size(), static_cast<std::size_t>(part.nWidth));
        if (nCount > 0)
            CopyShort(pRow, std::string_view(line).data(), nCount);
    }
}

void DrawString(const CPic_String& node, const SPart& part, std::size_t nStride)
{
    CopyRows(part, nStride, [&node](int nRow) { return node.GetText(nRow); });
}

// A table's column: each row's text where its place puts it, each rule a fill, cut at the part's width.
void DrawColumn(const CPic_StoredColumn& node, const SPart& part, std::size_t nStride)
{
    char* pRow = part.pAt;
    node.ForEachLine(part.nFrom, part.nRows,
                     [&](const CPic_StoredColumn::SLine& line)
                     {
                         if (line.bRule)
                             FillBytes(pRow, node.RuleGlyph()[0], part.nWidth);
                         else if (line.nBefore < part.nWidth)
                             CopyShort(
                                 pRow + line.nBefore, line.text.data(),
                                 std::min(line.text.size(), static_cast<std::size_t>(part.nWidth - line.nBefore)));
                         pRow += nStride;
                     });
}

// A leaf whose rows are its own text is drawn at once; whether the part was one.
bool DrawText(const SPart& part, std::size_t nStride)
{
    if (const auto* const pString = As<CPic_String>(part.pNode))
        DrawString(*pString, part, nStride);
    else if (const auto* const pColumn = As<CPic_StoredColumn>(part.pNode))
        DrawColumn(*pColumn, part, nStride);
    else
        return false;
    return true;
}

// Narrows a part of a node to a child placed at (nRow, nCol) and nHeight x
// nWidth in it: the rows of the part that the child covers, clipped to the
// width. Where it covers none, the part's node becomes null. Parts are changed
// in place, field by field, as they pass down the loop.
void Narrow(SPart& part, const CPic_Base* pChild, int nRow, int nCol, int nHeight, int nWidth, std::size_t nStride)
{
    const int nFrom = std::max(part.nFrom, nRow);
    const std::int64_t nPartEnd = std::int64_t{part.nFrom} + part.nRows;
    const std::int64_t nChildEnd = std::int64_t{nRow} + nHeight;
    const auto nEnd = static_cast<int>(std::min(nPartEnd, nChildEnd));
    const int nClipped = std::min(nWidth, part.nWidth - nCol);
    if (pChild == nullptr || nFrom >= nEnd || nClipped <= 0)
    {
        part.pNode = nullptr;
        return;
    }
    part.pNode = pChild;
    part.pAt = RowAt(part, nFrom, nStride) + nCol;
    part.nFrom = nFrom - nRow;
    part.nRows = nEnd - nFrom;
    part.nWidth = nClipped;
}

// The border line of the frame nDepth in from the outermost of a run, which
// is nWidth wide: "+", "-" to the corner and "+", at column nDepth, clipped
// to the part's width.
void DrawBorder(char* pRow, int nDepth, int nWidth, int nPartWidth)
{
    const int nRight = nWidth - 1 - nDepth;
    if (nDepth >= nPartWidth)
        return;
    pRow[nDepth] = '+';
    FillBytes(pRow + nDepth + 1, '-', std::min(nRight, nPartWidth) - nDepth - 1);
    if (nRight < nPartWidth)
        pRow[nRight] = '+';
}

// A run of frames directly inside each other is drawn as one: the border
// lines of each frame whose border rows the part holds, then on each row one
// fill of bars a side, as many as the frames around that row. The run is
// walked by the frames' jumps wherever the part's rows lie within the frame
// a jump reaches (no border of the frames between is in the part), so a run
// of any length takes a logarithmic number of steps.
//   A run of 2 around "x", rows 0 to 4:   +---+   0 bars a side, the outer border
//                                         |+-+|   1 bar, the inner border
//                                         ||x||   2 bars
void DrawFrame(const CPic_Frame& node, SPart& part, std::size_t nStride, std::size_t& nVisits)
{
    const int nWidth = node.GetWidth();
    const int nHeight = node.GetHeight();
    const int nEnd = part.nFrom + part.nRows;
    int nDepth = 0; // how many frames in the frame reached lies
    const CPic_Base* pInner = nullptr;
    for (const CPic_Frame* pFrame = &node; pFrame != nullptr; pFrame = As<CPic_Frame>(pInner))
    {
        // Each frame of the run reached is a node visited, as a part that went there would be.
        if (pFrame != &node)
            ++nVisits;
        const CPic_FrameJump& jump = CPic_NodeAccess::Jump(*pFrame);
        if (jump.Covers(part.nFrom - nDepth, part.nRows, nHeight - 2 * nDepth))
        {
            // The frames between have no border in the part; the one reached may have.
            nDepth += jump.Depth();
            pInner = jump.Target();
            continue;
        }
        for (const int nBorderRow : {nDepth, nHeight - 1 - nDepth})
            if (nBorderRow >= part.nFrom && nBorderRow < nEnd)
                DrawBorder(RowAt(part, nBorderRow, nStride), nDepth, nWidth, part.nWidth);
        ++nDepth;
        pInner = NodeOf(pFrame->m_pic);
        // No row of the part lies within the frames further in.
        if (part.nFrom >= nHeight - nDepth || nEnd <= nDepth)
            break;
    }
    const int nPartWidth = std::min(nWidth, part.nWidth);
    char* pRow = part.pAt;
    for (int nRow = part.nFrom; nRow < nEnd; ++nRow, pRow += nStride)
    {
        const int nBars = std::min({nRow, nHeight - 1 - nRow, nDepth});
        FillBytes(pRow, '|', std::min(nBars, nPartWidth));
        const int nRightFrom = nWidth - nBars;
        if (nRightFrom < nPartWidth)
            FillBytes(pRow + nRightFrom, '|', nPartWidth - nRightFrom);
    }
    Narrow(part, pInner, nDepth, nDepth, nHeight - 2 * nDepth, nWidth - 2 * nDepth, nStride);
}

// Both concatenations: each child takes the rows of the part that it covers.
// Where both do, a leaf of text among them is drawn at once and the other
// goes on; of two other parts the taller waits, so that along a chain the
// parts waiting stay few (heights alone decide, as a branch on the widths of
// neighbours would go either way at random). A part within one child that
// also lies past the fork and within the node that the jump reaches goes
// there straight; the jump is read only then, as it sits on the node's second
// cache line.
void DrawCat(const CPic_Cat& cat, SPart& part, std::size_t nStride, CPartStack& waiting)
{
    const CPic_CatLayout& layout = CPic_NodeAccess::Layout(cat);
    const CPic_Base* const pFirst = NodeOf(cat.m_pic1);
    const CPic_Base* const pSecond = NodeOf(cat.m_pic2);
    const bool bVertical = cat.IsVertical();
    const int nRow2 = bVertical ? layout.nHeight1 : 0;
    const int nCol2 = bVertical ? 0 : layout.nWidth1;
    const bool bFirst = part.nFrom < layout.nHeight1;
    const bool bSecond = part.nFrom + part.nRows > nRow2 && part.nFrom < nRow2 + layout.nHeight2 && part.nWidth > nCol2;
    if (bFirst && bSecond)
    {
        SPart second = part;
        Narrow(second, pSecond, nRow2, nCol2, layout.nHeight2, layout.nWidth2, nStride);
        Narrow(part, pFirst, 0, 0, layout.nHeight1, layout.nWidth1, nStride);
        if (part.pNode == nullptr)
            part = second;
        else if (second.pNode != nullptr)
        {
            if (DrawText(part, nStride))
                part = second;
            else if (DrawText(second, nStride))
                return;
            else if (layout.nHeight1 >= layout.nHeight2)
            {
                waiting.Push(part);
                part = second;
            }
            else
                waiting.Push(second);
        }
        return;
    }
    const CPic_Jump& jump = layout.jump;
    if (jump.Covers(part.nFrom, part.nRows))
        Narrow(part, jump.Target(), jump.Row(), jump.Column(), jump.Height(), part.nWidth, nStride);
    else if (bFirst)
        Narrow(part, pFirst, 0, 0, layout.nHeight1, layout.nWidth1, nStride);
    else if (bSecond)
        Narrow(part, pSecond, nRow2, nCol2, layout.nHeight2, layout.nWidth2, nStride);
    else
        part.pNode = nullptr;
}

// Draws the part and turns it into the part drawn next, or into none.
void DrawPart(SPart& part, std::size_t nStride, CPartStack& waiting, std::size_t& nVisits)
{
    VisitKind(*part.pNode,
              SOverloads{
                  [&](const CPic_String& node)
                  {
                      DrawString(node, part, nStride);
                      part.pNode = nullptr;
                  },
                  [&](const CPic_StoredColumn& node)
                  {
                      DrawColumn(node, part, nStride);
                      part.pNode = nullptr;
                  },
                  [&](const CPic_Frame& node) { DrawFrame(node, part, nStride, nVisits); },
                  [&](const CPic_Cat& node) { DrawCat(node, part, nStride, waiting); },
                  [&](SCallerNode other)
                  {
                      CopyRows(part, nStride, [&other](int nRow) { return other.node.GetLine(nRow); });
                      part.pNode = nullptr;
                  },
                  // The display kinds are drawn by the display path; a tree that holds one never comes here.
                  [&](const CPic_Utf8& /*node*/) { part.pNode = nullptr; },
                  [&](const CPic_StyledFrame& /*node*/) { part.pNode = nullptr; },
                  [&](const CPic_Styled& /*node*/) { part.pNode = nullptr; },
              });
}

} // namespace

namespace
{

// Writes rows [nFirstRow, nFirstRow + nRowCount) of root, taken as nWidth
// columns by nHeight rows, into pOut, whose rows are nStride bytes apart and
// already hold blanks in the picture's columns.
void DrawParts(const CPic_Base& root, int nWidth, int nHeight, int nFirstRow, int nRowCount, char* pOut,
               std::size_t nStride, std::size_t& nVisits)
{
    const int nFrom = std::max(nFirstRow, 0);
    const auto nEnd = static_cast<int>(std::min<std::int64_t>(std::int64_t{nFirstRow} + nRowCount, nHeight));
    if (nWidth <= 0 || nFrom >= nEnd)
        return;
    CPartStack waiting;
    SPart part{&root, pOut + static_cast<std::size_t>(nFrom - nFirstRow) * nStride, nFrom, nEnd - nFrom, nWidth};
    while (part.pNode != nullptr)
    {
        ++nVisits;
        DrawPart(part, nStride, waiting, nVisits);
        if (part.pNode == nullptr && !waiting.Pop(part))
            break;
    }
}

// Blanks in every column of nRows rows at pText (unless they are there), and the line ends where the band has them.
void Clear(const CBand& band, char* pText, int nRows)
{
    const std::size_t nBytes = band.Bytes(nRows);
    if (!band.HoldsBlanks())
        std::memset(pText, ' ', nBytes);
    if (band.HasLineEnds())
        for (std::size_t nEnd = band.Stride(); nEnd <= nBytes; nEnd += band.Stride())
            pText[nEnd - 1] = '\n';
}

} // namespace

// The one band loop: every way text leaves a picture draws through it, so the
// root is held for the whole call however many bands it takes.
void DrawRows(const CPic_Base& root, int nFirst, int nRows, const CBand& band, const FBandSink& sink,
              std::size_t* pnVisits)
{
    const CHold hold(root, sink ? CHold::EWhere::Always : CHold::EWhere::OtherKinds);
    const CPic_Base& node = hold.Node();
    const int nHeight = SizeOf(&node).nHeight;
    const int nEnd = static_cast<int>(std::min<std::int64_t>(std::int64_t{nFirst} + std::max(nRows, 0), nHeight));
    std::size_t nVisits = 0;
    char* pText = band.Data();
    for (int nFrom = std::max(nFirst, 0); nFrom < nEnd;)
    {
        const int nCount = std::min(band.Capacity(), nEnd - nFrom);
        Clear(band, pText, nCount);
        DrawParts(node, band.Width(), nHeight, nFrom, nCount, pText, band.Stride(), nVisits);
        nFrom += nCount;
        if (sink && !sink(std::string_view(pText, band.Bytes(nCount))))
            break;
        if (band.FlowsOn())
            pText += band.Bytes(nCount);
    }
    if (pnVisits != nullptr)
        *pnVisits += nVisits;
}

void WriteBands(const CPic_Base& root, const FBandSink& write)
{
    const SSize size = SizeOf(&root);
    const std::size_t nStride = static_cast<std::size_t>(size.nWidth) + 1;
    const int nBandRows = BandRows(nStride, size.nHeight);
    // The band starts uninitialized: DrawRows writes every byte it hands on.
    constexpr std::size_t kSmallBand = 2048;
    const std::size_t nBandBytes = static_cast<std::size_t>(nBandRows) * nStride;
    std::array<char, kSmallBand> small; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::vector<char> large(nBandBytes > small.size() ? nBandBytes : 0);
    char* const pBand = nBandBytes > small.size() ? large.data() : small.data();
    DrawRows(root, 0, size.nHeight, CBand(pBand, size.nWidth, nBandRows, true), write);
}

std::string DrawLine(const CPic_Base& node, int nLineIndex)
{
    const SSize size = SizeOf(&node);
    const int nHeight = size.nHeight;
    CPIC_ASSERT(nLineIndex < nHeight && nLineIndex >= 0);
    std::string line(static_cast<std::size_t>(size.nWidth), ' ');
    DrawRows(node, nLineIndex, 1, CBand(line.data(), size.nWidth, 1, false));
    return line;
}

} // namespace picture_detail
