// Pictures nested a million levels deep: every operation must run on a fixed
// amount of call stack (the default 8 MiB), and printing must not descend
// from the root for every line.
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

namespace
{
// Counts allocations while a test watches, to show that freeing needs none.
bool s_bCountAllocations = false;
std::size_t s_nAllocations = 0;
} // namespace

void* operator new(std::size_t nSize)
{
    if (s_bCountAllocations)
        ++s_nAllocations;
    // The replacement allocator itself has to use malloc.
    if (void* const pMemory = std::malloc(nSize == 0 ? 1 : nSize)) // NOLINT(cppcoreguidelines-no-malloc)
        return pMemory;
    throw std::bad_alloc();
}

void operator delete(void* pMemory) noexcept { std::free(pMemory); } // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* pMemory, std::size_t /*nSize*/) noexcept
{
    std::free(pMemory); // NOLINT(cppcoreguidelines-no-malloc)
}

namespace
{
using picture_test::Printed;

constexpr int kDepth = 1000000;

std::string LineText(int i)
{
    return "l" + std::to_string(i % 1000) + std::string(static_cast<std::size_t>(i % 5), '.');
}

using picture_test::OneLine;

std::size_t StringTagsLength(std::size_t nText) { return 13 + nText + 14; }

// Lines 0 .. kDepth-1 stacked one at a time; bLowerIsNew puts each new line below.
void CheckStacked(bool bLowerIsNew)
{
    std::vector<std::string> texts;
    std::size_t nWidth = 0;
    for (int i = 0; i < kDepth; ++i)
    {
        texts.push_back(LineText(i));
        nWidth = std::max(nWidth, texts.back().size());
    }
    CPic pic = OneLine(texts[0]);
    for (int i = 1; i < kDepth; ++i)
        pic = bLowerIsNew ? CPic(pic, OneLine(texts[static_cast<std::size_t>(i)]), true)
                          : CPic(OneLine(texts[static_cast<std::size_t>(i)]), pic, true);
    if (!bLowerIsNew)
        std::reverse(texts.begin(), texts.end());

    ASSERT_EQ(pic->GetHeight(), kDepth);
    ASSERT_EQ(pic->GetWidth(), static_cast<int>(nWidth));
    std::string strExpected;
    std::size_t nDescription = 0;
    for (const std::string& text : texts)
    {
        strExpected += text + std::string(nWidth - text.size(), ' ') + "\n";
        nDescription += StringTagsLength(text.size());
    }
    nDescription += std::size_t{kDepth - 1} * std::string("<CPic_VCat></CPic_VCat>").size();

    EXPECT_TRUE(Printed(pic) == strExpected);
    for (const int i : {0, 1, kDepth / 2, kDepth - 1})
        EXPECT_EQ(pic->GetLine(i), strExpected.substr(static_cast<std::size_t>(i) * (nWidth + 1), nWidth));
    const std::string strDescription = pic.Describe();
    EXPECT_EQ(strDescription.size(), nDescription);
    // The first string stands after every opening tag above it.
    const std::size_t nFirstString = bLowerIsNew ? static_cast<std::size_t>(kDepth - 1) * 11 : 11;
    EXPECT_EQ(strDescription.find("<CPic_String>"), nFirstString);
    EXPECT_FALSE(pic.Unframe());
}

TEST(Stress, MillionLinesStackedLeftDeep) { CheckStacked(true); }

TEST(Stress, MillionLinesStackedRightDeep) { CheckStacked(false); }

TEST(Stress, MillionLinesSideBySide)
{
    CPic pic = OneLine(LineText(0));
    std::string strExpected = LineText(0);
    for (int i = 1; i < kDepth; ++i)
    {
        pic = CPic(pic, OneLine(LineText(i)), false);
        strExpected += LineText(i);
    }
    ASSERT_EQ(pic->GetHeight(), 1);
    ASSERT_EQ(pic->GetWidth(), static_cast<int>(strExpected.size()));
    EXPECT_TRUE(pic->GetLine(0) == strExpected);
    EXPECT_TRUE(Printed(pic) == strExpected + "\n");
    const std::size_t nTags = std::size_t{kDepth - 1} * std::string("<CPic_HCat></CPic_HCat>").size();
    EXPECT_EQ(pic.Describe().size(), strExpected.size() + std::size_t{kDepth} * StringTagsLength(0) + nTags);
    EXPECT_FALSE(pic.Unframe());
}

TEST(Stress, MillionFramesAroundOneLine)
{
    const std::string strText = "the one line";
    CPic pic = OneLine(strText);
    for (int i = 0; i < kDepth; ++i)
        pic.Frame();
    const std::size_t nSide = kDepth;
    ASSERT_EQ(pic->GetWidth(), static_cast<int>(strText.size() + 2 * nSide));
    ASSERT_EQ(pic->GetHeight(), 1 + 2 * kDepth);
    EXPECT_TRUE(pic->GetLine(kDepth) == std::string(nSide, '|') + strText + std::string(nSide, '|'));
    EXPECT_TRUE(pic->GetLine(0) == "+" + std::string(strText.size() + 2 * nSide - 2, '-') + "+");
    const std::string strDescription = pic.Describe();
    EXPECT_EQ(strDescription.size(), StringTagsLength(strText.size()) + nSide * 25);
    EXPECT_EQ(strDescription.substr(0, 24), "<CPic_Frame><CPic_Frame>");
    EXPECT_TRUE(pic.Unframe());
    EXPECT_EQ(pic->GetHeight(), 2 * kDepth - 1);
}

TEST(Stress, FreeingAMillionDeepTreeAllocatesNothing)
{
    CPic pic = OneLine("x");
    for (int i = 0; i < kDepth; ++i)
    {
        pic = CPic(OneLine("y"), pic, i % 2 == 0);
        if (i % 3 == 0)
            pic.Frame();
    }
    s_nAllocations = 0;
    s_bCountAllocations = true;
    pic = CPic();
    s_bCountAllocations = false;
    EXPECT_EQ(s_nAllocations, 0U);
    EXPECT_TRUE(pic.IsNull());
}

TEST(Stress, FreeingADeepTreeLeavesNoCountedNode)
{
    const int nLiveBefore = picture_test::CCountedNode::LiveCount();
    {
        CPic pic = picture_test::MakeCounted({"x"});
        for (int i = 0; i < kDepth; ++i)
        {
            pic = CPic(pic, picture_test::MakeCounted({"y"}), i % 2 == 0);
            if (i % 3 == 0)
                pic.Frame();
        }
    }
    EXPECT_EQ(picture_test::CCountedNode::LiveCount(), nLiveBefore);
}

} // namespace

