#pragma once

#include "picture/pic_jump.h"
#include "picture/pic_ptr.h"

#include <string>

namespace picture_detail
{
class CPic_Renderer;
class CPic_JumpReader;
} // namespace picture_detail

// CPic_Frame: a border of "+", "-" and "|" one character wide around an inner
// picture that it shares. Width and height are the inner ones plus 2, fixed at
// construction, with a jump down the run of frames directly inside it
// (CPic_FrameJump); a null inner picture counts as an empty one.
class CPic_Frame final : public CPic_Base
{
public:
    explicit CPic_Frame(const CPic_Ptr& pic);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    const CPic_Ptr m_pic;

private:
    friend class picture_detail::CPic_Renderer;
    friend class picture_detail::CPic_JumpReader;

    const int m_nWidth;
    const int m_nHeight;
    const CPic_FrameJump m_jump;
};
