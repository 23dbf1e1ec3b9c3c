#pragma once

#include "picture/detail/pic_layout.h"
#include "picture/pic_frame_style.h"
#include "picture/pic_ptr.h"

#include <memory>
#include <string>

class CPic;

// CPic_StyledFrame: a border of glyphs one column wide (box drawing, or any
// glyphs of the caller's) around an inner picture that it shares. The
// "style" is the border's glyph set, as CPic_FrameStyle names them, not a
// colour: colour is CPic_Styled. A frame as CPic_Frame is one, drawn by the
// display path. Width and height are the inner ones plus 2. A null inner
// picture is drawn as an empty one. A size past INT_MAX throws
// std::length_error.
class CPic_StyledFrame final : public CPic_Base
{
public:
    // Glyphs of other than one column, or none, throw std::invalid_argument,
    // as CPic::Framed(glyphs) refuses them.
    CPic_StyledFrame(CPic_Ptr pic, std::shared_ptr<const CPic_FrameGlyphs> glyphs);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    [[nodiscard]] const CPic_FrameGlyphs& GetGlyphs() const noexcept { return *m_glyphs; }

    const CPic_Ptr m_pic;

private:
    const std::shared_ptr<const CPic_FrameGlyphs> m_glyphs;
    const int m_nWidth;
    const int m_nHeight;
};
