#pragma once

#include "picture/pic_style.h"

// CPic_Terminal: what a program's output stream is, for a picture fitted
// to it: the terminal's width, and the colours it shows. POSIX systems ask
// the terminal; elsewhere Width reads COLUMNS and Colors the environment.
//   CPic_Table table = ...;
//   table.SetWidth(CPic_Terminal::Width(1));
//   std::cout << table.Build().ForColors(CPic_Terminal::Colors(1));
class CPic_Terminal final
{
public:
    CPic_Terminal() = delete;

    // The columns of the terminal fd is (TIOCGWINSZ), whatever COLUMNS
    // says; for a stream that is no terminal, COLUMNS where it is a positive
    // number, else 80.
    [[nodiscard]] static int Width(int fd);
    // The colours to write to fd, decided in this order: NO_COLOR set and not
    // empty, None; FORCE_COLOR or CLICOLOR_FORCE set and not "0", colour
    // whatever the stream and TERM (Basic at the least, more where COLORTERM
    // or TERM says so); fd no terminal, None; TERM=dumb, None; COLORTERM
    // "truecolor" or "24bit", Rgb; TERM ending in "256color", Palette; else
    // Basic.
    [[nodiscard]] static CPic_ColorLevel Colors(int fd);
};
