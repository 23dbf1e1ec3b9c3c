// The terminal a program writes to: its width from a pseudo-terminal of a
// set size, its colours from a table of environments, and a picture's
// colours brought down to a level.
#include "test_support.h"

#include "picture/pic_cat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace
{

// A pseudo-terminal of a set size, and a pipe, for as long as the test.
class CStreams
{
public:
    // The descriptors are declared before the two flags, so their -1 initialisers run before these
    // calls fill them in. Were a flag declared first, -1 would later be written over the opened
    // descriptors and they would leak.
    CStreams() : m_bPty(OpenTerminal(m_nMaster, m_nTerminal)), m_bPipe(pipe(m_anPipe.data()) == 0) {}
    ~CStreams()
    {
        // A descriptor still at -1 was not opened, so a fixture that opened only in part is
        // cleaned up by the same loop.
        for (const int fd : {m_nMaster, m_nTerminal, m_anPipe[0], m_anPipe[1]})
            if (fd >= 0)
                close(fd);
    }
    // A copy would close the same descriptors a second time, perhaps after their numbers had been
    // reused.
    CStreams(const CStreams&) = delete;
    CStreams& operator=(const CStreams&) = delete;
    CStreams(CStreams&&) = delete;
    CStreams& operator=(CStreams&&) = delete;

    // Tests assert this first, since the constructor reports no failure itself.
    [[nodiscard]] bool Opened() const noexcept { return m_bPty && m_bPipe; }
    [[nodiscard]] int Terminal() const noexcept { return m_nTerminal; }
    // The write end, as a program whose output is piped would hold it.
    [[nodiscard]] int Pipe() const noexcept { return m_anPipe[1]; }

private:
    // A pseudo-terminal of 57 columns and 13 rows.
    static bool OpenTerminal(int& nMaster, int& nTerminal)
    {
        // Zeroed first, so the pixel fields that are not set below hold no garbage.
        winsize size{};
        size.ws_col = 57;
        size.ws_row = 13;
        return openpty(&nMaster, &nTerminal, nullptr, nullptr, &size) == 0;
    }

    int m_nMaster = -1;
    int m_nTerminal = -1;
    std::array<int, 2> m_anPipe{-1, -1};
    bool m_bPty = false;
    bool m_bPipe = false;
};

// The variables the terminal's answers read, each set or unset for a case
// and as they were again after it.
const char* const kVariables[] = {"NO_COLOR", "FORCE_COLOR", "CLICOLOR_FORCE", "TERM", "COLORTERM", "COLUMNS"};

// The environment belongs to the whole process, so a case keeps one of these alive while it calls
// Set. The constructor starts each case from all the listed variables unset, whatever the shell
// that runs the tests exports.
class CEnvironment
{
public:
    CEnvironment()
    {
        for (const char* szName : kVariables)
        {
            const char* szValue = std::getenv(szName);
            // The value is copied before unsetenv, as the pointer from getenv need not outlive a
            // change. An optional keeps unset apart from set but empty, which would otherwise be
            // restored alike.
            m_saved.emplace_back(szValue != nullptr ? std::optional<std::string>(szValue) : std::nullopt);
            unsetenv(szName);
        }
    }
    ~CEnvironment()
    {
        // Entry i belongs to kVariables[i], as both loops go through the table in order. A
        // variable outside that table would not be restored, so a new case that sets one must add
        // it there.
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            if (m_saved[i].has_value())
                setenv(kVariables[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
    }
    CEnvironment(const CEnvironment&) = delete;
    CEnvironment& operator=(const CEnvironment&) = delete;
    CEnvironment(CEnvironment&&) = delete;
    CEnvironment& operator=(CEnvironment&&) = delete;

    // "NAME=value" sets a variable, "NAME" alone unsets it.
    static void Set(const std::vector<std::string>& settings)
    {
        for (const std::string& strSetting : settings)
        {
            // Only the first '=' splits, so a value may hold more of them. "NO_COLOR=" sets an
            // empty value, while "NO_COLOR" without the sign unsets the variable.
            const std::size_t nEqual = strSetting.find('=');
            if (nEqual == std::string::npos)
                unsetenv(strSetting.c_str());
            else
                setenv(strSetting.substr(0, nEqual).c_str(), strSetting.substr(nEqual + 1).c_str(), 1);
        }
    }

private:
    std::vector<std::optional<std::string>> m_saved;
};

TEST(Terminal, WidthIsTheTerminalsWhateverColumnsSays)
{
    const CStreams streams;
    ASSERT_TRUE(streams.Opened());
    const CEnvironment environment;
    // Asked first with COLUMNS unset, then with 120, so the second answer shows that the window
    // size wins over the variable.
    EXPECT_EQ(CPic_Terminal::Width(streams.Terminal()), 57);
    CEnvironment::Set({"COLUMNS=120"});
    EXPECT_EQ(CPic_Terminal::Width(streams.Terminal()), 57);
}

// The base is initialised first in an aggregate, which is why each case below begins with its
// name.
struct SWidthCase : picture_test::SNamedCase
{
    std::vector<std::string> environment;
    int nWidth;
};

// Only a positive whole number that fits an int counts. "12x" is not read as 12, and 99999999999
// is past the 2147483647 of a 32-bit int, so both fall back to 80.
const SWidthCase kWidthCases[] = {
    {"NoColumnsIs80", {}, 80},
    {"ColumnsIsTheWidth", {"COLUMNS=120"}, 120},
    {"ZeroColumnsIs80", {"COLUMNS=0"}, 80},
    {"NegativeColumnsIs80", {"COLUMNS=-5"}, 80},
    {"ColumnsOfOtherThanDigitsIs80", {"COLUMNS=12x"}, 80},
    {"EmptyColumnsIs80", {"COLUMNS="}, 80},
    {"ColumnsPastAnIntIs80", {"COLUMNS=99999999999"}, 80},
};

class CWidthTest : public testing::TestWithParam<SWidthCase>
{
};

TEST_P(CWidthTest, OfAStreamThatIsNoTerminal)
{
    const CStreams streams;
    ASSERT_TRUE(streams.Opened());
    const CEnvironment environment;
    CEnvironment::Set(GetParam().environment);
    // A pipe has no window size to ask for, so the answer can come only from COLUMNS or the
    // default.
    EXPECT_EQ(CPic_Terminal::Width(streams.Pipe()), GetParam().nWidth);
}

INSTANTIATE_TEST_SUITE_P(Environments, CWidthTest, testing::ValuesIn(kWidthCases), picture_test::SCaseName());

struct SColorsCase : picture_test::SNamedCase
{
    bool bTerminal;
    std::vector<std::string> environment;
    CPic_ColorLevel eLevel;
};

// The cases fix an order of precedence. A non-empty NO_COLOR wins over forcing, and forcing wins
// over a pipe or a dumb terminal, which otherwise give None. Once colour is allowed, COLORTERM is
// looked at before TERM: xterm with 24bit is Rgb, and a forced dumb terminal is still Basic.
const SColorsCase kColorsCases[] = {
    {"TerminalIsBasic", true, {"TERM=xterm"}, CPic_ColorLevel::Basic},
    {"TerminalOfNoNameIsBasic", true, {}, CPic_ColorLevel::Basic},
    {"Term256ColorIsPalette", true, {"TERM=xterm-256color"}, CPic_ColorLevel::Palette},
    {"ColorTermTrueColorIsRgb", true, {"TERM=xterm-256color", "COLORTERM=truecolor"}, CPic_ColorLevel::Rgb},
    {"ColorTerm24BitIsRgb", true, {"TERM=xterm", "COLORTERM=24bit"}, CPic_ColorLevel::Rgb},
    {"DumbTerminalIsNone", true, {"TERM=dumb", "COLORTERM=truecolor"}, CPic_ColorLevel::None},
    {"PipeIsNone", false, {"TERM=xterm-256color", "COLORTERM=truecolor"}, CPic_ColorLevel::None},
    {"NoColorIsNone", true, {"NO_COLOR=1", "TERM=xterm-256color"}, CPic_ColorLevel::None},
    {"EmptyNoColorCountsForNothing", true, {"NO_COLOR=", "TERM=xterm-256color"}, CPic_ColorLevel::Palette},
    {"NoColorOverForceColor", true, {"NO_COLOR=yes", "FORCE_COLOR=1"}, CPic_ColorLevel::None},
    {"ForceColorColoursAPipe", false, {"FORCE_COLOR=1"}, CPic_ColorLevel::Basic},
    {"ForcedPipeTakesTheTermsLevel", false, {"FORCE_COLOR=1", "TERM=xterm-256color"}, CPic_ColorLevel::Palette},
    {"ForceColorOfZeroForcesNothing", false, {"FORCE_COLOR=0"}, CPic_ColorLevel::None},
    {"CliColorForceColoursADumbTerminal", true, {"CLICOLOR_FORCE=1", "TERM=dumb"}, CPic_ColorLevel::Basic},
    {"ForcedRgbOnAPipe", false, {"CLICOLOR_FORCE=yes", "COLORTERM=24bit"}, CPic_ColorLevel::Rgb},
};

class CColorsTest : public testing::TestWithParam<SColorsCase>
{
};

TEST_P(CColorsTest, DecidedInOrder)
{
    const CStreams streams;
    ASSERT_TRUE(streams.Opened());
    const CEnvironment environment;
    CEnvironment::Set(GetParam().environment);
    EXPECT_EQ(CPic_Terminal::Colors(GetParam().bTerminal ? streams.Terminal() : streams.Pipe()), GetParam().eLevel);
}

INSTANTIATE_TEST_SUITE_P(Environments, CColorsTest, testing::ValuesIn(kColorsCases), picture_test::SCaseName());

struct SLevelCase : picture_test::SNamedCase
{
    CPic_Color color;
    CPic_ColorLevel eLevel;
    // The bare parameters, without the escape that opens them or the closing 'm'; empty where no
    // colour is left.
    const char* szCodes; // as a foreground
};

// In the 256-colour palette the cube starts at 16 with levels 0, 95, 135, 175, 215, 255, so (255,
// 135, 0) is 16 + 36*5 + 6*2 + 0 = 208, and 100 is nearest to 95, giving 16 + 36 = 52. Greys start
// at 232 with 8 + 10n, so 128 is n = 12, index 244. Pure red is both 9 and 196, and the lower is
// expected. Of the sixteen, 8 to 15 are written as 90 to 97, so 12 is 94.
const SLevelCase kLevelCases[] = {
    {"RgbOnTheCubeIsItsIndex", CPic_Color::Rgb(255, 135, 0), CPic_ColorLevel::Palette, "38;5;208"},
    {"RgbGreyIsTheNearestGrey", CPic_Color::Rgb(128, 128, 128), CPic_ColorLevel::Palette, "38;5;244"},
    {"RgbOfTheSixteenIsItsLowestIndex", CPic_Color::Rgb(255, 0, 0), CPic_ColorLevel::Palette, "38;5;9"},
    {"RgbBetweenIsTheNearest", CPic_Color::Rgb(100, 0, 0), CPic_ColorLevel::Palette, "38;5;52"},
    {"RgbAtBasicIsTheNearestOfTheSixteen", CPic_Color::Rgb(255, 135, 0), CPic_ColorLevel::Basic, "33"},
    {"PaletteAtBasicIsTheNearestOfTheSixteen", CPic_Color::Palette(196), CPic_ColorLevel::Basic, "91"},
    {"PaletteOfTheSixteenAtBasicIsItself", CPic_Color::Palette(12), CPic_ColorLevel::Basic, "94"},
    {"PaletteGreyAtBasic", CPic_Color::Palette(250), CPic_ColorLevel::Basic, "37"},
    {"PaletteStaysAtPalette", CPic_Color::Palette(17), CPic_ColorLevel::Palette, "38;5;17"},
    {"RgbStaysAtRgb", CPic_Color::Rgb(1, 2, 3), CPic_ColorLevel::Rgb, "38;2;1;2;3"},
    {"BasicStaysAtBasic", CPic_Color::Magenta, CPic_ColorLevel::Basic, "35"},
    {"NoneIsNoColour", CPic_Color::Rgb(1, 2, 3), CPic_ColorLevel::None, ""},
};

class CLevelTest : public testing::TestWithParam<SLevelCase>
{
};

TEST_P(CLevelTest, BringsTheColourDown)
{
    EXPECT_EQ(GetParam().color.ForColors(GetParam().eLevel).Codes(false), GetParam().szCodes);
}

INSTANTIATE_TEST_SUITE_P(Colours, CLevelTest, testing::ValuesIn(kLevelCases), picture_test::SCaseName());

// Its colour is 208 at Palette and 33 at Basic, as in the table above, while bold stays as the
// leading 1.
const CPic_Style kOrange = CPic_Style().Fg(CPic_Color::Rgb(255, 135, 0)).Bold();

TEST(ForColors, StylesAreBroughtDownAndTheRestIsShared)
{
    const CPic plain{"plain", "text"};
    const CPic pic = Beside(plain, CPic("hot").Styled(kOrange).Framed(CPic_FrameStyle::Rounded));
    const CPic palette = pic.ForColors(CPic_ColorLevel::Palette);
    // The structure survives the change of level, which the static_cast to CPic_Cat below relies
    // on: the root must still be a concatenation.
    EXPECT_EQ(palette.Describe(), pic.Describe());
    // "text" is filled to the five columns of "plain", and the third row, which the left side
    // lacks, is five blanks. The codes surround only "hot", not the border.
    EXPECT_EQ(palette.ToString(),
              picture_test::Rows({"plain╭───╮", "text \u2502\x1b[1;38;5;208mhot\x1b[0m\u2502", "     ╰───╯"}));
    EXPECT_EQ(pic.ForColors(CPic_ColorLevel::Basic).GetLine(1), "text \u2502\x1b[1;33mhot\x1b[0m\u2502");
    // The part without styles is the same node.
    EXPECT_EQ(&*static_cast<const CPic_Cat&>(*palette).m_pic1, &*plain);
    // At 24-bit, and for a picture of no colour, the picture itself.
    EXPECT_EQ(&*pic.ForColors(CPic_ColorLevel::Rgb), &*pic);
    // Even None makes no new node here, since there is no style to remove.
    EXPECT_EQ(&*plain.ForColors(CPic_ColorLevel::None), &*plain);
}

TEST(ForColors, NoneIsThePlainText)
{
    const CPic pic = Above(CPic("a").Styled(kOrange), CPic::Utf8("é").Styled(CPic_Style().Underline()));
    const CPic none = pic.ForColors(CPic_ColorLevel::None);
    std::ostringstream plain;
    plain << pic.Plain();
    // At None the underline goes as well as the colour, so the result must match the picture
    // printed through Plain byte for byte.
    EXPECT_EQ(none.ToString(), plain.str());
    EXPECT_EQ(none.ToString().find('\x1b'), std::string::npos);
    // Emphasis alone stays where colours go down a level.
    EXPECT_EQ(CPic("u").Styled(CPic_Style().Underline()).ForColors(CPic_ColorLevel::Basic).ToString(),
              "\x1b[4mu\x1b[0m\n");
}

// A join made with a null handle beside a styled picture (a broken
// precondition, reported and carried on) keeps its null side.
TEST(ForColors, ANullSideOfAJoinStaysNull)
{
    // Must stand before the join, so that the report is recorded and does not abort the test.
    const picture_test::CRecordedAsserts recorded;
    const CPic joined(CPic(), CPic("x").Styled(kOrange), false);
    // Checked before ForColors runs, so the one report is known to come from making the join.
    ASSERT_EQ(picture_test::CRecordedAsserts::Reports().size(), 1U);
    const CPic down = joined.ForColors(CPic_ColorLevel::Basic);
    EXPECT_EQ(down.Describe(), joined.Describe());
    // The null side adds no columns and no rows; only the styled "x" is printed.
    EXPECT_EQ(down.ToString(), "\x1b[1;33mx\x1b[0m\n");
}

// A picture of any depth is walked without the call stack.
TEST(ForColors, DeepPicturesAreWalkedWithAStackOfTheirOwn)
{
    CPic pic = CPic("x").Styled(kOrange);
    // Frames and joins alternate, so the walk has to go down through both kinds of node, 100,000
    // of each.
    for (int i = 0; i < 200000; ++i)
        pic = i % 2 == 0 ? pic.Framed() : Beside(CPic("|"), pic);
    const CPic down = pic.ForColors(CPic_ColorLevel::Basic);
    EXPECT_EQ(down.GetHeight(), pic.GetHeight());
    // Each frame adds a row above and one below, so the height is 1 + 2 * 100000 = 200001 and "x"
    // is on row 100000, its half rounded down. The text is searched for because borders surround
    // it on that row.
    EXPECT_NE(down.GetLine(pic.GetHeight() / 2).find("\x1b[1;33mx"), std::string::npos);
}

} // namespace
