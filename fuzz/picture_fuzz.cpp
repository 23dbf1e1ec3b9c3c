// libFuzzer target: the input is a little program that builds pictures from
// texts and from any bytes as display text, frames of both kinds, styles, both
// concatenations, shared and null handles, the layout words (padding,
// alignment, titled frames, wrapping with indents), and unframes them. Every
// picture is checked against the plain model of the tests: sizes, every line,
// the printed text, the description and the answer of Unframe, and its rows as
// the renderer draws them in bands of a few rows each, so that most pictures
// span several bands.
#include "draw/renderer.h"
#include "model/node_access.h"
#include "picture/picture.h"
#include "picture_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using picture_test::ModelPtr;

constexpr std::size_t kMaxPictures = 12;
constexpr std::size_t kMaxArea = 20000;
// Sharing lets a picture's description double with every concatenation, so a
// run is kept to a number of steps whose descriptions stay small.
constexpr int kMaxSteps = 16;

class CInput
{
public:
    CInput(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    [[nodiscard]] bool Empty() const { return m_nAt >= m_nSize; }
    unsigned Byte() { return Empty() ? 0U : m_pData[m_nAt++]; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nAt = 0;
};

struct SEntry
{
    CPic pic;
    ModelPtr model;
};

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

// Reports return, so that preconditions broken on purpose carry on.
void IgnoreReport(const char* /*szModule*/, int /*nLine*/, const char* /*szExpression*/) {}

// The model of a null handle: no lines and no description.
const ModelPtr& NullModel()
{
    static const ModelPtr s_null = std::make_shared<picture_test::SModel>();
    return s_null;
}

std::size_t Area(const picture_test::SModel& model) { return model.lines.size() * (model.nWidth + 1); }

void CheckBands(const CPic& pic, const picture_test::SModel& model, int nBandRows)
{
    const int nHeight = static_cast<int>(model.lines.size());
    const std::size_t nStride = model.nWidth + 1;
    for (int nFirst = 0; nFirst < nHeight; nFirst += nBandRows)
    {
        const int nRows = std::min(nBandRows, nHeight - nFirst);
        std::string band(nStride * static_cast<std::size_t>(nRows), '#');
        picture_detail::DrawRows(*pic, nFirst, nRows,
                                 picture_detail::CBand(band.data(), static_cast<int>(model.nWidth), nRows, true));
        for (int i = 0; i < nRows; ++i)
            Check(band.compare(static_cast<std::size_t>(i) * nStride, model.nWidth,
                               model.lines[static_cast<std::size_t>(nFirst) + static_cast<std::size_t>(i)]) == 0);
    }
    // The whole text in one call, bands of nBandRows flowing on through it, as ToString writes.
    std::string text(nStride * static_cast<std::size_t>(nHeight), '#');
    picture_detail::DrawRows(*pic, 0, nHeight,
                             picture_detail::CBand(text.data(), static_cast<int>(model.nWidth), nBandRows, true,
                                                   picture_detail::CBand::EFlow::FlowOn));
    Check(text == pic.ToString());
}

// The length of the character at text[i] where it is a whole UTF-8 sequence
// and no control but '\n' (C0, DEL or C1); else 0.
std::size_t SafeCharacter(std::string_view text, std::size_t i)
{
    const auto nLead = static_cast<unsigned char>(text[i]);
    if (nLead < 0x80)
        return (nLead < 0x20 && nLead != '\n') || nLead == 0x7F ? 0 : 1;
    const std::size_t nMore = nLead >= 0xF5 ? 0 : nLead >= 0xF0 ? 3 : nLead >= 0xE0 ? 2 : nLead >= 0xC2 ? 1 : 0;
    if (nMore == 0 || i + nMore >= text.size() || (nLead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0))
        return 0;
    for (std::size_t k = 1; k <= nMore; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80U)
            return 0;
    return nMore + 1;
}

// Whether text is of such characters alone, and so holds no escape: what
// display text may print, this input making no styles.
bool IsSafeUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t nLength = SafeCharacter(text, i);
        if (nLength == 0)
            return false;
        i += nLength;
    }
    return true;
}

// A display picture's colours brought down: at every level the same tree of
// the same sizes (only its styles' colours change; this input styles with
// emphasis alone, which every level keeps), and at None the text Plain()
// writes; a picture of 24-bit colours is itself.
void CheckForColors(const CPic& pic)
{
    Check(&*pic.ForColors(CPic_ColorLevel::Rgb) == &*pic);
    for (const CPic_ColorLevel eLevel : {CPic_ColorLevel::Palette, CPic_ColorLevel::Basic})
    {
        const CPic down = pic.ForColors(eLevel);
        Check(down.Describe() == pic.Describe() && down.ToString() == pic.ToString());
    }
    std::ostringstream plain;
    plain << pic.Plain();
    Check(pic.ForColors(CPic_ColorLevel::None).ToString() == plain.str());
}

void CheckEntry(const SEntry& entry, int nBandRows)
{
    const picture_test::SModel& model = *entry.model;
    std::string strPrinted;
    for (const std::string& line : model.lines)
        strPrinted += line + "\n";
    std::ostringstream os;
    os << entry.pic;
    Check(os.str() == strPrinted);
    Check(entry.pic.Describe() == model.strDescription);
    if (entry.pic.IsNull())
        return;
    Check(entry.pic->GetWidth() == static_cast<int>(model.nWidth));
    Check(entry.pic->GetHeight() == static_cast<int>(model.lines.size()));
    for (std::size_t i = 0; i < model.lines.size(); ++i)
        Check(entry.pic->GetLine(static_cast<int>(i)) == model.lines[i] &&
              entry.pic.GetLine(static_cast<int>(i)) == model.lines[i]);
    Check(entry.pic.ToString() == strPrinted);
    Check(entry.pic->GetLine(-1) == std::string(model.nWidth, ' '));
    if (picture_detail::CPic_NodeAccess::IsDisplay(entry.pic))
    {
        // A display picture: its rows are no fixed stride, so every other way out is checked instead.
        std::string strWritten(entry.pic.GetTextSize(), '#');
        Check(entry.pic.WriteText(strWritten.data()) == strWritten.data() + strWritten.size());
        Check(strWritten == strPrinted);
        std::string strLines;
        for (const std::string_view line : entry.pic.Lines())
            strLines.append(line).push_back('\n');
        Check(strLines == strPrinted);
        CheckForColors(entry.pic);
        return;
    }
    CheckBands(entry.pic, model, nBandRows);
}

