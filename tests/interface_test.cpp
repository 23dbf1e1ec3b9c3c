// The forms a C++ caller reaches for first: lines from modern strings and
// text, joins that read at the call site, blanks, fills, alignment and the
// text out. Each new form must give, byte for byte, what the operations it
// stands for give.
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <climits>
#include <functional>
#include <iomanip>
#include <iterator>
#include <list>
#include <sstream>
#include <stdexcept>

namespace
{
using picture_test::CGenerator;
using picture_test::Framed;
using picture_test::MakePic;
using picture_test::Printed;

// A pair of ways to build one picture. They are functions, so that the pictures are built while
// the test runs and not while the table is set up.
struct SFormCase : picture_test::SNamedCase
{
    std::function<CPic()> newForm;
    std::function<CPic()> spelledOut;
};

// The sample pictures are built on first use and then shared by the tests in this file. A test
// must leave them unchanged; the refusal test compares this one's description and reference count
// before and after.
const CPic& A()
{
    static const CPic s_a = MakePic({"a", "bc"});
    return s_a;
}
// Five columns by three rows, the very box that the case aligning it to its own size asks for.
const CPic& B()
{
    static const CPic s_b = Framed(MakePic({"xyz"}));
    return s_b;
}
// Four lines of 0 to 3 characters, so that joining or reading them shows the padding of an empty
// line as well as of short ones.
const CPic& C() // NOLINT(readability-identifier-length)
{
    static const CPic s_c = MakePic({"", "c", "cc", "ccc"});
    return s_c;
}

// The expected side fixes the shape of the tree as well as the rows. Three pictures join as (A,
// B), C and four as (A, B), (C, A), while null pictures leave no node behind. Aligning to a box no
// larger than the picture adds nothing and cuts nothing.
const SFormCase kFormCases[] = {
    {"BracedLines",
     [] {
         return CPic{"a", "bc"};
     },
     [] { return A(); }},
    {"VectorOfStrings",
     [] {
         return CPic(std::vector<std::string>{"a", "bc"});
     },
     [] { return A(); }},
    {"ArrayOfViews",
     [] {
         return CPic(std::array<std::string_view, 2>{"a", "bc"});
     },
     [] { return A(); }},
    {"ListOfTexts",
     [] {
         return CPic(std::list<const char*>{"a", "bc"});
     },
     [] { return A(); }},
    {"TextWithFinalNewline", [] { return CPic::FromText("a\nbc\n"); }, [] { return A(); }},
    {"TextWithoutFinalNewline", [] { return CPic::FromText("a\nbc"); }, [] { return A(); }},
    {"TextKeepsEmptyLinesWithin", [] { return CPic::FromText("\nc\ncc\nccc"); }, [] { return C(); }},
    {"EmptyTextHasNoLines", [] { return CPic::FromText(""); }, [] { return MakePic({}); }},
    {"LoneNewlineIsOneEmptyLine", [] { return CPic::FromText("\n"); }, [] { return MakePic({""}); }},
    {"FramedCopy", [] { return A().Framed(); }, [] { return Framed(A()); }},
    {"Above", [] { return Above(A(), B()); }, [] { return CPic(A(), B(), true); }},
    {"Beside", [] { return Beside(A(), B()); }, [] { return CPic(A(), B(), false); }},
    {"AboveNullIsTheOther", [] { return Above(CPic(), B()); }, [] { return B(); }},
    {"BesideNullIsTheOther", [] { return Beside(A(), CPic()); }, [] { return A(); }},
    {"AboveListOfThree",
     [] {
         return Above({A(), B(), C()});
     },
     [] { return CPic(CPic(A(), B(), true), C(), true); }},
    {"BesideRangeOfFourIsBalanced",
     [] {
         return Beside(std::vector<CPic>{A(), B(), C(), A()});
     },
     [] { return CPic(CPic(A(), B(), false), CPic(C(), A(), false), false); }},
    {"ListSkipsNullPictures",
     [] {
         return Beside({CPic(), A(), CPic(), B()});
     },
     [] { return CPic(A(), B(), false); }},
    {"AlignedToItsOwnSizeIsItself", [] { return B().Aligned(5, 3, CPic_Align::End, CPic_Align::Center); },
     [] { return B(); }},
    {"AlignedToASmallerBoxIsItself", [] { return B().Aligned(1, 1, CPic_Align::Center, CPic_Align::End); },
     [] { return B(); }},
};

class CFormTest : public testing::TestWithParam<SFormCase>
{
};

TEST_P(CFormTest, NewFormGivesWhatTheOperationsGive)
{
    const CPic made = GetParam().newForm();
    const CPic expected = GetParam().spelledOut();
    // The rows alone cannot tell a balanced join from a chain, since both print alike; the
    // description gives the nesting away.
    EXPECT_EQ(Printed(made), Printed(expected));
    EXPECT_EQ(made.Describe(), expected.Describe());
}

INSTANTIATE_TEST_SUITE_P(Forms, CFormTest, testing::ValuesIn(kFormCases), picture_test::SCaseName());

struct SPictureCase : picture_test::SNamedCase
{
    std::function<CPic()> make;
    std::vector<std::string> rows; // one row of the expected picture a line
};

// Where a gap is odd, centring puts the smaller half first: one column in a box of 4 leaves 3, so
// 1 goes left and 2 right, and the rows split the same way. A picture without columns still has
// its rows, each printed as an empty line, while one without rows prints nothing.
const SPictureCase kPictureCases[] = {
    {"BlankIsBlanks", [] { return CPic::Blank(3, 2); }, {"   ", "   "}},
    {"BlankWithoutRowsIsEmpty", [] { return CPic::Blank(4, 0); }, {}},
    {"BlankWithoutColumnsHasEmptyRows", [] { return CPic::Blank(0, 2); }, {"", ""}},
    {"FillIsOneCharacter", [] { return CPic::Fill('|', 1, 3); }, {"|", "|", "|"}},
    {"FillOfFiveRows", [] { return CPic::Fill('#', 2, 5); }, {"##", "##", "##", "##", "##"}},
    {"AlignedStartPadsRightAndBelow",
     [] { return CPic{"ab"}.Aligned(4, 2, CPic_Align::Start, CPic_Align::Start); },
     {"ab  ", "    "}},
    {"AlignedEndPadsLeftAndAbove",
     [] { return CPic{"ab"}.Aligned(4, 2, CPic_Align::End, CPic_Align::End); },
     {"    ", "  ab"}},
    {"CenterPutsTheSmallerHalfLeftAndAbove",
     [] { return CPic{"x"}.Aligned(4, 4, CPic_Align::Center, CPic_Align::Center); },
     {"    ", " x  ", "    ", "    "}},
    {"CenterOfAnEvenGap", [] { return CPic{"xy"}.Aligned(4, 1, CPic_Align::Center, CPic_Align::Start); }, {" xy "}},
    {"AlignedNullIsABlankBox",
     [] { return CPic().Aligned(2, 2, CPic_Align::Center, CPic_Align::Center); },
     {"  ", "  "}},
    {"ColumnBetweenTwoPictures",
     [] {
         return Beside({CPic{"a", "b"}, CPic::Fill('|', 1, 2), CPic{"c", "d"}});
     },
     {"a|c", "b|d"}},
};

class CPictureTest : public testing::TestWithParam<SPictureCase>
{
};

TEST_P(CPictureTest, DrawsItsRows)
{
    const CPic pic = GetParam().make();
    EXPECT_EQ(Printed(pic), picture_test::Rows(GetParam().rows));
    EXPECT_EQ(pic.GetHeight(), static_cast<int>(GetParam().rows.size()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, CPictureTest, testing::ValuesIn(kPictureCases), picture_test::SCaseName());

// How many generated pictures each of the tests over random pictures goes through.
constexpr unsigned kSeeds = 200;

// The same text is taken out in four ways: printed to a stream, as one string, through the line
// iterators and by row index. Printing is the measure for the other three, so a difference points
// at the way that strays.
TEST(Interface, TextOutAgreesWithPrintingOnGeneratedPictures)
{
    picture_test::ForEachSeed(kSeeds,
                              [&](CGenerator& random)
                              {
                                  const CPic pic = random.Picture(8);
                                  std::string strJoined;
                                  // The view is copied into the string at once, before the
                                  // iterator steps on and its band may be replaced.
                                  for (const std::string_view line : pic.Lines())
                                      strJoined.append(line).append("\n");
                                  EXPECT_EQ(pic.ToString(), Printed(pic));
                                  EXPECT_EQ(strJoined, Printed(pic));
                                  std::string strByIndex;
                                  for (int i = 0; i < pic.GetHeight(); ++i)
                                      strByIndex.append(pic.GetLine(i)).append("\n");
                                  EXPECT_EQ(strByIndex, Printed(pic));
                                  EXPECT_EQ(pic.GetWidth(), pic->GetWidth());
                                  EXPECT_EQ(pic.GetHeight(), pic->GetHeight());
                                  EXPECT_EQ(pic.Lines().size(), static_cast<std::size_t>(pic->GetHeight()));
                              });
}

// A view of a line lives in its iterator's band, so the iterators say they
// are input iterators, in C++20's terms too.
static_assert(std::is_same_v<std::iterator_traits<CPic_Lines::CIterator>::iterator_category, std::input_iterator_tag>);
#if __cplusplus >= 202002L
// A forward iterator promises that references stay good while the range lives, even after the
// iterator has moved. These views point into the iterator's own band, so claiming more than input
// would let an algorithm keep them too long.
static_assert(std::input_iterator<CPic_Lines::CIterator> && !std::forward_iterator<CPic_Lines::CIterator>);
#endif

TEST(Interface, GetLineOfTheHandleRefusesAnIndexOutsideItsRows)
{
    const CPic pic = CPic{"ab", "c"}.Framed();
    // The frame's border is row 0, so row 2 is the second line, padded to the width of "ab".
    EXPECT_EQ(pic.GetLine(2), "|c |");
    // The picture has rows 0 to 3. The indexes tried are the one just before, the one just after,
    // and the largest int, where adding to the index before checking it would overflow.
    for (const int nIndex : {-1, 4, INT_MAX})
        EXPECT_THROW(static_cast<void>(pic.GetLine(nIndex)), std::out_of_range) << nIndex;
    // A null picture has no rows, so even index 0 is outside.
    EXPECT_THROW(static_cast<void>(CPic().GetLine(0)), std::out_of_range);
}

// The text of a picture larger than a band is drawn a band at a time: every
// band must land at its own rows.
TEST(Interface, TextOutOfPicturesOfManyBandsAgreesWithPrinting)
{
    // Six hundred frames around two columns and two rows give 1202 of each. With a newline a row
    // that is 1202 x 1203 = 1,446,006 bytes, over the 1,048,576 asserted below.
    CPic nested{"ab", "c"};
    for (int i = 0; i < 600; ++i)
        nested.Frame();
    std::vector<CPic> lines;
    lines.reserve(60000);
    // The run of dots changes from line to line, 0 to 16 of them, so the padding differs between
    // neighbouring rows and a band written at the wrong offset would show.
    for (int i = 0; i < 60000; ++i)
        lines.emplace_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 17), '.'));
    // The three cover deep nesting, a great many rows, and both side by side, where the shorter
    // picture ends after 1202 of 60,000 rows and blanks must fill the rest.
    for (const CPic& pic : {nested, Above(lines).Framed(), Beside(nested, Above(lines))})
    {
        ASSERT_GT(pic.GetTextSize(), std::size_t{1} << 20) << "more than two bands";
        // Compared whole, not printed: a difference would be megabytes of output.
        EXPECT_TRUE(pic.ToString() == Printed(pic)) << pic.GetWidth() << " x " << pic.GetHeight();
    }
}

