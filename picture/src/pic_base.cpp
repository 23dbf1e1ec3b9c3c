/*
 * Prints a node by handing the stream one band of its text at a time, stopping once the stream is
 * no longer good.
 */
#include "picture/pic_base.h"

#include "bands.h"

#include <ostream>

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
