/*
 * Checks how a picture built from C strings stores its lines and how it shows them. Named cases go
 * through MakePic and compare width, height and rows, while the plain tests construct CPic or its
 * node directly to probe the count, ownership, node identity and null input. Shorter lines are
 * filled with blanks up to the longest when read from the picture, but the node keeps them
 * unfilled.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using picture_test::LinesOf;
using picture_test::MakePic;
using Lines = std::vector<std::string>;

struct SStringCase : picture_test::SNamedCase
{
    Lines texts;
    int nWidth;
    Lines lines;
};

class CStringPictureTest : public ::testing::TestWithParam<SStringCase>
{
};

TEST_P(CStringPictureTest, FillsEveryLineToTheLongest)
{
    const SStringCase& c = GetParam();
    const CPic pic = MakePic(c.texts);
    EXPECT_EQ(pic->GetWidth(), c.nWidth);
    EXPECT_EQ(pic->GetHeight(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(LinesOf(pic), c.lines);
}

// Width here counts bytes: \t<x>\x01 is five, while the two bytes \xc3\xa9 get three blanks,
// though they encode one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, CStringPictureTest,
    ::testing::Values(
        SStringCase{"ShortFirstLineIsFilled", {"Paris", " in the", " Spring"}, 7, {"Paris  ", " in the", " Spring"}},
        SStringCase{"FiveLines",
                    {"Hello world", " every", " thing", " is", " OK!"},
                    11,
                    {"Hello world", " every     ", " thing     ", " is        ", " OK!       "}},
        SStringCase{"NoLines", {}, 0, {}}, SStringCase{"AllEmptyLines", {"", "", ""}, 0, {"", "", ""}},
        SStringCase{"EqualLengthsUnchanged", {"abc", "def"}, 3, {"abc", "def"}},
        SStringCase{"TrailingBlanksCount", {"a  ", "bc"}, 3, {"a  ", "bc "}},
        SStringCase{"OnlyBlanks", {"   ", ""}, 3, {"   ", "   "}},
        SStringCase{"BytesAreNotInterpreted", {"\t<x>\x01", "\xc3\xa9"}, 5, {"\t<x>\x01", "\xc3\xa9   "}}),
    picture_test::SCaseName());

TEST(StringPicture, CountBelowOneGivesNoLines)
{
    const char* const texts[] = {"a", "b"};
    for (const int nCount : {0, -1, -100})
    {
        const CPic pic(texts, nCount);
        EXPECT_EQ(pic->GetWidth(), 0);
        EXPECT_EQ(pic->GetHeight(), 0);
    }
}

TEST(StringPicture, TakesOnlyTheFirstCountTexts)
{
    const char* const texts[] = {"a", "longest", "b"};
    const CPic pic(texts, 1);
    EXPECT_EQ(LinesOf(pic), Lines{"a"});
}

TEST(StringPicture, OwnsCopiesOfTheCallersTexts)
{
    char text[] = "Paris";
    const char* texts[] = {text};
    const CPic pic(texts, 1);
    // Overwriting the buffer and then clearing the pointer shows that neither is read again. The
    // new text has five characters like the old one, so it fits.
    std::strcpy(text, "Rome!");
    texts[0] = nullptr;
    EXPECT_EQ(pic->GetLine(0), "Paris");
}

TEST(StringPicture, SameTextsGiveSeparateNodes)
{
    const char* const texts[] = {"a", "b"};
    const CPic first(texts, 2);
    const CPic second(texts, 2);
    EXPECT_NE(&*first, &*second);
    EXPECT_EQ(LinesOf(first), LinesOf(second));
}

TEST(StringPicture, NullArrayOrTextIsReadAsNothing)
{
    // The count is 3, yet a null array must give no lines rather than be indexed.
    const CPic none(nullptr, 3);
    EXPECT_EQ(none->GetHeight(), 0);
    const char* const texts[] = {"ab", nullptr};
    EXPECT_EQ(LinesOf(CPic(texts, 2)), (Lines{"ab", "  "}));
}

TEST(StringPicture, GetTextIsTheStoredLineWithoutFill)
{
    const char* const texts[] = {"a", "bcd"};
    const CPic_String node(texts, 2);
    EXPECT_EQ(node.GetText(0), "a");
    EXPECT_EQ(node.GetText(1), "bcd");
    // Index 2 is one past the last line and reads as empty text.
    EXPECT_EQ(node.GetText(2), "");
}

} // namespace
