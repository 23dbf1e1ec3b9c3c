#pragma once

#include "picture/pic_ptr.h"
#include "picture/pic_style.h"

#include <string>
#include <string_view>

// CPic_Styled: an inner picture that it shares, each of whose rows is
// written in a style: its escape before the row and "ESC[0m" after it, and
// after an inner styled piece, the escapes of the styles around it again,
// outermost first, before the rest of the row (none where the row ends).
// Escapes take no columns, so its size is the inner one. A null inner
// picture is an empty one.
class CPic_Styled final : public CPic_Base
{
public:
    CPic_Styled(CPic_Ptr pic, const CPic_Style& style);

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    [[nodiscard]] const CPic_Style& GetStyle() const noexcept { return m_style; }
    // The escape that starts the style, "\x1b[1;32m".
    [[nodiscard]] std::string_view GetEscape() const noexcept { return m_strEscape; }

    const CPic_Ptr m_pic;

private:
    const CPic_Style m_style;
    const std::string m_strEscape;
    const int m_nWidth;
    const int m_nHeight;
};
