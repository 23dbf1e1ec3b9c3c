// Differential test: thousands of random pictures, each checked line by line,
// size by size and description by description against a plain model in which
// a picture is a vector of strings composed the obvious way.
#include "picture_model.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace
{
using picture_test::CatModel;
using picture_test::CGenerator;
using picture_test::CModeledPool;
using picture_test::LinesOf;
using picture_test::Printed;
using picture_test::SModel;
using picture_test::SModeled;

void ExpectMatches(const SModeled& entry, const std::string& strWhere)
{
    SCOPED_TRACE(strWhere);
    const SModel& model = *entry.model;
    ASSERT_EQ(entry.pic->GetWidth(), static_cast<int>(model.nWidth));
    ASSERT_EQ(entry.pic->GetHeight(), static_cast<int>(model.lines.size()));
    ASSERT_EQ(LinesOf(entry.pic), model.lines);
    std::string strPrinted;
    for (const std::string& line : model.lines)
        strPrinted += line + "\n";
    ASSERT_EQ(Printed(entry.pic), strPrinted);
    ASSERT_EQ(picture_test::TextEveryWay(entry.pic), strPrinted);
    ASSERT_EQ(entry.pic.Describe(), model.strDescription);

    CPic unframed(entry.pic);
    ASSERT_EQ(unframed.Unframe(), model.pInner != nullptr);
    ASSERT_EQ(LinesOf(unframed), (model.pInner != nullptr ? model.pInner : entry.model)->lines);
}

std::size_t PrintedSize(const SModeled& entry) { return (entry.model->nWidth + 1) * entry.model->lines.size(); }

// A picture concatenated with itself, across or down by turns, until its
// text passes nMinBytes: larger than one band of printing.
SModeled Doubled(SModeled entry, std::size_t nMinBytes)
{
    for (bool bVertical = true; PrintedSize(entry) <= nMinBytes; bVertical = !bVertical)
        entry = SModeled{CPic(entry.pic, entry.pic, bVertical), CatModel(entry.model, entry.model, bVertical)};
    return entry;
}

void CheckRandomPictures(CModeledPool::EPool ePool)
{
    constexpr std::size_t kMaxSide = 120;
    constexpr std::size_t kBandBytes = std::size_t{512} << 10;
    int nChecked = 0;
    int nLarge = 0;
    for (unsigned nSeed = 1; nSeed <= 250; ++nSeed)
    {
        CGenerator random(nSeed);
        CModeledPool pool(random, ePool);
        for (int nStep = 0; nStep < 24; ++nStep)
        {
            const SModeled entry = pool.Make();
            if (entry.model->nWidth > kMaxSide || entry.model->lines.size() > kMaxSide)
                continue;
            ExpectMatches(entry, "seed " + std::to_string(nSeed) + " step " + std::to_string(nStep));
            if (testing::Test::HasFatalFailure())
                return;
            pool.Keep(entry);
            ++nChecked;
        }
        const SModeled& last = pool.Kept().back();
        if (nSeed % 25 == 0 && PrintedSize(last) > 0)
        {
            ExpectMatches(Doubled(last, kBandBytes), "seed " + std::to_string(nSeed) + " doubled");
            if (testing::Test::HasFatalFailure())
                return;
            ++nLarge;
        }
        // Every earlier picture is unchanged by what was built from it.
        for (const SModeled& entry : pool.Kept())
        {
            // cppcheck-suppress useStlAlgorithm ; an assertion per picture, not a search
            ASSERT_EQ(LinesOf(entry.pic), entry.model->lines) << "seed " << nSeed;
        }
    }
    EXPECT_GT(nChecked, 3000);
    EXPECT_GE(nLarge, 5);
}

TEST(Model, RandomPicturesMatchThePlainModel) { CheckRandomPictures(CModeledPool::EPool::Classic); }

// Display text, styled borders and styles among the classic kinds, printed by the display path.
TEST(Model, RandomDisplayPicturesMatchThePlainModel) { CheckRandomPictures(CModeledPool::EPool::Display); }

} // namespace
