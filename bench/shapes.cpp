/*
 * Builds sample pictures of different structure by joining and framing smaller ones. The bool
 * given to the joining constructor picks stacking (true) or side by side (false). Builders that
 * add one picture at a time start from a first one and count from 1, so a count of zero or less
 * still yields one picture.
 */
#include "shapes.h"

#include <cstddef>

namespace picture_bench
{
namespace
{

CPic OneLine(const std::string& strText)
{
    const char* const aszLines[] = {strText.c_str()};
    return {aszLines, 1};
}

std::string LineText(int i) { return "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), '.'); }

} // namespace

CPic DemoPicture()
{
    const char* const aszFirst[] = {"Paris", " in the", " Spring"};
    const char* const aszSecond[] = {"Hello world", " every", " thing", " is", " OK!"};
    CPic p(aszFirst, 3);
    CPic q(aszSecond, 5);
    q.Frame();
    // Both frames go on before r is built, so p looks the same in both of its places.
    p.Frame();
    p.Frame();
    const CPic r(p, q, false);
    return {p, r, true};
}

CPic DemoStacked(int nCopies)
{
    const CPic demo = DemoPicture();
    CPic pic = demo;
    for (int i = 1; i < nCopies; ++i)
        pic = CPic(pic, demo, true);
    return pic;
}

CPic StackedLeftDeep(int nLines)
{
    CPic pic = OneLine(LineText(0));
    for (int i = 1; i < nLines; ++i)
        pic = CPic(pic, OneLine(LineText(i)), true);
    return pic;
}

CPic StackedRightDeep(int nLines)
{
    CPic pic = OneLine(LineText(0));
    for (int i = 1; i < nLines; ++i)
        pic = CPic(OneLine(LineText(i)), pic, true);
    return pic;
}

CPic FramedSideBySide(int nPictures)
{
    const auto framed = [](int i)
    {
        const std::string strName = "#" + std::to_string(i);
        const char* const aszLines[] = {strName.c_str(), "ab", "c"};
        CPic pic(aszLines, 3);
        pic.Frame();
        return pic;
    };
    CPic pic = framed(0);
    for (int i = 1; i < nPictures; ++i)
        pic = CPic(pic, framed(i), false);
    return pic;
}

CPic NestedFrames(int nFrames)
{
    CPic pic = OneLine("the one line");
    for (int i = 0; i < nFrames; ++i)
        pic.Frame();
    return pic;
}

CPic BalancedTree(int nLevels)
{
    std::vector<CPic> level;
    level.reserve(std::size_t{1} << nLevels);
    for (int i = 0; i < (1 << nLevels); ++i)
        level.push_back(OneLine(LineText(i)));
    // Each pass joins neighbours and halves the level, stacking on even passes: for nLevels 3, 8
    // pictures become 4, 2, then 1. The power-of-two start leaves none unpaired, and nLevels 0
    // returns the single leaf.
    for (int nLevel = 0; nLevel < nLevels; ++nLevel)
    {
        std::vector<CPic> next;
        for (std::size_t i = 0; i + 1 < level.size(); i += 2)
            next.emplace_back(level[i], level[i + 1], nLevel % 2 == 0);
        level = std::move(next);
    }
    return level.front();
}

} // namespace picture_bench
