// Pictures from modern strings and text, and the text of a picture.
#include "picture/pic.h"

#include "align.h"
#include "band.h"
#include "layout.h"
#include "picture/pic_lines.h"
#include "picture/pic_string.h"
#include "refuse.h"
#include "renderer.h"
#include "text_block.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ostream>
#include <stdexcept>

namespace
{

[[noreturn]] void ThrowNewline()
{
    picture_detail::RefuseArgument("a line holds '\\n'; CPic::FromText splits text into lines");
}

std::vector<std::string> Checked(std::vector<std::string> lines)
{
    if (std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find('\n') != std::string::npos; }))
        ThrowNewline();
    return lines;
}

// The line is checked before anything is allocated; the vector is whole
// before its line is copied (see CopyLines).
std::vector<std::string> OneLine(std::string_view line)
{
    picture_detail::CheckLine(line);
    std::vector<std::string> lines;
    lines.reserve(1);
    lines.emplace_back(line);
    return lines;
}
} // namespace

void picture_detail::CheckLine(std::string_view line)
{
    // The length first: it is known without reading the line.
    static_cast<void>(CheckedSize(line.size(), "a line is longer than INT_MAX"));
    if (line.find('\n') != std::string_view::npos)
        ThrowNewline();
}

CPic::CPic(std::vector<std::string> lines) : CPic_Ptr(AdoptNew(new CPic_String(Checked(std::move(lines))))) {}

CPic::CPic(std::initializer_list<std::string_view> lines) : CPic(picture_detail::CopyLines(lines.begin(), lines.end()))
{
}

CPic::CPic(std::string_view line) : CPic_Ptr(AdoptNew(new CPic_String(OneLine(line)))) {}

CPic CPic::FromText(std::string_view text)
{
    std::vector<std::string> lines;
    picture_detail::ForEachParagraph(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}

CPic CPic::Wrapped(std::string_view text, int nWidth, CPic_Align eAlign)
{
    if (nWidth < 1)
        picture_detail::RefuseArgument("a wrapping width below 1");
    // The lines grow as they are set: a count guessed from the text's length
    // would be kept by a text of blanks, which sets far fewer lines.
    std::vector<std::string> lines;
    std::string strLine;
    std::size_t nLongest = 0;
    picture_detail::ForEachWrappedLine(text, static_cast<std::size_t>(nWidth), picture_detail::EWrap::Every, strLine,
                                       [&](std::string_view line)
                                       {
                                           lines.emplace_back(line);
                                           nLongest = std::max(nLongest, picture_detail::ColumnsOf(line));
                                       });
    // A string picture fills on the right itself; other alignments put blanks first.
    if (eAlign != CPic_Align::Start)
        for (std::string& line : lines)
            line.insert(
                0, static_cast<std::size_t>(picture_detail::BlanksBefore(line, static_cast<int>(nLongest), eAlign)),
                ' ');
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}

int CPic::GetWidth() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nWidth; }

int CPic::GetHeight() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nHeight; }

std::size_t CPic::GetTextSize() const
{
    return static_cast<std::size_t>(GetHeight()) * (static_cast<std::size_t>(GetWidth()) + 1);
}

// Drawn a band of about kBandBytes at a time, as printing draws: in one band
// of the whole text, every frame's side bars would be columns of single bytes
// written across all of it, and no frame's jump could skip a frame's borders.
char* CPic::WriteText(char* pOut) const
{
    if (IsNull())
        return pOut;
    const std::size_t nSize = GetTextSize();
    const int nWidth = GetWidth();
    const int nHeight = GetHeight();
    const int nBandRows = picture_detail::BandRows(static_cast<std::size_t>(nWidth) + 1, nHeight);
    picture_detail::DrawRows(
        **this, 0, nHeight, picture_detail::CBand(pOut, nWidth, nBandRows, true, picture_detail::CBand::EFlow::FlowOn));
    return pOut + nSize;
}

// The whole text is drawn in place in the string, so it is allocated once.
std::string CPic::ToString() const
{
    std::string text(GetTextSize(), ' ');
    WriteText(text.data());
    return text;
}

void CPic::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    if (IsNull())
        return;
    picture_detail::WriteBands(**this,
                               [&write](std::string_view band)
                               {
                                   write(band);
                                   return true;
                               });
}

void CPic_Base::Display(std::ostream& os) const
{
    if (!os.good())
        return;
    picture_detail::WriteBands(*this,
                               [&os](std::string_view band)
                               {
                                   os.write(band.data(), static_cast<std::streamsize>(band.size()));
                                   return os.good();
                               });
}

CPic_Lines CPic::Lines() const { return CPic_Lines(*this); }

std::string CPic::GetLine(int nLineIndex) const
{
    if (nLineIndex < 0 || nLineIndex >= GetHeight())
        picture_detail::RefuseIndex("a line index outside the picture's rows");
    return picture_detail::DrawLine(**this, nLineIndex);
}
