#include <picture/picture.h>

#include <iostream>

int main()
{
    const char* const aszLines[] = {"hi", "there"};
    CPic pic(aszLines, 2);
    pic.Frame();
    std::cout << CPic(pic, pic, false) << pic.Describe() << '\n';
    return 0;
}
