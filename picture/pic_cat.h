#pragma once

#include "picture/detail/pic_layout.h"
#include "picture/pic_ptr.h"

#include <string>

// CPic_Cat: what the two concatenations share. m_pic1 is the first picture
// (upper or left), m_pic2 the second; the sizes are fixed when the node is
// made, with a jump down the chain of the taller child, and a null child
// counts as an empty picture. CPic_VCat and CPic_HCat alone derive from it,
// each with its constructors and Accept; IsVertical tells them apart.
class CPic_Cat : public CPic_Base
{
public:
    [[nodiscard]] int GetWidth() const final { return m_layout.Width(IsVertical()); }
    [[nodiscard]] int GetHeight() const final { return m_layout.Height(IsVertical()); }
    [[nodiscard]] std::string GetLine(int nLineIndex) const final;

    // Whether the second picture stands below the first, not to its right.
    [[nodiscard]] bool IsVertical() const noexcept { return GetKind() == CPic_Kind::VCat; }

    // Declared in this order so that m_pic2 is released first.
    const CPic_Ptr m_pic1;
    const CPic_Ptr m_pic2;

private:
    friend class CPic_VCat;
    friend class CPic_HCat;
    friend class picture_detail::CPic_NodeAccess;
    // Takes a layout already computed, so that handles can be moved in only
    // once the sizes are known to fit.
    CPic_Cat(CPic_Kind eKind, CPic_Ptr&& pic1, CPic_Ptr&& pic2, const picture_detail::CPic_CatLayout& layout) noexcept;

    const picture_detail::CPic_CatLayout m_layout;
};
