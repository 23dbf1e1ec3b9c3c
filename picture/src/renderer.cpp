#include "renderer.h"

#include "assert_macro.h"
#include "child.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace picture_detail
{
namespace
{

void Copy(char* pDest, std::string_view text, int nWidth)
{
    const std::size_t nCount = std::min(text.size(), static_cast<std::size_t>(nWidth));
    if (nCount > 0)
        std::memcpy(pDest, text.data(), nCount);
}

// Most fills are the one or two bars of a frame; a loop costs less than a call.
void Fill(char* pDest, char ch, int nCount)
{
    if (nCount > 8)
        std::memset(pDest, ch, static_cast<std::size_t>(nCount));
    else
        for (int i = 0; i < nCount; ++i)
            pDest[i] = ch;
}

} // namespace

void CPic_Renderer::RenderBand(const CPic_Base& root, int nWidth, int nHeight, int nFirstRow, int nRowCount, char* pOut,
                               std::size_t nStride)
{
    const int nFrom = std::max(nFirstRow, 0);
    const int nEnd = static_cast<int>(std::min<std::int64_t>(std::int64_t{nFirstRow} + nRowCount, nHeight));
    if (nWidth <= 0 || nFrom >= nEnd)
        return;
    m_nStride = nStride;
    m_nLater = 0;
    m_moreLater.clear();
    m_part = SPart{&root, pOut + static_cast<std::size_t>(nFrom - nFirstRow) * nStride, nFrom, nEnd - nFrom, nWidth};
    for (;;)
    {
        m_bTaken = false;
        m_bNext = false;
        m_part.pNode->Accept(*this);
        if (!m_bTaken)
            DrawOpaque();
        if (m_bNext)
            continue;
        if (m_nLater == 0)
            return;
        if (m_nLater-- > kLaterInline)
        {
            m_part = m_moreLater.back();
            m_moreLater.pop_back();
        }
        else
            m_part = m_aLater[m_nLater];
    }
}

bool CPic_Renderer::Takes(const CPic_Base& node)
{
    // A node of the caller's own that visits some other node is drawn from its lines.
    m_bTaken = &node == m_part.pNode;
    return m_bTaken;
}

// A part whose rows all lie within the node that the jump reaches, and meet
// no side-by-side neighbour on the way, goes there straight.
bool CPic_Renderer::Jumps(const CPic_Jump& jump)
{
    const SPart& part = m_part;
    if (jump.nSteps < 2 || part.nFrom < jump.nFork || part.nFrom < jump.nRow ||
        std::int64_t{part.nFrom} + part.nRows > std::int64_t{jump.nRow} + jump.nHeight)
        return false;
    Next(jump.pNode, part.pAt + jump.nCol, part.nFrom - jump.nRow, part.nRows, part.nWidth - jump.nCol);
    return true;
}

void CPic_Renderer::Next(const CPic_Base* pNode, char* pAt, int nFrom, int nRows, int nWidth)
{
    if (pNode == nullptr || nRows <= 0 || nWidth <= 0)
        return;
    m_part = SPart{pNode, pAt, nFrom, nRows, nWidth};
    m_bNext = true;
}

void CPic_Renderer::Later(const CPic_Base* pNode, char* pAt, int nFrom, int nRows, int nWidth)
{
    if (pNode != nullptr && nRows > 0 && nWidth > 0)
    {
        const SPart part{pNode, pAt, nFrom, nRows, nWidth};
        if (m_nLater < kLaterInline)
            m_aLater[m_nLater] = part;
        else
            m_moreLater.push_back(part);
        ++m_nLater;
    }
}

void CPic_Renderer::DrawOpaque()
{
    EndBars();
    const SPart part = m_part;
    char* pRow = part.pAt;
    for (int i = 0; i < part.nRows; ++i, pRow += m_nStride)
        Copy(pRow, part.pNode->GetLine(part.nFrom + i), part.nWidth);
}

void CPic_Renderer::VisitString(const CPic_String& node)
{
    if (!Takes(node))
        return;
    EndBars();
    const SPart part = m_part;
    char* pRow = part.pAt;
    for (int i = 0; i < part.nRows; ++i, pRow += m_nStride)
        Copy(pRow, node.GetText(part.nFrom + i), part.nWidth);
}

// A frame draws its border lines at once; its side bars join those of the
// frames directly around it, and the whole run is drawn row by row when the
// frames end (EndBars), so that nested frames cost a fill per row each side
// rather than a byte per frame and row.
void CPic_Renderer::VisitFrame(const CPic_Frame& node)
{
    if (!Takes(node))
        return;
    const SPart part = m_part;
    const int nFrameWidth = node.GetWidth();
    const int nHeight = node.GetHeight();
    // The right corner stands only where the part's width reaches it.
    const bool bRightEdge = nFrameWidth - 1 < part.nWidth;
    const int nEnd = part.nFrom + part.nRows;
    for (const int nBorderRow : {0, nHeight - 1})
    {
        if (nBorderRow < part.nFrom || nBorderRow >= nEnd)
            continue;
        char* const pRow = part.pAt + static_cast<std::size_t>(nBorderRow - part.nFrom) * m_nStride;
        pRow[0] = '+';
        Fill(pRow + 1, '-', std::min(nFrameWidth - 2, part.nWidth - 1));
        if (bRightEdge)
            pRow[nFrameWidth - 1] = '+';
    }
    // A frame reached straight from the frame before it lies just inside it.
    if (m_bars.nDepth == 0)
        m_bars = SBars{part.pAt, part.nFrom, part.nRows, nFrameWidth, nHeight, part.nWidth, 1};
    else
        ++m_bars.nDepth;

    // Rows that lie within a frame further in skip the frames between, whose
    // bars join the run and whose borders lie outside the rows.
    const int nDepth = node.m_jump.nDepth;
    if (nDepth > 1 && part.nFrom >= nDepth && nEnd <= nHeight - nDepth)
    {
        m_bars.nDepth += nDepth - 1;
        Next(node.m_jump.pNode, part.pAt + nDepth, part.nFrom - nDepth, part.nRows,
             std::min(nFrameWidth - 2 * nDepth, part.nWidth - nDepth));
        if (!m_bNext)
            EndBars();
        return;
    }

    const int nInnerFrom = std::max(part.nFrom, 1);
    const int nInnerEnd = std::min(nEnd, nHeight - 1);
    Next(NodeOf(node.m_pic), part.pAt + static_cast<std::size_t>(nInnerFrom - part.nFrom) * m_nStride + 1,
         nInnerFrom - 1, nInnerEnd - nInnerFrom, std::min(nFrameWidth - 2, part.nWidth - 1));
    if (!m_bNext)
        EndBars();
}

// Row r of the outermost frame of the run lies inside as many of the run's
// frames as min(depth, r, height - 1 - r); their bars stand side by side.
void CPic_Renderer::EndBars()
{
    if (m_bars.nDepth == 0)
        return;
    const SBars bars = m_bars;
    m_bars.nDepth = 0;
    char* pRow = bars.pAt;
    for (int nRow = bars.nFrom; nRow < bars.nFrom + bars.nRows; ++nRow, pRow += m_nStride)
    {
        const int nBars = std::min({bars.nDepth, nRow, bars.nFrameHeight - 1 - nRow});
        if (nBars <= 0)
            continue;
        Fill(pRow, '|', std::min(nBars, bars.nWidth));
        const int nRightFrom = bars.nFrameWidth - nBars;
        Fill(pRow + std::max(nRightFrom, 0), '|', std::min(bars.nFrameWidth, bars.nWidth) - std::max(nRightFrom, 0));
    }
}

// Where both children have rows in the part, the taller waits and the other
// goes first, so that along a chain the parts waiting stay few. Heights alone
// decide, as the widths of neighbours vary at random and a branch on them
// would be mispredicted at every other node.
void CPic_Renderer::VisitVCat(const CPic_VCat& node)
{
    if (!Takes(node))
        return;
    EndBars();
    const SPart part = m_part;
    const int nEnd = part.nFrom + part.nRows;
    const int nSplit = node.m_nHeight1;
    const CPic_Base* const pUpper = NodeOf(node.m_pic1);
    const CPic_Base* const pLower = NodeOf(node.m_pic2);
    const int nUpperWidth = std::min(node.m_nWidth1, part.nWidth);
    const int nLowerWidth = std::min(node.m_nWidth2, part.nWidth);
    if (nEnd <= nSplit)
    {
        if (!ChainsFirst(node.m_nWidth1, nSplit, node.m_nWidth2, node.m_nHeight2) || !Jumps(node.m_jump))
            Next(pUpper, part.pAt, part.nFrom, part.nRows, nUpperWidth);
        return;
    }
    if (part.nFrom >= nSplit)
    {
        if (ChainsFirst(node.m_nWidth1, nSplit, node.m_nWidth2, node.m_nHeight2) || !Jumps(node.m_jump))
            Next(pLower, part.pAt, part.nFrom - nSplit, std::min(nEnd, nSplit + node.m_nHeight2) - part.nFrom,
                 nLowerWidth);
        return;
    }
    const int nUpperRows = nSplit - part.nFrom;
    char* const pLowerAt = part.pAt + static_cast<std::size_t>(nUpperRows) * m_nStride;
    const int nLowerRows = std::min(nEnd, nSplit + node.m_nHeight2) - nSplit;
    if (nSplit >= node.m_nHeight2)
    {
        Later(pUpper, part.pAt, part.nFrom, nUpperRows, nUpperWidth);
        Next(pLower, pLowerAt, 0, nLowerRows, nLowerWidth);
    }
    else
    {
        Later(pLower, pLowerAt, 0, nLowerRows, nLowerWidth);
        Next(pUpper, part.pAt, part.nFrom, nUpperRows, nUpperWidth);
    }
}

void CPic_Renderer::VisitHCat(const CPic_HCat& node)
{
    if (!Takes(node))
        return;
    EndBars();
    const SPart part = m_part;
    // Only past the shorter child's rows can the part skip down the chain.
    if (part.nFrom >= std::min(node.m_nHeight1, node.m_nHeight2) && Jumps(node.m_jump))
        return;
    const int nEnd = part.nFrom + part.nRows;
    const int nLeftWidth = std::min(node.m_nWidth1, part.nWidth);
    const int nRightWidth = std::min(node.m_nWidth2, part.nWidth - nLeftWidth);
    const int nLeftRows = std::min(nEnd, node.m_nHeight1) - part.nFrom;
    const int nRightRows = std::min(nEnd, node.m_nHeight2) - part.nFrom;
    if (node.m_nHeight1 >= node.m_nHeight2)
    {
        Later(NodeOf(node.m_pic1), part.pAt, part.nFrom, nLeftRows, nLeftWidth);
        Next(NodeOf(node.m_pic2), part.pAt + nLeftWidth, part.nFrom, nRightRows, nRightWidth);
    }
    else
    {
        Later(NodeOf(node.m_pic2), part.pAt + nLeftWidth, part.nFrom, nRightRows, nRightWidth);
        Next(NodeOf(node.m_pic1), part.pAt, part.nFrom, nLeftRows, nLeftWidth);
    }
}

std::string RenderLine(const CPic_Base& node, int nLineIndex)
{
    const int nHeight = node.GetHeight();
    CPIC_ASSERT(nLineIndex < nHeight && nLineIndex >= 0);
    const int nWidth = NonNegative(node.GetWidth());
    std::string line(static_cast<std::size_t>(nWidth), ' ');
    CPic_Renderer().RenderBand(node, nWidth, nHeight, nLineIndex, 1, line.data(), line.size());
    return line;
}

} // namespace picture_detail
