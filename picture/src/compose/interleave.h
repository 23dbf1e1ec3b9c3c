#pragma once

// Pictures with others put between them: the gaps of spaced joins, the
// separators of punctuated ones, the shared blanks of spread rows.

#include "picture/pic.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace picture_detail
{

// The pictures in order, with between(i) put before the i-th of them for
// each i from 1; a null one puts nothing there.
template <typename FBetween>
[[nodiscard]] std::vector<CPic> Interleaved(std::vector<CPic> pictures, FBetween&& between)
{
    if (pictures.size() < 2)
        return pictures;
    std::vector<CPic> interleaved;
    interleaved.reserve(2 * pictures.size() - 1);
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        if (i > 0)
            if (CPic gap = between(i); !gap.IsNull())
                interleaved.push_back(std::move(gap));
        interleaved.push_back(std::move(pictures[i]));
    }
    return interleaved;
}

} // namespace picture_detail
