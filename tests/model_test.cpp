// Differential test: thousands of random pictures, each checked line by line,
// size by size and description by description against a plain model in which
// a picture is a vector of strings composed the obvious way.
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using picture_test::CGenerator;
using picture_test::LinesOf;
using picture_test::MakeCounted;
using picture_test::MakePic;
using picture_test::Printed;

struct SModel
{
    std::vector<std::string> lines;
    std::size_t nWidth = 0;
    std::string strDescription;
    std::shared_ptr<const SModel> pInner; // set for a frame
};

using ModelPtr = std::shared_ptr<const SModel>;

// Braces here would pick the initializer-list constructor.
std::string Blanks(std::size_t n) { return std::string(n, ' '); } // NOLINT(modernize-return-braced-init-list)

ModelPtr StringModel(const std::vector<std::string>& texts, bool bOpaque)
{
    auto model = std::make_shared<SModel>();
    for (const std::string& text : texts)
        model->nWidth = std::max(model->nWidth, text.size());
    std::string strText;
    for (const std::string& text : texts)
    {
        model->lines.push_back(text + Blanks(model->nWidth - text.size()));
        strText += model->lines.back();
    }
    // A node of the caller's own kind visits nothing and so describes as nothing.
    model->strDescription = bOpaque ? "" : "<CPic_String>" + strText + "</CPic_String>";
    return model;
}

ModelPtr FrameModel(const ModelPtr& inner)
{
    auto model = std::make_shared<SModel>();
    model->nWidth = inner->nWidth + 2;
    const std::string strBorder = "+" + std::string(inner->nWidth, '-') + "+";
    model->lines.push_back(strBorder);
    for (const std::string& line : inner->lines)
        model->lines.push_back("|" + line + "|");
    model->lines.push_back(strBorder);
    model->strDescription = "<CPic_Frame>" + inner->strDescription + "</CPic_Frame>";
    model->pInner = inner;
    return model;
}

ModelPtr CatModel(const ModelPtr& first, const ModelPtr& second, bool bVertical)
{
    auto model = std::make_shared<SModel>();
    if (bVertical)
    {
        model->nWidth = std::max(first->nWidth, second->nWidth);
        for (const ModelPtr& part : {first, second})
            for (const std::string& line : part->lines)
                model->lines.push_back(line + Blanks(model->nWidth - part->nWidth));
    }
    else
    {
        model->nWidth = first->nWidth + second->nWidth;
        const std::size_t nHeight = std::max(first->lines.size(), second->lines.size());
        for (std::size_t i = 0; i < nHeight; ++i)
            model->lines.push_back((i < first->lines.size() ? first->lines[i] : Blanks(first->nWidth)) +
                                   (i < second->lines.size() ? second->lines[i] : Blanks(second->nWidth)));
    }
    const char* const szTag = bVertical ? "CPic_VCat>" : "CPic_HCat>";
    model->strDescription = std::string("<") + szTag + first->strDescription + second->strDescription + "</" + szTag;
    return model;
}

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
