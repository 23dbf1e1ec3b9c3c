#pragma once

#include "picture/detail/pic_layout.h"
#include "picture/pic_ptr.h"

#include <string>

class CPic;

// CPic_Frame: a border of "+", "-" and "|" one character wide around an inner
// picture that it shares. Width and height are the inner ones plus 2, fixed at
// construction, with a jump down the run of frames directly inside it. A
// null inner picture is a failed precondition (asserted), drawn as an empty
// one once reported. A size past INT_MAX throws std::length_error.
class CPic_Frame final : public CPic_Base
{
public:
    explicit CPic_Frame(CPic_Ptr pic);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    const CPic_Ptr m_pic;

private:
    friend class picture_detail::CPic_NodeAccess;
    friend class CPic;
    // Takes sizes already checked, so that a handle can be framed in place
    // and keep its picture when the check fails.
    CPic_Frame(CPic_Ptr&& pic, picture_detail::SSize size) noexcept;

    const int m_nWidth;
    const int m_nHeight;
    const picture_detail::CPic_FrameJump m_jump;
};
