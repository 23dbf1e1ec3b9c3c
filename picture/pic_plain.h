#pragma once

#include "picture/pic.h"
#include "picture/pic_trimmed.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// CPic_Plain: a picture's printed text without any escape, as CPic::Plain
// gives it: the same rows, with every style left out, for a file or a pipe.
// It holds the picture; nothing is rebuilt.
class CPic_Plain
{
public:
    explicit CPic_Plain(CPic pic) noexcept : m_pic(std::move(pic)) {}

    // As CPic's forms of the same names, without escapes.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::size_t GetTextSize() const;
    void ForEachBand(const std::function<void(std::string_view)>& write) const;

    // The same text with each row's trailing blanks left out.
    [[nodiscard]] CPic_Trimmed Trimmed() const;

    [[nodiscard]] const CPic& GetPicture() const noexcept { return m_pic; }

private:
    CPic m_pic;
};

// Writes the text as CPic's inserter does, without escapes.
std::ostream& operator<<(std::ostream& os, const CPic_Plain& plain);
