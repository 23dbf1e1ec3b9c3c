#pragma once

#include "node_kind.h"

#include <cstddef>
#include <vector>

namespace picture_detail
{

// CPic_Renderer writes the rows of a picture into a caller's buffer, a band of
// consecutive rows at a time, without recursion: its work is a set of
// streams, each a list of pending tasks ordered by row, and every task covers
// a rectangle of the output at absolute columns. A composite node is expanded
// into its children's tasks once, when its first row is reached; a side by
// side node opens a second stream for its right part. Tasks above the band
// are dropped without being expanded, so one row costs the depth of its path
// and a whole picture costs its output plus its number of nodes.
class CPic_Renderer final
{
public:
    // nWidth and nHeight are the root's size as the caller measured it once;
    // the rows written never reach beyond it, whatever the nodes report later.
    CPic_Renderer(const CPic_Base& root, int nWidth, int nHeight);

    // Renders rows [nFirstRow, nFirstRow + nRowCount) into pOut, whose rows
    // are nStride bytes apart and must already hold blanks in the picture's
    // columns. Bands must be asked for from the top down, without overlap.
    void RenderBand(int nFirstRow, int nRowCount, char* pOut, std::size_t nStride);

private:
    enum class ETask
    {
        Node, // a node not yet classified
        String,
        Opaque,
        Border, // one border line of a frame
        Blank,  // only the bars around blank content
    };

    struct STask
    {
        const CPic_Base* pNode;
        ETask eTask;
        int nFrom;   // node row shown at nOutRow
        int nOutRow; // output row of the first remaining row
        int nRows;   // rows remaining
        int nCol;    // output column of the content
        int nWidth;  // content width
        int nPrefix; // bars directly left of the content
        int nBars;   // first run of bars right of the content, or -1
        int nNext;   // next task of the same stream, or -1
    };

    struct SBarRun
    {
        int nCol;
        int nCount;
        int nNext;
    };

    struct SBand
    {
        int nFirst;
        int nEnd;
        char* pOut;
        std::size_t nStride;
    };

    bool Push(std::size_t nStream, const STask& task);
    std::size_t NewStream();
    void RunStream(std::size_t nStream, const SBand& band);
    void Expand(std::size_t nStream, const STask& task, const SNodeKind& kind);
    void ExpandFrame(std::size_t nStream, const STask& task);
    void ExpandVCat(std::size_t nStream, const STask& task);
    void ExpandHCat(std::size_t nStream, const STask& task);
    void EmitRow(const STask& task, int nNodeRow, char* pRow) const;
    int AddBar(int nCol, int nNext);

    STask& Task(int nIndex);

    // Tasks live in chunks that never grow past their reserved size, so a deep
    // tree's pending work is not copied as it grows; finished tasks are reused
    // through a free list.
    static constexpr std::size_t kChunkSize = 256;
    std::vector<std::vector<STask>> m_chunks;
    int m_nFreeTask = -1;
    std::vector<int> m_streams; // first task of each stream, or -1 when done
    std::vector<SBarRun> m_bars;
};

} // namespace picture_detail
