/*
 * Checks what reaches a stream when a picture is inserted into it: lines padded to the picture's
 * width, each ended by a newline, with no flush. Expected text is either spelled out or built from
 * GetLine, so printing and line lookup have to agree. Buffers that count flushes or run out of
 * room, and nodes that change size or throw, provoke the failures; the tests then look at the text
 * that got through and at the stream's state bits. The last tests hold Display against the
 * inserter, and display text against byte text within deep frames.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <utility>

namespace
{
using picture_test::MakePic;
using picture_test::Printed;

// Counts flushes of the stream it backs.
class CFlushCounter : public std::stringbuf
{
public:
    int m_nSyncs = 0;

protected:
    // A flush of the stream, std::endl included, ends up here through the buffer's pubsync, so the
    // count stays 0 as long as the inserter writes plain newlines.
    int sync() override
    {
        ++m_nSyncs;
        return std::stringbuf::sync();
    }
};

TEST(Display, WritesEveryLineWithANewlineAndDoesNotFlush)
{
    CFlushCounter buffer;
    std::ostream os(&buffer);
    os << MakePic({"Paris", " in the", " Spring"});
    // The widest lines have 7 characters, so Paris gets 2 trailing blanks.
    EXPECT_EQ(buffer.str(), "Paris  \n in the\n Spring\n");
    EXPECT_EQ(buffer.m_nSyncs, 0);
}

TEST(Display, PictureWithoutLinesWritesNothing)
{
    EXPECT_EQ(Printed(MakePic({})), "");
    EXPECT_EQ(Printed(CPic(MakePic({}), MakePic({}), false)), "");
}

// Three lines of width 0 still count as height 3, unlike the picture without lines above.
TEST(Display, EmptyLinesWriteOneNewlineEach) { EXPECT_EQ(Printed(MakePic({"", "", ""})), "\n\n\n"); }

TEST(Display, NullHandleWritesNothing) { EXPECT_EQ(Printed(CPic()), ""); }

TEST(Display, ReturnsTheStreamForFurtherOutput)
{
    std::ostringstream os;
    os << MakePic({"ab"}) << "after" << std::endl;
    EXPECT_EQ(os.str(), "ab\nafter\n");
}

TEST(Display, PrintsWhatGetLineReturnsForEveryNodeKind)
{
    // Side by side the two are 2 + 4 = 6 wide, and the frame makes that 8 wide and 4 high. The
    // counted node goes underneath, so its lines are 4 to 6, padded to 8.
    CPic pic(MakePic({"ab", "c"}), MakePic({"defg"}), false);
    pic.Frame();
    pic = CPic(pic, picture_test::MakeCounted({"xyz", "", "w"}), true);
    std::string expected;
    for (int i = 0; i < pic->GetHeight(); ++i)
        expected += pic->GetLine(i) + "\n";
    EXPECT_EQ(Printed(pic), expected);
    EXPECT_EQ(pic->GetLine(4), "xyz     ");
    EXPECT_EQ(pic->GetLine(6), "w       ");
}

TEST(Display, WideAndTallPicturesSpanManyBands)
{
    std::vector<std::string> lines;
    lines.reserve(5000);
    // Line lengths run from 0 to 96, so the picture is 96 wide; doubled and framed, it prints 5002
    // rows of 194 characters.
    for (int i = 0; i < 5000; ++i)
        lines.emplace_back(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26));
    CPic pic = MakePic(lines);
    pic = CPic(pic, pic, false);
    pic.Frame();
    std::string expected;
    for (int i = 0; i < pic->GetHeight(); ++i)
        expected += pic->GetLine(i) + "\n";
    EXPECT_EQ(Printed(pic), expected);
}

} // namespace

namespace
{

// A node of the caller's own that breaks the node invariants: after a number
// of size questions its size changes, and its lines are longer than its width.
class CMisreportingNode final : public CPic_Base
{
public:
    explicit CMisreportingNode(int nHonestCalls) : m_nHonestCalls(nHonestCalls) {}

    // Width and height questions draw on one shared count, so the size can change between asking
    // for the width and asking for the height: with one honest call, the first answer is 2 and the
    // next is already 30 or 40.
    [[nodiscard]] int GetWidth() const override { return m_nCalls++ < m_nHonestCalls ? 2 : 40; }
    [[nodiscard]] int GetHeight() const override { return m_nCalls++ < m_nHonestCalls ? 2 : 30; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return m_strLine; }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nHonestCalls;
    // Mutable because the size questions are const and yet have to count themselves.
    mutable int m_nCalls = 0;
    // Longer than either width the node reports, so its lines need cutting both before and after
    // the change.
    std::string m_strLine = std::string(50, '#');
};

// Every printed row has the same length, and ends with a newline.
std::size_t RowLength(const std::string& strPrinted)
{
    // The length of the first row with its newline; the whole text has to be a multiple of it.
    const std::size_t nRow = strPrinted.find('\n') + 1;
    EXPECT_EQ(strPrinted.size() % nRow, 0U);
    for (std::size_t nEnd = nRow; nEnd <= strPrinted.size(); nEnd += nRow)
        EXPECT_EQ(strPrinted[nEnd - 1], '\n');
    return nRow - 1;
}

TEST(Display, MisreportingNodeOfTheCallersOwnStaysInItsRectangle)
{
    // Moves the change of size to a different question each time. Every picture gets a new node,
    // since a node's honest calls are used up by asking.
    for (int nHonestCalls = 0; nHonestCalls < 6; ++nHonestCalls)
    {
        SCOPED_TRACE(nHonestCalls);
        RowLength(Printed(CPic(CPic_Ptr(new CMisreportingNode(nHonestCalls)))));
        for (const bool bVertical : {true, false})
        {
            CPic pic(CPic(CPic_Ptr(new CMisreportingNode(nHonestCalls))), MakePic({"abc"}), bVertical);
            pic.Frame();
            const std::string strPrinted = Printed(pic);
            EXPECT_EQ(RowLength(strPrinted), static_cast<std::size_t>(pic->GetWidth()));
            // RowLength has found a newline at the end of each row; a count equal to the height
            // rules out further ones inside a row.
            EXPECT_EQ(std::count(strPrinted.begin(), strPrinted.end(), '\n'), pic->GetHeight());
            EXPECT_EQ(pic->GetLine(0), "+" + std::string(static_cast<std::size_t>(pic->GetWidth()) - 2, '-') + "+");
        }
    }
}

} // namespace

namespace
{
using picture_test::MakePic;

// A stream buffer that takes nLimit bytes and then fails by throwing.
class CFailingBuffer final : public std::streambuf
{
public:
    explicit CFailingBuffer(std::size_t nLimit) : m_nLimit(nLimit) {}
    std::string m_strTaken;

protected:
    // The buffer sets up no put area, so single characters come here and go through xsputn, under
    // the same limit.
    int_type overflow(int_type ch) override
    {
        const char c = traits_type::to_char_type(ch);
        return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
    }
    std::streamsize xsputn(const char* pText, std::streamsize nCount) override
    {
        // Cannot wrap around, because no more than the room left is ever appended.
        const std::size_t nRoom = m_nLimit - m_strTaken.size();
        // Keeps what still fits before throwing, so the taken text is an exact prefix. A write
        // that fills the room to the last byte succeeds; the next one with any text throws.
        m_strTaken.append(pText, std::min(nRoom, static_cast<std::size_t>(nCount)));
        if (static_cast<std::size_t>(nCount) > nRoom)
            throw std::runtime_error("device full");
        return nCount;
    }

private:
    std::size_t m_nLimit;
};

CPic TallPicture()
{
    std::vector<std::string> lines(40000, "0123456789");
    return MakePic(lines);
}

TEST(Display, FailingBufferSetsBadbitAndLeavesAPrefixOfTheText)
{
    const CPic pic = TallPicture();
    const std::string strText = picture_test::Printed(pic);
    for (const bool bThrowing : {false, true})
    {
        SCOPED_TRACE(bThrowing);
        // The text has 40000 rows of 11 bytes, 440000 in all. The limit falls inside a row: 27272
        // whole rows are 299992 bytes, and 9 digits of the next one follow.
        CFailingBuffer buffer(300001);
        std::ostream os(&buffer);
        if (bThrowing)
        {
            // With badbit in the exception mask the failure reaches the caller; without it, the
            // state bit is the only sign.
            os.exceptions(std::ios_base::badbit);
            EXPECT_THROW(os << pic, std::runtime_error);
        }
        else
            EXPECT_NO_THROW(os << pic);
        EXPECT_TRUE(os.bad());
        EXPECT_EQ(buffer.m_strTaken, strText.substr(0, 300001));
    }
}

TEST(Display, TextThatCannotBeProducedSetsBadbitAndRethrowsOnlyIfAsked)
{
    const CPic pic(MakePic({"abc"}), CPic::Make<picture_test::CThrowingNode>(2), true);
    std::ostringstream quiet;
    EXPECT_NO_THROW(quiet << pic);
    EXPECT_TRUE(quiet.bad());
    // Even the abc line, which stands above the throwing node, is held back.
    EXPECT_EQ(quiet.str(), "");

    std::ostringstream loud;
    loud.exceptions(std::ios_base::badbit);
    EXPECT_THROW(loud << pic, std::runtime_error);
    EXPECT_TRUE(loud.bad());
}

TEST(Display, StreamThatIsNotGoodIsGivenNothing)
{
    std::ostringstream os;
    // The inserter has to leave the stream as it found it: failbit stays, and badbit is not added.
    os.setstate(std::ios_base::failbit);
    os << MakePic({"abc"});
    EXPECT_EQ(os.str(), "");
    EXPECT_TRUE(os.fail());
    EXPECT_FALSE(os.bad());
}

// A node's own Display writes what the handle's inserter writes, for byte
// and display pictures alike.
TEST(Display, NodeDisplayIsTheInserter)
{
    const CPic bytes = Beside(MakePic({"ab", "c"}), MakePic({"d"})).Framed();
    const CPic display =
        Above(CPic::Utf8("東京").Styled(CPic_Style().Bold()), CPic("x")).Framed(CPic_FrameStyle::Light);
    for (const CPic& pic : {bytes, display})
    {
        std::ostringstream byNode;
        pic->Display(byNode);
        EXPECT_EQ(byNode.str(), Printed(pic));
    }
}

// The display path goes down through a run of byte frames by their jump, as
// the byte path does: a display picture framed 300 deep prints as the same
// frames around bytes do, its text in place of theirs.
TEST(Display, DisplayPictureInDeepByteFramesPrintsAsTheByteOne)
{
    CPic display = CPic::Utf8({"é", "ü"});
    CPic bytes = MakePic({"e", "u"});
    for (int i = 0; i < 300; ++i)
    {
        display.Frame();
        bytes.Frame();
    }
    std::string strExpected = Printed(bytes);
    // The frames are drawn without letters, so find lands on the text itself. Each replacement is
    // 2 bytes but one column, as the letter it replaces was, so the padding and frames around it
    // stay right.
    for (const auto& [szFrom, szTo] : {std::pair{"e", "é"}, std::pair{"u", "ü"}})
        strExpected.replace(strExpected.find(szFrom), 1, szTo);
    EXPECT_EQ(picture_test::TextEveryWay(display), strExpected);
}

} // namespace
