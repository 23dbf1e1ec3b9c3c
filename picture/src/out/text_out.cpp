// The text of a picture as it leaves: its size, ToString, WriteText,
// ForEachBand, printing, Lines and GetLine, all drawn through DrawRows.
#include "picture/pic.h"

#include "model/layout.h"
#include "model/refuse.h"
#include "out/band.h"
#include "out/renderer.h"
#include "picture/pic_lines.h"

#include <ostream>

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
