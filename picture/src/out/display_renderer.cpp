// The display renderer: one row at a time, a loop over an explicit stack of
// what is still to come in the row, left to right: a node's row in a slot
// of columns, blanks, a run of glyphs, or the end of a style. The loop
// switches on the node's kind once and hands the row to the function of
// that kind, which writes what the node itself draws at the left of it and
// pushes what follows. Chains and runs of frames are followed by the jumps
// the byte path follows, so a row is found in a logarithmic number of steps.
#include "out/display_renderer.h"

#include "make/utf8_text.h"
#include "model/hold.h"
#include "model/layout.h"
#include "model/visit_kind.h"
#include "out/band.h"
#include "out/small_stack.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace picture_detail
{
namespace
{

constexpr std::string_view kReset = "\x1b[0m";

enum class EItem : std::uint8_t
{
    Node,     // row nRow of pNode in nCount columns
    Blanks,   // nCount blanks
    Glyphs,   // nCount copies of glyph
    EndStyle, // the innermost style's row ends
};

struct SItem
{
    const CPic_Base* pNode = nullptr;
    std::string_view glyph;
    int nRow = 0;
    int nCount = 0;
    EItem eItem = EItem::Node;
};

SItem NodeItem(const CPic_Base* pNode, int nRow, int nColumns)
{
    SItem item;
    item.pNode = pNode;
    item.nRow = nRow;
    item.nCount = nColumns;
    return item;
}

SItem RunItem(EItem eItem, int nCount, std::string_view glyph = {})
{
    SItem item;
    item.eItem = eItem;
    item.nCount = nCount;
    item.glyph = glyph;
    return item;
}

// Sinks the bytes of rows go to: counted, written into memory, or appended.
struct SCountSink
{
    std::size_t nBytes = 0;
    void Put(std::string_view text) noexcept { nBytes += text.size(); }
    void Blanks(std::size_t nCount) noexcept { nBytes += nCount; }
    void Repeat(std::string_view glyph, std::size_t nCount) noexcept { nBytes += glyph.size() * nCount; }
};

// Bounded by the size measured before: a node of a caller's own that answers
// with longer text the second time is cut, never written past the memory.
struct SMemorySink
{
    char* pOut;
    char* pEnd;
    void Put(std::string_view text) noexcept
    {
        const std::size_t nCount = std::min(text.size(), static_cast<std::size_t>(pEnd - pOut));
        if (nCount > 0)
            std::memcpy(pOut, text.data(), nCount);
        pOut += nCount;
    }
    void Blanks(std::size_t nCount) noexcept
    {
        nCount = std::min(nCount, static_cast<std::size_t>(pEnd - pOut));
        std::memset(pOut, ' ', nCount);
        pOut += nCount;
    }
    void Repeat(std::string_view glyph, std::size_t nCount) noexcept
    {
        for (std::size_t i = 0; i < nCount; ++i)
            Put(glyph);
    }
};

struct SStringSink
{
    std::string& strOut;
    void Put(std::string_view text) { strOut.append(text); }
    void Blanks(std::size_t nCount) { strOut.append(nCount, ' '); }
    void Repeat(std::string_view glyph, std::size_t nCount)
    {
        if (glyph.size() == 1)
            strOut.append(nCount, glyph[0]);
        else
            for (std::size_t i = 0; i < nCount; ++i)
                strOut.append(glyph);
    }
};

// Writes rows of one picture; its stack and buffer serve every row.
//
// Styles: each row of a styled node is its escape, its inner row, and a
// reset. After an inner style's reset, the styles around it are written
// again, outermost first, just before the next byte of the row that is not
// itself a reset; so nothing is written again where the row ends there.
//   Beside("[" in red, "x") in bold:   ESC[1m ESC[31m [ ESC[0m ESC[1m x ESC[0m
class CRowWriter
{
public:
    CRowWriter(const CPic_Base& root, EEscapes eEscapes) : m_root(root), m_eEscapes(eEscapes) {}

    template <typename TSink>
    void Row(int nRow, TSink& sink)
    {
        SOut<TSink> out{*this, sink};
        m_stack.Push(NodeItem(&m_root, nRow, SizeOf(&m_root).nWidth));
        SItem item;
        while (m_stack.Pop(item))
            switch (item.eItem)
            {
            case EItem::Node:
                NodeRow(item, out);
                break;
            case EItem::Blanks:
                out.Blanks(static_cast<std::size_t>(item.nCount));
                break;
            case EItem::Glyphs:
                out.Repeat(item.glyph, static_cast<std::size_t>(item.nCount));
                break;
            case EItem::EndStyle:
            {
                sink.Put(kReset);
                const CPic_Styled* pEnded = nullptr;
                m_active.Pop(pEnded);
                m_bReopen = !m_active.IsEmpty();
                break;
            }
            }
    }

private:
    // The row's bytes on their way to the sink, the styles around them
    // written again first where a reset came before.
    template <typename TSink>
    struct SOut
    {
        CRowWriter& writer;
        TSink& sink;

        void Reopen()
        {
            if (!writer.m_bReopen)
                return;
            writer.m_bReopen = false;
            writer.m_active.ForEachFromBottom([this](const CPic_Styled* pStyle) { sink.Put(pStyle->GetEscape()); });
        }
        void Put(std::string_view text)
        {
            if (text.empty())
                return;
            Reopen();
            sink.Put(text);
        }
        void Blanks(std::size_t nCount)
        {
            if (nCount == 0)
                return;
            Reopen();
            sink.Blanks(nCount);
        }
        void Repeat(std::string_view glyph, std::size_t nCount)
        {
            if (nCount == 0)
                return;
            Reopen();
            sink.Repeat(glyph, nCount);
        }
    };

    template <typename TOut>
    void NodeRow(const SItem& item, TOut& out)
    {
        const CPic_Base* const pNode = item.pNode;
        const SSize size = SizeOf(pNode);
        if (pNode == nullptr || item.nRow < 0 || item.nRow >= size.nHeight)
        {
            out.Blanks(static_cast<std::size_t>(item.nCount));
            return;
        }
        if (item.nCount > size.nWidth)
            m_stack.Push(RunItem(EItem::Blanks, item.nCount - size.nWidth));
        const int nWidth = std::min(item.nCount, size.nWidth);
        const int nRow = item.nRow;
        VisitKind(*pNode,
                  SOverloads{
                      [&](const CPic_String& node)
                      {
                          const std::string_view text = node.GetText(nRow).substr(0, static_cast<std::size_t>(nWidth));
                          out.Put(text);
                          out.Blanks(static_cast<std::size_t>(nWidth) - text.size());
                      },
                      [&](const CPic_Utf8& node)
                      {
                          out.Put(node.GetText(nRow));
                          out.Blanks(static_cast<std::size_t>(std::max(nWidth - node.GetColumns(nRow), 0)));
                      },
                      [&](const CPic_Frame& node)
                      {
                          const CPic_FrameJump& jump = CPic_NodeAccess::Jump(node);
                          if (jump.Covers(nRow, 1, size.nHeight))
                              Sides(jump.Target(), nRow, jump.Depth(), size, "|", out);
                          else if (nRow == 0 || nRow == size.nHeight - 1)
                              Border("+", "-", "+", size.nWidth, out);
                          else
                              Sides(NodeOf(node.m_pic), nRow, 1, size, "|", out);
                      },
                      [&](const CPic_StyledFrame& node)
                      {
                          const CPic_FrameGlyphs& glyphs = node.GetGlyphs();
                          if (nRow == 0)
                              Border(glyphs.strTopLeft, glyphs.strHorizontal, glyphs.strTopRight, size.nWidth, out);
                          else if (nRow == size.nHeight - 1)
                              Border(glyphs.strBottomLeft, glyphs.strHorizontal, glyphs.strBottomRight, size.nWidth,
                                     out);
                          else
                              Sides(NodeOf(node.m_pic), nRow, 1, size, glyphs.strVertical, out);
                      },
                      [&](const CPic_Cat& node) { CatRow(node, nRow, size.nWidth, out); },
                      [&](const CPic_Styled& node)
                      {
                          if (!node.GetEscape().empty() && m_eEscapes == EEscapes::Keep)
                          {
                              out.Put(node.GetEscape());
                              m_active.Push(&node);
                              m_stack.Push(RunItem(EItem::EndStyle, 0));
                          }
                          m_stack.Push(NodeItem(NodeOf(node.m_pic), nRow, size.nWidth));
                      },
                      [&](SCallerNode other)
                      {
                          m_strLine.clear();
                          FitDisplayLine(other.node.GetLine(nRow), static_cast<std::size_t>(nWidth), m_strLine);
                          out.Put(m_strLine);
                      },
                  });
    }

    // A border line: the corners and the run between them.
    template <typename TOut>
    static void Border(std::string_view left, std::string_view run, std::string_view right, int nWidth, TOut& out)
    {
        out.Put(left);
        out.Repeat(run, static_cast<std::size_t>(std::max(nWidth - 2, 0)));
        if (nWidth > 1)
            out.Put(right);
    }

    // A row through nDepth frames' sides around pInner.
    template <typename TOut>
    void Sides(const CPic_Base* pInner, int nRow, int nDepth, SSize size, std::string_view bar, TOut& out)
    {
        out.Repeat(bar, static_cast<std::size_t>(nDepth));
        m_stack.Push(RunItem(EItem::Glyphs, nDepth, bar));
        m_stack.Push(NodeItem(pInner, nRow - nDepth, size.nWidth - 2 * nDepth));
    }

    // A row within a chain goes straight to the node the jump reaches, with
    // blanks on its left (no neighbour reaches that row); otherwise to the
    // children that hold it, the first written first.
    template <typename TOut>
    void CatRow(const CPic_Cat& node, int nRow, int nWidth, TOut& out)
    {
        const CPic_CatLayout& layout = CPic_NodeAccess::Layout(node);
        const CPic_Jump& jump = layout.jump;
        if (jump.Covers(nRow, 1))
        {
            out.Blanks(static_cast<std::size_t>(jump.Column()));
            m_stack.Push(NodeItem(jump.Target(), nRow - jump.Row(), nWidth - jump.Column()));
            return;
        }
        if (node.IsVertical())
        {
            if (nRow < layout.nHeight1)
                m_stack.Push(NodeItem(NodeOf(node.m_pic1), nRow, nWidth));
            else
                m_stack.Push(NodeItem(NodeOf(node.m_pic2), nRow - layout.nHeight1, nWidth));
            return;
        }
        m_stack.Push(NodeItem(NodeOf(node.m_pic2), nRow, layout.nWidth2));
        m_stack.Push(NodeItem(NodeOf(node.m_pic1), nRow, layout.nWidth1));
    }

    const CPic_Base& m_root;
    const EEscapes m_eEscapes;
    CSmallStack<SItem> m_stack;
    CSmallStack<const CPic_Styled*> m_active; // the styles the row is in, outermost first
    bool m_bReopen = false;                   // whether they are written again before the next byte
    std::string m_strLine;
};

} // namespace

std::size_t DisplayTextSize(const CPic_Base& root, EEscapes eEscapes)
{
    const CHold hold(root);
    CRowWriter writer(hold.Node(), eEscapes);
    SCountSink sink;
    const int nHeight = SizeOf(&hold.Node()).nHeight;
    for (int nRow = 0; nRow < nHeight; ++nRow)
        writer.Row(nRow, sink);
    return sink.nBytes + static_cast<std::size_t>(nHeight);
}

char* WriteDisplayText(const CPic_Base& root, char* pOut, std::size_t nSize, EEscapes eEscapes)
{
    const CHold hold(root);
    CRowWriter writer(hold.Node(), eEscapes);
    SMemorySink sink{pOut, pOut + nSize};
    const int nHeight = SizeOf(&hold.Node()).nHeight;
    for (int nRow = 0; nRow < nHeight; ++nRow)
    {
        writer.Row(nRow, sink);
        sink.Put("\n");
    }
    return sink.pOut;
}

// Each row is written aside first and goes into the band only where it fits,
// so the band never grows past its first size, unless a single row is longer.
void WriteDisplayBands(const CPic_Base& root, const FBandSink& write, EEscapes eEscapes)
{
    const CHold hold(root, CHold::EWhere::Always);
    CRowWriter writer(hold.Node(), eEscapes);
    const SSize size = SizeOf(&hold.Node());
    std::string strBand;
    strBand.reserve(
        std::min(kBandBytes, static_cast<std::size_t>(size.nWidth + 1) * static_cast<std::size_t>(size.nHeight)));
    std::string strRow;
    SStringSink sink{strRow};
    for (int nRow = 0; nRow < size.nHeight; ++nRow)
    {
        strRow.clear();
        writer.Row(nRow, sink);
        strRow.push_back('\n');
        if (!strBand.empty() && strBand.size() + strRow.size() > strBand.capacity())
        {
            if (!write(strBand))
                return;
            strBand.clear();
        }
        strBand.append(strRow);
    }
    if (!strBand.empty())
        write(strBand);
}

void DrawDisplayRows(const CPic_Base& root, int nFirst, int nRows, std::string& strText, std::vector<std::size_t>& ends)
{
    const CHold hold(root);
    CRowWriter writer(hold.Node(), EEscapes::Keep);
    SStringSink sink{strText};
    const auto nEnd =
        static_cast<int>(std::min<std::int64_t>(SizeOf(&hold.Node()).nHeight, std::int64_t{nFirst} + nRows));
    for (int nRow = std::max(nFirst, 0); nRow < nEnd; ++nRow)
    {
        writer.Row(nRow, sink);
        ends.push_back(strText.size());
    }
}

} // namespace picture_detail
