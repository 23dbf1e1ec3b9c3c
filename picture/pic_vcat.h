#pragma once

#include "picture/pic_jump.h"
#include "picture/pic_ptr.h"

#include <string>

namespace picture_detail
{
class CPic_Renderer;
class CPic_JumpReader;
} // namespace picture_detail

// CPic_VCat: m_pic1 stacked above m_pic2, aligned at the left; the narrower
// picture's lines are filled with blanks on the right. Sizes are fixed at
// construction, with a jump down the chain of the taller child (CPic_Jump);
// a null child counts as an empty picture.
class CPic_VCat final : public CPic_Base
{
public:
    CPic_VCat(const CPic_Ptr& pic1, const CPic_Ptr& pic2);

    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    // Declared in this order so that m_pic2 is released first.
    const CPic_Ptr m_pic1;
    const CPic_Ptr m_pic2;

private:
    // The renderer lays out the children from their sizes kept here, without
    // asking (and touching) the children before it reaches them, and follows
    // the jump; a parent being made reads the jump to compute its own.
    friend class picture_detail::CPic_Renderer;
    friend class picture_detail::CPic_JumpReader;

    const int m_nWidth1;
    const int m_nHeight1;
    const int m_nWidth2;
    const int m_nHeight2;
    const CPic_Jump m_jump;
};