TEST(Interface, NullPictureIsAnIdentityForTheJoinsOnGeneratedPictures)
{
    picture_test::ForEachSeed(
        kSeeds,
        [&](CGenerator& random)
        {
            const CPic pic = random.Picture(6);
            // The result must be the very same node, not an equal picture: a join with a null adds
            // no node. That also holds for lists with one picture left once the nulls are skipped.
            for (const CPic& joined : {Above(CPic(), pic), Above(pic, CPic()), Beside(CPic(), pic), Beside(pic, CPic()),
                                       Above({pic}), Beside({CPic(), pic, CPic()})})
                EXPECT_EQ(&*joined, &*pic);
            // A box of the picture's own size leaves no gap, so the two alignments given have
            // nothing to act on.
            EXPECT_EQ(Printed(pic.Aligned(pic.GetWidth(), pic.GetHeight(), CPic_Align::Center, CPic_Align::End)),
                      Printed(pic));
        });
}

TEST(Interface, EmptyListsAndNullPicturesGiveNullPictures)
{
    // With nothing to join, the result is a null handle, not a picture of no rows, so callers must
    // not dereference it unchecked.
    EXPECT_TRUE(Above({}).IsNull());
    EXPECT_TRUE(Beside(std::vector<CPic>()).IsNull());
    EXPECT_TRUE(Above(CPic(), CPic()).IsNull());
    // Asked through the handle, a null picture answers as an empty one, so these calls need no
    // check for null first.
    EXPECT_EQ(CPic().GetWidth(), 0);
    EXPECT_EQ(CPic().GetHeight(), 0);
    EXPECT_EQ(CPic().ToString(), "");
    // The two iterators come from separate Lines objects; with no row to stand on, the first is
    // already at the end.
    EXPECT_TRUE(CPic().Lines().begin() == CPic().Lines().end());
}

