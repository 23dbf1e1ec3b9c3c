/*
 * Builds frame and join nodes behind a CPic handle, and runs visitors over them to describe or
 * unframe a picture. Frame and Unframe point the handle at another node instead of altering the
 * one it held. Printing goes through the node's own Display.
 */
#include "picture/pic.h"

#include "picture/describe_visitor.h"
#include "picture/pic_frame.h"
#include "picture/pic_hcat.h"
#include "picture/pic_string.h"
#include "picture/pic_vcat.h"
#include "picture/unframe_visitor.h"

#include <ostream>
#include <utility>

namespace
{

CPic_Ptr MakeCat(const CPic& pic1, const CPic& pic2, bool bVertical)
{
    if (bVertical)
        return CPic_Ptr(new CPic_VCat(pic1, pic2));
    return CPic_Ptr(new CPic_HCat(pic1, pic2));
}

} // namespace

CPic::CPic(CPic_Ptr pic) noexcept : CPic_Ptr(std::move(pic)) {}

CPic::CPic(const char* const aszLines[], int nCount) : CPic_Ptr(new CPic_String(aszLines, nCount)) {}

CPic::CPic(const CPic& pic1, const CPic& pic2, bool bVertical) : CPic_Ptr(MakeCat(pic1, pic2, bVertical)) {}

// The new frame refers to the old node before the assignment lets go of it.
void CPic::Frame() { CPic_Ptr::operator=(CPic_Ptr(new CPic_Frame(*this))); }

std::string CPic::Describe() const
{
    if (IsNull())
        return {};
    CPic_DescribeVisitor visitor;
    (*this)->Accept(visitor);
    return std::move(visitor).GetDescription();
}

bool CPic::Unframe()
{
    if (IsNull())
        return false;
    CPic_UnframeVisitor visitor;
    (*this)->Accept(visitor);
    // Held by a reference of its own, so that it outlives the frame the assignment below may free.
    const CPic_Ptr inner = visitor.GetInner();
    if (inner.IsNull())
        return false;
    CPic_Ptr::operator=(inner);
    return true;
}

std::ostream& operator<<(std::ostream& os, const CPic& pic)
{
    const std::ostream::sentry sentry(os);
    if (!sentry || pic.IsNull())
        return os;
    try
    {
        pic->Display(os);
    }
    catch (...)
    {
        // setstate throws when the mask has badbit; the first exception is the one that goes on.
        try
        {
            os.setstate(std::ios_base::badbit);
        }
        catch (...)
        {
        }
        // Without badbit in the mask the exception ends here, and the stream's state alone tells
        // of the failure.
        if ((os.exceptions() & std::ios_base::badbit) != 0)
            throw;
    }
    return os;
}
