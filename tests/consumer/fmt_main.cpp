#include <picture/fmt.h>
#include <picture/picture.h>

int main()
{
    const CPic pic = CPic{"hi", "there"}.Framed();
    fmt::print("{}{}\n", Beside(pic, pic), pic.Describe());
    return 0;
}
