#include "draw/trim.h"

#include <memory>

namespace picture_detail
{
namespace
{

// A row without its '\n', without its trailing blanks: the row's bytes are
// text, never read for escapes.
void TrimRow(std::string_view row, std::string& strOut)
{
    const std::size_t nLast = row.find_last_not_of(' ');
    if (nLast != std::string_view::npos)
        strOut.append(row.substr(0, nLast + 1));
}

} // namespace

void TrimRows(std::string_view band, std::string& strOut)
{
    strOut.clear();
    strOut.reserve(band.size());
    while (!band.empty())
    {
        const std::size_t nEnd = band.find('\n');
        TrimRow(band.substr(0, nEnd), strOut);
        strOut.push_back('\n');
        band.remove_prefix(nEnd == std::string_view::npos ? band.size() : nEnd + 1);
    }
}

FBandSink TrimmingSink(FBandSink next)
{
    auto pBuffer = std::make_shared<std::string>();
    return [next = std::move(next), pBuffer](std::string_view band)
    {
        TrimRows(band, *pBuffer);
        return next(*pBuffer);
    };
}

} // namespace picture_detail
