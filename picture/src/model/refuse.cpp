/*
 * Reports refused input as standard exceptions prefixed "picture: ", and narrows sizes to int for
 * callers.
 */
#include "model/refuse.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace picture_detail
{
namespace
{

std::string Said(const char* szWhy) { return std::string("picture: ") + szWhy; }

} // namespace

void RefuseArgument(const char* szWhy) { throw std::invalid_argument(Said(szWhy)); }

void RefuseLength(const char* szWhy) { throw std::length_error(Said(szWhy)); }

void RefuseIndex(const char* szWhy) { throw std::out_of_range(Said(szWhy)); }

int CheckedSize(std::int64_t nSize, const char* szWhy)
{
    // Only the upper end is tested: INT_MAX passes, and -1 comes back as -1.
    if (nSize > INT_MAX)
        RefuseLength(szWhy);
    return static_cast<int>(nSize);
}

int CheckedSize(std::size_t nSize, const char* szWhy)
{
    // Casting INT_MAX keeps the comparison unsigned on both sides.
    if (nSize > static_cast<std::size_t>(INT_MAX))
        RefuseLength(szWhy);
    return static_cast<int>(nSize);
}

} // namespace picture_detail
