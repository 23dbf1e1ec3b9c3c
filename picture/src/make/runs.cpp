#include "make/runs.h"

#include <string>
#include <vector>

namespace picture_detail
{
namespace
{

CPic Copies(const std::string& strLine, int nCount)
{
    // Assigned, not constructed, so that a copy that throws leaves nothing behind with every standard library.
    std::vector<std::string> lines;
    lines.assign(static_cast<std::size_t>(nCount), strLine);
    return CPic(std::move(lines));
}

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

CPic RunOf(char ch, int nWidth)
{
    if (nWidth <= kRunBytes)
        return CPic(std::string(static_cast<std::size_t>(nWidth), ch));
    const int nRest = nWidth % kRunBytes;
    return Beside(Repeated(RunOf(ch, kRunBytes), nWidth / kRunBytes, false), nRest > 0 ? RunOf(ch, nRest) : CPic());
}

CPic BlockOf(char ch, int nWidth, int nHeight)
{
    if (nHeight == 0)
        return CPic(std::vector<std::string>());
    if (nWidth > kRunBytes)
    {
        // Blanks below the first row come from the row's own join.
        if (ch == ' ' && nHeight > 1)
            return Beside(RunOf(' ', nWidth), BlockOf(' ', 0, nHeight));
        return Repeated(RunOf(ch, nWidth), nHeight, true);
    }
    // A string costs its bytes and its own size, so a unit of rows is about kRunBytes.
    const std::string strRow(static_cast<std::size_t>(nWidth), ch);
    const int nUnit = std::max(1, kRunBytes / static_cast<int>(static_cast<std::size_t>(nWidth) + sizeof(std::string)));
    if (nHeight <= nUnit)
        return Copies(strRow, nHeight);
    if (ch == ' ' && nWidth > 0)
        return Beside(RunOf(' ', nWidth), BlockOf(' ', 0, nHeight));
    const int nRest = nHeight % nUnit;
    return Above(Repeated(Copies(strRow, nUnit), nHeight / nUnit, true), nRest > 0 ? Copies(strRow, nRest) : CPic());
}

} // namespace picture_detail
