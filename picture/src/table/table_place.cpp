// The placing pass of a table: each cell padded and aligned in its place,
// a column of rows at a time, or a row with a spanning cell on its own.
#include "table/table_draw.h"

#include "model/pic_stored_column.h"

#include <algorithm>

CPic_Align CTableDraw::AlignOf(const STableCell& cell, std::size_t nColumn) const
{
    return m_settings.AlignOf(cell.pAlign, cell.nRow, m_store.bHeader, m_formats[nColumn]);
}

CPic_Style CTableDraw::StyleOf(const STableCell& cell, std::size_t nColumn) const
{
    return m_settings.StyleOf(cell.pStyle, cell.nRow, m_store.bHeader, m_formats[nColumn]);
}

// A text cell, the most of a table, is placed here without more ado; a
// picture in a function of its own, so that this one stays small enough to
// be inlined where a column is placed.
inline void CTableDraw::PlaceCell(CColumnRuns& runs, const STableCell& cell, const SCellPlace& place,
                                  std::string& strLine, std::string& strClean) const
{
    if (cell.pPicture == nullptr)
        PlaceText(runs, cell.text, place, strLine, strClean);
    else
        PlacePicture(runs, *cell.pPicture, place);
}

// A picture as a block in its place.
void CTableDraw::PlacePicture(CColumnRuns& runs, const CPic& pic, const SCellPlace& place) const
{
    const CPic placed =
        pic.Aligned(place.nInner, place.nHeight - place.nTop - place.nBottom, place.eAlign, place.eVertical)
            .Padded(0, 0, place.nTop, place.nBottom);
    const CPic left = place.nLeft > 0 ? CPic::Blank(place.nLeft, place.nHeight) : CPic();
    const CPic right = place.nRight > 0 ? CPic::Blank(place.nRight, place.nHeight) : CPic();
    runs.Piece(Beside({left, placed, right}));
}

// A text's lines padded and aligned in its place, with blank lines around
// them: its padding above and below, and the rest of a taller row.
void CTableDraw::PlaceText(CColumnRuns& into, std::string_view text, const SCellPlace& place, std::string& strLine,
                           std::string& strClean) const
{
    const int nFull = place.nLeft + place.nInner + place.nRight;
    const int nLines =
        place.bSplit
            ? static_cast<int>(MeasureLines(m_cells, text, place.nMaxWidth, strLine, strClean, place.eOverflow).nHeight)
            : 1;
    const int nAbove =
        place.nTop + picture_detail::GapBefore(place.eVertical, place.nHeight - place.nTop - place.nBottom - nLines);
    into.Repeat(" ", nFull, nAbove);
    if (place.bSplit)
        m_cells.ForEachLine(
            text, place.nMaxWidth, strLine, strClean,
            [&](std::string_view line) { place.Line(into, line, m_cells.Columns(line)); }, place.eOverflow);
    else
    {
        std::size_t nColumns = 0;
        const std::string_view read = m_cells.Read(text, strClean, nColumns);
        place.Line(into, read, nColumns);
    }
    into.Repeat(" ", nFull, place.nHeight - nLines - nAbove);
}

// The same for a column whose cells may have styles: rows of one style
// together are one run, written in the style as one piece; a rule ends a
// run, as it is drawn in no style.
void CTableDraw::PlaceStyledRuns(CColumnRuns& runs, picture_detail::CCellCursor& cursor, std::size_t nColumn,
                                 const SLayout& layout, std::size_t nFirst, std::size_t nEnd, SCellPlace& place) const
{
    const int nFull = Full(nColumn, layout);
    std::string strLine;
    std::string strClean;
    CColumnRuns styled(0, m_cells.IsDisplay());
    bool bRun = false; // whether styled holds a run
    CPic_Style runStyle;
    const auto endRun = [&]()
    {
        if (!bRun)
            return;
        runs.Piece(styled.Done().Styled(runStyle));
        styled = CColumnRuns(0, m_cells.IsDisplay());
        bRun = false;
    };
    for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
    {
        const STableCell cell = cursor.Next();
        place.nHeight = layout.heights[nRow];
        place.eAlign = AlignOf(cell, nColumn);
        place.eVertical = cell.pVAlign != nullptr ? *cell.pVAlign : m_formats[nColumn].eVertical;
        const CPic_Style style = StyleOf(cell, nColumn);
        if (bRun && style != runStyle)
            endRun();
        if (!style.IsEmpty() && !bRun)
        {
            styled = CColumnRuns(nEnd - nRow, m_cells.IsDisplay());
            runStyle = style;
            bRun = true;
        }
        PlaceCell(bRun ? styled : runs, cell, place, strLine, strClean);
        if (layout.ruleAfter[nRow] != 0 && (nRow + 1 < nEnd || nEnd == m_nRows))
        {
            endRun();
            runs.Repeat(m_glyphs.strHorizontal, nFull, 1);
        }
    }
    endRun();
}

