#pragma once

#include "picture/detail/pic_layout.h"
#include "picture/pic_ptr.h"

#include <string>

class CPic;

// CPic_HCat: m_pic1 to the left of m_pic2, aligned at the top; below the
// shorter picture stand rows of blanks as wide as it.
// Sizes are fixed at construction, with a jump down the chain of the taller
// child; a null child counts as an empty picture. A row wider than INT_MAX
// throws std::length_error.
class CPic_HCat final : public CPic_Base
{
public:
    CPic_HCat(CPic_Ptr pic1, CPic_Ptr pic2);

    [[nodiscard]] int GetWidth() const override { return m_layout.nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_layout.nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    // Declared in this order so that m_pic2 is released first.
    const CPic_Ptr m_pic1;
    const CPic_Ptr m_pic2;

private:
    friend class picture_detail::CPic_NodeAccess;
    friend class CPic;
    // Takes a layout already computed, so that handles can be moved in only
    // once the sizes are known to fit.
    CPic_HCat(CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept;

    const picture_detail::CPic_CatLayout m_layout;
};
