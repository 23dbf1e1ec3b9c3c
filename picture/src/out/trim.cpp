#include "out/trim.h"

#include <memory>

namespace picture_detail
{
namespace
{

// The start of the style escape that ends text, or npos: escapes are
// "\x1b[" then digits and ';', then 'm'.
std::size_t EscapeBefore(std::string_view text) noexcept
{
    if (text.empty() || text.back() != 'm')
        return std::string_view::npos;
    std::size_t i = text.size() - 1;
    while (i > 0 && (text[i - 1] == ';' || (text[i - 1] >= '0' && text[i - 1] <= '9')))
        --i;
    return i >= 2 && text[i - 1] == '[' && text[i - 2] == '\x1b' ? i - 2 : std::string_view::npos;
}

// A row without its '\n', trimmed: the text before its tail of blanks and
// escapes, then the escapes of the tail in order.
void TrimRow(std::string_view row, std::string& strOut)
{
    std::size_t nEnd = row.size();
    std::size_t nEscapes = 0; // bytes of escapes in the tail, at its end
    for (;;)
    {
        const std::string_view text = row.substr(0, nEnd);
        if (!text.empty() && text.back() == ' ')
            nEnd = text.find_last_not_of(' ') + 1;
        else if (const std::size_t nEscape = EscapeBefore(text); nEscape != std::string_view::npos)
        {
            nEscapes += nEnd - nEscape;
            nEnd = nEscape;
        }
        else
            break;
    }
    strOut.append(row.substr(0, nEnd));
    if (nEscapes == 0)
        return;
    // Blanks among the escapes of the tail are left out, the escapes kept.
    for (std::size_t i = nEnd; i < row.size();)
    {
        if (row[i] == ' ')
        {
            ++i;
            continue;
        }
        const std::size_t nStop = row.find('m', i) + 1;
        strOut.append(row.substr(i, nStop - i));
        i = nStop;
    }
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
