#pragma once

#include "picture/pic_jump.h"
#include "picture/pic_visitor.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CPic_Base;

namespace picture_detail
{

// CPic_Renderer writes a band of consecutive rows of a picture into a caller's
// buffer, without recursion: it is a visitor driven by a loop over an explicit
// stack of parts, each a run of one node's rows placed at a row and column of
// the band and clipped to a width. A node's Accept tells its kind and never
// descends; the visit writes what the node itself draws and passes its
// children's parts on. A part that lies within one child goes straight to it,
// along a chain of taller children by the nodes' jumps, so a row is found in
// logarithmic time and every band starts afresh from the root, keeping nothing
// for the next. Parts of other node kinds are drawn from their GetLine,
// clipped to the width their parent recorded.
class CPic_Renderer final : public CPic_Visitor
{
public:
    CPic_Renderer() = default;

    // Renders rows [nFirstRow, nFirstRow + nRowCount) of root, taken as nWidth
    // columns by nHeight rows (the size the caller measured; the root is clipped
    // to it), into pOut, whose rows are nStride bytes apart and must already
    // hold blanks in the picture's columns.
    void RenderBand(const CPic_Base& root, int nWidth, int nHeight, int nFirstRow, int nRowCount, char* pOut,
                    std::size_t nStride);

    void VisitString(const CPic_String& node) override;
    void VisitFrame(const CPic_Frame& node) override;
    void VisitVCat(const CPic_VCat& node) override;
    void VisitHCat(const CPic_HCat& node) override;

private:
    struct SPart
    {
        const CPic_Base* pNode;
        char* pAt;  // the band byte of the first row drawn, in the node's column 0
        int nFrom;  // the node's first row drawn
        int nRows;  // how many of its rows
        int nWidth; // columns drawn
    };

    // The part that the visit draws now, checked against the node it is given.
    [[nodiscard]] bool Takes(const CPic_Base& node);
    // Follows a node's jump when the current part lies wholly past it.
    [[nodiscard]] bool Jumps(const CPic_Jump& jump);
    // Schedules the part drawn next, or one drawn once the current one is
    // done; parts of no rows or no columns are dropped.
    void Next(const CPic_Base* pNode, char* pAt, int nFrom, int nRows, int nWidth);
    void Later(const CPic_Base* pNode, char* pAt, int nFrom, int nRows, int nWidth);
    void DrawOpaque();
    // Draws the bars of the run of frames that has ended, if any.
    void EndBars();

    // The side bars of a run of frames, each directly inside the one before.
    struct SBars
    {
        char* pAt;       // the band byte of the outermost frame's first row drawn
        int nFrom;       // that row, in the outermost frame
        int nRows;       // rows of the outermost frame drawn
        int nFrameWidth; // the outermost frame's size
        int nFrameHeight;
        int nWidth; // columns drawn
        int nDepth; // frames in the run; 0 when there is none
    };

    std::size_t m_nStride = 0;
    SBars m_bars{};
    SPart m_part{};
    bool m_bTaken = false;
    bool m_bNext = false;
    // Parts drawn once the current one is done, the last first: the first
    // kLaterInline in the renderer itself, so that most pictures need no
    // allocation for them, the rest in m_moreLater.
    static constexpr std::size_t kLaterInline = 16;
    std::array<SPart, kLaterInline> m_aLater{};
    std::vector<SPart> m_moreLater;
    std::size_t m_nLater = 0;
};

// One line of a frame or concatenation; an index out of range (after the
// failed precondition was reported) gives blanks.
std::string RenderLine(const CPic_Base& node, int nLineIndex);

} // namespace picture_detail