TEST(Interface, AccumulatingLoopStartsFromANullPicture)
{
    // The null start adds no empty row above "one", so the loop needs no special first step. Each
    // line joined pads the narrower ones, up to the five columns of "three".
    CPic acc;
    for (const char* szLine : {"one", "two", "three"})
        acc = Above(acc, CPic{szLine});
    EXPECT_EQ(Printed(acc), "one  \ntwo  \nthree\n");
}

TEST(Interface, BalancedListIsLogarithmicallyDeep)
{
    std::vector<CPic> lines;
    // 1024 is 2 to the power of 10, so a balanced tree has exactly ten joins above each line.
    lines.reserve(1024);
    for (int i = 0; i < 1024; ++i)
        lines.push_back(CPic{std::to_string(i)});
    // Ten tags of 11 characters put the first string at offset 110. Joining one line after another
    // would place it under 1023 tags instead.
    const std::string strDescription = Above(lines).Describe();
    // The first line stands after one opening tag a level.
    EXPECT_EQ(strDescription.find("<CPic_String>"), 10 * std::string("<CPic_VCat>").size());
}

struct SBadCase : picture_test::SNamedCase
{
    std::function<void()> run;
    // True where the result would be too large (std::length_error), false where an argument is
    // itself invalid (std::invalid_argument).
    bool bLengthError;
};

