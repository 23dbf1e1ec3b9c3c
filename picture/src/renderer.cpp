#include "renderer.h"

#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "size_math.h"

#include <algorithm>
#include <cstring>
#include <string>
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

void Fill(char* pDest, char ch, int nCount)
{
    if (nCount > 0)
        std::memset(pDest, ch, static_cast<std::size_t>(nCount));
}

} // namespace

CPic_Renderer::CPic_Renderer(const CPic_Base& root, int nWidth, int nHeight)
{
    const std::size_t nStream = NewStream();
    Push(nStream, STask{&root, ETask::Node, 0, 0, NonNegative(nHeight), 0, NonNegative(nWidth), 0, -1, -1});
}

CPic_Renderer::STask& CPic_Renderer::Task(int nIndex)
{
    const auto nAt = static_cast<std::size_t>(nIndex);
    return m_chunks[nAt / kChunkSize][nAt % kChunkSize];
}

std::size_t CPic_Renderer::NewStream()
{
    m_streams.push_back(-1);
    return m_streams.size() - 1;
}

bool CPic_Renderer::Push(std::size_t nStream, const STask& task)
{
    const bool bDecorated = task.nPrefix > 0 || task.nBars >= 0;
    const bool bContent = task.nWidth > 0 && task.eTask != ETask::Blank;
    if (task.nRows <= 0 || !(bDecorated || bContent))
        return false;

    STask stored = task;
    if (stored.eTask == ETask::Node && stored.pNode == nullptr)
        stored.eTask = ETask::Blank;
    stored.nNext = m_streams[nStream];

    int nIndex = m_nFreeTask;
    if (nIndex >= 0)
    {
        m_nFreeTask = Task(nIndex).nNext;
        Task(nIndex) = stored;
    }
    else
    {
        if (m_chunks.empty() || m_chunks.back().size() == kChunkSize)
            m_chunks.emplace_back().reserve(kChunkSize);
        nIndex = static_cast<int>((m_chunks.size() - 1) * kChunkSize + m_chunks.back().size());
        m_chunks.back().push_back(stored);
    }
    m_streams[nStream] = nIndex;
    return true;
}

int CPic_Renderer::AddBar(int nCol, int nNext)
{
    // Bars that stand side by side (nested frames) share one run.
    SBarRun run{nCol, 1, nNext};
    if (nNext >= 0 && m_bars[static_cast<std::size_t>(nNext)].nCol == nCol + 1)
    {
        const SBarRun& next = m_bars[static_cast<std::size_t>(nNext)];
        run = SBarRun{nCol, next.nCount + 1, next.nNext};
    }
    m_bars.push_back(run);
    return static_cast<int>(m_bars.size()) - 1;
}

void CPic_Renderer::RenderBand(int nFirstRow, int nRowCount, char* pOut, std::size_t nStride)
{
    const SBand band{nFirstRow, nFirstRow + nRowCount, pOut, nStride};
    // Streams opened while the band runs are run in the same band.
    for (std::size_t nStream = 0; nStream < m_streams.size(); ++nStream)
        RunStream(nStream, band);
    m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), -1), m_streams.end());
}