// A table of one column of text cells, without padding: each cell is the
// lines FromText makes of its text (at least one), and the table is their
// stack filled to the widest, framed.
void CheckTextColumn(CInput& input)
{
    std::vector<std::string> texts(1 + input.Byte() % 3);
    for (std::string& text : texts)
        for (unsigned n = input.Byte() % 6; n > 0; --n)
            text += "ab \n"[input.Byte() % 4];
    CPic_Table table;
    table.SetPadding(0);
    std::vector<std::string> lines;
    for (const std::string& text : texts)
    {
        table.AddRow({text});
        // Split at each '\n', a final one adding no line; an empty text is one empty line.
        const std::size_t nFirst = lines.size();
        for (std::size_t nAt = 0; nAt < text.size();)
        {
            const std::size_t nEnd = std::min(text.find('\n', nAt), text.size());
            lines.push_back(text.substr(nAt, nEnd - nAt));
            nAt = nEnd + 1;
        }
        if (lines.size() == nFirst)
            lines.emplace_back();
    }
    Check(table.Build().ToString() == CPic(lines).Framed().ToString());
}

// How much of a gap stands before what is aligned: none, the smaller half, all.
std::size_t Before(CPic_Align eAlign, std::size_t nGap)
{
    return eAlign == CPic_Align::Start ? 0 : eAlign == CPic_Align::Center ? nGap / 2 : nGap;
}

CPic_Align AlignOf(unsigned nByte) { return static_cast<CPic_Align>(nByte % 3); }

// A cell of a table of spans: its text, the column it starts in, how many
// it covers and its alignment, where it has its own.
struct SSpanCell
{
    std::string strText;
    std::size_t nColumn;
    std::size_t nSpan;
    CPic_Align eAlign;
    bool bAligned = false;
};

// Whether a cell of the row starts at column nColumn.
bool HasCellAt(const std::vector<SSpanCell>& row, std::size_t nColumn)
{
    return std::any_of(row.begin(), row.end(), [nColumn](const SSpanCell& cell) { return cell.nColumn == nColumn; });
}

// A table of spans as the input gives it: its rows of cells, whether an
// added rule follows each row (with a row after it), and the column count.
struct SSpanTable
{
    std::vector<std::vector<SSpanCell>> rows;
    std::vector<char> ruleAfter;
    std::size_t nColumns = 0;
};

// Reads a row of up to three cells, each of up to 9 letters, spanning 1 to 3
// columns, perhaps aligned; returns the columns the row reaches.
std::size_t ReadSpanRow(CInput& input, std::vector<SSpanCell>& row)
{
    std::size_t nColumns = 0;
    std::size_t nColumn = 0;
    for (unsigned n = input.Byte() % 4; n > 0; --n)
    {
        SSpanCell cell{std::string(input.Byte() % 10, 'a'), nColumn, 1 + input.Byte() % 3U, CPic_Align::Start};
        std::generate(cell.strText.begin(), cell.strText.end(),
                      [&input] { return static_cast<char>('a' + input.Byte() % 3); });
        cell.bAligned = input.Byte() % 2 == 0;
        if (cell.bAligned)
            cell.eAlign = AlignOf(input.Byte());
        nColumns = nColumn + 1;
        nColumn += cell.nSpan;
        row.push_back(std::move(cell));
    }
    return nColumns;
}

// Reads the rows into the model and into the table, row by row.
SSpanTable ReadSpanTable(CInput& input, CPic_Table& table)
{
    SSpanTable read;
    read.rows.resize(1 + input.Byte() % 4);
    read.ruleAfter.assign(read.rows.size(), 0);
    for (std::size_t nRow = 0; nRow < read.rows.size(); ++nRow)
    {
        read.nColumns = std::max(read.nColumns, ReadSpanRow(input, read.rows[nRow]));
        // A cell views its text, which stays in rows from here on.
        std::vector<CPic_Cell> cells;
        for (const SSpanCell& cell : read.rows[nRow])
        {
            const CPic_Cell made = CPic_Cell(cell.strText).Span(static_cast<int>(cell.nSpan));
            cells.push_back(cell.bAligned ? made.Aligned(cell.eAlign) : made);
        }
        table.AddRow(cells);
        if (input.Byte() % 3 == 0)
        {
            table.AddRule();
            read.ruleAfter[nRow] = nRow + 1 < read.rows.size() ? 1 : 0;
        }
    }
    return read;
}

// Inside a cell: its columns, and a separator and two blanks between each two.
std::size_t RoomOf(const SSpanCell& cell, const std::vector<std::size_t>& widths)
{
    std::size_t nRoom = 3 * (cell.nSpan - 1);
    for (std::size_t k = 0; k < cell.nSpan; ++k)
        nRoom += widths[cell.nColumn + k];
    return nRoom;
}

// Widens the last column of each cell of several columns (any struct with
// strText, nColumn and nSpan) that is wider than its columns, a separator and
// two blanks between each two, the narrower spans first, then from the left
// column and the top row.
template <typename TCell>
void WidenForSpans(std::vector<const TCell*>& spans, std::vector<std::size_t>& widths)
{
    std::stable_sort(spans.begin(), spans.end(),
                     [](const TCell* pA, const TCell* pB)
                     { return pA->nSpan != pB->nSpan ? pA->nSpan < pB->nSpan : pA->nColumn < pB->nColumn; });
    for (const TCell* pSpan : spans)
    {
        std::size_t nRoom = 3 * (pSpan->nSpan - 1);
        for (std::size_t k = 0; k < pSpan->nSpan; ++k)
            nRoom += widths[pSpan->nColumn + k];
        if (pSpan->strText.size() > nRoom)
            widths[pSpan->nColumn + pSpan->nSpan - 1] += pSpan->strText.size() - nRoom;
    }
}