// Lines and fills refuse a newline because it would break a row in two. The last case has
// arguments that are fine on their own: INT_MAX rows still fit an int, and it is the one row more
// that does not.
const SBadCase kBadCases[] = {
    {"NewlineInABracedLine",
     [] {
         static_cast<void>(CPic{"a", "b\nc"});
     },
     false},
    {"NewlineInARangeLine", [] { static_cast<void>(CPic(std::vector<std::string>{"\n"})); }, false},
    {"FillOfNewline", [] { static_cast<void>(CPic::Fill('\n', 1, 1)); }, false},
    {"NegativeBlankWidth", [] { static_cast<void>(CPic::Blank(-1, 2)); }, false},
    {"NegativeFillHeight", [] { static_cast<void>(CPic::Fill('x', 2, -1)); }, false},
    {"NegativeAlignedWidth", [] { static_cast<void>(A().Aligned(-1, 0, CPic_Align::Start, CPic_Align::Start)); },
     false},
    {"AboveAStackPastIntMax", [] { static_cast<void>(Above(CPic::Blank(1, INT_MAX), CPic{"x"})); }, true},
};

class CBadInputTest : public testing::TestWithParam<SBadCase>
{
};

TEST_P(CBadInputTest, IsRefusedAndChangesNothing)
{
    // Only the aligning case touches this picture. A count that stayed higher after the throw
    // would mean that a reference taken on the way was not given back.
    const std::string strBefore = A().Describe();
    const std::int32_t nCountBefore = A()->GetRefCount();
    if (GetParam().bLengthError)
        EXPECT_THROW(GetParam().run(), std::length_error);
    else
        EXPECT_THROW(GetParam().run(), std::invalid_argument);
    EXPECT_EQ(A().Describe(), strBefore);
    EXPECT_EQ(A()->GetRefCount(), nCountBefore);
}

INSTANTIATE_TEST_SUITE_P(BadInput, CBadInputTest, testing::ValuesIn(kBadCases), picture_test::SCaseName());

TEST(Interface, FieldWidthPadsNoLineAndIsReset)
{
    std::ostringstream os;
    // A stream's field width would normally pad the next item and then fall back to 0. Here no
    // line is padded to 8, yet the width is still used up, or the "x" would come out with seven
    // blanks before it.
    os << std::setw(8) << CPic{"ab", "c"} << "x";
    EXPECT_EQ(os.str(), "ab\nc \nx");
    EXPECT_EQ(os.width(), 0);
}

