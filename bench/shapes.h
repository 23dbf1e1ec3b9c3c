#pragma once

#include "picture/picture.h"

#include <string>
#include <utility>
#include <vector>

namespace picture_bench
{

// The shapes the benchmarks measure, written once for any picture type with
// the handle's constructors and Frame, so that the pictures and their floors
// (build_floor.h) are built by the same steps. Each step hands over what it
// no longer needs, as a program that builds a picture would.

inline std::string LineText(int i)
{
    return "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), '.');
}

template <typename TPic>
TPic OneLine(const std::string& strText)
{
    const char* const aszLines[] = {strText.c_str()};
    return TPic(aszLines, 1);
}

// The demonstration's final picture: P framed twice above P beside Q framed.
template <typename TPic = CPic>
TPic DemoPicture()
{
    const char* const aszFirst[] = {"Paris", " in the", " Spring"};
    const char* const aszSecond[] = {"Hello world", " every", " thing", " is", " OK!"};
    TPic p(aszFirst, 3);
    TPic q(aszSecond, 5);
    q.Frame();
    p.Frame();
    p.Frame();
    TPic r(p, std::move(q), false);
    return TPic(std::move(p), std::move(r), true);
}

// The demonstration's final picture stacked nCopies times, one copy at a time.
template <typename TPic = CPic>
TPic DemoStacked(int nCopies)
{
    const TPic demo = DemoPicture<TPic>();
    TPic pic = demo;
    for (int i = 1; i < nCopies; ++i)
        pic = TPic(std::move(pic), TPic(demo), true);
    return pic;
}

// nLines one-line pictures stacked one at a time, the new line below (left-deep).
template <typename TPic = CPic>
TPic StackedLeftDeep(int nLines)
{
    TPic pic = OneLine<TPic>(LineText(0));
    for (int i = 1; i < nLines; ++i)
        pic = TPic(std::move(pic), OneLine<TPic>(LineText(i)), true);
    return pic;
}

// The same with the new line above (right-deep).
template <typename TPic = CPic>
TPic StackedRightDeep(int nLines)
{
    TPic pic = OneLine<TPic>(LineText(0));
    for (int i = 1; i < nLines; ++i)
        pic = TPic(OneLine<TPic>(LineText(i)), std::move(pic), true);
    return pic;
}

// nPictures framed three-line pictures placed side by side one at a time.
template <typename TPic = CPic>
TPic FramedSideBySide(int nPictures)
{
    const auto framed = [](int i)
    {
        const std::string strName = "#" + std::to_string(i);
        const char* const aszLines[] = {strName.c_str(), "ab", "c"};
        TPic pic(aszLines, 3);
        pic.Frame();
        return pic;
    };
    TPic pic = framed(0);
    for (int i = 1; i < nPictures; ++i)
        pic = TPic(std::move(pic), framed(i), false);
    return pic;
}

// nFrames frames around one line.
template <typename TPic = CPic>
TPic NestedFrames(int nFrames)
{
    TPic pic = OneLine<TPic>("the one line");
    for (int i = 0; i < nFrames; ++i)
        pic.Frame();
    return pic;
}

// A balanced tree of 2^nLevels string pictures, stacked and placed side by side by turns.
template <typename TPic = CPic>
TPic BalancedTree(int nLevels)
{
    std::vector<TPic> level;
    level.reserve(std::size_t{1} << nLevels);
    for (int i = 0; i < (1 << nLevels); ++i)
        level.push_back(OneLine<TPic>(LineText(i)));
    for (int nLevel = 0; nLevel < nLevels; ++nLevel)
    {
        std::vector<TPic> next;
        next.reserve(level.size() / 2);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2)
            next.emplace_back(std::move(level[i]), std::move(level[i + 1]), nLevel % 2 == 0);
        level = std::move(next);
    }
    return std::move(level.front());
}

} // namespace picture_bench