// Fills each row with empty cells, ends the spans at the last column, and
// returns the columns' widths: the widest cell that does not span, then each
// spanning cell widening the last of its columns, the narrower spans first,
// then from the left column and the top row.
std::vector<std::size_t> SpanWidths(SSpanTable& table)
{
    std::vector<const SSpanCell*> spans;
    std::vector<std::size_t> widths(table.nColumns, 0);
    for (std::vector<SSpanCell>& row : table.rows)
    {
        for (std::size_t nNext = row.empty() ? 0 : row.back().nColumn + row.back().nSpan; nNext < table.nColumns;
             ++nNext)
            row.push_back(SSpanCell{"", nNext, 1, CPic_Align::Start, false});
        for (SSpanCell& cell : row)
        {
            cell.nSpan = std::min(cell.nSpan, table.nColumns - cell.nColumn);
            if (cell.nSpan == 1)
                widths[cell.nColumn] = std::max(widths[cell.nColumn], cell.strText.size());
            else
                spans.push_back(&cell);
        }
    }
    WidenForSpans(spans, widths);
    return widths;
}

// A row of the grid: each cell padded and aligned in its room, a bar before
// each but the first.
std::string SpanRowLine(const std::vector<SSpanCell>& row, const std::vector<std::size_t>& widths)
{
    std::string strLine;
    for (const SSpanCell& cell : row)
    {
        const std::size_t nGap = RoomOf(cell, widths) - cell.strText.size();
        const std::size_t nBefore = Before(cell.eAlign, nGap);
        strLine += (cell.nColumn > 0 ? "| " : " ") + std::string(nBefore, ' ') + cell.strText +
                   std::string(nGap - nBefore, ' ') + " ";
    }
    return strLine;
}

// A rule between two rows: a junction where a cell of either starts.
std::string SpanRuleLine(const std::vector<SSpanCell>& above, const std::vector<SSpanCell>& below,
                         const std::vector<std::size_t>& widths)
{
    std::string strRule;
    for (std::size_t nColumn = 0; nColumn < widths.size(); ++nColumn)
    {
        if (nColumn > 0)
            strRule += HasCellAt(above, nColumn) || HasCellAt(below, nColumn) ? '+' : '-';
        strRule += std::string(widths[nColumn] + 2, '-');
    }
    return strRule;
}

// A table of one-line text cells, some spanning columns and aligned, with
// rules added between rows. The columns are as wide as their cells that do
// not span; a spanning cell covers its columns and the separators and
// padding between them, and where it is wider the last of them widens. A
// rule has a junction only where a separator stands above or below it.
void CheckSpanTable(CInput& input)
{
    CPic_Table table;
    SSpanTable read = ReadSpanTable(input, table);
    const std::vector<std::size_t> widths = SpanWidths(read);
    // The grid a row or a rule a line; the frame goes around it.
    std::vector<std::string> grid;
    for (std::size_t nRow = 0; nRow < read.rows.size(); ++nRow)
    {
        grid.push_back(SpanRowLine(read.rows[nRow], widths));
        if (read.ruleAfter[nRow] != 0)
            grid.push_back(SpanRuleLine(read.rows[nRow], read.rows[nRow + 1], widths));
    }
    const std::string strBorder = "+" + std::string(grid.front().size(), '-') + "+\n";
    std::string strExpected = strBorder;
    for (const std::string& line : grid)
        strExpected += "|" + line + "|\n";
    strExpected += strBorder;
    Check(table.Build().ToString() == strExpected);
}

// A table of cells spanning rows and columns, as the fuzzer places them: a
// cell at each place of the grid (an empty one where the rows left a place
// free), by the rows and columns it covers.
struct SGridCell
{
    std::string strText;
    std::size_t nRow;
    std::size_t nColumn;
    std::size_t nRows;
    std::size_t nSpan;
};

struct SGridTable
{
    std::vector<SGridCell> cells;
    std::vector<std::vector<int>> owner; // by row and column, the cell covering the place
    std::vector<char> ruleAfter;
    std::size_t nColumns = 0;
};

// The bounds of a part of the grid and the lines between them that run
// through it from side to side: between rows (bRows) where no cell covers
// both, or between columns.
std::vector<std::size_t> GridCuts(const SGridTable& grid, std::size_t nRow0, std::size_t nRow1, std::size_t nColumn0,
                                  std::size_t nColumn1, bool bRows)
{
    const std::size_t nTo = bRows ? nRow1 : nColumn1;
    std::vector<std::size_t> cuts{bRows ? nRow0 : nColumn0};
    for (std::size_t nCut = cuts[0] + 1; nCut < nTo; ++nCut)
    {
        bool bThrough = true;
        for (std::size_t k = bRows ? nColumn0 : nRow0; k < (bRows ? nColumn1 : nRow1); ++k)
            bThrough = bThrough && (bRows ? grid.owner[nCut - 1][k] != grid.owner[nCut][k]
                                          : grid.owner[k][nCut - 1] != grid.owner[k][nCut]);
        if (bThrough)
            cuts.push_back(nCut);
    }
    cuts.push_back(nTo);
    return cuts;
}

// Whether a part of the grid can be cut along such lines, between columns
// or between rows, down to single cells: what a drawing of cells and lines
// needs.
bool IsCuttable(const SGridTable& grid, std::size_t nRow0, std::size_t nRow1, std::size_t nColumn0,
                std::size_t nColumn1)
{
    const SGridCell& first = grid.cells[static_cast<std::size_t>(grid.owner[nRow0][nColumn0])];
    if (first.nRow == nRow0 && first.nColumn == nColumn0 && first.nRow + first.nRows == nRow1 &&
        first.nColumn + first.nSpan == nColumn1)
        return true;
    for (const bool bRows : {false, true})
    {
        const std::vector<std::size_t> cuts = GridCuts(grid, nRow0, nRow1, nColumn0, nColumn1, bRows);
        if (cuts.size() == 2)
            continue;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            if (!(bRows ? IsCuttable(grid, cuts[i], cuts[i + 1], nColumn0, nColumn1)
                        : IsCuttable(grid, nRow0, nRow1, cuts[i], cuts[i + 1])))
                return false;
        return true;
    }
    return false;
}