// Where a column's cells of one column are placed, but for their rows'
// heights and their alignments.
CTableDraw::SCellPlace CTableDraw::ColumnPlace(std::size_t nColumn, const SLayout& layout) const
{
    SCellPlace place;
    place.nLeft = m_padLeft[nColumn];
    place.nInner = layout.widths[nColumn];
    place.nRight = m_padRight[nColumn];
    place.nMaxWidth = layout.maxWidths[nColumn];
    place.nTop = m_padTop[nColumn];
    place.nBottom = m_padBottom[nColumn];
    place.eOverflow = m_formats[nColumn].eOverflow;
    place.bSplit = layout.split[nColumn] != 0;
    return place;
}

// A column's cells of rows [nFirst, nEnd), each placed in its row, and a
// line of the rule's glyph where a rule follows, but for one below the last
// of them that a row with a spanning cell follows: that is a line of its own.
CPic CTableDraw::PlaceColumn(std::size_t nColumn, const SLayout& layout, std::size_t nFirst, std::size_t nEnd) const
{
    const SFormat& format = m_formats[nColumn];
    const int nFull = Full(nColumn, layout);
    CColumnRuns runs(nEnd - nFirst + std::min(layout.nRules, nEnd - nFirst), m_cells.IsDisplay());
    SCellPlace place = ColumnPlace(nColumn, layout);
    std::string strLine;
    std::string strClean;
    picture_detail::CCellCursor cursor = Cursor(nColumn, nFirst);
    if (m_mayStyle[nColumn] != 0)
    {
        PlaceStyledRuns(runs, cursor, nColumn, layout, nFirst, nEnd, place);
        return runs.Done();
    }
    for (std::size_t nRow = nFirst; nRow < nEnd; ++nRow)
    {
        const STableCell cell = cursor.Next();
        place.nHeight = layout.heights[nRow];
        place.eAlign = AlignOf(cell, nColumn);
        place.eVertical = cell.pVAlign != nullptr ? *cell.pVAlign : format.eVertical;
        PlaceCell(runs, cell, place, strLine, strClean);
        if (layout.ruleAfter[nRow] != 0 && (nRow + 1 < nEnd || nEnd == m_nRows))
            runs.Repeat(m_glyphs.strHorizontal, nFull, 1);
    }
    return runs.Done();
}

// Whether a column is drawn as its cells are stored: its cells allow it and
// each is one line that prints as it stands (display text measured so), in
// a line short enough to be one piece.
bool CTableDraw::IsStored(std::size_t nColumn, const SLayout& layout) const
{
    return m_stored[nColumn] != 0 && layout.split[nColumn] == 0 && Full(nColumn, layout) <= picture_detail::kRunBytes &&
           (!m_cells.IsDisplay() || layout.columns[nColumn] != nullptr);
}

// The same rows as PlaceColumn places, where every row is one line: the
// column's stored texts in their places, pRules the rules between them.
CPic CTableDraw::StoredColumn(std::size_t nColumn, const SLayout& layout, std::size_t nFirst, std::size_t nEnd,
                              const std::shared_ptr<const std::vector<int>>& pRules) const
{
    const SFormat& format = m_formats[nColumn];
    picture_detail::CPic_StoredColumn::SPlace place;
    place.nLeft = m_padLeft[nColumn];
    place.nInner = layout.widths[nColumn];
    place.nRight = m_padRight[nColumn];
    place.eFirst = m_settings.AlignOf(nullptr, nFirst, m_store.bHeader, format);
    place.eAlign = m_settings.AlignOf(nullptr, nFirst + 1, m_store.bHeader, format);
    place.strRule = m_glyphs.strHorizontal;
    return CPic::Make<picture_detail::CPic_StoredColumn>(m_store.columns[nColumn].pText, layout.columns[nColumn],
                                                         nFirst, nEnd - nFirst, pRules, std::move(place));
}

