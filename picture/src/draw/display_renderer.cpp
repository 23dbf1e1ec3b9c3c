// The display renderer: a band of rows at a time, each row's bytes written
// left to right. A loop over an explicit stack of parts, each a run of one
// node's rows in a slot of columns (or blanks, a run of glyphs, or the end of
// a style over some rows), taken in order: a side-by-side node's first child
// over all the part's rows before its second, so that every row is written
// from its left. The loop switches on the node's kind once and hands the part
// to the function of that kind, which writes what the node itself draws at
// the left of it and pushes what follows. Chains and runs of frames are
// followed by the jumps the byte path follows, and a band of rows shares
// every step down, so a row costs a fraction of a visit per node.
//
// Rows differ in byte length, so a band is walked twice: once to count each
// row's bytes, and once to write them where they go.
#include "draw/display_renderer.h"

#include "draw/band.h"
#include "draw/small_stack.h"
#include "model/hold.h"
#include "model/layout.h"
#include "model/visit_kind.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace picture_detail
{
namespace
{

constexpr std::string_view kReset = "\x1b[0m";

// The most rows a band holds; fewer where rows are wide, so that a band is
// about kBandBytes.
constexpr int kMaxBandRows = 256;

int DisplayBandRows(SSize size)
{
    const std::size_t nRows = kBandBytes / (static_cast<std::size_t>(size.nWidth) + 1);
    return std::max(1, std::min({static_cast<int>(std::min<std::size_t>(nRows, kMaxBandRows)), size.nHeight}));
}

enum class EItem : std::uint8_t
{
    Node,     // rows [nFrom, nFrom + nRows) of pNode, in nCount columns
    Blanks,   // nCount blanks on each row
    Glyphs,   // nCount copies of glyph on each row
    EndStyle, // the innermost style's rows end
};

struct SItem
{
    const CPic_Base* pNode = nullptr;
    std::string_view glyph;
    int nBandRow = 0; // the band's row of the part's first row
    int nFrom = 0;    // the node's first row
    int nRows = 0;
    int nCount = 0;
    EItem eItem = EItem::Node;
};

SItem NodeItem(const CPic_Base* pNode, int nBandRow, int nFrom, int nRows, int nColumns)
{
    SItem item;
    item.pNode = pNode;
    item.nBandRow = nBandRow;
    item.nFrom = nFrom;
    item.nRows = nRows;
    item.nCount = nColumns;
    return item;
}

SItem RunItem(EItem eItem, int nBandRow, int nRows, int nCount, std::string_view glyph = {})
{
    SItem item = NodeItem(nullptr, nBandRow, 0, nRows, nCount);
    item.eItem = eItem;
    item.glyph = glyph;
    return item;
}

// Where the bytes of a band's rows go: counted, or written at each row's place.
struct SCountSink
{
    std::array<std::size_t, kMaxBandRows> anBytes{};
    void Put(int nRow, std::string_view text) noexcept { anBytes[static_cast<std::size_t>(nRow)] += text.size(); }
    void Escape(int nRow, std::string_view text) noexcept { Put(nRow, text); }
    void Blanks(int nRow, std::size_t nCount) noexcept { anBytes[static_cast<std::size_t>(nRow)] += nCount; }
    void Repeat(int nRow, std::string_view glyph, std::size_t nCount) noexcept
    {
        anBytes[static_cast<std::size_t>(nRow)] += glyph.size() * nCount;
    }
};

// Each row is bounded by the bytes counted for it: a node of a caller's own
// that answers with other text the second time is cut or filled, never
// written past its row.
struct SWriteSink
{
    std::array<char*, kMaxBandRows> apAt{};
    std::array<char*, kMaxBandRows> apEnd{};

    void Put(int nRow, std::string_view text) noexcept
    {
        char*& pAt = apAt[static_cast<std::size_t>(nRow)];
        const std::size_t nCount =
            std::min(text.size(), static_cast<std::size_t>(apEnd[static_cast<std::size_t>(nRow)] - pAt));
        if (nCount > 0)
            std::memcpy(pAt, text.data(), nCount);
        pAt += nCount;
    }
    void Escape(int nRow, std::string_view text) noexcept { Put(nRow, text); }
    void Blanks(int nRow, std::size_t nCount) noexcept
    {
        char*& pAt = apAt[static_cast<std::size_t>(nRow)];
        nCount = std::min(nCount, static_cast<std::size_t>(apEnd[static_cast<std::size_t>(nRow)] - pAt));
        std::memset(pAt, ' ', nCount);
        pAt += nCount;
    }
    void Repeat(int nRow, std::string_view glyph, std::size_t nCount) noexcept
    {
        if (glyph.size() == 1)
            FillOne(nRow, glyph[0], nCount);
        else
            for (std::size_t i = 0; i < nCount; ++i)
                Put(nRow, glyph);
    }
    // What a row was counted for and not given is blanks.
    void Finish(int nRows) noexcept
    {
        for (int nRow = 0; nRow < nRows; ++nRow)
            Blanks(nRow, static_cast<std::size_t>(apEnd[static_cast<std::size_t>(nRow)] -
                                                  apAt[static_cast<std::size_t>(nRow)]));
    }

private:
    void FillOne(int nRow, char ch, std::size_t nCount) noexcept
    {
        char*& pAt = apAt[static_cast<std::size_t>(nRow)];
        nCount = std::min(nCount, static_cast<std::size_t>(apEnd[static_cast<std::size_t>(nRow)] - pAt));
        std::memset(pAt, ch, nCount);
        pAt += nCount;
    }
};

// Draws bands of one picture; its stacks and buffer serve every band.
//
// Styles: each row of a styled node is its escape, its inner row, and a
// reset. After an inner style's reset, the styles around it are written
// again as one escape, of what they show together, just before the next
// byte of the row that is not itself a reset; so nothing is written again
// where the row ends there, and a row of styles nested n deep is O(n).
//   Beside("[" in red, "x") in bold:   ESC[1m ESC[31m [ ESC[0m ESC[1m x ESC[0m
//   the same within underline:         ... ESC[0m ESC[1;4m x ESC[0m ESC[0m
class CBandWriter
{
public:
    CBandWriter(const CPic_Base& root, EEscapes eEscapes, ETrailing eTrailing = ETrailing::Keep)
        : m_root(root),
          m_eEscapes(eEscapes),
          m_eTrailing(eTrailing)
    {
    }

    // Rows [nFirst, nFirst + nRows) of the root, nRows at most kMaxBandRows, to the sink's rows 0 to nRows - 1.
    template <typename TSink>
    void Band(int nFirst, int nRows, TSink& sink)
    {
        if (m_eTrailing == ETrailing::Keep)
        {
            BandTo(nFirst, nRows, sink);
            return;
        }
        STrimSink<TSink> trimmed{*this, sink};
        BandTo(nFirst, nRows, trimmed);
        trimmed.EndRows(nRows);
    }

private:
    template <typename TSink>
    void BandTo(int nFirst, int nRows, TSink& sink)
    {
        SOut<TSink> out{*this, sink};
        m_abReopen.fill(false);
        m_stack.Push(NodeItem(&m_root, 0, nFirst, nRows, SizeOf(&m_root).nWidth));
        SItem item;
        while (m_stack.Pop(item))
            switch (item.eItem)
            {
            case EItem::Node:
                NodeRows(item, out);
                break;
            case EItem::Blanks:
                for (int i = 0; i < item.nRows; ++i)
                    out.Blanks(item.nBandRow + i, static_cast<std::size_t>(item.nCount));
                break;
            case EItem::Glyphs:
                for (int i = 0; i < item.nRows; ++i)
                    out.Repeat(item.nBandRow + i, item.glyph, static_cast<std::size_t>(item.nCount));
                break;
            case EItem::EndStyle:
            {
                SActive ended;
                m_active.Pop(ended);
                for (int nRow = item.nBandRow; nRow < item.nBandRow + item.nRows; ++nRow)
                {
                    sink.Escape(nRow, kReset);
                    m_abReopen[static_cast<std::size_t>(nRow)] = !m_active.IsEmpty();
                }
                break;
            }
            }
    }

    // Whether a blank written now shows, in a style that paints it.
    [[nodiscard]] bool Painted() const noexcept
    {
        return !m_active.IsEmpty() && m_active.Top().together.PaintsBlanks();
    }

    // A sink that leaves out the blanks at each row's end that no style
    // paints: blanks wait, with the escapes among them, until a byte that
    // shows comes; at the row's end only the escapes among them are written.
    template <typename TSink>
    struct STrimSink
    {
        // Blanks that wait, then an escape after them.
        struct SWaiting
        {
            std::size_t nBlanks = 0;
            std::string strEscape;
        };
        struct SRow
        {
            std::vector<SWaiting> escapes;
            std::size_t nBlanks = 0; // after the last escape
        };

        const CBandWriter& writer;
        TSink& sink;
        std::array<SRow, kMaxBandRows> rows{};

        void Shows(int nRow)
        {
            SRow& row = rows[static_cast<std::size_t>(nRow)];
            for (const SWaiting& waiting : row.escapes)
            {
                sink.Blanks(nRow, waiting.nBlanks);
                sink.Escape(nRow, waiting.strEscape);
            }
            sink.Blanks(nRow, row.nBlanks);
            row.escapes.clear();
            row.nBlanks = 0;
        }
        void Put(int nRow, std::string_view text)
        {
            if (writer.Painted())
            {
                Shows(nRow);
                sink.Put(nRow, text);
                return;
            }
            const std::size_t nLast = text.find_last_not_of(' ');
            if (nLast != std::string_view::npos)
            {
                Shows(nRow);
                sink.Put(nRow, text.substr(0, nLast + 1));
            }
            rows[static_cast<std::size_t>(nRow)].nBlanks += text.size() - (nLast + 1);
        }
        void Escape(int nRow, std::string_view text)
        {
            SRow& row = rows[static_cast<std::size_t>(nRow)];
            row.escapes.push_back(SWaiting{row.nBlanks, std::string(text)});
            row.nBlanks = 0;
        }
        void Blanks(int nRow, std::size_t nCount)
        {
            if (!writer.Painted())
            {
                rows[static_cast<std::size_t>(nRow)].nBlanks += nCount;
                return;
            }
            Shows(nRow);
            sink.Blanks(nRow, nCount);
        }
        void Repeat(int nRow, std::string_view glyph, std::size_t nCount)
        {
            if (glyph == " ")
            {
                Blanks(nRow, nCount);
                return;
            }
            Shows(nRow);
            sink.Repeat(nRow, glyph, nCount);
        }
        void EndRows(int nRows)
        {
            for (int nRow = 0; nRow < nRows; ++nRow)
            {
                SRow& row = rows[static_cast<std::size_t>(nRow)];
                for (const SWaiting& waiting : row.escapes)
                    sink.Escape(nRow, waiting.strEscape);
                row.escapes.clear();
                row.nBlanks = 0;
            }
        }
    };

    // A band's bytes on their way to the sink, the styles around them
    // written again first on a row where a reset came before.
    template <typename TSink>
    struct SOut
    {
        CBandWriter& writer;
        TSink& sink;

        void Reopen(int nRow)
        {
            bool& bReopen = writer.m_abReopen[static_cast<std::size_t>(nRow)];
            if (!bReopen)
                return;
            bReopen = false;
            sink.Escape(nRow, writer.ReopenEscape());
        }
        void Put(int nRow, std::string_view text)
        {
            if (text.empty())
                return;
            Reopen(nRow);
            sink.Put(nRow, text);
        }
        void Escape(int nRow, std::string_view text)
        {
            Reopen(nRow);
            sink.Escape(nRow, text);
        }
        void Blanks(int nRow, std::size_t nCount)
        {
            if (nCount == 0)
                return;
            Reopen(nRow);
            sink.Blanks(nRow, nCount);
        }
        void Repeat(int nRow, std::string_view glyph, std::size_t nCount)
        {
            if (nCount == 0)
                return;
            Reopen(nRow);
            sink.Repeat(nRow, glyph, nCount);
        }
    };

    // Rows [nFrom, nFrom + nRows) of a table's column at band row nBand + nFrom,
    // each line nWidth columns, as its string picture's are.
    template <typename TOut>
    static void ColumnRows(const CPic_StoredColumn& node, int nFrom, int nRows, int nBand, int nWidth, TOut& out)
    {
        int nRow = nFrom;
        node.ForEachLine(nFrom, nRows,
                         [&](const CPic_StoredColumn::SLine& line)
                         {
                             if (line.bRule)
                                 out.Repeat(nBand + nRow, node.RuleGlyph(), static_cast<std::size_t>(nWidth));
                             else
                             {
                                 out.Blanks(nBand + nRow, static_cast<std::size_t>(line.nBefore));
                                 out.Put(nBand + nRow, line.text);
                                 out.Blanks(nBand + nRow, static_cast<std::size_t>(
                                                              std::max(nWidth - line.nBefore - line.nColumns, 0)));
                             }
                             ++nRow;
                         });
    }

    // Rows of the part below the node's are blanks in its slot, and columns
    // of the slot past the node's width are blanks after it.
    template <typename TOut>
    void NodeRows(SItem part, TOut& out)
    {
        const CPic_Base* const pNode = part.pNode;
        const SSize size = SizeOf(pNode);
        const int nInside = pNode == nullptr ? 0 : std::clamp(size.nHeight - part.nFrom, 0, part.nRows);
        if (nInside < part.nRows)
            m_stack.Push(RunItem(EItem::Blanks, part.nBandRow + nInside, part.nRows - nInside, part.nCount));
        if (nInside == 0)
            return;
        part.nRows = nInside;
        if (part.nCount > size.nWidth)
            m_stack.Push(RunItem(EItem::Blanks, part.nBandRow, part.nRows, part.nCount - size.nWidth));
        const int nWidth = std::min(part.nCount, size.nWidth);
        const int nBand = part.nBandRow - part.nFrom; // the band's row of the node's row 0
        const int nEnd = part.nFrom + part.nRows;
        VisitKind(
            *pNode,
            SOverloads{
                [&](const CPic_String& node)
                {
                    for (int nRow = part.nFrom; nRow < nEnd; ++nRow)
                    {
                        const std::string_view text = node.GetText(nRow).substr(0, static_cast<std::size_t>(nWidth));
                        out.Put(nBand + nRow, text);
                        out.Blanks(nBand + nRow, static_cast<std::size_t>(nWidth) - text.size());
                    }
                },
                [&](const CPic_StoredColumn& node) { ColumnRows(node, part.nFrom, part.nRows, nBand, nWidth, out); },
                [&](const CPic_Utf8& node)
                {
                    for (int nRow = part.nFrom; nRow < nEnd; ++nRow)
                    {
                        out.Put(nBand + nRow, node.GetText(nRow));
                        out.Blanks(nBand + nRow, static_cast<std::size_t>(std::max(nWidth - node.GetColumns(nRow), 0)));
                    }
                },
                [&](const CPic_Frame& node)
                {
                    const CPic_FrameJump& jump = CPic_NodeAccess::Jump(node);
                    if (jump.Covers(part.nFrom, part.nRows, size.nHeight))
                        Sides(part, jump.Target(), jump.Depth(), size, "|", out);
                    else
                        Frame(part, NodeOf(node.m_pic), size, {"+", "-", "+", "|", "+", "+"}, out);
                },
                [&](const CPic_StyledFrame& node)
                {
                    const CPic_FrameGlyphs& glyphs = node.GetGlyphs();
                    Frame(part, NodeOf(node.m_pic), size,
                          {glyphs.strTopLeft, glyphs.strHorizontal, glyphs.strTopRight, glyphs.strVertical,
                           glyphs.strBottomLeft, glyphs.strBottomRight},
                          out);
                },
                [&](const CPic_Cat& node) { Cat(part, node, size.nWidth, out); },
                [&](const CPic_Styled& node)
                {
                    // A style over no columns writes nothing.
                    if (!node.GetEscape().empty() && m_eEscapes == EEscapes::Keep && size.nWidth > 0)
                    {
                        for (int i = 0; i < part.nRows; ++i)
                            out.Escape(part.nBandRow + i, node.GetEscape());
                        m_active.Push(SActive{&node, m_active.IsEmpty()
                                                         ? node.GetStyle()
                                                         : node.GetStyle().Over(m_active.Top().together)});
                        m_stack.Push(RunItem(EItem::EndStyle, part.nBandRow, part.nRows, 0));
                    }
                    m_stack.Push(NodeItem(NodeOf(node.m_pic), part.nBandRow, part.nFrom, part.nRows, size.nWidth));
                },
                [&](SCallerNode other)
                {
                    for (int nRow = part.nFrom; nRow < nEnd; ++nRow)
                    {
                        m_strLine.clear();
                        FitDisplayLine(other.node.GetLine(nRow), static_cast<std::size_t>(nWidth), m_strLine);
                        out.Put(nBand + nRow, m_strLine);
                    }
                },
            });
    }

    // A frame's glyphs: the corners, the run and the sides.
    struct SBorder
    {
        std::string_view topLeft;
        std::string_view run;
        std::string_view topRight;
        std::string_view side;
        std::string_view bottomLeft;
        std::string_view bottomRight;
    };

    // The border rows the part holds are written whole; the rows between go
    // through the sides to the inner picture.
    template <typename TOut>
    void Frame(const SItem& part, const CPic_Base* pInner, SSize size, const SBorder& border, TOut& out)
    {
        const int nBand = part.nBandRow - part.nFrom;
        const int nEnd = part.nFrom + part.nRows;
        const auto nRun = static_cast<std::size_t>(std::max(size.nWidth - 2, 0));
        const auto line = [&](int nRow, std::string_view left, std::string_view right)
        {
            out.Put(nBand + nRow, left);
            out.Repeat(nBand + nRow, border.run, nRun);
            if (size.nWidth > 1)
                out.Put(nBand + nRow, right);
        };
        if (part.nFrom == 0)
            line(0, border.topLeft, border.topRight);
        if (nEnd == size.nHeight && size.nHeight > 1)
            line(size.nHeight - 1, border.bottomLeft, border.bottomRight);
        const int nFrom = std::max(part.nFrom, 1);
        const int nTo = std::min(nEnd, size.nHeight - 1);
        if (nFrom < nTo)
        {
            SItem inside = part;
            inside.nBandRow = nBand + nFrom;
            inside.nFrom = nFrom;
            inside.nRows = nTo - nFrom;
            Sides(inside, pInner, 1, size, border.side, out);
        }
    }

    // Rows through nDepth frames' sides around pInner.
    template <typename TOut>
    void Sides(const SItem& part, const CPic_Base* pInner, int nDepth, SSize size, std::string_view side, TOut& out)
    {
        for (int i = 0; i < part.nRows; ++i)
            out.Repeat(part.nBandRow + i, side, static_cast<std::size_t>(nDepth));
        m_stack.Push(RunItem(EItem::Glyphs, part.nBandRow, part.nRows, nDepth, side));
        m_stack.Push(NodeItem(pInner, part.nBandRow, part.nFrom - nDepth, part.nRows, size.nWidth - 2 * nDepth));
    }

    // A part within a chain goes straight to the node the jump reaches, with
    // blanks on its left (no neighbour reaches those rows); otherwise to the
    // children that hold its rows, the first written first.
    template <typename TOut>
    void Cat(const SItem& part, const CPic_Cat& node, int nWidth, TOut& out)
    {
        const CPic_CatLayout& layout = CPic_NodeAccess::Layout(node);
        const CPic_Jump& jump = layout.jump;
        if (jump.Covers(part.nFrom, part.nRows))
        {
            for (int i = 0; i < part.nRows; ++i)
                out.Blanks(part.nBandRow + i, static_cast<std::size_t>(jump.Column()));
            m_stack.Push(
                NodeItem(jump.Target(), part.nBandRow, part.nFrom - jump.Row(), part.nRows, nWidth - jump.Column()));
            return;
        }
        if (!node.IsVertical())
        {
            m_stack.Push(NodeItem(NodeOf(node.m_pic2), part.nBandRow, part.nFrom, part.nRows, layout.nWidth2));
            m_stack.Push(NodeItem(NodeOf(node.m_pic1), part.nBandRow, part.nFrom, part.nRows, layout.nWidth1));
            return;
        }
        // Stacked children hold rows of their own, so either may come first:
        // the shorter, so that along a chain the parts waiting stay few.
        const int nEnd = part.nFrom + part.nRows;
        const int nSplit = std::clamp(layout.nHeight1, part.nFrom, nEnd);
        const SItem first = NodeItem(NodeOf(node.m_pic1), part.nBandRow, part.nFrom, nSplit - part.nFrom, nWidth);
        const SItem second = NodeItem(NodeOf(node.m_pic2), part.nBandRow + nSplit - part.nFrom,
                                      nSplit - layout.nHeight1, nEnd - nSplit, nWidth);
        const bool bFirstLater = layout.nHeight1 >= layout.nHeight2;
        for (const SItem& child : {bFirstLater ? first : second, bFirstLater ? second : first})
            if (child.nRows > 0)
                m_stack.Push(child);
    }

    // A style the part is in, with what it and the styles around it show together.
    struct SActive
    {
        const CPic_Styled* pNode = nullptr;
        CPic_Style together;
    };

    // The one escape of the styles the part is in: the innermost's own
    // where it is alone, else that of what they show together.
    std::string_view ReopenEscape()
    {
        const SActive& top = m_active.Top();
        if (m_active.Size() == 1)
            return top.pNode->GetEscape();
        m_strReopen.assign("\x1b[").append(top.together.Codes()).push_back('m');
        return m_strReopen;
    }

    const CPic_Base& m_root;
    const EEscapes m_eEscapes;
    const ETrailing m_eTrailing;
    CSmallStack<SItem> m_stack;
    CSmallStack<SActive> m_active;               // the styles the part is in, outermost first
    std::array<bool, kMaxBandRows> m_abReopen{}; // rows whose styles are written again before their next byte
    std::string m_strLine;
    std::string m_strReopen;
};

// Walks a picture's rows a band at a time: counts each band's rows, hands
// their sizes to place, which answers where they go (or null to stop), and
// writes them there, each followed by its '\n' where bLineEnds. A band is
// sized by its bytes: rows of styles hold more bytes than columns, so a band
// counted past kBandBytes keeps the rows within it (one at the least), and
// the bands after it take that many rows.
template <typename FPlace>
void ForEachBandOfRows(const CPic_Base& root, int nFirst, int nRows, EEscapes eEscapes, bool bLineEnds, FPlace&& place,
                       ETrailing eTrailing = ETrailing::Keep)
{
    CBandWriter writer(root, eEscapes, eTrailing);
    const SSize size = SizeOf(&root);
    int nBandRows = DisplayBandRows(size);
    const auto nEnd = static_cast<int>(std::min<std::int64_t>(size.nHeight, std::int64_t{nFirst} + std::max(nRows, 0)));
    for (int nFrom = std::max(nFirst, 0); nFrom < nEnd;)
    {
        int nCount = std::min(nBandRows, nEnd - nFrom);
        SCountSink counts;
        writer.Band(nFrom, nCount, counts);
        std::size_t nBytes = 0;
        for (int i = 0; i < nCount; ++i)
        {
            const std::size_t nRow = counts.anBytes[static_cast<std::size_t>(i)] + (bLineEnds ? 1 : 0);
            if (i > 0 && nBytes + nRow > kBandBytes)
            {
                nCount = nBandRows = i;
                break;
            }
            nBytes += nRow;
        }
        char* pAt = place(nCount, nBytes, counts.anBytes);
        if (pAt == nullptr)
            return;
        SWriteSink rows;
        for (int i = 0; i < nCount; ++i)
        {
            rows.apAt[static_cast<std::size_t>(i)] = pAt;
            pAt += counts.anBytes[static_cast<std::size_t>(i)];
            rows.apEnd[static_cast<std::size_t>(i)] = pAt;
            if (bLineEnds)
                *pAt++ = '\n';
        }
        writer.Band(nFrom, nCount, rows);
        rows.Finish(nCount);
        nFrom += nCount;
    }
}

} // namespace

std::size_t DisplayTextSize(const CPic_Base& root, EEscapes eEscapes)
{
    const CHold hold(root);
    CBandWriter writer(hold.Node(), eEscapes);
    const SSize size = SizeOf(&hold.Node());
    const int nBandRows = DisplayBandRows(size);
    auto nBytes = static_cast<std::size_t>(size.nHeight);
    for (int nFrom = 0; nFrom < size.nHeight; nFrom += nBandRows)
    {
        const int nCount = std::min(nBandRows, size.nHeight - nFrom);
        SCountSink counts;
        writer.Band(nFrom, nCount, counts);
        for (int i = 0; i < nCount; ++i)
            nBytes += counts.anBytes[static_cast<std::size_t>(i)];
    }
    return nBytes;
}

char* WriteDisplayText(const CPic_Base& root, char* pOut, std::size_t nSize, EEscapes eEscapes)
{
    const CHold hold(root);
    char* pAt = pOut;
    char* const pEnd = pOut + nSize;
    ForEachBandOfRows(hold.Node(), 0, SizeOf(&hold.Node()).nHeight, eEscapes, true,
                      [&](int /*nRows*/, std::size_t nBytes, const auto& /*rowBytes*/) -> char*
                      {
                          // A node of a caller's own that answers longer text now than when measured ends the text.
                          if (nBytes > static_cast<std::size_t>(pEnd - pAt))
                              return nullptr;
                          char* const pBand = pAt;
                          pAt += nBytes;
                          return pBand;
                      });
    return pAt;
}

void WriteDisplayBands(const CPic_Base& root, const FBandSink& write, EEscapes eEscapes, ETrailing eTrailing)
{
    const CHold hold(root, CHold::EWhere::Always);
    const SSize size = SizeOf(&hold.Node());
    std::string strBand;
    strBand.reserve(
        std::min(kBandBytes, (static_cast<std::size_t>(size.nWidth) + 1) * static_cast<std::size_t>(size.nHeight)));
    bool bWriting = true;
    const auto flush = [&]()
    {
        bWriting = strBand.empty() || write(strBand);
        strBand.clear();
    };
    // Bands of rows are gathered in the buffer before they are handed on. Its
    // first size counts a byte a column, which rows of styles pass: a band it
    // cannot hold is written first, and an empty buffer too small is made
    // anew at the band's size, so that no old buffer is held beside the new.
    ForEachBandOfRows(
        hold.Node(), 0, size.nHeight, eEscapes, true,
        [&](int /*nRows*/, std::size_t nBytes, const auto& /*rowBytes*/) -> char*
        {
            if (!strBand.empty() && strBand.size() + nBytes > strBand.capacity())
                flush();
            if (!bWriting)
                return nullptr;
            if (nBytes > strBand.capacity())
            {
                std::string().swap(strBand);
                strBand.reserve(nBytes);
            }
            const std::size_t nAt = strBand.size();
            strBand.resize(nAt + nBytes);
            return strBand.data() + nAt;
        },
        eTrailing);
    if (bWriting)
        flush();
}

int DrawDisplayRows(const CPic_Base& root, int nFirst, int nRows, std::string& strText, std::vector<std::size_t>& ends)
{
    const CHold hold(root);
    int nDrawn = 0;
    ForEachBandOfRows(hold.Node(), nFirst, nRows, EEscapes::Keep, false,
                      [&](int nCount, std::size_t nBytes, const auto& rowBytes) -> char*
                      {
                          // One band: the rows within kBandBytes.
                          if (nDrawn > 0)
                              return nullptr;
                          nDrawn = nCount;
                          const std::size_t nAt = strText.size();
                          strText.resize(nAt + nBytes);
                          std::size_t nEnd = nAt;
                          for (int i = 0; i < nCount; ++i)
                              ends.push_back(nEnd += rowBytes[static_cast<std::size_t>(i)]);
                          return strText.data() + nAt;
                      });
    return nDrawn;
}

} // namespace picture_detail
