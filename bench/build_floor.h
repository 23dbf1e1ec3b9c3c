#pragma once

#include "picture/picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace picture_bench
{

// The least work that building and freeing a picture must do, for the
// benchmarks to measure against: the same allocations and nothing else. Each
// node is a block of the size of the library's node of that kind; a string
// picture's block holds a vector of copies of its texts; a composite stores
// its children and a plain count. Freeing walks the same blocks with an
// explicit stack linked through the blocks themselves, frees a string child at
// once and stacks composites. It has the handle's constructors and Frame, so
// that the shapes build it by the same steps (shapes.h).
class CFloorPic
{
public:
    CFloorPic() noexcept = default;
    CFloorPic(const char* const aszLines[], int nCount);
    CFloorPic(const CFloorPic& pic1, const CFloorPic& pic2, bool bVertical);
    CFloorPic(CFloorPic&& pic1, CFloorPic&& pic2, bool bVertical);
    CFloorPic(const CFloorPic& other) noexcept;
    CFloorPic(CFloorPic&& other) noexcept;
    CFloorPic& operator=(const CFloorPic& other) noexcept;
    CFloorPic& operator=(CFloorPic&& other) noexcept;
    ~CFloorPic();

    void Frame();

private:
    struct SNode;
    explicit CFloorPic(SNode* pNode) noexcept : m_pNode(pNode) {}
    static void Release(SNode* pNode) noexcept;

    SNode* m_pNode = nullptr;
};

} // namespace picture_bench
