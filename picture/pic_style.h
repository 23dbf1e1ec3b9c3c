#pragma once

#include <cstdint>
#include <string>

// CPic_ColorLevel: the colours an output shows: none (text alone), the 16,
// the 256 of the xterm palette, or 24-bit colours. CPic::ForColors brings a
// picture's colours down to a level; CPic_Terminal::Colors finds a
// stream's.
enum class CPic_ColorLevel : std::uint8_t
{
    None,
    Basic,
    Palette,
    Rgb,
};

// CPic_Color: a terminal colour: the terminal's default, one of the 8 colours
// or their 8 bright forms, one of the 256 of the xterm palette, or a 24-bit
// colour.
//   CPic_Color::Green, CPic_Color::BrightRed, CPic_Color::Palette(208), CPic_Color::Rgb(255, 128, 0)
class CPic_Color
{
public:
    enum class EKind : std::uint8_t
    {
        Default,
        Basic,  // index 0-7: black, red, green, yellow, blue, magenta, cyan, white
        Bright, // the same indices, bright
        Rgb,
        Palette, // index 0-255 of the 256-colour palette
    };

    constexpr CPic_Color() noexcept = default;
    [[nodiscard]] static constexpr CPic_Color Rgb(std::uint8_t nRed, std::uint8_t nGreen, std::uint8_t nBlue) noexcept
    {
        return {EKind::Rgb, 0, nRed, nGreen, nBlue};
    }
    // Colour nIndex of the 256: 0-15 the 16 above, 16-231 a 6x6x6 cube, 232-255 greys.
    [[nodiscard]] static constexpr CPic_Color Palette(std::uint8_t nIndex) noexcept { return {EKind::Palette, nIndex}; }

    [[nodiscard]] constexpr EKind Kind() const noexcept { return m_eKind; }
    // The index of a Basic, Bright or Palette colour; the parts of an Rgb one.
    [[nodiscard]] constexpr std::uint8_t GetIndex() const noexcept { return m_nIndex; }
    [[nodiscard]] constexpr std::uint8_t GetRed() const noexcept { return m_nRed; }
    [[nodiscard]] constexpr std::uint8_t GetGreen() const noexcept { return m_nGreen; }
    [[nodiscard]] constexpr std::uint8_t GetBlue() const noexcept { return m_nBlue; }
    [[nodiscard]] constexpr bool operator==(const CPic_Color& other) const noexcept
    {
        return m_eKind == other.m_eKind && m_nIndex == other.m_nIndex && m_nRed == other.m_nRed &&
               m_nGreen == other.m_nGreen && m_nBlue == other.m_nBlue;
    }
    [[nodiscard]] constexpr bool operator!=(const CPic_Color& other) const noexcept { return !(*this == other); }

    // The same colour as eLevel shows it: the nearest, by the xterm
    // palette's values, of the 256 for Palette, of the 16 for Basic; the
    // default for None.
    //   Rgb(255, 135, 0) is Palette(208) at Palette; Palette(208) is Yellow at Basic
    [[nodiscard]] CPic_Color ForColors(CPic_ColorLevel eLevel) const noexcept;

    // The SGR parameters of the colour as a foreground (30-37, 90-97,
    // 38;5;n, 38;2;r;g;b) or a background (40-47, 100-107, 48;5;n,
    // 48;2;r;g;b); empty for the default.
    [[nodiscard]] std::string Codes(bool bBackground) const;

    static const CPic_Color Default;
    static const CPic_Color Black;
    static const CPic_Color Red;
    static const CPic_Color Green;
    static const CPic_Color Yellow;
    static const CPic_Color Blue;
    static const CPic_Color Magenta;
    static const CPic_Color Cyan;
    static const CPic_Color White;
    static const CPic_Color BrightBlack;
    static const CPic_Color BrightRed;
    static const CPic_Color BrightGreen;
    static const CPic_Color BrightYellow;
    static const CPic_Color BrightBlue;
    static const CPic_Color BrightMagenta;
    static const CPic_Color BrightCyan;
    static const CPic_Color BrightWhite;

private:
    constexpr CPic_Color(EKind eKind, std::uint8_t nIndex, std::uint8_t nRed = 0, std::uint8_t nGreen = 0,
                         std::uint8_t nBlue = 0) noexcept
        : m_eKind(eKind),
          m_nIndex(nIndex),
          m_nRed(nRed),
          m_nGreen(nGreen),
          m_nBlue(nBlue)
    {
    }

    EKind m_eKind = EKind::Default;
    std::uint8_t m_nIndex = 0;
    std::uint8_t m_nRed = 0;
    std::uint8_t m_nGreen = 0;
    std::uint8_t m_nBlue = 0;
};

inline constexpr CPic_Color CPic_Color::Default{};
inline constexpr CPic_Color CPic_Color::Black{EKind::Basic, 0};
inline constexpr CPic_Color CPic_Color::Red{EKind::Basic, 1};
inline constexpr CPic_Color CPic_Color::Green{EKind::Basic, 2};
inline constexpr CPic_Color CPic_Color::Yellow{EKind::Basic, 3};
inline constexpr CPic_Color CPic_Color::Blue{EKind::Basic, 4};
inline constexpr CPic_Color CPic_Color::Magenta{EKind::Basic, 5};
inline constexpr CPic_Color CPic_Color::Cyan{EKind::Basic, 6};
inline constexpr CPic_Color CPic_Color::White{EKind::Basic, 7};
inline constexpr CPic_Color CPic_Color::BrightBlack{EKind::Bright, 0};
inline constexpr CPic_Color CPic_Color::BrightRed{EKind::Bright, 1};
inline constexpr CPic_Color CPic_Color::BrightGreen{EKind::Bright, 2};
inline constexpr CPic_Color CPic_Color::BrightYellow{EKind::Bright, 3};
inline constexpr CPic_Color CPic_Color::BrightBlue{EKind::Bright, 4};
inline constexpr CPic_Color CPic_Color::BrightMagenta{EKind::Bright, 5};
inline constexpr CPic_Color CPic_Color::BrightCyan{EKind::Bright, 6};
inline constexpr CPic_Color CPic_Color::BrightWhite{EKind::Bright, 7};