void CPic_Renderer::RunStream(std::size_t nStream, const SBand& band)
{
    for (;;)
    {
        const int nIndex = m_streams[nStream];
        if (nIndex < 0)
            return;
        STask task = Task(nIndex);
        if (task.nOutRow >= band.nEnd)
            return;
        m_streams[nStream] = task.nNext;
        Task(nIndex).nNext = m_nFreeTask;
        m_nFreeTask = nIndex;

        const int nTaskEnd = task.nOutRow + task.nRows;
        if (nTaskEnd <= band.nFirst)
            continue;

        if (task.eTask == ETask::Node)
        {
            const SNodeKind kind = ClassifyNode(*task.pNode);
            if (kind.eKind == ENodeKind::String)
                task.eTask = ETask::String;
            else if (kind.eKind == ENodeKind::Opaque)
                task.eTask = ETask::Opaque;
            else
            {
                Expand(nStream, task, kind);
                continue;
            }
        }

        const int nStop = std::min(nTaskEnd, band.nEnd);
        for (int nRow = std::max(task.nOutRow, band.nFirst); nRow < nStop; ++nRow)
        {
            char* const pRow = band.pOut + static_cast<std::size_t>(nRow - band.nFirst) * band.nStride;
            EmitRow(task, task.nFrom + (nRow - task.nOutRow), pRow);
        }
        if (nTaskEnd > band.nEnd)
        {
            // The rest of this task waits for the next band, still first in its stream.
            const int nDone = band.nEnd - task.nOutRow;
            task.nFrom += nDone;
            task.nOutRow = band.nEnd;
            task.nRows -= nDone;
            Push(nStream, task);
            return;
        }
    }
}

void CPic_Renderer::Expand(std::size_t nStream, const STask& task, const SNodeKind& kind)
{
    switch (kind.eKind)
    {
    case ENodeKind::Frame:
        ExpandFrame(nStream, task);
        break;
    case ENodeKind::VCat:
        ExpandVCat(nStream, task);
        break;
    case ENodeKind::HCat:
        ExpandHCat(nStream, task);
        break;
    case ENodeKind::String:
    case ENodeKind::Opaque:
        break;
    }
}

// Tasks of one stream are pushed bottom first, so that the stream stays
// ordered by row. Child sizes are clipped to the parent's rectangle, so even
// a node of the caller's own that misreports its size cannot write outside it.
void CPic_Renderer::ExpandFrame(std::size_t nStream, const STask& task)
{
    const auto& frame = static_cast<const CPic_Frame&>(*task.pNode);
    const int nWidth = task.nWidth;
    if (nWidth < 2)
    {
        Push(nStream, STask{nullptr, ETask::Blank, 0, task.nOutRow, task.nRows, task.nCol, nWidth, task.nPrefix,
                            task.nBars, -1});
        return;
    }
    // A frame's size is its inner picture's plus 2, so the inner size is known
    // without asking the inner node.
    const int nHeight = frame.GetHeight();
    const int nInnerRows = std::max(0, std::min(task.nRows, nHeight - 1) - 1);
    const CPic_Base* const pInner = NodeOf(frame.m_pic);
    const int nInnerHeight = pInner != nullptr ? nInnerRows : 0;
    const int nInnerWidth = nWidth - 2;
    const int nBars = AddBar(task.nCol + nWidth - 1, task.nBars);

    if (nHeight - 1 >= 1 && nHeight - 1 < task.nRows)
        Push(nStream, STask{nullptr, ETask::Border, 0, task.nOutRow + nHeight - 1, 1, task.nCol, nWidth, task.nPrefix,
                            task.nBars, -1});
    Push(nStream, STask{nullptr, ETask::Blank, 0, task.nOutRow + 1 + nInnerHeight, nInnerRows - nInnerHeight,
                        task.nCol + 1, nWidth - 2, task.nPrefix + 1, nBars, -1});
    Push(nStream, STask{pInner, ETask::Node, 0, task.nOutRow + 1, nInnerHeight, task.nCol + 1, nInnerWidth,
                        task.nPrefix + 1, nBars, -1});
    Push(nStream, STask{nullptr, ETask::Border, 0, task.nOutRow, 1, task.nCol, nWidth, task.nPrefix, task.nBars, -1});
}

