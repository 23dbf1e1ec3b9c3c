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
using picture_test::FrameModel;
using picture_test::LinesOf;
using picture_test::MakeCounted;
using picture_test::MakePic;
using picture_test::ModelPtr;
using picture_test::Printed;
using picture_test::SModel;
using picture_test::StringModel;

struct SEntry
{
    CPic pic;
    ModelPtr model;
};

void ExpectMatches(const SEntry& entry, const std::string& strWhere)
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
    ASSERT_EQ(entry.pic.Describe(), model.strDescription);

    CPic unframed(entry.pic);
    ASSERT_EQ(unframed.Unframe(), model.pInner != nullptr);
    ASSERT_EQ(LinesOf(unframed), (model.pInner != nullptr ? model.pInner : entry.model)->lines);
}

TEST(Model, RandomPicturesMatchThePlainModel)
{
    constexpr std::size_t kMaxSide = 120;
    int nChecked = 0;
    for (unsigned nSeed = 1; nSeed <= 250; ++nSeed)
    {
        CGenerator random(nSeed);
        std::vector<SEntry> pool;
        for (int nStep = 0; nStep < 24; ++nStep)
        {
            const int nOp = pool.size() < 2 ? 0 : random.Below(5);
            SEntry entry;
            if (nOp == 0)
            {
                const std::vector<std::string> texts = random.Texts();
                const bool bOpaque = random.Below(6) == 0;
                entry = SEntry{bOpaque ? MakeCounted(texts) : MakePic(texts), StringModel(texts, bOpaque)};
            }
            else if (nOp == 1)
            {
                entry = pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))];
                entry.pic.Frame();
                entry.model = FrameModel(entry.model);
            }
            else
            {
                // The same entry may be drawn twice: a handle used as both children.
                const SEntry& first = pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))];
                const SEntry& second = pool[static_cast<std::size_t>(random.Below(static_cast<int>(pool.size())))];
                const bool bVertical = nOp == 2 || (nOp == 4 && random.Below(2) == 0);
                entry = SEntry{CPic(first.pic, second.pic, bVertical), CatModel(first.model, second.model, bVertical)};
            }
            if (entry.model->nWidth > kMaxSide || entry.model->lines.size() > kMaxSide)
                continue;
            ExpectMatches(entry, "seed " + std::to_string(nSeed) + " step " + std::to_string(nStep));
            if (HasFatalFailure())
                return;
            pool.push_back(entry);
            ++nChecked;
        }
        // Every earlier picture is unchanged by what was built from it.
        for (const SEntry& entry : pool)
        {
            // cppcheck-suppress useStlAlgorithm ; an assertion per picture, not a search
            ASSERT_EQ(LinesOf(entry.pic), entry.model->lines) << "seed " << nSeed;
        }
    }
    EXPECT_GT(nChecked, 3000);
}

} // namespace