// Reads a row of up to three cells, each of up to 5 letters and spanning 1
// to 3 columns and 1 to 3 rows, and adds it to the table: its cells take the
// columns no cell above covers, in order, and a cell's span ends before a
// covered column. Returns the cells as placed.
std::vector<SGridCell> ReadGridRow(CInput& input, std::size_t nRow, std::vector<std::size_t>& coveredUntil,
                                   CPic_Table& table)
{
    const auto covered = [&](std::size_t nColumn)
    { return nColumn < coveredUntil.size() && coveredUntil[nColumn] > nRow; };
    std::vector<SGridCell> row;
    std::vector<std::size_t> asked; // each cell's span as given
    std::size_t nColumn = 0;
    for (unsigned n = input.Byte() % 4; n > 0; --n)
    {
        SGridCell cell{std::string(input.Byte() % 6, 'a'), nRow, 0, 1 + input.Byte() % 3U, 1 + input.Byte() % 3U};
        std::generate(cell.strText.begin(), cell.strText.end(),
                      [&input] { return static_cast<char>('a' + input.Byte() % 3); });
        asked.push_back(cell.nSpan);
        while (covered(nColumn))
            ++nColumn;
        cell.nColumn = nColumn;
        for (std::size_t k = cell.nSpan - 1; k > 0; --k)
            if (covered(nColumn + k))
                cell.nSpan = k;
        coveredUntil.resize(std::max(coveredUntil.size(), nColumn + cell.nSpan), 0);
        for (std::size_t k = nColumn; cell.nRows > 1 && k < nColumn + cell.nSpan; ++k)
            coveredUntil[k] = std::max(coveredUntil[k], nRow + cell.nRows);
        nColumn += cell.nSpan;
        row.push_back(std::move(cell));
    }
    // A cell views its text, which stays in row until the row is added.
    std::vector<CPic_Cell> cells;
    for (std::size_t i = 0; i < row.size(); ++i)
        cells.push_back(
            CPic_Cell(row[i].strText).Span(static_cast<int>(asked[i])).RowSpan(static_cast<int>(row[i].nRows)));
    table.AddRow(cells);
    return row;
}

// The grid of the cells given: the columns the cells reach, each span ended
// at the last column and row, and an empty cell at each place left free.
void PlaceGrid(SGridTable& grid, std::vector<SGridCell>& given, std::size_t nRows)
{
    for (const SGridCell& cell : given)
        grid.nColumns = std::max(grid.nColumns, cell.nColumn + 1);
    grid.owner.assign(nRows, std::vector<int>(grid.nColumns, -1));
    for (SGridCell& cell : given)
    {
        cell.nSpan = std::min(cell.nSpan, grid.nColumns - cell.nColumn);
        cell.nRows = std::min(cell.nRows, nRows - cell.nRow);
        for (std::size_t i = cell.nRow; i < cell.nRow + cell.nRows; ++i)
            std::fill_n(grid.owner[i].begin() + static_cast<std::ptrdiff_t>(cell.nColumn), cell.nSpan,
                        static_cast<int>(grid.cells.size()));
        grid.cells.push_back(std::move(cell));
    }
    for (std::size_t nRow = 0; nRow < nRows; ++nRow)
        for (std::size_t nColumn = 0; nColumn < grid.nColumns; ++nColumn)
            if (grid.owner[nRow][nColumn] < 0)
            {
                grid.owner[nRow][nColumn] = static_cast<int>(grid.cells.size());
                grid.cells.push_back(SGridCell{"", nRow, nColumn, 1, 1});
            }
}

// Reads up to four rows into the table and into the grid. With bRowRules a
// rule follows every row but the last, as one added between two rows does.
SGridTable ReadGridTable(CInput& input, CPic_Table& table, bool bRowRules)
{
    SGridTable grid;
    const std::size_t nRows = 1 + input.Byte() % 4;
    std::vector<std::size_t> coveredUntil;
    std::vector<SGridCell> given;
    for (std::size_t nRow = 0; nRow < nRows; ++nRow)
    {
        std::vector<SGridCell> row = ReadGridRow(input, nRow, coveredUntil, table);
        std::move(row.begin(), row.end(), std::back_inserter(given));
        grid.ruleAfter.push_back(bRowRules && nRow + 1 < nRows ? 1 : 0);
        if (input.Byte() % 3 == 0)
        {
            table.AddRule();
            grid.ruleAfter.back() = nRow + 1 < nRows ? 1 : 0;
        }
    }
    PlaceGrid(grid, given, nRows);
    return grid;
}

// The columns' widths: the widest cell of one column, then each wider cell
// of several widening the last of its columns, the narrower spans first,
// then from the left column and the top row.
std::vector<std::size_t> GridWidths(const SGridTable& grid)
{
    std::vector<std::size_t> widths(grid.nColumns, 0);
    std::vector<const SGridCell*> spans;
    for (const SGridCell& cell : grid.cells)
        if (cell.nSpan == 1)
            widths[cell.nColumn] = std::max(widths[cell.nColumn], cell.strText.size());
        else
            spans.push_back(&cell);
    WidenForSpans(spans, widths);
    return widths;
}

// A canvas of the grid with every line drawn whole: each column's first
// character in lefts, each row's line in tops.
struct SCanvas
{
    std::vector<std::string> lines;
    std::vector<std::size_t> lefts;
    std::vector<std::size_t> tops;
    std::vector<std::size_t> widths;
};

SCanvas WholeGrid(const SGridTable& grid)
{
    SCanvas canvas;
    canvas.widths = GridWidths(grid);
    std::size_t nWidth = 0;
    for (std::size_t nColumn = 0; nColumn < grid.nColumns; ++nColumn)
    {
        nWidth += nColumn > 0 ? 1 : 0;
        canvas.lefts.push_back(nWidth);
        nWidth += canvas.widths[nColumn] + 2;
    }
    for (std::size_t nRow = 0; nRow < grid.owner.size(); ++nRow)
    {
        canvas.tops.push_back(canvas.lines.size());
        std::string strRow(nWidth, ' ');
        std::string strRule(nWidth, '-');
        for (std::size_t nColumn = 1; nColumn < grid.nColumns; ++nColumn)
        {
            strRow[canvas.lefts[nColumn] - 1] = '|';
            strRule[canvas.lefts[nColumn] - 1] = '+';
        }
        canvas.lines.push_back(std::move(strRow));
        if (grid.ruleAfter[nRow] != 0)
            canvas.lines.push_back(std::move(strRule));
    }
    return canvas;
}