void CPic_Renderer::ExpandVCat(std::size_t nStream, const STask& task)
{
    const auto& vcat = static_cast<const CPic_VCat&>(*task.pNode);
    const CPic_Base* const pUpper = NodeOf(vcat.m_pic1);
    const CPic_Base* const pLower = NodeOf(vcat.m_pic2);
    const int nUpperHeight = std::min(vcat.m_nHeight1, task.nRows);
    const int nLowerHeight = std::min(vcat.m_nHeight2, task.nRows - nUpperHeight);
    const int nLowerRow = task.nOutRow + nUpperHeight;

    Push(nStream, STask{nullptr, ETask::Blank, 0, nLowerRow + nLowerHeight, task.nRows - nUpperHeight - nLowerHeight,
                        task.nCol, task.nWidth, task.nPrefix, task.nBars, -1});
    Push(nStream, STask{pLower, ETask::Node, 0, nLowerRow, nLowerHeight, task.nCol,
                        std::min(vcat.m_nWidth2, task.nWidth), task.nPrefix, task.nBars, -1});
    Push(nStream, STask{pUpper, ETask::Node, 0, task.nOutRow, nUpperHeight, task.nCol,
                        std::min(vcat.m_nWidth1, task.nWidth), task.nPrefix, task.nBars, -1});
}

void CPic_Renderer::ExpandHCat(std::size_t nStream, const STask& task)
{
    const auto& hcat = static_cast<const CPic_HCat&>(*task.pNode);
    const CPic_Base* const pLeft = NodeOf(hcat.m_pic1);
    const CPic_Base* const pRight = NodeOf(hcat.m_pic2);
    const int nLeftWidth = std::min(hcat.m_nWidth1, task.nWidth);
    const int nRightWidth = std::min(hcat.m_nWidth2, task.nWidth - nLeftWidth);
    const int nLeftHeight = std::min(hcat.m_nHeight1, task.nRows);
    const int nRightHeight = std::min(hcat.m_nHeight2, task.nRows);
    const int nRightCol = task.nCol + nLeftWidth;

    // The left part keeps this stream and the bars on the left; the right part
    // runs beside it in a stream of its own and keeps the bars on the right.
    bool bLeft = Push(nStream, STask{nullptr, ETask::Blank, 0, task.nOutRow + nLeftHeight, task.nRows - nLeftHeight,
                                     task.nCol, nLeftWidth, task.nPrefix, -1, -1});
    bLeft = Push(nStream, STask{pLeft, ETask::Node, 0, task.nOutRow, nLeftHeight, task.nCol, nLeftWidth, task.nPrefix,
                                -1, -1}) ||
            bLeft;
    const std::size_t nRightStream = bLeft ? NewStream() : nStream;
    Push(nRightStream, STask{nullptr, ETask::Blank, 0, task.nOutRow + nRightHeight, task.nRows - nRightHeight,
                             nRightCol, nRightWidth, 0, task.nBars, -1});
    Push(nRightStream,
         STask{pRight, ETask::Node, 0, task.nOutRow, nRightHeight, nRightCol, nRightWidth, 0, task.nBars, -1});
}

void CPic_Renderer::EmitRow(const STask& task, int nNodeRow, char* pRow) const
{
    Fill(pRow + task.nCol - task.nPrefix, '|', task.nPrefix);
    char* const pContent = pRow + task.nCol;
    switch (task.eTask)
    {
    case ETask::String:
        Copy(pContent, static_cast<const CPic_String&>(*task.pNode).GetText(nNodeRow), task.nWidth);
        break;
    case ETask::Opaque:
        Copy(pContent, task.pNode->GetLine(nNodeRow), task.nWidth);
        break;
    case ETask::Border:
        if (task.nWidth > 0)
        {
            pContent[0] = '+';
            Fill(pContent + 1, '-', task.nWidth - 2);
            pContent[task.nWidth - 1] = '+';
        }
        break;
    case ETask::Node:
    case ETask::Blank:
        break;
    }
    for (int nBar = task.nBars; nBar >= 0; nBar = m_bars[static_cast<std::size_t>(nBar)].nNext)
    {
        const SBarRun& run = m_bars[static_cast<std::size_t>(nBar)];
        Fill(pRow + run.nCol, '|', run.nCount);
    }
}

} // namespace picture_detail
