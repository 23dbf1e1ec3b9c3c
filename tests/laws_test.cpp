// Laws that hold for every picture, checked on generated ones: the empty
// picture is an identity for both concatenations, each concatenation is
// associative as rendered, and framing then unframing gives back the very node.
#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace
{
using picture_test::CGenerator;
using picture_test::ForEachSeed;
using picture_test::LinesOf;
using picture_test::MakePic;
using picture_test::Printed;

// Runs each law over pictures generated from 300 seeds and traces the description of the pictures
// involved, so a failure can be rebuilt by hand. The first three laws work on joins and frames,
// comparing rendered lines or, for frames, the node itself. The last two concern display pictures:
// one measures every row with the C library's wcswidth, the other compares the display path's
// output with the byte path's.
constexpr unsigned kSeeds = 300;

// A failed law shows the pictures it was checked on.
std::string Shown(const char* szName, const CPic& pic) { return std::string(szName) + " = " + pic.Describe(); }

TEST(Laws, EmptyPictureIsAnIdentityForBothConcatenations)
{
    // A picture without lines, which is a node of its own and not a null handle.
    const CPic empty = MakePic({});
    ForEachSeed(kSeeds,
                [&](CGenerator& random)
                {
                    const CPic pic = random.Picture(6);
                    SCOPED_TRACE(Shown("pic", pic));
                    for (const bool bVertical : {true, false})
                    {
                        // Rendered lines are compared, not trees, so the law holds whether or not
                        // a join node is kept around the picture.
                        EXPECT_EQ(LinesOf(CPic(empty, pic, bVertical)), LinesOf(pic));
                        EXPECT_EQ(LinesOf(CPic(pic, empty, bVertical)), LinesOf(pic));
                    }
                });
}

TEST(Laws, ConcatenationIsAssociativeAsRendered)
{
    ForEachSeed(kSeeds,
                [](CGenerator& random)
                {
                    const CPic a = random.Picture(4);
                    const CPic b = random.Picture(4);
                    const CPic c = random.Picture(4);
                    SCOPED_TRACE(Shown("a", a));
                    SCOPED_TRACE(Shown("b", b));
                    SCOPED_TRACE(Shown("c", c));
                    for (const bool bVertical : {true, false})
                    {
                        // The groupings build different trees, but a stack is as wide as its
                        // widest part whichever pair is joined first: widths 1, 3 and 2 give 3
                        // both ways. The same goes for heights side by side.
                        const CPic left(CPic(a, b, bVertical), c, bVertical);
                        const CPic right(a, CPic(b, c, bVertical), bVertical);
                        EXPECT_EQ(Printed(left), Printed(right));
                    }
                });
}

TEST(Laws, FrameThenUnframeGivesBackTheVeryNode)
{
    ForEachSeed(kSeeds,
                [](CGenerator& random)
                {
                    CPic pic = random.Picture(6);
                    SCOPED_TRACE(Shown("pic", pic));
                    // A plain pointer adds no reference, so the count read next is not disturbed
                    // by the test.
                    const CPic_Base* const pNode = &*pic;
                    const int nCount = pNode->GetRefCount();
                    const std::string strDescription = pic.Describe();
                    pic.Frame();
                    // Must stop here on failure, as the checks below would otherwise look at the
                    // frame and not at what it held.
                    ASSERT_TRUE(pic.Unframe());
                    EXPECT_EQ(&*pic, pNode);
                    // An unchanged count shows that the frame gave up its reference and that none
                    // was lost on the way.
                    EXPECT_EQ(pic->GetRefCount(), nCount);
                    EXPECT_EQ(pic.Describe(), strDescription);
                });
}

} // namespace

namespace
{

// A row without the escapes of its styles, as wide characters of C.UTF-8.
std::wstring Unescaped(std::string_view row)
{
    std::string strBytes;
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        // The search lands on the closing 'm' and the loop's own step moves past it, so ESC[1mab
        // gives "ab". This relies on every escape ending in 'm'.
        if (row[i] == '\x1b')
            i = row.find('m', i);
        else
            strBytes += row[i];
    }
    // A wide character comes from at least one byte, so the byte count is room enough, with one
    // more for the terminator.
    std::wstring wide(strBytes.size() + 1, L'\0');
    const std::size_t nCount = std::mbstowcs(wide.data(), strBytes.c_str(), wide.size());
    // mbstowcs returns -1 for bytes that are not valid in the locale. The row then becomes empty
    // and measures 0, which fails the width check of any picture wider than that.
    wide.resize(nCount == static_cast<std::size_t>(-1) ? 0 : nCount);
    return wide;
}

TEST(Laws, EveryRowOfADisplayPictureIsAsWideAsThePictureByWcswidth)
{
    // Kept for the whole test, because mbstowcs and wcswidth both read the C locale's character
    // type.
    const picture_test::CUtf8Locale utf8;
    if (!utf8.IsSet())
        GTEST_SKIP() << "no C.UTF-8 locale here";
    int nRows = 0;
    ForEachSeed(kSeeds,
                [&](CGenerator& random)
                {
                    picture_test::CModeledPool pool(random, picture_test::CModeledPool::EPool::Display);
                    for (int i = 0; i < 12; ++i)
                        pool.Keep(pool.Make());
                    CPic_Table table{"id", "name"};
                    // Frame, column limit and row rules vary by seed; the 1 added keeps the limit
                    // from being zero.
                    table.SetFrameStyle(random.Below(2) == 0 ? CPic_FrameStyle::Light : CPic_FrameStyle::Rounded)
                        .SetMaxWidth(1, 1 + random.Below(6))
                        .SetRowRules(random.Below(2) == 0);
                    for (const auto& entry : pool.Kept())
                        table.AddRow({CPic_Cell(random.Below(1000)), CPic_Cell(entry.pic.Plain().ToString())});
                    for (const CPic& pic : {pool.Kept().back().pic, table.Build()})
                    {
                        SCOPED_TRACE(Shown("pic", pic));
                        for (const std::string_view row : pic.Lines())
                        {
                            const std::wstring wide = Unescaped(row);
                            // wcswidth gives -1 for a character it cannot print, so that fails
                            // here too. The assertion leaves only this seed's function, and later
                            // seeds still run.
                            ASSERT_EQ(wcswidth(wide.c_str(), wide.size()), pic.GetWidth()) << row;
                            ++nRows;
                        }
                    }
                });
    // Keeps the test from passing without having checked much: the seeds must average more than 33
    // rows each.
    EXPECT_GT(nRows, 10000);
}

// The display path gives the bytes the byte path gives wherever they can
// both draw a picture: a byte picture in a style that writes no escape.
TEST(Laws, DisplayPathDrawsAByteTreeAsTheBytePathDoes)
{
    ForEachSeed(kSeeds,
                [](CGenerator& random)
                {
                    const CPic pic = random.Picture(8);
                    SCOPED_TRACE(Shown("pic", pic));
                    // The style sends a byte picture down the display path, and Plain() leaves out
                    // the escapes that bold would write, so the bytes can be compared directly.
                    const CPic_Plain plain = pic.Styled(CPic_Style().Bold()).Plain();
                    EXPECT_EQ(plain.ToString(), pic.ToString());
                    // The size is asked for separately from the text, so it must agree as well.
                    EXPECT_EQ(plain.GetTextSize(), pic.GetTextSize());
                });
}

} // namespace