// The table painted: the whole grid, each cell blanked over its rows and
// columns and its text written at its top left, then each place where a
// rule line and a separator cross drawn by the arms left around it ('+' for
// a line across and one down, '-' or '|' for one alone, a blank for none),
// and the classic frame around it all.
std::string PaintGrid(const SGridTable& grid)
{
    SCanvas canvas = WholeGrid(grid);
    std::vector<std::string>& lines = canvas.lines;
    for (const SGridCell& cell : grid.cells)
    {
        const std::size_t nLast = cell.nColumn + cell.nSpan - 1;
        const auto itLeft = static_cast<std::ptrdiff_t>(canvas.lefts[cell.nColumn]);
        const auto itRight = static_cast<std::ptrdiff_t>(canvas.lefts[nLast] + canvas.widths[nLast] + 2);
        for (std::size_t y = canvas.tops[cell.nRow]; y <= canvas.tops[cell.nRow + cell.nRows - 1]; ++y)
            std::fill(lines[y].begin() + itLeft, lines[y].begin() + itRight, ' ');
        lines[canvas.tops[cell.nRow]].replace(canvas.lefts[cell.nColumn] + 1, cell.strText.size(), cell.strText);
    }
    const auto isLine = [](char ch, char chLine) { return ch == chLine || ch == '+'; };
    for (std::size_t nRow = 0; nRow < grid.owner.size(); ++nRow)
        for (std::size_t nColumn = 1; grid.ruleAfter[nRow] != 0 && nColumn < grid.nColumns; ++nColumn)
        {
            const std::size_t y = canvas.tops[nRow] + 1;
            const std::size_t x = canvas.lefts[nColumn] - 1;
            const bool bAcross = isLine(lines[y][x - 1], '-') || isLine(lines[y][x + 1], '-');
            const bool bDown = isLine(lines[y - 1][x], '|') || isLine(lines[y + 1][x], '|');
            lines[y][x] = bAcross && bDown ? '+' : bAcross ? '-' : bDown ? '|' : ' ';
        }
    const std::string strBorder = "+" + std::string(lines.front().size(), '-') + "+\n";
    std::string strPainted = strBorder;
    for (const std::string& line : lines)
        strPainted += "|" + line + "|\n";
    return strPainted + strBorder;
}

// A table of one-line text cells spanning rows and columns, with rules
// added between rows or a rule after every row, against its painting; a
// table whose spans interlock is refused, and only such a table.
void CheckGridTable(CInput& input)
{
    CPic_Table table;
    const bool bRowRules = input.Byte() % 2 == 0;
    table.SetRowRules(bRowRules);
    const SGridTable grid = ReadGridTable(input, table, bRowRules);
    if (grid.nColumns == 0)
        return;
    const bool bCuttable = IsCuttable(grid, 0, grid.owner.size(), 0, grid.nColumns);
    CPic built;
    try
    {
        built = table.Build();
    }
    catch (const std::invalid_argument&)
    {
        Check(!bCuttable);
        return;
    }
    Check(bCuttable);
    if (built.ToString() != PaintGrid(grid))
        Check(built.ToString() == PaintGrid(grid));
}

// A picture made by a layout word, whose lines the fuzzer works out on its
// own: its structure is the library's, so its description is taken as made.
// A word that had nothing to add gives back its operand, which unframes as
// it did.
ModelPtr LaidOut(const CPic& pic, std::vector<std::string> lines, std::size_t nWidth, const SEntry* pOperand = nullptr)
{
    auto model = std::make_shared<picture_test::SModel>();
    model->lines = std::move(lines);
    model->nWidth = nWidth;
    model->strDescription = pic.Describe();
    if (pOperand != nullptr && !pic.IsNull() && !pOperand->pic.IsNull() && &*pic == &*pOperand->pic)
        model->pInner = pOperand->model->pInner;
    return model;
}

// Padded(left, right, top, bottom) of a picture with rows.
std::vector<std::string> PaddedLines(const picture_test::SModel& model, std::size_t nLeft, std::size_t nRight,
                                     std::size_t nTop, std::size_t nBottom)
{
    const std::size_t nWidth = model.nWidth + nLeft + nRight;
    std::vector<std::string> lines(nTop, std::string(nWidth, ' '));
    std::transform(model.lines.begin(), model.lines.end(), std::back_inserter(lines),
                   [&](const std::string& line) { return std::string(nLeft, ' ') + line + std::string(nRight, ' '); });
    lines.resize(lines.size() + nBottom, std::string(nWidth, ' '));
    return lines;
}

// Aligned(width, height, horizontal, vertical) of a picture with rows.
std::vector<std::string> AlignedLines(const picture_test::SModel& model, std::size_t nWidth, std::size_t nHeight,
                                      CPic_Align eHorizontal, CPic_Align eVertical)
{
    const std::size_t nRowGap = nHeight > model.lines.size() ? nHeight - model.lines.size() : 0;
    const std::size_t nColumnGap = nWidth > model.nWidth ? nWidth - model.nWidth : 0;
    const std::size_t nLeft = Before(eHorizontal, nColumnGap);
    return PaddedLines(model, nLeft, nColumnGap - nLeft, Before(eVertical, nRowGap),
                       nRowGap - Before(eVertical, nRowGap));
}

// Framed(title) of a title of printable ASCII, not empty.
std::vector<std::string> TitledLines(const picture_test::SModel& model, const std::string& strTitle)
{
    const std::size_t nInner = std::max(model.nWidth, strTitle.size() + 4);
    std::vector<std::string> lines{"+- " + strTitle + " " + std::string(nInner - strTitle.size() - 3, '-') + "+"};
    std::transform(model.lines.begin(), model.lines.end(), std::back_inserter(lines),
                   [&](const std::string& line) { return "|" + line + std::string(nInner - model.nWidth, ' ') + "|"; });
    lines.push_back("+" + std::string(nInner, '-') + "+");
    return lines;
}

