#pragma once

#include "picture/picture.h"
#include "picture_model.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace picture_test
{

// A picture from lines given as std::string.
CPic MakePic(const std::vector<std::string>& lines);

// A picture of one line.
CPic OneLine(const std::string& strText);

// The picture framed nTimes.
CPic Framed(CPic pic, int nTimes = 1);

// Every line as GetLine returns it, from the top.
std::vector<std::string> LinesOf(const CPic_Base& node);
std::vector<std::string> LinesOf(const CPic& pic);

// nRows rows of 100,000 bytes each, "aaa...", "bbb...", and so on: five make
// a band, so a picture of them is drawn in several.
std::vector<std::string> WideRows(int nRows);

// What writing the picture to a stream produces.
std::string Printed(const CPic& pic);

// The printed text, after checking that every way text leaves the picture
// gives exactly its bytes: ToString, the stream, GetTextSize and WriteText,
// ForEachBand, Lines and GetLine of each row.
std::string TextEveryWay(const CPic& pic);

// The printed text of an expected picture given one row a line.
std::string Rows(const std::vector<std::string>& rows);

// Seeded random choices and texts for generated pictures: texts of up to 5
// bytes, a few blanks and tag characters among them, and sometimes no lines.
class CGenerator
{
public:
    explicit CGenerator(unsigned nSeed) : m_random(nSeed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    std::vector<std::string> Texts();
    // Lines of display text, as given and as they print, with their columns:
    // Latin, Greek, CJK, marks, replacements for escapes and bad bytes.
    struct SDisplayLines
    {
        std::vector<std::string> given;
        std::vector<std::string> printed;
        std::vector<std::size_t> columns;
    };
    SDisplayLines DisplayLines();
    // A picture of up to nOps random frames and concatenations over random texts.
    CPic Picture(int nOps);

private:
    std::mt19937 m_random;
};

// The leaves of a picture in order as a caller's visitor finds them, going
// down the child fields itself: each leaf's kind and its lines as it holds
// them, a string's without their fill.
class CLeafVisitor final : public CPic_Visitor
{
public:
    void VisitString(const CPic_String& node) override { Record(node); }
    void VisitUtf8(const CPic_Utf8& node) override { Record(node); }
    void VisitFrame(const CPic_Frame& node) override { node.m_pic->Accept(*this); }
    void VisitStyledFrame(const CPic_StyledFrame& node) override { node.m_pic->Accept(*this); }
    void VisitStyled(const CPic_Styled& node) override { node.m_pic->Accept(*this); }
    void VisitVCat(const CPic_VCat& node) override { Both(node); }
    void VisitHCat(const CPic_HCat& node) override { Both(node); }

    std::vector<CPic_Kind> kinds;
    std::vector<std::vector<std::string>> leaves;

private:
    template <typename TLeaf>
    void Record(const TLeaf& leaf)
    {
        kinds.push_back(leaf.GetKind());
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(leaf.GetHeight()));
        for (int i = 0; i < leaf.GetHeight(); ++i)
            lines.emplace_back(leaf.GetText(i));
        leaves.push_back(std::move(lines));
    }
    void Both(const CPic_Cat& node)
    {
        node.m_pic1->Accept(*this);
        node.m_pic2->Accept(*this);
    }
};

// A picture and its plain model.
struct SModeled
{
    CPic pic;
    ModelPtr model;
};

// Random pictures with their models, each made from the texts of the
// generator or from pictures kept earlier: string pictures (some of a node
// kind of the test's own), frames, and both concatenations, a kept picture
// sometimes used as both children.
// With EPool::Display, display text, styled borders and styles as well.
class CModeledPool
{
public:
    enum class EPool : std::uint8_t
    {
        Classic,
        Display,
    };

    explicit CModeledPool(CGenerator& random, EPool ePool = EPool::Classic) : m_random(random), m_ePool(ePool) {}

    [[nodiscard]] SModeled Make();
    void Keep(const SModeled& entry) { m_kept.push_back(entry); }
    [[nodiscard]] const std::vector<SModeled>& Kept() const { return m_kept; }

private:
    const SModeled& AnyKept();
    SModeled MakeDisplay(int nOp);

    CGenerator& m_random;
    EPool m_ePool;
    std::vector<SModeled> m_kept;
};

// A node kind of the test's own: fixed lines, reached only through the node
// operations. It counts live instances and records the order of destruction,
// so tests can see that every node of a tree is freed, and when.
class CCountedNode final : public CPic_Base
{
public:
    explicit CCountedNode(std::vector<std::string> lines, int nId = 0);
    ~CCountedNode() override;
    CCountedNode(const CCountedNode&) = delete;
    CCountedNode& operator=(const CCountedNode&) = delete;
    CCountedNode(CCountedNode&&) = delete;
    CCountedNode& operator=(CCountedNode&&) = delete;

    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    static int LiveCount();
    static std::vector<int>& DestroyedIds();

private:
    std::vector<std::string> m_lines;
    int m_nId;
};

CPic MakeCounted(const std::vector<std::string>& lines, int nId = 0);

// A node kind of the test's own that reports any size and holds no lines:
// every line it gives is empty, for the renderer to fill or cut.
class CSizedNode final : public CPic_Base
{
public:
    CSizedNode(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { return {}; }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nWidth;
    int m_nHeight;
};

// A one-line node of the test's own that empties a handle each time it is
// asked for its line, as a caller's node may drop the very picture being printed.
class CDroppingNode final : public CPic_Base
{
public:
    CDroppingNode(CPic* pVictim, std::string strLine) : m_pVictim(pVictim), m_strLine(std::move(strLine)) {}

    [[nodiscard]] int GetWidth() const override { return static_cast<int>(m_strLine.size()); }
    [[nodiscard]] int GetHeight() const override { return 1; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override
    {
        *m_pVictim = CPic();
        return m_strLine;
    }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    CPic* m_pVictim;
    std::string m_strLine;
};

// A node of the test's own, 3 columns wide, whose lines cannot be produced:
// GetLine throws std::runtime_error.
class CThrowingNode final : public CPic_Base
{
public:
    explicit CThrowingNode(int nHeight) : m_nHeight(nHeight) {}

    [[nodiscard]] int GetWidth() const override { return 3; }
    [[nodiscard]] int GetHeight() const override { return m_nHeight; }
    [[nodiscard]] std::string GetLine(int /*nLineIndex*/) const override { throw std::runtime_error("no line"); }
    void Accept(CPic_Visitor& /*visitor*/) const override {}

private:
    int m_nHeight;
};

// A picture whose only handle is *pPic: a CDroppingNode that empties it,
// above 100,000 lines (several bands of text); its printed text is returned.
std::string DropperAboveManyLines(CPic* pPic);

// The base of every table of cases: its name, written first in each case
// ({"Name", ...}), by which gtest prints the case and names its test.
struct SNamedCase
{
    // cppcheck-suppress noExplicitConstructor ; a case is written {"Name", ...}
    SNamedCase(const char* szCaseName) : szName(szCaseName) {} // NOLINT(google-explicit-constructor)

    const char* szName;

    friend std::ostream& operator<<(std::ostream& os, const SNamedCase& c) { return os << c.szName; }
};

// The name of a parameterised case: the szName of its case, as every table of
// cases here has one.
//   INSTANTIATE_TEST_SUITE_P(Cases, CSomeTest, testing::ValuesIn(kCases), picture_test::SCaseName());
struct SCaseName
{
    template <typename TCase>
    std::string operator()(const testing::TestParamInfo<TCase>& info) const
    {
        return info.param.szName;
    }
};

// The refusals a case may expect, each of its standard exception.
enum class ERefusal : std::uint8_t
{
    InvalidArgument, // std::invalid_argument
    LengthError,     // std::length_error
    OutOfRange,      // std::out_of_range
};

// Expects run() to throw the exception of eRefusal with szMessage in its text.
void ExpectRefused(const std::function<void()>& run, ERefusal eRefusal, const char* szMessage);

// Runs check(random) for nSeeds seeded generators in turn, each failure
// traced with its seed.
void ForEachSeed(unsigned nSeeds, const std::function<void(CGenerator& random)>& check);

// C.UTF-8 as this thread's locale for the object's lifetime, where the
// system has that locale (IsSet), for checks against glibc's wcwidth.
class CUtf8Locale
{
public:
    CUtf8Locale();
    ~CUtf8Locale();
    CUtf8Locale(const CUtf8Locale&) = delete;
    CUtf8Locale& operator=(const CUtf8Locale&) = delete;
    CUtf8Locale(CUtf8Locale&&) = delete;
    CUtf8Locale& operator=(CUtf8Locale&&) = delete;

    [[nodiscard]] bool IsSet() const noexcept { return m_utf8 != static_cast<locale_t>(nullptr); }

private:
    locale_t m_utf8;
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

// Installs a handler that records assertion reports instead of aborting, for
// the lifetime of the object.
class CRecordedAsserts
{
public:
    struct SReport
    {
        std::string strModule;
        int nLine;
        std::string strExpression;
    };

    CRecordedAsserts();
    ~CRecordedAsserts();
    CRecordedAsserts(const CRecordedAsserts&) = delete;
    CRecordedAsserts& operator=(const CRecordedAsserts&) = delete;
    CRecordedAsserts(CRecordedAsserts&&) = delete;
    CRecordedAsserts& operator=(CRecordedAsserts&&) = delete;

    static std::vector<SReport>& Reports();
    static std::vector<std::string> Expressions();

private:
    CPic_Assert::Handler m_pfnPrevious;
};

} // namespace picture_test
