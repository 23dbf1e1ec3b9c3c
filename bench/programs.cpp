/*
 * Produces framed tables, stacks and rows of text by two routes, through CPic pictures or by
 * appending to a plain string, so that their outputs can be compared byte for byte. The hand
 * routes measure widths first, reserve the output and then append line by line; the ASCII tables
 * share HandLayout and AppendRow for this. The two floor functions build and join CFloorPic nodes
 * through JoinBalanced, drop them, and return a copy of the text passed in. No state outlives a
 * call except one constant array in RowByHand.
 */
#include "programs.h"

#include "build_floor.h"
#include "picture/picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <numeric>
#include <utility>

namespace picture_bench
{

std::string TableByLibrary(const std::vector<picture_test::TableRow>& rows, bool bRowRules)
{
    CPic_Table table(picture_test::TableHeader());
    table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End).SetRowRules(bRowRules);
    for (const picture_test::TableRow& row : rows)
        table.AddRow(row);
    return table.Build().ToString();
}

std::string StackByLibrary(const std::vector<std::string>& lines)
{
    std::vector<CPic> pictures;
    pictures.reserve(lines.size());
    std::transform(lines.begin(), lines.end(), std::back_inserter(pictures),
                   [](const std::string& line) { return CPic(line); });
    // The pictures are joined first and framed once as a whole, so there are no borders between
    // the lines.
    return Above(std::move(pictures)).Framed().ToString();
}

namespace
{

// Joins pictures as the library joins a list: neighbours paired level by
// level, each pair joined as it is complete, the trees left joined from the
// right.
template <typename TPic>
TPic JoinBalanced(std::vector<TPic>& pictures, bool bVertical)
{
    // Levels strictly fall from front to back, like the set bits of a binary counter: after 7
    // pictures the trees hold 4, 2 and 1 of them, at levels 2, 1 and 0.
    std::vector<std::pair<TPic, int>> trees; // subtrees and their levels, largest first
    for (TPic& pic : pictures)
    {
        TPic tree = std::move(pic);
        int nLevel = 0;
        // A fourth picture meets trees at levels 1 and 0: it joins the single one to reach level
        // 1, then the pair to reach level 2, leaving one tree of four.
        while (!trees.empty() && trees.back().second == nLevel)
        {
            // The waiting tree holds earlier pictures, so it goes first; swapping the two would
            // reverse the input order.
            tree = TPic(std::move(trees.back().first), std::move(tree), bVertical);
            trees.pop_back();
            ++nLevel;
        }
        trees.emplace_back(std::move(tree), nLevel);
    }
    // Needs at least one picture, since back() on an empty vector is undefined. With trees of 4, 2
    // and 1, the 2 is joined to the 1 first, then the 4 to that result.
    TPic joined = std::move(trees.back().first);
    trees.pop_back();
    for (; !trees.empty(); trees.pop_back())
        joined = TPic(std::move(trees.back().first), std::move(joined), bVertical);
    return joined;
}

} // namespace

std::string StackFloor(const std::vector<std::string>& lines, const std::string& strBytes)
{
    std::vector<CFloorPic> pictures;
    pictures.reserve(lines.size());
    for (const std::string& line : lines)
    {
        const char* const aszLine[] = {line.c_str()};
        pictures.emplace_back(aszLine, 1);
    }
    CFloorPic stack = JoinBalanced(pictures, true);
    stack.Frame();
    // The string is copied here and the joined tree is freed on leaving, so both costs fall within
    // the call.
    return {strBytes};
}

std::string RowFloor(const std::vector<std::string>& names, const std::string& strBytes)
{
    std::vector<CFloorPic> pictures;
    pictures.reserve(names.size());
    for (const std::string& name : names)
    {
        const char* const aszLines[] = {name.c_str(), "ab", "c"};
        pictures.emplace_back(aszLines, 3);
        // Framed one by one before the join, where StackFloor frames only the finished stack.
        pictures.back().Frame();
    }
    const CFloorPic row = JoinBalanced(pictures, false);
    return {strBytes};
}

std::string RowByLibrary(const std::vector<std::string>& names)
{
    std::vector<CPic> pictures;
    pictures.reserve(names.size());
    std::transform(names.begin(), names.end(), std::back_inserter(pictures),
                   [](const std::string& name) {
                       return CPic{name, "ab", "c"}.Framed();
                   });
    return Beside(std::move(pictures)).ToString();
}

