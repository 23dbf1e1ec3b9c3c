// The demonstration: a fixed script of picture operations whose output shows
// every stage: two pictures from built-in lines, framed, placed side by side,
// stacked, framed again, described and stripped of their outer frames.

#include "picture/picture.h"

#include <cstdlib>
#include <iostream>

namespace
{

const char* const kFirstTable[] = {"Paris", " in the", " Spring"};
const char* const kSecondTable[] = {"Hello world", " every", " thing", " is", " OK!"};

} // namespace

// The arguments and the environment are passed in and deliberately not read.
int main(int /*argc*/, char* /*argv*/[], char* /*envp*/[])
{
    CPic p(kFirstTable, 3);
    CPic q(kSecondTable, 5);
    std::cout << p << std::endl << std::endl;
    std::cout << q << std::endl << std::endl;

    q.Frame();
    std::cout << q << std::endl << std::endl;

    p.Frame();
    p.Frame();
    std::cout << p << std::endl << std::endl;

    CPic r(p, q, false);
    std::cout << r;
    std::cout << r.Describe() << std::endl << std::endl;

    CPic s(p, r, true);
    std::cout << s << std::endl << std::endl;

    s.Frame();
    std::cout << s << std::endl << std::endl;

    s.Frame();
    std::cout << s;
    std::cout << s.Describe() << std::endl << std::endl;

    s.Unframe();
    s.Unframe();
    std::cout << s << std::endl << std::endl;

    // Waits for a key press where the command interpreter knows "pause";
    // where it does not, nothing is lost, so the result is not looked at.
    [[maybe_unused]] const int nIgnored = std::system("pause");
    return 0;
}
