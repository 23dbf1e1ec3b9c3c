#pragma once

#include "picture/pic_cat.h"

class CPic;

// CPic_VCat: m_pic1 stacked above m_pic2, aligned at the left; the narrower
// picture's lines are filled with blanks on the right. A stack taller than
// INT_MAX throws std::length_error.
class CPic_VCat final : public CPic_Cat
{
public:
    CPic_VCat(CPic_Ptr pic1, CPic_Ptr pic2);

    void Accept(CPic_Visitor& visitor) const override;

private:
    friend class CPic;
    CPic_VCat(CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept;
};