namespace
{

// A line one byte longer than an int can report is refused before it is copied.
TEST(Stress, LineLongerThanIntMaxIsRefused)
{
    const std::string strLong(std::size_t{INT_MAX} + 1, 'x');
    const char* const aszLines[] = {"short", strLong.c_str()};
    EXPECT_THROW(static_cast<void>(CPic(aszLines, 2)), std::length_error);
}

} // namespace

namespace
{

// A count driven to its limit stays there and is reported, and its node is
// never freed: a handle dropped afterwards leaves it alone. The node lives on
// the stack, where a deletion could not pass unnoticed.
TEST(Stress, CountSaturatesAtIntMaxAndIsNeverReleasedToZero)
{
    const picture_test::CRecordedAsserts asserts;
    picture_test::CCountedNode node({"x"});
    for (std::int32_t n = 0; n < CRefCount::kSaturated; ++n)
        node.AddRef();
    EXPECT_TRUE(asserts.Reports().empty());
    EXPECT_EQ(node.AddRef(), CRefCount::kSaturated);
    EXPECT_EQ(asserts.Expressions(), std::vector<std::string>{"nOldCount < kSaturated"});
    EXPECT_EQ(node.Release(), CRefCount::kSaturated);
    {
        const CPic_Ptr held(&node);
    }
    EXPECT_EQ(node.GetRefCount(), CRefCount::kSaturated);
    EXPECT_EQ(node.GetLine(0), "x");
}

} // namespace
