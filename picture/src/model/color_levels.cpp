// Colours brought down to what an output shows, by the xterm palette's
// values: the 16, the 6x6x6 cube and the 24 greys.
#include "picture/pic_style.h"

#include <array>
#include <cstdint>

namespace
{

struct SRgb
{
    int nRed;
    int nGreen;
    int nBlue;
};

// xterm's values of the 16.
constexpr std::array<SRgb, 16> kSixteen{{{0, 0, 0},
                                         {205, 0, 0},
                                         {0, 205, 0},
                                         {205, 205, 0},
                                         {0, 0, 238},
                                         {205, 0, 205},
                                         {0, 205, 205},
                                         {229, 229, 229},
                                         {127, 127, 127},
                                         {255, 0, 0},
                                         {0, 255, 0},
                                         {255, 255, 0},
                                         {92, 92, 255},
                                         {255, 0, 255},
                                         {0, 255, 255},
                                         {255, 255, 255}}};

// The value of colour nIndex of the 256: the 16, then the cube of the levels
// 0, 95, 135, 175, 215 and 255, then greys from 8 in steps of 10.
SRgb PaletteValue(int nIndex) noexcept
{
    if (nIndex < 16)
        return kSixteen[static_cast<std::size_t>(nIndex)];
    if (nIndex >= 232)
    {
        const int nGrey = 8 + 10 * (nIndex - 232);
        return {nGrey, nGrey, nGrey};
    }
    const auto level = [](int n) { return n == 0 ? 0 : 55 + 40 * n; };
    const int nCube = nIndex - 16;
    return {level(nCube / 36), level(nCube / 6 % 6), level(nCube % 6)};
}

int Distance(const SRgb& a, const SRgb& b) noexcept
{
    const int nRed = a.nRed - b.nRed;
    const int nGreen = a.nGreen - b.nGreen;
    const int nBlue = a.nBlue - b.nBlue;
    return nRed * nRed + nGreen * nGreen + nBlue * nBlue;
}

// The nearest of the first nCount colours of the palette to a value, the
// lowest index where two are as near.
int Nearest(const SRgb& value, int nCount) noexcept
{
    int nBest = 0;
    int nBestDistance = Distance(value, PaletteValue(0));
    for (int nIndex = 1; nIndex < nCount; ++nIndex)
        if (const int nDistance = Distance(value, PaletteValue(nIndex)); nDistance < nBestDistance)
        {
            nBest = nIndex;
            nBestDistance = nDistance;
        }
    return nBest;
}

// Colour nIndex of the 16 as a colour: the 8, then their bright forms.
CPic_Color OfSixteen(int nIndex) noexcept
{
    constexpr std::array<CPic_Color, 16> kColors{
        CPic_Color::Black,       CPic_Color::Red,           CPic_Color::Green,       CPic_Color::Yellow,
        CPic_Color::Blue,        CPic_Color::Magenta,       CPic_Color::Cyan,        CPic_Color::White,
        CPic_Color::BrightBlack, CPic_Color::BrightRed,     CPic_Color::BrightGreen, CPic_Color::BrightYellow,
        CPic_Color::BrightBlue,  CPic_Color::BrightMagenta, CPic_Color::BrightCyan,  CPic_Color::BrightWhite};
    return kColors[static_cast<std::size_t>(nIndex)];
}

} // namespace

CPic_Color CPic_Color::ForColors(CPic_ColorLevel eLevel) const noexcept
{
    if (eLevel == CPic_ColorLevel::None)
        return Default;
    if (eLevel == CPic_ColorLevel::Rgb || m_eKind == EKind::Default || m_eKind == EKind::Basic ||
        m_eKind == EKind::Bright)
        return *this;
    if (m_eKind == EKind::Palette)
        return eLevel == CPic_ColorLevel::Palette ? *this
               : m_nIndex < 16                    ? OfSixteen(m_nIndex)
                                                  : OfSixteen(Nearest(PaletteValue(m_nIndex), 16));
    const SRgb value{m_nRed, m_nGreen, m_nBlue};
    return eLevel == CPic_ColorLevel::Palette ? Palette(static_cast<std::uint8_t>(Nearest(value, 256)))
                                              : OfSixteen(Nearest(value, 16));
}

CPic_Style CPic_Style::ForColors(CPic_ColorLevel eLevel) const noexcept
{
    CPic_Style style = *this;
    style.m_fg = m_fg.ForColors(eLevel);
    style.m_bg = m_bg.ForColors(eLevel);
    return style;
}
