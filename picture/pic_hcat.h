#pragma once

#include "picture/pic_cat.h"

class CPic;

// CPic_HCat: m_pic1 to the left of m_pic2, aligned at the top; below the
// shorter picture stand rows of blanks as wide as it. A row wider than
// INT_MAX throws std::length_error.
class CPic_HCat final : public CPic_Cat
{
public:
    CPic_HCat(CPic_Ptr pic1, CPic_Ptr pic2);

    void Accept(CPic_Visitor& visitor) const override;

private:
    friend class CPic;
    CPic_HCat(CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept;
};
