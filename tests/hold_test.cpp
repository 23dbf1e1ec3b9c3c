// A node of a caller's own kind may drop the last handle of the very picture
// that is being printed, described, unframed or read when the library asks it
// for a line or visits it. Every such call keeps the root alive until it
// returns; under AddressSanitizer a lapse shows as a use after free.
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace
{
using picture_test::CCountedNode;
using picture_test::MakeCounted;

// A one-line node that empties a handle whenever it is asked for a line or
// visited, and then hands its visitor the frame it holds, if any.
class CDropper final : public CPic_Base
{
public:
    CDropper(CPic* pVictim, CPic_Ptr frame) : m_pVictim(pVictim), m_frame(std::move(frame)) {}

    [[nodiscard]] int GetWidth() const override { return 1; }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override
    {
        *m_pVictim = CPic();
        return "d";
    }
    void Accept(CPic_Visitor& visitor) const override
    {
        *m_pVictim = CPic();
        if (!m_frame.IsNull())
            visitor.VisitFrame(static_cast<const CPic_Frame&>(*m_frame));
    }

private:
    CPic* m_pVictim;
    CPic_Ptr m_frame;
};

struct SDropCase : picture_test::SNamedCase
{
    bool bFramed;                     // the dropper between counted leaves in a frame, or the root itself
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
     "+---+\n|adb|\n+---+\n"},
    {"GetLineOfAFrameAroundIt", true, [](CPic& pic) { return pic->GetLine(1); }, "|adb|"},
    {"DescribingAFrameAroundIt", true, [](CPic& pic) { return pic.Describe(); },
     "<CPic_Frame><CPic_HCat><CPic_HCat></CPic_HCat></CPic_HCat></CPic_Frame>"},
    {"DescribingItAsRoot", false, [](CPic& pic) { return pic.Describe(); },
     "<CPic_Frame><CPic_String>i</CPic_String></CPic_Frame>"},
    {"UnframingItAsRoot", false, [](CPic& pic) { return pic.Unframe() ? pic.Describe() : "false"; },
     "<CPic_String>i</CPic_String>"},
};

class CHoldTest : public testing::TestWithParam<SDropCase>
{
};

TEST_P(CHoldTest, RootOutlivesTheCallThatDropsItsLastHandle)
{
    const SDropCase& c = GetParam();
    const int nLiveBefore = CCountedNode::LiveCount();
    {
        CPic pic;
        CPic frame = picture_test::MakePic({"i"});
        frame.Frame();
        CPic dropper(CPic_Ptr(new CDropper(&pic, c.bFramed ? CPic() : frame)));
        frame = CPic();
        pic = dropper;
        if (c.bFramed)
        {
            // Leaves on both sides, so that one is reached after the drop whichever order a traversal takes.
            pic = CPic(MakeCounted({"a"}), CPic(dropper, MakeCounted({"b"}), false), false);
            pic.Frame();
        }
        dropper = CPic();
        EXPECT_EQ(c.pfnRun(pic), c.szExpected);
    }
    EXPECT_EQ(CCountedNode::LiveCount(), nLiveBefore);
}

// A stream's buffer is the caller's code as well: one that drops the
// picture's last handle while the first band is written must not leave the
// next bands to read freed nodes.
TEST(Hold, PrintingOutlivesAStreamBufferThatDropsTheLastHandle)
{
    class CDroppingBuffer final : public std::stringbuf
    {
    public:
        explicit CDroppingBuffer(CPic* pVictim) : m_pVictim(pVictim) {}

    protected:
        std::streamsize xsputn(const char* pText, std::streamsize nCount) override
        {
            *m_pVictim = CPic();
            return std::stringbuf::xsputn(pText, nCount);
        }

    private:
        CPic* m_pVictim;
    };

    CPic pic = picture_test::OneLine("line 00000");
    std::string strExpected = "line 00000\n";
    // More than one band of rows: 100,000 lines of 10 bytes and their ends.
    for (int i = 1; i < 100000; ++i)
    {
        const std::string strLine = "line " + std::string(5 - std::to_string(i).size(), '0') + std::to_string(i);
        pic = Above(std::move(pic), picture_test::OneLine(strLine));
        strExpected += strLine + "\n";
    }
    CDroppingBuffer buffer(&pic);
    std::ostream os(&buffer);
    os << pic;
    EXPECT_TRUE(pic.IsNull());
    EXPECT_TRUE(buffer.str() == strExpected);
}

// Every way the text leaves a picture holds the root until the last band is
// written, though the first row drawn drops the picture's only handle.
struct STextOutCase : picture_test::SNamedCase
{
    std::string (*pfnRun)(const CPic& pic);
};

const STextOutCase kTextOutCases[] = {
    {"Printing", [](const CPic& pic) { return picture_test::Printed(pic); }},
    {"ToString", [](const CPic& pic) { return pic.ToString(); }},
    {"WriteText",
     [](const CPic& pic)
     {
         std::string strText(pic.GetTextSize(), '?');
         const char* const pEnd = pic.WriteText(strText.data());
         strText.resize(static_cast<std::size_t>(pEnd - strText.data()));
         return strText;
     }},
    {"ForEachBand",
     [](const CPic& pic)
     {
         std::string strText;
         pic.ForEachBand([&strText](std::string_view band) { strText.append(band); });
         return strText;
     }},
    {"Lines",
     [](const CPic& pic)
     {
         std::string strText;
         for (const std::string_view line : pic.Lines())
             strText.append(line).push_back('\n');
         return strText;
     }},
};

class CTextOutHoldTest : public testing::TestWithParam<STextOutCase>
{
};

TEST_P(CTextOutHoldTest, RootOutlivesEveryBandThoughItsOnlyHandleIsDropped)
{
    CPic pic;
    const std::string strExpected = picture_test::DropperAboveManyLines(&pic);
    const std::string strWritten = GetParam().pfnRun(pic);
    EXPECT_TRUE(pic.IsNull());
    EXPECT_EQ(strWritten.size(), strExpected.size());
    EXPECT_TRUE(strWritten == strExpected);
}

INSTANTIATE_TEST_SUITE_P(TextOut, CTextOutHoldTest, testing::ValuesIn(kTextOutCases), picture_test::SCaseName());

INSTANTIATE_TEST_SUITE_P(Calls, CHoldTest, testing::ValuesIn(kDropCases), picture_test::SCaseName());

} // namespace