// A paragraph set greedily a word at a time onto set: a line's width is what
// its indent leaves, the first line of the whole text the first indent's, a
// word too long for its line cut, and the words after its last piece may
// join it. A paragraph of no words is one empty line.
void SetParagraph(const std::string& paragraph, std::size_t nWidth, std::size_t nFirst, std::size_t nRest,
                  std::vector<std::string>& set)
{
    const auto room = [&] { return nWidth - (set.empty() ? nFirst : nRest); };
    std::string strLine;
    bool bWords = false;
    for (std::size_t i = paragraph.find_first_not_of(' '); i != std::string::npos;
         i = paragraph.find_first_not_of(' ', i))
    {
        std::string strWord = paragraph.substr(i, std::min(paragraph.find(' ', i), paragraph.size()) - i);
        i += strWord.size();
        bWords = true;
        if (!strLine.empty() && strLine.size() + 1 + strWord.size() <= room())
        {
            strLine += " " + strWord;
            continue;
        }
        if (!strLine.empty())
            set.push_back(strLine);
        while (strWord.size() > room())
        {
            const std::size_t nPiece = room();
            set.push_back(strWord.substr(0, nPiece));
            strWord.erase(0, nPiece);
        }
        strLine = strWord;
    }
    if (!strLine.empty() || !bWords)
        set.push_back(strLine);
}

// Wrapped(text, width, align, first, rest, exact) of a text of bytes: its
// paragraphs set, each line after its indent aligned in the picture's width,
// the widest line's or, exactly, at least the width.
std::vector<std::string> WrappedLines(const std::string& strText, std::size_t nWidth, CPic_Align eAlign,
                                      std::size_t nFirst, std::size_t nRest, bool bExact, std::size_t& nPicture)
{
    std::vector<std::string> set;
    for (std::size_t nAt = 0; nAt < strText.size();)
    {
        const std::size_t nEnd = std::min(strText.find('\n', nAt), strText.size());
        SetParagraph(strText.substr(nAt, nEnd - nAt), nWidth, nFirst, nRest, set);
        nAt = nEnd + 1;
    }
    const auto indent = [&](std::size_t nLine) { return nLine == 0 ? nFirst : nRest; };
    std::size_t nWidest = 0;
    for (std::size_t i = 0; i < set.size(); ++i)
        nWidest = std::max(nWidest, indent(i) + set[i].size());
    nPicture = set.empty() ? 0 : bExact ? std::max(nWidth, nWidest) : nWidest;
    for (std::size_t i = 0; i < set.size(); ++i)
    {
        const std::size_t nBefore = indent(i) + Before(eAlign, nPicture - indent(i) - set[i].size());
        set[i] = std::string(nBefore, ' ') + set[i];
        set[i].resize(nPicture, ' ');
    }
    return set;
}

// Grid of pictures with rows in full rows of nColumns: each column as wide as
// its widest picture (every cell as the largest, for Equal), each row as tall
// as its tallest, each picture aligned in its cell, gaps of blanks between.
std::vector<std::string> GridLines(const std::vector<ModelPtr>& cells, std::size_t nColumns, std::size_t nGapX,
                                   std::size_t nGapY, CPic_Align eHorizontal, CPic_Align eVertical, bool bEqual)
{
    const std::size_t nRows = cells.size() / nColumns;
    std::vector<std::size_t> widths(nColumns, 0);
    std::vector<std::size_t> heights(nRows, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        widths[i % nColumns] = std::max(widths[i % nColumns], cells[i]->nWidth);
        heights[i / nColumns] = std::max(heights[i / nColumns], cells[i]->lines.size());
    }
    if (bEqual)
    {
        std::fill(widths.begin(), widths.end(), *std::max_element(widths.begin(), widths.end()));
        std::fill(heights.begin(), heights.end(), *std::max_element(heights.begin(), heights.end()));
    }
    const std::size_t nWidth = std::accumulate(widths.begin(), widths.end(), nGapX * (nColumns - 1));
    std::vector<std::string> lines;
    for (std::size_t nRow = 0; nRow < nRows; ++nRow)
    {
        if (nRow > 0)
            lines.resize(lines.size() + nGapY, std::string(nWidth, ' '));
        std::vector<std::string> band(heights[nRow]);
        for (std::size_t nColumn = 0; nColumn < nColumns; ++nColumn)
        {
            const std::vector<std::string> placed =
                AlignedLines(*cells[nRow * nColumns + nColumn], widths[nColumn], heights[nRow], eHorizontal, eVertical);
            for (std::size_t k = 0; k < band.size(); ++k)
                band[k] += (nColumn > 0 ? std::string(nGapX, ' ') : std::string()) + placed[k];
        }
        lines.insert(lines.end(), band.begin(), band.end());
    }
    return lines;
}

// Wrapped with indents and either width, over a text of its own.
SEntry WrapStep(CInput& input)
{
    std::string strText;
    for (unsigned n = input.Byte() % 24; n > 0; --n)
        strText += "abc  \n"[input.Byte() % 6];
    const std::size_t nWidth = 1 + input.Byte() % 9;
    const std::size_t nFirst = input.Byte() % nWidth;
    const std::size_t nRest = input.Byte() % nWidth;
    const CPic_Align eAlign = AlignOf(input.Byte());
    const bool bExact = input.Byte() % 2 == 0;
    std::size_t nPicture = 0;
    std::vector<std::string> lines = WrappedLines(strText, nWidth, eAlign, nFirst, nRest, bExact, nPicture);
    const CPic pic = CPic::Wrapped(strText, static_cast<int>(nWidth), eAlign, static_cast<int>(nFirst),
                                   static_cast<int>(nRest), bExact ? CPic_WrapWidth::Exact : CPic_WrapWidth::Longest);
    return SEntry{pic, LaidOut(pic, std::move(lines), nPicture)};
}

SEntry PadStep(CInput& input, const SEntry& picked)
{
    const picture_test::SModel& model = *picked.model;
    const unsigned anPad[4] = {input.Byte() % 3, input.Byte() % 3, input.Byte() % 3, input.Byte() % 3};
    const CPic pic = picked.pic.Padded(static_cast<int>(anPad[0]), static_cast<int>(anPad[1]),
                                       static_cast<int>(anPad[2]), static_cast<int>(anPad[3]));
    return SEntry{pic, LaidOut(pic, PaddedLines(model, anPad[0], anPad[1], anPad[2], anPad[3]),
                               model.nWidth + anPad[0] + anPad[1], &picked)};
}