// CPic_Style: colours and emphasis for the rows of a picture, written as
// one SGR escape before each row's text ("ESC[" codes "m") and "ESC[0m"
// after it. Its codes come in the order bold 1, dim 2, italic 3, underline
// 4, blink 5, inverse 7, strike 9, double underline 21, the foreground, the
// background, joined by ";":
//   CPic_Style().Fg(CPic_Color::Green).Bold().Codes() == "1;32"
// A style with nothing set writes nothing.
class CPic_Style
{
public:
    constexpr CPic_Style() noexcept = default;

    constexpr CPic_Style& Fg(CPic_Color color) noexcept
    {
        m_fg = color;
        return *this;
    }
    constexpr CPic_Style& Bg(CPic_Color color) noexcept
    {
        m_bg = color;
        return *this;
    }
    constexpr CPic_Style& Bold(bool bOn = true) noexcept { return Set(kBold, bOn); }
    constexpr CPic_Style& Dim(bool bOn = true) noexcept { return Set(kDim, bOn); }
    constexpr CPic_Style& Italic(bool bOn = true) noexcept { return Set(kItalic, bOn); }
    constexpr CPic_Style& Underline(bool bOn = true) noexcept { return Set(kUnderline, bOn); }
    constexpr CPic_Style& Inverse(bool bOn = true) noexcept { return Set(kInverse, bOn); }
    constexpr CPic_Style& Blink(bool bOn = true) noexcept { return Set(kBlink, bOn); }
    constexpr CPic_Style& Strike(bool bOn = true) noexcept { return Set(kStrike, bOn); }
    constexpr CPic_Style& DoubleUnderline(bool bOn = true) noexcept { return Set(kDoubleUnderline, bOn); }

    [[nodiscard]] constexpr CPic_Color GetFg() const noexcept { return m_fg; }
    [[nodiscard]] constexpr CPic_Color GetBg() const noexcept { return m_bg; }
    [[nodiscard]] constexpr bool IsEmpty() const noexcept
    {
        return m_nFlags == 0 && m_fg == CPic_Color::Default && m_bg == CPic_Color::Default;
    }
    [[nodiscard]] constexpr bool operator==(const CPic_Style& other) const noexcept
    {
        return m_nFlags == other.m_nFlags && m_fg == other.m_fg && m_bg == other.m_bg;
    }
    [[nodiscard]] constexpr bool operator!=(const CPic_Style& other) const noexcept { return !(*this == other); }

    // This style written over outer, as a terminal shows them after outer's
    // escape and then this one's: the emphasis of both, and this one's
    // colours where it has them.
    //   CPic_Style().Fg(Red).Over(CPic_Style().Bold().Fg(Green)) is bold red
    [[nodiscard]] constexpr CPic_Style Over(const CPic_Style& outer) const noexcept
    {
        CPic_Style style = outer;
        style.m_nFlags = static_cast<std::uint8_t>(style.m_nFlags | m_nFlags);
        if (m_fg != CPic_Color::Default)
            style.m_fg = m_fg;
        if (m_bg != CPic_Color::Default)
            style.m_bg = m_bg;
        return style;
    }

    // The same style with its colours brought down to what eLevel shows
    // (Rgb to the nearest of the 256, the 256 to the nearest of the 16, in
    // the xterm palette's values); at None, its colours left out.
    [[nodiscard]] CPic_Style ForColors(CPic_ColorLevel eLevel) const noexcept;

    // Whether a blank in the style shows: a background, inverse, a line under
    // it or through it paints it.
    [[nodiscard]] constexpr bool PaintsBlanks() const noexcept
    {
        return m_bg != CPic_Color::Default || (m_nFlags & (kUnderline | kInverse | kStrike | kDoubleUnderline)) != 0;
    }

    // The SGR parameters, "1;32"; empty for an empty style.
    [[nodiscard]] std::string Codes() const;

private:
    static constexpr std::uint8_t kBold = 1U;
    static constexpr std::uint8_t kDim = 2U;
    static constexpr std::uint8_t kItalic = 4U;
    static constexpr std::uint8_t kUnderline = 8U;
    static constexpr std::uint8_t kInverse = 16U;
    static constexpr std::uint8_t kBlink = 32U;
    static constexpr std::uint8_t kStrike = 64U;
    static constexpr std::uint8_t kDoubleUnderline = 128U;

    constexpr CPic_Style& Set(std::uint8_t nFlag, bool bOn) noexcept
    {
        m_nFlags = static_cast<std::uint8_t>(bOn ? (m_nFlags | nFlag) : (m_nFlags & ~nFlag));
        return *this;
    }

    CPic_Color m_fg;
    CPic_Color m_bg;
    std::uint8_t m_nFlags = 0;
};
