// The text of a picture as it leaves: its size, ToString, WriteText,
// ForEachBand, printing, Lines and GetLine, drawn through DrawRows for a byte
// picture and through the display renderer for one that holds display text.
#include "picture/pic.h"

#include "model/layout.h"
#include "model/node_access.h"
#include "model/refuse.h"
#include "out/band.h"
#include "out/display_renderer.h"
#include "out/renderer.h"
#include "out/trim.h"
#include "picture/pic_lines.h"
#include "picture/pic_plain.h"
#include "picture/pic_trimmed.h"

#include <ostream>

int CPic::GetWidth() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nWidth; }

int CPic::GetHeight() const { return picture_detail::SizeOf(IsNull() ? nullptr : &**this).nHeight; }

namespace
{

bool IsDisplay(const CPic& pic) { return picture_detail::CPic_NodeAccess::IsDisplay(pic); }

} // namespace

std::size_t CPic::GetTextSize() const
{
    if (IsDisplay(*this))
        return picture_detail::DisplayTextSize(**this, picture_detail::EEscapes::Keep);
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
    if (IsDisplay(*this))
        return picture_detail::WriteDisplayText(**this, pOut, nSize, picture_detail::EEscapes::Keep);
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
    if (IsDisplay(*this))
        text.resize(static_cast<std::size_t>(
            picture_detail::WriteDisplayText(**this, text.data(), text.size(), picture_detail::EEscapes::Keep) -
            text.data()));
    else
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

namespace
{

using picture_detail::ETrailing;

// Hands each band of the text to write, as it is or trimmed: a byte row of
// its trailing blanks, a display row of those no style paints, as the
// display path draws it.
void WriteBandsTo(const CPic_Base& node, picture_detail::FBandSink write, picture_detail::EEscapes eEscapes,
                  ETrailing eTrailing)
{
    if (picture_detail::CPic_NodeAccess::IsDisplay(node))
    {
        picture_detail::WriteDisplayBands(node, write, eEscapes, eTrailing);
        return;
    }
    if (eTrailing == ETrailing::Drop)
        write = picture_detail::TrimmingSink(std::move(write));
    picture_detail::WriteBands(node, write);
}

// Writes the text a band at a time while the stream stays good.
void WriteTo(std::ostream& os, const CPic_Base& node, picture_detail::EEscapes eEscapes,
             ETrailing eTrailing = ETrailing::Keep)
{
    if (!os.good())
        return;
    WriteBandsTo(
        node,
        [&os](std::string_view band)
        {
            os.write(band.data(), static_cast<std::streamsize>(band.size()));
            return os.good();
        },
        eEscapes, eTrailing);
}

// The one inserter of a picture's text, with its escapes or without, its rows whole or trimmed.
std::ostream& Insert(std::ostream& os, const CPic& pic, picture_detail::EEscapes eEscapes,
                     ETrailing eTrailing = ETrailing::Keep)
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

void CPic_Base::Display(std::ostream& os) const { WriteTo(os, *this, picture_detail::EEscapes::Keep); }

std::ostream& operator<<(std::ostream& os, const CPic& pic) { return Insert(os, pic, picture_detail::EEscapes::Keep); }

CPic_Plain CPic::Plain() const { return CPic_Plain(*this); }

std::size_t CPic_Plain::GetTextSize() const
{
    if (IsDisplay(m_pic))
        return picture_detail::DisplayTextSize(*m_pic, picture_detail::EEscapes::Drop);
    return m_pic.GetTextSize();
}

std::string CPic_Plain::ToString() const
{
    if (!IsDisplay(m_pic))
        return m_pic.ToString();
    std::string text(GetTextSize(), ' ');
    text.resize(static_cast<std::size_t>(
        picture_detail::WriteDisplayText(*m_pic, text.data(), text.size(), picture_detail::EEscapes::Drop) -
        text.data()));
    return text;
}

void CPic_Plain::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    if (!IsDisplay(m_pic))
    {
        m_pic.ForEachBand(write);
        return;
    }
    picture_detail::WriteDisplayBands(
        *m_pic,
        [&write](std::string_view band)
        {
            write(band);
            return true;
        },
        picture_detail::EEscapes::Drop);
}

std::ostream& operator<<(std::ostream& os, const CPic_Plain& plain)
{
    return Insert(os, plain.GetPicture(), picture_detail::EEscapes::Drop);
}

CPic_Lines CPic::Lines() const { return CPic_Lines(*this); }

std::string CPic::GetLine(int nLineIndex) const
{
    if (nLineIndex < 0 || nLineIndex >= GetHeight())
        picture_detail::RefuseIndex("a line index outside the picture's rows");
    return picture_detail::DrawLine(**this, nLineIndex);
}

CPic_Trimmed CPic::Trimmed() const { return CPic_Trimmed(*this); }

CPic_Trimmed CPic_Plain::Trimmed() const { return CPic_Trimmed(m_pic, CPic_Trimmed::EEscapes::Drop); }

namespace
{

picture_detail::EEscapes EscapesOf(const CPic_Trimmed& trimmed)
{
    return trimmed.GetEscapes() == CPic_Trimmed::EEscapes::Keep ? picture_detail::EEscapes::Keep
                                                                : picture_detail::EEscapes::Drop;
}

} // namespace

void CPic_Trimmed::ForEachBand(const std::function<void(std::string_view)>& write) const
{
    if (m_pic.IsNull())
        return;
    WriteBandsTo(
        *m_pic,
        [&write](std::string_view band)
        {
            write(band);
            return true;
        },
        EscapesOf(*this), ETrailing::Drop);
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
    return Insert(os, trimmed.GetPicture(), EscapesOf(trimmed), ETrailing::Drop);
}
