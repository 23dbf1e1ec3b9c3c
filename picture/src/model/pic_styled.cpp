/*
 * Turns colours and emphasis flags into the numeric parameters of an ANSI escape, and wraps a
 * picture in that escape. A style joins its emphasis codes with whatever its foreground and
 * background colours give. The styled node builds the escape once, at construction, and keeps it
 * beside its child's size.
 */
#include "picture/pic_styled.h"

#include "model/kind_list.h"
#include "model/layout.h"
#include "model/node_access.h"
#include "picture/pic_visitor.h"

#include <array>

std::string CPic_Color::Codes(bool bBackground) const
{
    // Background codes sit 10 above foreground ones, and bright ones 60 above basic: bright index
    // 1 is 91 as foreground, 101 as background.
    const int nBase = bBackground ? 40 : 30;
    switch (m_eKind)
    {
    case EKind::Basic:
        return std::to_string(nBase + m_nIndex);
    case EKind::Bright:
        return std::to_string(nBase + 60 + m_nIndex);
    case EKind::Palette:
        return std::to_string(nBase + 8) + ";5;" + std::to_string(m_nIndex);
    case EKind::Rgb:
        return std::to_string(nBase + 8) + ";2;" + std::to_string(m_nRed) + ";" + std::to_string(m_nGreen) + ";" +
               std::to_string(m_nBlue);
    // The empty string returned here means no code at all, not a code for the default colour.
    case EKind::Default:
        break;
    }
    return {};
}

std::string CPic_Style::Codes() const
{
    std::string strCodes;
    const auto add = [&strCodes](const std::string& strCode)
    {
        // Skipping empty codes keeps a default colour from leaving a stray separator: bold with
        // basic foreground 1 gives "1;31".
        if (strCode.empty())
            return;
        if (!strCodes.empty())
            strCodes.push_back(';');
        strCodes.append(strCode);
    };
    constexpr std::array<std::pair<std::uint8_t, const char*>, 8> kEmphasis{{{kBold, "1"},
                                                                             {kDim, "2"},
                                                                             {kItalic, "3"},
                                                                             {kUnderline, "4"},
                                                                             {kBlink, "5"},
                                                                             {kInverse, "7"},
                                                                             {kStrike, "9"},
                                                                             {kDoubleUnderline, "21"}}};
    for (const auto& [nFlag, szCode] : kEmphasis)
        if ((m_nFlags & nFlag) != 0)
            add(szCode);
    add(m_fg.Codes(false));
    add(m_bg.Codes(true));
    return strCodes;
}

namespace
{

std::string EscapeOf(const CPic_Style& style)
{
    const std::string strCodes = style.Codes();
    // No codes gives no escape, since a bare ESC[m would itself act as a reset.
    return strCodes.empty() ? std::string() : "\x1b[" + strCodes + "m";
}

} // namespace

// ReachesOther reads pic before it is moved from; the sizes read m_pic instead, so m_pic has to be
// declared ahead of them.
CPic_Styled::CPic_Styled(CPic_Ptr pic, const CPic_Style& style)
    : CPic_Base(picture_detail::KindOf<CPic_Styled>(), picture_detail::CPic_NodeAccess::ReachesOther(pic), true),
      m_pic(std::move(pic)),
      m_style(style),
      m_strEscape(EscapeOf(style)),
      m_nWidth(picture_detail::SizeOf(picture_detail::NodeOf(m_pic)).nWidth),
      m_nHeight(picture_detail::SizeOf(picture_detail::NodeOf(m_pic)).nHeight)
{
}

void CPic_Styled::Accept(CPic_Visitor& visitor) const { visitor.VisitStyled(*this); }
