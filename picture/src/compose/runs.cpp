#include "compose/runs.h"

#include "picture/pic_utf8.h"

#include <array>
#include <string>
#include <vector>

namespace picture_detail
{
namespace
{

// nCount lines of strRow, a string picture, or a display one of nColumns columns a line.
CPic Copies(const std::string& strRow, const SGlyph& glyph, int nColumns, int nCount)
{
    if (glyph.bDisplay)
    {
        SUtf8Lines lines;
        lines.lines.reserve(static_cast<std::size_t>(nCount));
        for (int i = 0; i < nCount; ++i)
            lines.AddClean(strRow, nColumns);
        return CPic::Make<CPic_Utf8>(std::move(lines));
    }
    // Assigned, not constructed, so that a copy that throws leaves nothing behind with every standard library.
    std::vector<std::string> lines;
    lines.assign(static_cast<std::size_t>(nCount), strRow);
    return CPic(std::move(lines));
}

std::string RowOf(const SGlyph& glyph, int nWidth)
{
    if (glyph.bytes.size() == 1)
        // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a string of two characters
        return std::string(static_cast<std::size_t>(nWidth), glyph.bytes[0]);
    std::string strRow;
    strRow.reserve(glyph.bytes.size() * static_cast<std::size_t>(nWidth));
    for (int i = 0; i < nWidth; ++i)
        strRow.append(glyph.bytes);
    return strRow;
}

// The most copies of the glyph kept in one line.
int RunColumns(const SGlyph& glyph) { return std::max(1, kRunBytes / static_cast<int>(glyph.bytes.size())); }

} // namespace

CPic Repeated(CPic unit, int nCount, bool bVertical)
{
    CPic result;
    for (;;)
    {
        if ((nCount & 1) != 0)
            result = result.IsNull() ? unit : CPic(std::move(result), CPic(unit), bVertical);
        nCount >>= 1;
        if (nCount == 0)
            return result;
        unit = CPic(unit, unit, bVertical);
    }
}

CPic RunOf(const SGlyph& glyph, int nWidth)
{
    const int nRun = RunColumns(glyph);
    if (nWidth <= nRun)
        return Copies(RowOf(glyph, nWidth), glyph, nWidth, 1);
    const int nRest = nWidth % nRun;
    return Beside(Repeated(RunOf(glyph, nRun), nWidth / nRun, false), nRest > 0 ? RunOf(glyph, nRest) : CPic());
}

CPic BlockOf(const SGlyph& glyph, int nWidth, int nHeight)
{
    if (nHeight == 0)
        return CPic(std::vector<std::string>());
    const bool bBlank = glyph.bytes == " " && !glyph.bDisplay;
    if (nWidth > RunColumns(glyph))
    {
        // Blanks below the first row come from the row's own join.
        if (bBlank && nHeight > 1)
            return Beside(RunOf(glyph, nWidth), BlockOf(glyph, 0, nHeight));
        return Repeated(RunOf(glyph, nWidth), nHeight, true);
    }
    // A string costs its bytes and its own size, so a unit of rows is about kRunBytes.
    const std::string strRow = RowOf(glyph, nWidth);
    const int nUnit = std::max(1, kRunBytes / static_cast<int>(strRow.size() + sizeof(std::string)));
    if (nHeight <= nUnit)
        return Copies(strRow, glyph, nWidth, nHeight);
    if (bBlank && nWidth > 0)
        return Beside(RunOf(glyph, nWidth), BlockOf(glyph, 0, nHeight));
    const int nRest = nHeight % nUnit;
    return Above(Repeated(Copies(strRow, glyph, nWidth, nUnit), nHeight / nUnit, true),
                 nRest > 0 ? Copies(strRow, glyph, nWidth, nRest) : CPic());
}

CPic RunOf(char ch, int nWidth) { return RunOf(SGlyph{std::string_view(&ch, 1), false}, nWidth); }

CPic BlockOf(char ch, int nWidth, int nHeight)
{
    return BlockOf(SGlyph{std::string_view(&ch, 1), false}, nWidth, nHeight);
}

namespace
{

constexpr std::size_t kSharedUnit = 64;

// The powers of two of copies of a character: up to 64 copies strings of
// them, above that the 64 doubled, so that a wide run is drawn 64 at a time.
// 64 << 24 copies pass INT_MAX, so 31 powers cover every count.
struct SPowers
{
    std::array<CPic, 31> aPowers;
    bool bVertical;

    SPowers(char ch, bool bVerticalRun) : bVertical(bVerticalRun)
    {
        for (std::size_t i = 0; i < aPowers.size(); ++i)
        {
            const std::size_t nCopies = std::size_t{1} << i;
            if (nCopies > kSharedUnit)
                aPowers[i] = CPic(aPowers[i - 1], aPowers[i - 1], bVertical);
            else if (bVertical)
                aPowers[i] = CPic(std::vector<std::string>(nCopies, std::string(1, ch)));
            else
                aPowers[i] = CPic(std::string(nCopies, ch));
        }
    }
};

// A run of nCount copies, of the shared powers its bits name.
CPic SharedRun(const SPowers& powers, int nCount)
{
    std::vector<CPic> parts;
    for (std::size_t i = powers.aPowers.size(); i-- > 0;)
        if (((static_cast<unsigned>(nCount) >> i) & 1U) != 0)
            parts.push_back(powers.aPowers[i]);
    return powers.bVertical ? Above(parts) : Beside(parts);
}

} // namespace

CPic SharedRule(int nCount)
{
    static const SPowers kRule('-', false);
    return SharedRun(kRule, nCount);
}

CPic SharedBar(int nCount)
{
    static const SPowers kBar('|', true);
    return SharedRun(kBar, nCount);
}

} // namespace picture_detail