namespace
{

constexpr std::size_t kColumns = std::tuple_size_v<picture_test::TableRow>;

void AppendCell(std::string& out, const std::string& cell, std::size_t nWidth, bool bRight)
{
    // nWidth must be at least the cell's size, or the unsigned difference wraps. The cell always
    // takes nWidth + 2 characters: "ab" right-aligned in width 5 becomes four blanks, the text and
    // one blank.
    const std::size_t nPad = nWidth - cell.size();
    out.append(bRight ? 1 + nPad : 1, ' ').append(cell).append(bRight ? 1 : 1 + nPad, ' ');
}

// The plain table's widths, measured once, and its rule and border lines.
struct SHandLayout
{
    std::array<std::size_t, kColumns> widths{};
    // Characters between the two outer bars: each width plus its two blanks, and the bars between
    // columns. Three columns of widths 2, 5 and 3 would give 4 + 7 + 5 + 2 = 18. A whole line,
    // with outer bars and newline, is nInner + 3.
    std::size_t nInner = 0;
    std::string rule;
    std::string border;
};

SHandLayout HandLayout(const std::vector<picture_test::TableRow>& rows)
{
    SHandLayout layout;
    const picture_test::TableRow& header = picture_test::TableHeader();
    for (std::size_t i = 0; i < kColumns; ++i)
        layout.widths[i] = header[i].size();
    for (const picture_test::TableRow& row : rows)
        for (std::size_t i = 0; i < kColumns; ++i)
            layout.widths[i] = std::max(layout.widths[i], row[i].size());
    layout.nInner = std::accumulate(layout.widths.begin(), layout.widths.end(), kColumns - 1,
                                    [](std::size_t nSum, std::size_t nWidth) { return nSum + nWidth + 2; });
    layout.rule = "|";
    for (std::size_t i = 0; i < kColumns; ++i)
        layout.rule.append(layout.widths[i] + 2, '-').append(1, i + 1 < kColumns ? '+' : '|');
    layout.rule += '\n';
    layout.border = "+";
    layout.border.append(layout.nInner, '-').append("+\n");
    return layout;
}

void AppendRow(std::string& out, const picture_test::TableRow& row, const SHandLayout& layout)
{
    out += '|';
    // Columns 0 and 2 must match the SetAlign calls in TableByLibrary and TableToFileByLibrary, or
    // the outputs differ.
    for (std::size_t i = 0; i < kColumns; ++i)
        AppendCell(out, row[i], layout.widths[i], i == 0 || i == 2), out += '|';
    out += '\n';
}

} // namespace

std::string TableByHand(const std::vector<picture_test::TableRow>& rows, bool bRowRules)
{
    const SHandLayout layout = HandLayout(rows);
    // The test for empty rows keeps size() - 1 from wrapping to a huge count.
    const std::size_t nRules = bRowRules && !rows.empty() ? rows.size() - 1 : 0;
    std::string out;
    // The 4 stands for two borders, the header and the rule below it. Three rows with row rules
    // make 3 + 4 + 2 = 9 lines of equal length, so the reserve is exact.
    out.reserve((layout.nInner + 3) * (rows.size() + 4 + nRules));
    out += layout.border;
    AppendRow(out, picture_test::TableHeader(), layout);
    out += layout.rule;
    for (std::size_t nRow = 0; nRow < rows.size(); ++nRow)
    {
        if (bRowRules && nRow > 0)
            out += layout.rule;
        AppendRow(out, rows[nRow], layout);
    }
    out += layout.border;
    return out;
}

std::string Utf8TableByLibrary(const std::vector<picture_test::TableRow>& rows)
{
    // DisplayBuilderTable sets the table up, so the borders and alignments written out in
    // Utf8TableByHand have to follow it.
    return picture_test::DisplayBuilderTable(rows).ToString();
}

std::string Utf8TableByHand(const std::vector<picture_test::TableRow>& rows)
{
    const picture_test::TableRow& header = picture_test::TableHeader();
    std::array<std::size_t, kColumns> widths{};
    for (std::size_t i = 0; i < kColumns; ++i)
        widths[i] = CPic_DisplayWidth(header[i]);
    // Each cell measured once, its columns kept for the padding.
    std::vector<std::array<std::size_t, kColumns>> columns(rows.size());
    std::size_t nBytes = 0;
    for (std::size_t nRow = 0; nRow < rows.size(); ++nRow)
        for (std::size_t i = 0; i < kColumns; ++i)
        {
            columns[nRow][i] = CPic_DisplayWidth(rows[nRow][i]);
            widths[i] = std::max(widths[i], columns[nRow][i]);
            nBytes += rows[nRow][i].size();
        }
    const auto line = [&](const char* szLeft, const char* szCross, const char* szRight)
    {
        std::string strLine = szLeft;
        for (std::size_t i = 0; i < kColumns; ++i)
        {
            // Appended one at a time because the line character takes several bytes in UTF-8, and
            // append with a count repeats only a single char.
            for (std::size_t n = 0; n < widths[i] + 2; ++n)
                strLine += "\u2500";
            strLine += i + 1 < kColumns ? szCross : szRight;
        }
        return strLine + "\n";
    };
    const std::string top = line("\u250C", "\u252C", "\u2510");
    const std::string rule = line("\u251C", "\u253C", "\u2524");
    const std::string bottom = line("\u2514", "\u2534", "\u2518");
    const std::string strBar = "\u2502";
    // Counts a bar after every column, the last included, unlike nInner in SHandLayout; only the
    // left bar and the newline remain to be added per row.
    const std::size_t nInner =
        std::accumulate(widths.begin(), widths.end(), std::size_t{0},
                        [&strBar](std::size_t nSum, std::size_t nWidth) { return nSum + nWidth + 2 + strBar.size(); });
    std::string out;
    // Widths are in columns but the reserve is in bytes, so nBytes is added for the data cells.
    // This may overshoot: a cell of 2 columns and 6 bytes in width 5 reserves 11 and needs 3 + 6 =
    // 9.
    out.reserve(3 * top.size() + (rows.size() + 1) * (nInner + strBar.size() + 1) + nBytes);
    const auto appendRow = [&](const picture_test::TableRow& row, const std::size_t* pColumns)
    {
        out += strBar;
        for (std::size_t i = 0; i < kColumns; ++i)
        {
            // pColumns must hold this row's own display widths. Padding by byte size would leave
            // multi-byte text too short and push the bars out of line.
            const std::size_t nPad = widths[i] - pColumns[i];
            const bool bRight = i == 0 || i == 2;
            out.append(bRight ? 1 + nPad : 1, ' ').append(row[i]).append(bRight ? 1 : 1 + nPad, ' ');
            out += strBar;
        }
        out += '\n';
    };
    // Measured again because widths, which began as the header's, may since have grown to fit the
    // rows.
    std::array<std::size_t, kColumns> headerColumns{};
    for (std::size_t i = 0; i < kColumns; ++i)
        headerColumns[i] = CPic_DisplayWidth(header[i]);
    out += top;
    appendRow(header, headerColumns.data());
    out += rule;
    for (std::size_t nRow = 0; nRow < rows.size(); ++nRow)
        appendRow(rows[nRow], columns[nRow].data());
    out += bottom;
    return out;
}

