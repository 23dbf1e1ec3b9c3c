// Pictures from modern strings and text, and the text of a picture.
#include "picture/pic.h"

#include "band.h"
#include "hold.h"
#include "layout.h"
#include "picture/pic_lines.h"
#include "picture/pic_string.h"
#include "renderer.h"

#include <algorithm>
#include <stdexcept>

namespace
{

std::vector<std::string> Checked(std::vector<std::string> lines)
{
    if (std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find('\n') != std::string::npos; }))
        throw std::invalid_argument("picture: a line holds '\\n'; CPic::FromText splits text into lines");
    return lines;
}

} // namespace

CPic::CPic(std::vector<std::string> lines) : CPic_Ptr(AdoptNew(new CPic_String(Checked(std::move(lines))))) {}

CPic::CPic(std::initializer_list<std::string_view> lines) : CPic(std::vector<std::string>(lines.begin(), lines.end()))
{
}

CPic CPic::FromText(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty())
    {
        const std::size_t nEnd = text.find('\n');
        lines.emplace_back(text.substr(0, nEnd));
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
    }
    return CPic(AdoptNew(new CPic_String(std::move(lines))));
}

int CPic::GetWidth() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nWidth; }

int CPic::GetHeight() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nHeight; }

// The whole text is drawn in place in the string, so it is allocated once.
std::string CPic::ToString() const
{
    if (IsNull())
        return {};
    // cppcheck-suppress unreadVariable ; it holds the root for the call
    const picture_detail::CHold hold(**this);
    const int nWidth = GetWidth();
    const int nHeight = GetHeight();
    const std::size_t nStride = static_cast<std::size_t>(nWidth) + 1;
    std::string text(nStride * static_cast<std::size_t>(nHeight), ' ');
    for (std::size_t nEnd = nStride; nEnd <= text.size(); nEnd += nStride)
        text[nEnd - 1] = '\n';
    picture_detail::RenderBand(**this, nWidth, nHeight, 0, nHeight, text.data(), nStride);
    return text;
}

CPic_Lines CPic::Lines() const { return CPic_Lines(*this); }
