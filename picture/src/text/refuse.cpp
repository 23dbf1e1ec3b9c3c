/*
 * Turns refused arguments, lengths and indexes into standard exceptions whose text Said starts
 * with one prefix, and checks lines, titles and sizes by returning normally or throwing.
 */
#include "text/refuse.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace picture_detail
{
namespace
{

std::string Said(std::string_view why) { return std::string("picture: ").append(why); }

} // namespace

void RefuseArgument(const char* szWhy) { throw std::invalid_argument(Said(szWhy)); }

void RefuseLength(const char* szWhy) { throw std::length_error(Said(szWhy)); }

void RefuseIndex(const char* szWhy) { throw std::out_of_range(Said(szWhy)); }

std::size_t CheckLineLength(std::size_t nBytes)
{
    // CheckedSize throws past INT_MAX, so the int it returns is never negative here and the cast
    // back loses nothing.
    return static_cast<std::size_t>(CheckedSize(nBytes, "a line is longer than INT_MAX"));
}

void CheckLine(std::string_view line)
{
    // The length first: it is known without reading the line.
    static_cast<void>(CheckLineLength(line.size()));
    if (line.find('\n') != std::string_view::npos)
        RefuseArgument("a line holds '\\n'; FromText and Utf8FromText split text into lines");
}

void CheckOneRow(std::string_view text, const char* szWhat)
{
    // Thrown directly because the message is put together from szWhat: "a title" gives "picture: a
    // title holds '\n'", with the backslash and n as two characters.
    if (text.find('\n') != std::string_view::npos)
        throw std::invalid_argument(Said(szWhat).append(" holds '\\n'"));
}

void CheckNotNegative(int nSize, const char* szWhat)
{
    // Zero passes here, while CheckWrappingWidth refuses it.
    if (nSize < 0)
        throw std::invalid_argument(Said("a negative ").append(szWhat));
}

void CheckWrappingWidth(int nWidth)
{
    if (nWidth < 1)
        RefuseArgument("a wrapping width below 1");
}

} // namespace picture_detail
