// A node of a caller's own kind may drop the last handle of the very picture
// that is being printed, described, unframed or read when the library asks it
// for a line or visits it. Every such call keeps the root alive until it
// returns; under AddressSanitizer a lapse shows as a use after free.
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using picture_test::CCountedNode;

// A one-line node that empties a handle the first time it is asked for a
// line or visited.
class CDropper final : public CPic_Base
{
public:
    explicit CDropper(CPic* pVictim) : m_pVictim(pVictim) {}

    [[nodiscard]] int GetWidth() const override { return 1; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override
    {
        Drop();
        return "d";
    }
    void Accept(CPic_Visitor& /*visitor*/) const override { Drop(); }

private:
    void Drop() const { *m_pVictim = CPic(); }

    CPic* m_pVictim;
};

struct SDropCase
{
    const char* szName;
    bool bFramed;                     // the dropper beside a counted leaf in a frame, or the root itself
    std::string (*pfnRun)(CPic& pic); // what the caller does with the only handle
    const char* szExpected;
};

const SDropCase kDropCases[] = {
    {"PrintingAFrameAroundIt", true,
     [](CPic& pic)
     {
         std::ostringstream os;
         os << pic;
         return os.str();
     },
     "+-+\n|d|\n+-+\n"},
    {"GetLineOfAFrameAroundIt", true, [](CPic& pic) { return pic->GetLine(1); }, "|d|"},
    {"DescribingAFrameAroundIt", true, [](CPic& pic) { return pic.Describe(); },
     "<CPic_Frame><CPic_HCat></CPic_HCat></CPic_Frame>"},
    {"DescribingItAsRoot", false, [](CPic& pic) { return pic.Describe(); }, ""},
    {"UnframingItAsRoot", false, [](CPic& pic) { return std::string(pic.Unframe() ? "true" : "false"); }, "false"},
};

void PrintTo(const SDropCase& c, std::ostream* pOs) { *pOs << c.szName; }

class CHoldTest : public testing::TestWithParam<SDropCase>
{
};

TEST_P(CHoldTest, RootOutlivesTheCallThatDropsItsLastHandle)
{
    const SDropCase& c = GetParam();
    const int nLiveBefore = CCountedNode::LiveCount();
    CPic pic;
    CPic dropper(CPic_Ptr(new CDropper(&pic)));
    pic = dropper;
    if (c.bFramed)
    {
        pic = CPic(dropper, picture_test::MakeCounted({""}), false);
        pic.Frame();
    }
    dropper = CPic();
    EXPECT_EQ(c.pfnRun(pic), c.szExpected);
    EXPECT_TRUE(pic.IsNull());
    EXPECT_EQ(CCountedNode::LiveCount(), nLiveBefore);
}

INSTANTIATE_TEST_SUITE_P(Calls, CHoldTest, testing::ValuesIn(kDropCases),
                         [](const auto& testInfo) { return testInfo.param.szName; });

} // namespace