SEntry AlignStep(CInput& input, const SEntry& picked)
{
    const picture_test::SModel& model = *picked.model;
    const std::size_t nWidth = input.Byte() % 16;
    const std::size_t nHeight = input.Byte() % 8;
    const CPic_Align eHorizontal = AlignOf(input.Byte());
    const CPic_Align eVertical = AlignOf(input.Byte());
    const CPic pic = picked.pic.Aligned(static_cast<int>(nWidth), static_cast<int>(nHeight), eHorizontal, eVertical);
    return SEntry{pic, LaidOut(pic, AlignedLines(model, nWidth, nHeight, eHorizontal, eVertical),
                               std::max(nWidth, model.nWidth), &picked)};
}

// Spread of two, top-aligned, the blanks between them.
SEntry SpreadStep(CInput& input, const SEntry& left, const SEntry& right)
{
    const std::size_t nGap = input.Byte() % 5;
    const std::size_t nWidth = left.model->nWidth + right.model->nWidth + nGap;
    const std::size_t nHeight = std::max(left.model->lines.size(), right.model->lines.size());
    const std::vector<std::string> leftLines =
        AlignedLines(*left.model, 0, nHeight, CPic_Align::Start, CPic_Align::Start);
    const std::vector<std::string> rightLines =
        AlignedLines(*right.model, 0, nHeight, CPic_Align::Start, CPic_Align::Start);
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < nHeight; ++k)
        lines.push_back(leftLines[k] + std::string(nGap, ' ') + rightLines[k]);
    const CPic pic = Spread({left.pic, right.pic}, static_cast<int>(nWidth));
    return SEntry{pic, LaidOut(pic, std::move(lines), nWidth)};
}

// A grid of full rows: 1, 2 or 4 pictures (repeated to make 4 where there are fewer).
SEntry GridStep(CInput& input, std::vector<SEntry> cells)
{
    while (cells.size() < 4)
        cells.push_back(cells[cells.size() % 2 == 0 ? 0 : cells.size() - 1]);
    const std::size_t nColumns = std::size_t{1} << (input.Byte() % 3);
    const std::size_t nGapX = input.Byte() % 3;
    const std::size_t nGapY = input.Byte() % 2;
    const CPic_Align eHorizontal = AlignOf(input.Byte());
    const CPic_Align eVertical = AlignOf(input.Byte());
    const bool bEqual = input.Byte() % 2 == 0;
    std::vector<CPic> pictures;
    std::vector<ModelPtr> models;
    for (const SEntry& cell : cells)
    {
        pictures.push_back(cell.pic);
        models.push_back(cell.model);
    }
    std::vector<std::string> lines = GridLines(models, nColumns, nGapX, nGapY, eHorizontal, eVertical, bEqual);
    const std::size_t nWidth = lines.empty() ? 0 : lines.front().size();
    const CPic pic = Grid(pictures, static_cast<int>(nColumns), static_cast<int>(nGapX), static_cast<int>(nGapY),
                          eHorizontal, eVertical, bEqual ? CPic_GridCells::Equal : CPic_GridCells::Fitted);
    return SEntry{pic, LaidOut(pic, std::move(lines), nWidth)};
}

SEntry TitleStep(CInput& input, const SEntry& picked)
{
    const picture_test::SModel& model = *picked.model;
    std::string strTitle(1 + input.Byte() % 5, ' ');
    std::generate(strTitle.begin(), strTitle.end(), [&input] { return static_cast<char>(' ' + input.Byte() % 95); });
    const CPic pic = picked.pic.Framed(strTitle);
    return SEntry{pic, LaidOut(pic, TitledLines(model, strTitle), std::max(model.nWidth, strTitle.size() + 4) + 2)};
}

// One layout word on a picture with rows (or a few), or wrapping a text of its own.
SEntry LayoutStep(CInput& input, const SEntry& picked, const std::vector<SEntry>& entries)
{
    const unsigned nWord = input.Byte() % 6;
    if (nWord == 0)
        return WrapStep(input);
    if (picked.pic.IsNull() || picked.model->lines.empty())
        return SEntry{CPic(), nullptr};
    if (nWord == 1)
        return PadStep(input, picked);
    if (nWord == 2)
        return AlignStep(input, picked);
    // The arrangements take byte pictures with rows from the entries.
    std::vector<SEntry> cells{picked};
    for (const SEntry& entry : entries)
        if (!entry.pic.IsNull() && !entry.model->lines.empty() &&
            !picture_detail::CPic_NodeAccess::IsDisplay(entry.pic) && cells.size() < 4 && input.Byte() % 2 == 0)
            cells.push_back(entry);
    if (nWord == 4 && cells.size() >= 2)
        return SpreadStep(input, cells[0], cells[1]);
    if (nWord == 5)
        return GridStep(input, std::move(cells));
    return TitleStep(input, picked);
}

// The pieces emoji sequences and clusters are made of, which random bytes
// would seldom spell: pictographs, ZWJ, the variation selectors, a skin
// tone, the keycap mark, regional indicators, marks, Hangul jamo, a
// prepended character, a tab, a control, an ill-formed byte and letters.
constexpr std::string_view kClusterPieces[] = {
    "\U0001F468", "\u200D", "\uFE0F", "\uFE0E", "\U0001F3FD", "\u20E3", "\U0001F1EB", "\U0001F1F7",
    "\u2764",     "\u231A", "\u0301", "\u1100", "\u1161",     "\u11A8", "\uAC00",     "\u0600",
    "\t",         "\x1B",   "\x80",   " ",      "a",          "1",      "\u6771",     "\u0E33",
};

