// The band renderer, tested directly against the plain model: every picture
// is drawn in bands of 1, 2, 3 and 7 rows, so that parts continue from one
// band into the next, and with its root cropped to fewer columns and rows, so
// that every clipping path is taken.
#include "test_support.h"

#include "draw/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using picture_detail::CBand;
using picture_detail::DrawRows;
using picture_test::CGenerator;
using picture_test::CModeledPool;
using picture_test::MakePic;
using picture_test::SModeled;

// Rows [0, nHeight) of the picture cropped to nWidth columns, drawn nBandRows
// at a time into a band that starts full of another character and is drawn
// again for each call: every byte of each row, its line end too, must be written.
std::vector<std::string> DrawnInBands(const CPic& pic, int nWidth, int nHeight, int nBandRows)
{
    std::vector<std::string> rows;
    const auto nStride = static_cast<std::size_t>(nWidth) + 1;
    std::string band(nStride * static_cast<std::size_t>(nBandRows), '#');
    for (int nFirst = 0; nFirst < nHeight; nFirst += nBandRows)
    {
        const int nRows = std::min(nBandRows, nHeight - nFirst);
        DrawRows(*pic, nFirst, nRows, CBand(band.data(), nWidth, nBandRows, true));
        for (int i = 0; i < nRows; ++i)
            rows.push_back(band.substr(static_cast<std::size_t>(i) * nStride, nStride));
    }
    return rows;
}

std::vector<std::string> Cropped(const std::vector<std::string>& lines, int nWidth, int nHeight)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(nHeight));
    for (int i = 0; i < nHeight; ++i)
        rows.push_back(lines[static_cast<std::size_t>(i)].substr(0, static_cast<std::size_t>(nWidth)) + "\n");
    return rows;
}

void ExpectDrawnAsModel(const SModeled& entry, const std::string& strWhere)
{
    const int nWidth = static_cast<int>(entry.model->nWidth);
    const int nHeight = static_cast<int>(entry.model->lines.size());
    const std::pair<int, int> crops[] = {
        {nWidth, nHeight},         {nWidth - 1, nHeight},
        {nWidth / 2, nHeight - 1}, {std::min(1, nWidth), (nHeight + 1) / 2},
        {nWidth, nHeight / 3},     {0, nHeight},
    };
    for (const int nBandRows : {1, 2, 3, 7})
        for (const auto& [nCropWidth, nCropHeight] : crops)
        {
            if (nCropWidth < 0 || nCropHeight < 0)
                continue;
            ASSERT_EQ(DrawnInBands(entry.pic, nCropWidth, nCropHeight, nBandRows),
                      Cropped(entry.model->lines, nCropWidth, nCropHeight))
                << strWhere << ", bands of " << nBandRows << ", cropped to " << nCropWidth << "x" << nCropHeight;
        }
}

TEST(Renderer, BandsAndCropsOfRandomPicturesMatchThePlainModel)
{
    int nChecked = 0;
    for (unsigned nSeed = 1; nSeed <= 120; ++nSeed)
    {
        CGenerator random(nSeed);
        CModeledPool pool(random);
        for (int nStep = 0; nStep < 20; ++nStep)
        {
            const SModeled entry = pool.Make();
            if (entry.model->nWidth > 60 || entry.model->lines.size() > 60)
                continue;
            ExpectDrawnAsModel(entry, "seed " + std::to_string(nSeed) + " step " + std::to_string(nStep));
            if (HasFatalFailure())
                return;
            pool.Keep(entry);
            ++nChecked;
        }
    }
    EXPECT_GT(nChecked, 1500);
}

// A chain long enough for its jumps to span many bands, in both directions of
// stacking and with side-by-side neighbours of every height along it.
TEST(Renderer, LongChainsMatchThePlainModelInEveryBand)
{
    CGenerator random(7);
    for (const bool bTallerFirst : {true, false})
    {
        SModeled entry{MakePic({"top"}), picture_test::StringModel({"top"}, false)};
        for (int i = 0; i < 300; ++i)
        {
            const std::vector<std::string> texts = random.Texts();
            const SModeled part{MakePic(texts), picture_test::StringModel(texts, false)};
            const bool bVertical = i % 5 != 0;
            entry = bTallerFirst ? SModeled{CPic(entry.pic, part.pic, bVertical),
                                            picture_test::CatModel(entry.model, part.model, bVertical)}
                                 : SModeled{CPic(part.pic, entry.pic, bVertical),
                                            picture_test::CatModel(part.model, entry.model, bVertical)};
            if (i % 37 == 0)
            {
                entry.pic.Frame();
                entry.model = picture_test::FrameModel(entry.model);
            }
        }
        ExpectDrawnAsModel(entry, bTallerFirst ? "growing downwards" : "growing upwards");
    }
}

// Frames directly inside frames, deep enough for their jumps to skip many, with
// a picture inside that is itself framed and stacked.
TEST(Renderer, NestedFramesMatchThePlainModelInEveryBand)
{
    SModeled entry{MakePic({"ab", "", "cde"}), picture_test::StringModel({"ab", "", "cde"}, false)};
    for (int i = 0; i < 45; ++i)
    {
        entry.pic.Frame();
        entry.model = picture_test::FrameModel(entry.model);
        if (i == 20)
            entry = SModeled{CPic(entry.pic, MakePic({"x"}), true),
                             picture_test::CatModel(entry.model, picture_test::StringModel({"x"}, false), true)};
    }
    ExpectDrawnAsModel(entry, "45 frames");
}

// A node of the caller's own kind is drawn from its GetLine, clipped to the
// columns its parent recorded, even when its lines are longer.
class CLongLines final : public CPic_Base
{
public:
    [[nodiscard]] int GetWidth() const override { return 2; }
    [[nodiscard]] int GetHeight() const override { return 2; }
    [[nodiscard]] std::string GetLine(int nLineIndex) const override
    {
        // Braces here would pick the initializer-list constructor.
        return std::string(9, static_cast<char>('0' + nLineIndex)); // NOLINT(modernize-return-braced-init-list)
    }
    void Accept(CPic_Visitor& /*visitor*/) const override {}
};

TEST(Renderer, LinesLongerThanTheirRecordedWidthAreClipped)
{
    const CPic own(CPic_Ptr(new CLongLines));
    const CPic pic(CPic(own, MakePic({"ab"}), false), MakePic({"cdef"}), true);
    EXPECT_EQ(DrawnInBands(pic, 4, 3, 2), (std::vector<std::string>{"00ab\n", "11  \n", "cdef\n"}));
}

} // namespace