TEST(Interface, MakeBuildsANodeOfTheCallersKind)
{
    const int nLiveBefore = picture_test::CCountedNode::LiveCount();
    {
        // The arguments go to the node's own constructor, and the handle then owns the node.
        const CPic pic = CPic::Make<picture_test::CCountedNode>(std::vector<std::string>{"mine"}, 7);
        EXPECT_EQ(Printed(pic.Framed()), "+----+\n|mine|\n+----+\n");
        // The framed picture was a temporary and is gone by now. One live node shows that framing
        // shared it and that dropping the frame did not free it.
        EXPECT_EQ(picture_test::CCountedNode::LiveCount(), nLiveBefore + 1);
    }
    // The handle went out of scope with the block, and its node with it.
    EXPECT_EQ(picture_test::CCountedNode::LiveCount(), nLiveBefore);
}

// A node of the test's own whose GetLine throws the first time it is asked for one row.
class CThrowsOnce final : public CPic_Base
{
public:
    CThrowsOnce(int nHeight, int nThrowAt) : m_nHeight(nHeight), m_nThrowAt(nThrowAt) {}
    // Wide enough that five rows fill a band, so the test can tell in which band a row lies.
    [[nodiscard]] int GetWidth() const override { return 100000; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override
    {
        // The index is tested first, so other rows leave the flag alone. The exchange sets the
        // flag and returns its old value in one step, so a single call throws even if rows are
        // drawn on several threads.
        if (nLineIndex == m_nThrowAt && !m_bThrown.exchange(true))
            throw std::runtime_error("once");
        // Row 0 is all 'a', row 1 all 'b' and so on, so one comparison tells which row an iterator
        // stands on.
        std::string line(100000, static_cast<char>('a' + nLineIndex));
        return line;
    }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nHeight;
    int m_nThrowAt;
    // Mutable because GetLine is const and still has to remember that it threw.
    mutable std::atomic<bool> m_bThrown{false};
};

// A step onto a band whose drawing throws leaves the iterator on its row, and
// the step may be tried again, by either form.
TEST(Interface, LineIteratorStepThatThrowsLeavesTheIteratorWhereItWas)
{
    for (const bool bPostfix : {false, true})
    {
        // Eleven rows make bands of rows 0 to 4, 5 to 9 and 10. The throw waits at row 6, inside
        // the second band.
        const CPic pic = CPic::Make<CThrowsOnce>(11, 6);
        const CPic_Lines lines = pic.Lines();
        auto it = lines.begin();
        // Stops on row 4, the last of the first band, so that the next step has to draw a new one.
        std::advance(it, 4);
        // The step goes to row 5, but drawing its band reaches row 6 and throws. Both arms are
        // cast to void because the two forms of ++ return different types.
        EXPECT_THROW(bPostfix ? static_cast<void>(it++) : static_cast<void>(++it), std::runtime_error);
        // Still row 4, with its text intact: the failed drawing must not have overwritten the band
        // being read.
        EXPECT_EQ(*it, std::string(100000, 'e'));
        // The second try succeeds, as the node throws only once. The postfix form returns a copy
        // on the old row, which must stay readable after the iterator itself has gone on to the
        // next band.
        const auto before = bPostfix ? it++ : it;
        if (!bPostfix)
            ++it;
        EXPECT_EQ(*before, std::string(100000, 'e'));
        EXPECT_EQ(*it, std::string(100000, 'f'));
        std::advance(it, 1);
        // Row 6, the one that threw, is now drawn like the others.
        EXPECT_EQ(*it, std::string(100000, 'g'));
    }
}

// Rows of 100,000 bytes make bands of five rows, so reading eleven rows
// draws three bands; a copy of an iterator keeps reading its own band.
TEST(Interface, LineIteratorsReadOnIndependentlyAcrossBands)
{
    const std::vector<std::string> texts = picture_test::WideRows(11);
    const CPic pic(texts);
    const CPic_Lines lines = pic.Lines();
    auto it = lines.begin();
    std::advance(it, 4);
    // The copy is taken on the last row of the first band; the original then moves three rows on
    // to row 7, in the second.
    const auto kept = it;
    std::advance(it, 3);
    EXPECT_EQ(*it, texts[7]);
    // The original's move to another band must not change the text that the copy reads.
    EXPECT_EQ(*kept, texts[4]);
    std::size_t nRows = 0;
    // Starting again from the copy crosses both remaining band edges, before rows 5 and 10, though
    // the other iterator has been past the first of them already.
    for (auto row = kept; row != lines.end(); ++row, ++nRows)
        EXPECT_EQ(*row, texts[4 + nRows]);
    // Rows 4 to 10. The count also shows that the loop did not end early, which the comparisons
    // inside it could not.
    EXPECT_EQ(nRows, 7U);
}

} // namespace
