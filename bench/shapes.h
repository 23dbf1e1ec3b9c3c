#pragma once

#include "picture/picture.h"

#include <string>
#include <vector>

namespace picture_bench
{

// The demonstration's final picture: P framed twice above P beside Q framed.
CPic DemoPicture();
// nLines one-line pictures stacked one at a time, new line below (left-deep) or above (right-deep).
CPic StackedLeftDeep(int nLines);
CPic StackedRightDeep(int nLines);
// nPictures framed three-line pictures placed side by side one at a time.
CPic FramedSideBySide(int nPictures);
// nFrames frames around one line.
CPic NestedFrames(int nFrames);
// The demonstration's final picture stacked nCopies times, one copy at a time.
CPic DemoStacked(int nCopies);
// A balanced tree of 2^nLevels string pictures, stacked and placed side by side by turns.
CPic BalancedTree(int nLevels);

} // namespace picture_bench
