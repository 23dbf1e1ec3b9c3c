// What an output stream is: a terminal's width and the colours to write.
#include "picture/pic_terminal.h"

#include <cstdlib>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace
{

// An environment variable's value; empty where it is not set.
std::string_view Variable(const char* szName, bool& bSet)
{
    const char* const szValue = std::getenv(szName); // NOLINT(concurrency-mt-unsafe): read, never written here
    bSet = szValue != nullptr;
    return bSet ? std::string_view(szValue) : std::string_view();
}

std::string_view Variable(const char* szName)
{
    bool bSet = false;
    return Variable(szName, bSet);
}

// Whether fd is a terminal, and its columns where it says.
bool IsTerminal(int fd, int* pColumns)
{
#if defined(__unix__) || defined(__APPLE__)
    if (isatty(fd) == 0)
        return false;
    winsize size{};
    if (pColumns != nullptr && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        *pColumns = size.ws_col;
    return true;
#else
    static_cast<void>(fd);
    static_cast<void>(pColumns);
    return false;
#endif
}

// COLUMNS as a positive number of at most 9 digits, or 0.
int ColumnsVariable()
{
    const std::string_view text = Variable("COLUMNS");
    if (text.empty() || text.size() > 9)
        return 0;
    int nColumns = 0;
    for (const char ch : text)
    {
        if (ch < '0' || ch > '9')
            return 0;
        nColumns = nColumns * 10 + (ch - '0');
    }
    return nColumns;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The colours the terminal's names say it shows: 24-bit, the 256, or the 16.
CPic_ColorLevel NamedLevel()
{
    const std::string_view colorTerm = Variable("COLORTERM");
    if (colorTerm == "truecolor" || colorTerm == "24bit")
        return CPic_ColorLevel::Rgb;
    if (EndsWith(Variable("TERM"), "256color"))
        return CPic_ColorLevel::Palette;
    return CPic_ColorLevel::Basic;
}

bool Forced(const char* szName)
{
    bool bSet = false;
    const std::string_view value = Variable(szName, bSet);
    return bSet && value != "0";
}

} // namespace

int CPic_Terminal::Width(int fd)
{
    int nColumns = 0;
    if (IsTerminal(fd, &nColumns) && nColumns > 0)
        return nColumns;
    const int nVariable = ColumnsVariable();
    return nVariable > 0 ? nVariable : 80;
}

CPic_ColorLevel CPic_Terminal::Colors(int fd)
{
    if (!Variable("NO_COLOR").empty())
        return CPic_ColorLevel::None;
    if (Forced("FORCE_COLOR") || Forced("CLICOLOR_FORCE"))
        return NamedLevel();
    if (!IsTerminal(fd, nullptr) || Variable("TERM") == "dumb")
        return CPic_ColorLevel::None;
    return NamedLevel();
}