// A single column of cells that span no columns: as a strip's column where
// none spans rows either; else its cells one after another, a cell spanning
// rows as tall as its rows and the rules between them, and the rules after
// the others. A column whose cells may have styles is left to be cut (null),
// each cell then in its own style.
CPic CTableDraw::RegionColumn(const SLayout& layout, const SBlock& block, const SRegion& region) const
{
    const std::size_t nColumn = region.nColumn0;
    bool bSpans = false;
    for (std::size_t nRow = region.nRow0; nRow < region.nRow1; ++nRow)
        if (const SSpanCell* const pSpan = block.SpanAt(nRow, nColumn, m_nColumns); pSpan != nullptr)
        {
            if (pSpan->nSpan != 1)
                return {};
            bSpans = true;
        }
    if (!bSpans)
        return PlaceColumn(nColumn, layout, region.nRow0, region.nRow1);
    if (m_mayStyle[nColumn] != 0)
        return {};
    const int nFull = Full(nColumn, layout);
    CColumnRuns runs(2 * (region.nRow1 - region.nRow0), m_cells.IsDisplay());
    SCellPlace place = ColumnPlace(nColumn, layout);
    std::string strLine;
    std::string strClean;
    picture_detail::CCellCursor cursor = Cursor(nColumn, region.nRow0);
    for (std::size_t nRow = region.nRow0; nRow < region.nRow1; ++nRow)
    {
        const STableCell cell = cursor.Next();
        const SSpanCell* const pSpan = block.SpanAt(nRow, nColumn, m_nColumns);
        if (pSpan != nullptr && pSpan->nRow != nRow)
            continue; // covered, drawn with its cell
        const std::size_t nRows = pSpan != nullptr ? pSpan->nRows : 1;
        place.nHeight = RowsHeight(layout, nRow, nRows);
        // A cell spanning rows was measured apart from the column's own cells, which may be one line each.
        place.bSplit = pSpan != nullptr || layout.split[nColumn] != 0;
        place.eAlign = AlignOf(cell, nColumn);
        place.eVertical = cell.pVAlign != nullptr ? *cell.pVAlign : m_formats[nColumn].eVertical;
        PlaceCell(runs, cell, place, strLine, strClean);
        const std::size_t nLast = nRow + nRows - 1;
        if (nLast + 1 < region.nRow1 && layout.ruleAfter[nLast] != 0)
            runs.Repeat(m_glyphs.strHorizontal, nFull, 1);
    }
    return runs.Done();
}

// A row with a spanning cell: its cells side by side, each as wide as the
// columns and separators it takes, the separators between them.
CPic CTableDraw::SpanRow(const SLayout& layout, std::size_t nRow) const
{
    const int nHeight = layout.heights[nRow];
    std::vector<CPic> separators;
    for (const picture_detail::SSeparatorGlyph& glyph : m_separator)
        separators.push_back(
            picture_detail::BlockOf(picture_detail::SGlyph{glyph.strGlyph, m_cells.IsDisplay()}, 1, nHeight));
    std::vector<CPic> parts;
    for (std::size_t nColumn = 0; nColumn < m_nColumns;)
    {
        picture_detail::CCellCursor cursor = Cursor(nColumn, nRow);
        const STableCell cell = cursor.Next();
        const std::size_t nSpan = std::min(static_cast<std::size_t>(cell.nSpan), m_nColumns - nColumn);
        parts.push_back(PlaceSpanning(layout, cell, nColumn, nSpan, nHeight));
        nColumn += nSpan;
        if (nColumn < m_nColumns)
            parts.insert(parts.end(), separators.begin(), separators.end());
    }
    return Beside(parts);
}

// A cell of nSpan columns from nColumn in a place nHeight lines tall, in its style.
CPic CTableDraw::PlaceSpanning(const SLayout& layout, const STableCell& cell, std::size_t nColumn, std::size_t nSpan,
                               int nHeight) const
{
    const std::size_t nLast = nColumn + nSpan - 1;
    SCellPlace place;
    place.nLeft = m_padLeft[nColumn];
    place.nRight = m_padRight[nLast];
    place.nInner = SpanFull(nColumn, nSpan, layout) - place.nLeft - place.nRight;
    place.nHeight = nHeight;
    place.eAlign = AlignOf(cell, nColumn);
    place.eVertical = cell.pVAlign != nullptr ? *cell.pVAlign : m_formats[nColumn].eVertical;
    place.nMaxWidth = nSpan > 1 ? SpanMaxWidth(nColumn, nSpan, layout) : layout.maxWidths[nColumn];
    place.nTop = m_padTop[nColumn];
    place.nBottom = m_padBottom[nColumn];
    // A spanning cell wraps across its columns; a cell of one column overflows as the column says.
    place.eOverflow = nSpan > 1 ? CPic_Overflow::Wrap : m_formats[nColumn].eOverflow;
    CColumnRuns runs(static_cast<std::size_t>(nHeight), m_cells.IsDisplay());
    std::string strLine;
    std::string strClean;
    PlaceCell(runs, cell, place, strLine, strClean);
    const CPic_Style style = m_mayStyle[nColumn] != 0 ? StyleOf(cell, nColumn) : CPic_Style();
    return style.IsEmpty() ? runs.Done() : runs.Done().Styled(style);
}