void TableToFileByLibrary(const std::vector<picture_test::TableRow>& rows, const std::string& strPath)
{
    CPic_Table table(picture_test::TableHeader());
    table.SetAlign(0, CPic_Align::End).SetAlign(2, CPic_Align::End);
    for (const picture_test::TableRow& row : rows)
        table.AddRow(row);
    // Binary mode keeps each newline as one byte on platforms that would otherwise translate it.
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file << table.Build();
}

void TableToFileByHand(const std::vector<picture_test::TableRow>& rows, const std::string& strPath)
{
    const SHandLayout layout = HandLayout(rows);
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    // A row at a time, through one line buffer.
    std::string strLine;
    const auto put = [&](const std::string& strText)
    { file.write(strText.data(), static_cast<std::streamsize>(strText.size())); };
    const auto putRow = [&](const picture_test::TableRow& row)
    {
        // The buffer is emptied for each row, while its storage is normally kept for the next one.
        strLine.clear();
        AppendRow(strLine, row, layout);
        put(strLine);
    };
    put(layout.border);
    putRow(picture_test::TableHeader());
    put(layout.rule);
    for (const picture_test::TableRow& row : rows)
        putRow(row);
    put(layout.border);
}

std::string StackByHand(const std::vector<std::string>& lines)
{
    std::size_t nWidth = 0;
    for (const std::string& line : lines)
        nWidth = std::max(nWidth, line.size());
    std::string border = "+";
    border.append(nWidth, '-').append("+\n");
    std::string out;
    // Each line is the text width plus two bars and a newline. "ab" and "abcd" give width 4, so 7
    // bytes times 4 lines, 28 in all.
    out.reserve((nWidth + 3) * (lines.size() + 2));
    out += border;
    for (const std::string& line : lines)
        out.append(1, '|').append(line).append(nWidth - line.size(), ' ').append("|\n");
    out += border;
    return out;
}

std::string RowByHand(const std::vector<std::string>& names)
{
    static const std::array<std::string, 2> kBelow{"ab", "c"};
    std::vector<std::size_t> widths;
    widths.reserve(names.size());
    std::size_t nRow = 1;
    for (const std::string& name : names)
    {
        // At least 2, the length of "ab", so that the padding of the fixed lines below cannot wrap
        // for a shorter name.
        widths.push_back(std::max<std::size_t>(name.size(), 2));
        nRow += widths.back() + 2;
    }
    std::string out;
    // Five lines: two borders, the names and the two fixed lines. Names of 2 and 3 characters give
    // nRow = 1 + 4 + 5 = 10, so 50 bytes.
    out.reserve(5 * nRow);
    // Each picture brings both its corners, so neighbours meet as "++" here and "||" in the text
    // lines.
    const auto border = [&]
    {
        for (const std::size_t nWidth : widths)
            out.append(1, '+').append(nWidth, '-').append(1, '+');
        out += '\n';
    };
    border();
    for (std::size_t i = 0; i < names.size(); ++i)
        out.append(1, '|').append(names[i]).append(widths[i] - names[i].size(), ' ').append(1, '|');
    out += '\n';
    for (const std::string& line : kBelow)
    {
        for (const std::size_t nWidth : widths)
            out.append(1, '|').append(line).append(nWidth - line.size(), ' ').append(1, '|');
        out += '\n';
    }
    border();
    return out;
}

} // namespace picture_bench
