// The text of a picture as it leaves: its size, ToString, WriteText,
// ForEachBand, printing, Lines and GetLine, each through the text path its
// root takes (draw/text_path.h).
#include "picture/pic.h"

#include "draw/text_path.h"
#include "model/layout.h"
#include "picture/pic_lines.h"
#include "picture/pic_plain.h"
#include "picture/pic_trimmed.h"
#include "text/refuse.h"

#include <ostream>

using picture_detail::CTextPath;
using picture_detail::EEscapes;
using picture_detail::ETrailing;

int CPic::GetWidth() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nWidth; }

int CPic::GetHeight() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nHeight; }

namespace
{

// The size of a picture's text, and the text written in place in a string,
// which is allocated once.
std::size_t TextSizeOf(const CPic& pic, EEscapes eEscapes)
{
    return pic.IsNull() ? 0 : CTextPath(*pic, eEscapes).TextSize();
}

std::string TextOf(const CPic& pic, EEscapes eEscapes)
{
    if (pic.IsNull())
        return {};
    const CTextPath path(*pic, eEscapes);
    std::string text(path.TextSize(), ' ');
    text.resize(static_cast<std::size_t>(path.Write(text.data(), text.size(), true) - text.data()));
    return text;
}

void BandsOf(const CPic& pic, EEscapes eEscapes, ETrailing eTrailing,
             const std::function<void(std::string_view)>& write)
{
    if (!pic.IsNull())
        CTextPath(*pic, eEscapes).WriteBands(picture_detail::Unstopped(write), eTrailing);
}

// Writes the text a band at a time while the stream stays good.
void WriteTo(std::ostream& os, const CPic_Base& node, EEscapes eEscapes, ETrailing eTrailing = ETrailing::Keep)
{
    if (!os.good())
        return;
    CTextPath(node, eEscapes)
        .WriteBands(
            [&os](std::string_view band)
            {
                os.write(band.data(), static_cast<std::streamsize>(band.size()));
                return os.good();
            },
            eTrailing);
}

// The one inserter of a picture's text, with its escapes or without, its rows whole or trimmed.
std::ostream& Insert(std::ostream& os, const CPic& pic, EEscapes eEscapes, ETrailing eTrailing = ETrailing::Keep)
{
    const std::ostream::sentry sentry(os);
    if (!sentry)
        return os;
    os.width(0);
    if (pic.IsNull())
        return os;
    try
    {
        WriteTo(os, *pic, eEscapes, eTrailing);
    }
    catch (...)
    {
        // setstate throws when the mask has badbit; the first exception is the one that goes on.
        try
        {
            os.setstate(std::ios_base::badbit);
        }
        catch (...)
        {
        }
        if ((os.exceptions() & std::ios_base::badbit) != 0)
            throw;
    }
    return os;
}

} // namespace

std::size_t CPic::GetTextSize() const { return TextSizeOf(*this, EEscapes::Keep); }

char* CPic::WriteText(char* pOut) const
{
    if (IsNull())
        return pOut;
    const CTextPath path(**this, EEscapes::Keep);
    return path.Write(pOut, path.TextSize());
}

std::string CPic::ToString() const { return TextOf(*this, EEscapes::Keep); }

void CPic::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    BandsOf(*this, EEscapes::Keep, ETrailing::Keep, write);
}

void CPic_Base::Display(std::ostream& os) const { WriteTo(os, *this, EEscapes::Keep); }

std::ostream& operator<<(std::ostream& os, const CPic& pic) { return Insert(os, pic, EEscapes::Keep); }

CPic_Plain CPic::Plain() const { return CPic_Plain(*this); }

std::size_t CPic_Plain::GetTextSize() const { return TextSizeOf(m_pic, EEscapes::Drop); }

std::string CPic_Plain::ToString() const { return TextOf(m_pic, EEscapes::Drop); }

void CPic_Plain::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    BandsOf(m_pic, EEscapes::Drop, ETrailing::Keep, write);
}

std::ostream& operator<<(std::ostream& os, const CPic_Plain& plain)
{
    return Insert(os, plain.GetPicture(), EEscapes::Drop);
}

CPic_Lines CPic::Lines() const { return CPic_Lines(*this); }

std::string CPic::GetLine(int nLineIndex) const
{
    if (nLineIndex < 0 || nLineIndex >= GetHeight())
        picture_detail::RefuseIndex("a line index outside the picture's rows");
    return CTextPath(**this, EEscapes::Keep).Line(nLineIndex);
}

CPic_Trimmed CPic::Trimmed() const { return CPic_Trimmed(*this); }

CPic_Trimmed CPic_Plain::Trimmed() const { return CPic_Trimmed(m_pic, CPic_Trimmed::EEscapes::Drop); }

void CPic_Trimmed::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    BandsOf(m_pic, m_eEscapes, ETrailing::Drop, write);
}

std::size_t CPic_Trimmed::GetTextSize() const
{
    std::size_t nSize = 0;
    ForEachBand([&nSize](std::string_view band) { nSize += band.size(); });
    return nSize;
}

std::string CPic_Trimmed::ToString() const
{
    std::string text;
    ForEachBand([&text](std::string_view band) { text.append(band); });
    return text;
}

std::ostream& operator<<(std::ostream& os, const CPic_Trimmed& trimmed)
{
    return Insert(os, trimmed.GetPicture(), trimmed.GetEscapes(), ETrailing::Drop);
}
