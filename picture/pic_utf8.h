#pragma once

#include "picture/pic_base.h"
#include "picture/pic_frame_style.h"

#include <string>
#include <string_view>
#include <vector>

namespace picture_detail
{
struct SUtf8Lines;
} // namespace picture_detail

// CPic_Utf8: a picture of lines of text in display columns, read as UTF-8
// and made safe to print when made (see CPic_DisplayWidth for the rules: no
// byte of a line can start a terminal escape). Each line is filled on the
// right with blanks to the widest, in columns: its width is display columns
// and its lines' byte lengths differ. It owns its lines as they print.
class CPic_Utf8 final : public CPic_Base
{
public:
    // Reads each line by the display rules. A line holding '\n' throws
    // std::invalid_argument; more than INT_MAX lines, or a line longer (read
    // or printed), std::length_error.
    // eEncoding is the rule the lines are measured by, Utf8 or Utf8Graphemes;
    // any other throws std::invalid_argument.
    explicit CPic_Utf8(const std::vector<std::string>& lines, CPic_Encoding eEncoding = CPic_Encoding::Utf8);
    // Lines already read by the display rules, with their columns.
    explicit CPic_Utf8(picture_detail::SUtf8Lines&& lines) noexcept;

    [[nodiscard]] int GetWidth() const override { return m_nWidth; }
    [[nodiscard]] int GetHeight() const override { return static_cast<int>(m_lines.size()); }
    // The line as it prints, its blanks included: GetWidth() columns.
    [[nodiscard]] std::string GetLine(int nLineIndex) const override;
    void Accept(CPic_Visitor& visitor) const override;

    // The stored text of line nLineIndex, without fill, and its columns; empty
    // and 0 out of range.
    [[nodiscard]] std::string_view GetText(int nLineIndex) const noexcept
    {
        return IsRow(nLineIndex) ? std::string_view(m_lines[static_cast<std::size_t>(nLineIndex)]) : std::string_view();
    }
    [[nodiscard]] int GetColumns(int nLineIndex) const noexcept
    {
        return IsRow(nLineIndex) ? m_columns[static_cast<std::size_t>(nLineIndex)] : 0;
    }

private:
    [[nodiscard]] bool IsRow(int nLineIndex) const noexcept { return nLineIndex >= 0 && nLineIndex < GetHeight(); }

    std::vector<std::string> m_lines;
    std::vector<int> m_columns;
    int m_nWidth = 0;
};

namespace picture_detail
{
// Lines read by the display rules and the columns of each, for a CPic_Utf8.
struct SUtf8Lines
{
    std::vector<std::string> lines;
    std::vector<int> columns;
    int nWidth = 0;
    bool bGraphemes = false; // lines read are measured a grapheme cluster at a time

    SUtf8Lines() = default;
    // Lines to be read by the rule of an encoding, Utf8 or Utf8Graphemes;
    // any other throws std::invalid_argument.
    explicit SUtf8Lines(CPic_Encoding eEncoding);

    // Reads a line by the display rules and adds it.
    void Add(std::string_view line);
    // Adds a line already read, of nColumns columns.
    void AddClean(std::string strLine, int nColumns);
};
} // namespace picture_detail
