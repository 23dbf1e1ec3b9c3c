#pragma once

#include "picture/pic_align.h"

namespace picture_detail
{

// How much of a gap of nGap columns or rows stands before a picture aligned
// by eAlign: none at the start, the smaller half in the middle, all at the end.
[[nodiscard]] inline int GapBefore(CPic_Align eAlign, int nGap) noexcept
{
    switch (eAlign)
    {
    case CPic_Align::Start:
        return 0;
    case CPic_Align::Center:
        return nGap / 2;
    case CPic_Align::End:
        break;
    }
    return nGap;
}

} // namespace picture_detail