// Any bytes as display text, or the pieces of clusters, read by either
// rule: refused only for '\n', made safe to print, and measured the same
// read or as it prints, so that a table or a wrap that measures the
// printed text again lays it out as it was read. No entry for a refused line.
SEntry DisplayBytesStep(CInput& input)
{
    const bool bPieces = input.Byte() % 2 == 0;
    const CPic_Encoding eRule = input.Byte() % 2 == 0 ? CPic_Encoding::Utf8 : CPic_Encoding::Utf8Graphemes;
    std::string strLine;
    for (unsigned n = input.Byte() % 12; n > 0; --n)
        if (bPieces)
            strLine += kClusterPieces[input.Byte() % std::size(kClusterPieces)];
        else
            strLine += static_cast<char>(input.Byte());
    if (strLine.find('\n') != std::string::npos)
    {
        bool bRefused = false;
        try
        {
            static_cast<void>(CPic::Utf8(strLine, eRule));
        }
        catch (const std::invalid_argument&)
        {
            bRefused = true;
        }
        Check(bRefused);
        return SEntry{CPic(), nullptr};
    }
    const CPic pic = CPic::Utf8(strLine, eRule);
    const std::string strPrinted = pic.ToString();
    Check(IsSafeUtf8(strPrinted));
    const std::size_t nColumns = CPic_DisplayWidth(strLine, eRule);
    Check(static_cast<std::size_t>(pic.GetWidth()) == nColumns);
    const std::string strText = strPrinted.substr(0, strPrinted.size() - 1);
    Check(CPic_DisplayWidth(strText, eRule) == nColumns);
    return SEntry{pic, picture_test::Utf8Model({strText}, {nColumns})};
}

// Lines of printable ASCII, up to four of up to seven bytes.
SEntry LinesStep(CInput& input)
{
    std::vector<std::string> lines(input.Byte() % 5);
    for (std::string& line : lines)
        for (unsigned n = input.Byte() % 8; n > 0; --n)
            line += static_cast<char>(' ' + input.Byte() % 95);
    std::vector<const char*> texts(lines.size());
    std::transform(lines.begin(), lines.end(), texts.begin(), [](const std::string& line) { return line.c_str(); });
    return SEntry{CPic(texts.data(), static_cast<int>(texts.size())), picture_test::StringModel(lines, false)};
}

// A join of two entries, made of handles or of handles handed over.
SEntry JoinStep(CInput& input, const SEntry& first, const SEntry& second)
{
    const bool bVertical = input.Byte() % 2 == 0;
    if (input.Byte() % 2 == 0)
        return SEntry{CPic(first.pic, second.pic, bVertical),
                      picture_test::CatModel(first.model, second.model, bVertical)};
    // The join of handles handed over, which takes them only once it is
    // made; a null one is no picture at all.
    CPic upper = first.pic;
    CPic lower = second.pic;
    SEntry entry;
    if (bVertical)
        entry.pic = Above(std::move(upper), std::move(lower));
    else
        entry.pic = Beside(std::move(upper), std::move(lower));
    // cppcheck-suppress accessMoved ; what the join leaves them as is checked
    Check(upper.IsNull() && lower.IsNull()); // NOLINT(bugprone-use-after-move)
    entry.model = first.pic.IsNull()    ? second.model
                  : second.pic.IsNull() ? first.model
                                        : picture_test::CatModel(first.model, second.model, bVertical);
    return entry;
}

// Only a frame around a picture unframes; a frame made around a null handle
// holds no picture to go back to.
SEntry UnframeStep(SEntry entry)
{
    const ModelPtr& inner = entry.model->pInner;
    const bool bExpected = inner != nullptr && inner != NullModel();
    Check(entry.pic.Unframe() == bExpected);
    if (bExpected)
        entry.model = inner;
    return entry;
}

// A step of the program: a picture made, or none where the step made one
// that is not checked.
SEntry Step(CInput& input, const std::vector<SEntry>& entries)
{
    const auto pick = [&]() -> SEntry
    {
        const unsigned nIndex = input.Byte();
        return nIndex < entries.size() ? entries[nIndex] : SEntry{CPic(), NullModel()};
    };
    static const std::vector<std::string> kRounded{"\u2500", "\u2502", "\u256d", "\u256e", "\u256f", "\u2570"};
    switch (input.Byte() % 9)
    {
    case 0:
        return LinesStep(input);
    case 1:
    {
        SEntry entry = pick();
        entry.pic.Frame();
        entry.model = picture_test::FrameModel(entry.model);
        return entry;
    }
    case 2:
    case 3:
    {
        const SEntry first = pick();
        return JoinStep(input, first, pick());
    }
    case 5:
        return DisplayBytesStep(input);
    case 6:
    case 7:
    {
        SEntry entry = pick();
        // A null picture is framed, and styled, as an empty one.
        if (entry.pic.IsNull())
            entry.model = picture_test::StringModel({}, false);
        const bool bFrame = input.Byte() % 2 == 0;
        entry.pic = bFrame ? entry.pic.Framed(CPic_FrameStyle::Rounded) : entry.pic.Styled(CPic_Style().Underline());
        entry.model = bFrame ? picture_test::StyledFrameModel(entry.model, kRounded)
                             : picture_test::StyledModel(entry.model, "\x1b[4m");
        return entry;
    }
    case 8:
    {
        // A display picture's rows carry its styles' escapes, so the
        // layout words' own lines are worked out for byte pictures.
        SEntry entry = LayoutStep(input, pick(), entries);
        return entry.model != nullptr && picture_detail::CPic_NodeAccess::IsDisplay(entry.pic) ? SEntry{CPic(), nullptr}
                                                                                               : entry;
    }
    default:
        return UnframeStep(pick());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const CPic_Assert::Handler pfnPrevious = CPic_Assert::SetHandler(&IgnoreReport);
    CInput input(pData, nSize);
    std::vector<SEntry> entries;
    if (input.Byte() % 4 == 0)
        CheckTextColumn(input);
    else if (input.Byte() % 4 == 0)
        CheckSpanTable(input);
    else if (input.Byte() % 4 == 0)
        CheckGridTable(input);
    for (int nStep = 0; nStep < kMaxSteps && !input.Empty(); ++nStep)
    {
        const SEntry entry = Step(input, entries);
        if (entry.model == nullptr || Area(*entry.model) > kMaxArea)
            continue;
        CheckEntry(entry, 1 + static_cast<int>(input.Byte() % 7));
        if (entries.size() < kMaxPictures)
            entries.push_back(entry);
        else
            entries[input.Byte() % kMaxPictures] = entry;
    }
    CPic_Assert::SetHandler(pfnPrevious);
    return 0;
}
