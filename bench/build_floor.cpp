/*
 * Builds and frees reference-counted trees of raw blocks. Copying a handle shares its node and
 * raises the count, moving passes the reference on, and each composite owns one reference to each
 * child. Destruction and assignment both end in Release, which frees a node once its count reaches
 * zero and then works through its children in a loop, so a very deep picture does not use up the
 * call stack.
 */
#include "build_floor.h"

#include <cstring>
#include <new>
#include <utility>

namespace picture_bench
{

struct CFloorPic::SNode
{
    std::int32_t nCount = 1;
    bool bString = false;
    SNode* pFirst = nullptr;
    SNode* pSecond = nullptr;
    SNode* pNextDoomed = nullptr; // links the nodes waiting to be freed
};

namespace
{

// A block of the size of the library's node of the kind.
template <typename TNode>
void* Block()
{
    return ::operator new(sizeof(TNode));
}

template <typename T>
T* Construct(void* pAt)
{
    return ::new (pAt) T();
}

// A string block holds its vector of texts behind the node's fields.
template <typename TNode>
std::vector<std::string>* LinesOf(TNode* pNode)
{
    // The offset must match the one at which the string constructor built the vector, directly
    // behind the node.
    return std::launder(reinterpret_cast<std::vector<std::string>*>(reinterpret_cast<unsigned char*>(pNode) + // NOLINT
                                                                    sizeof(TNode)));
}

} // namespace

CFloorPic::CFloorPic(const char* const aszLines[], int nCount)
{
    static_assert(sizeof(SNode) + sizeof(std::vector<std::string>) <= sizeof(CPic_String), "fits a string block");
    void* const pBlock = Block<CPic_String>();
    auto* const pNode = Construct<SNode>(pBlock);
    pNode->bString = true;
    auto* const pLines = Construct<std::vector<std::string>>(static_cast<unsigned char*>(pBlock) + sizeof(SNode));
    pLines->reserve(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        pLines->emplace_back(aszLines[i], std::strlen(aszLines[i]));
    m_pNode = pNode;
}

// The temporary copies take their own references, so the caller's handles stay usable and the same
// picture may be passed twice.
CFloorPic::CFloorPic(const CFloorPic& pic1, const CFloorPic& pic2, bool bVertical)
    : CFloorPic(CFloorPic(pic1), CFloorPic(pic2), bVertical)
{
}

CFloorPic::CFloorPic(CFloorPic&& pic1, CFloorPic&& pic2, bool bVertical)
{
    static_assert(sizeof(CPic_VCat) == sizeof(CPic_HCat), "one block size for both");
    void* const pBlock = bVertical ? Block<CPic_VCat>() : Block<CPic_HCat>();
    // The children's references move in without a change to their counts, and both source handles
    // end up null.
    m_pNode = ::new (pBlock)
        SNode{1, false, std::exchange(pic1.m_pNode, nullptr), std::exchange(pic2.m_pNode, nullptr), nullptr};
}

CFloorPic::CFloorPic(const CFloorPic& other) noexcept : m_pNode(other.m_pNode)
{
    if (m_pNode != nullptr)
        ++m_pNode->nCount;
}

CFloorPic::CFloorPic(CFloorPic&& other) noexcept : m_pNode(std::exchange(other.m_pNode, nullptr)) {}

CFloorPic& CFloorPic::operator=(const CFloorPic& other) noexcept
{
    if (this == &other)
        return *this;
    // Counting up comes before the release: the old node may hold the last other reference to the
    // new one, which would otherwise be freed here.
    if (other.m_pNode != nullptr)
        ++other.m_pNode->nCount;
    Release(std::exchange(m_pNode, other.m_pNode));
    return *this;
}

CFloorPic& CFloorPic::operator=(CFloorPic&& other) noexcept
{
    if (this != &other)
        Release(std::exchange(m_pNode, std::exchange(other.m_pNode, nullptr)));
    return *this;
}

CFloorPic::~CFloorPic() { Release(m_pNode); }

// The new frame takes over the handle's reference to the old node, so the child's count stays as
// it is.
void CFloorPic::Frame() { m_pNode = ::new (Block<CPic_Frame>()) SNode{1, false, m_pNode, nullptr, nullptr}; }

void CFloorPic::Release(SNode* pNode) noexcept
{
    if (pNode == nullptr || --pNode->nCount > 0)
        return;
    const auto free = [](SNode* pString)
    {
        LinesOf(pString)->~vector();
        ::operator delete(pString);
    };
    if (pNode->bString)
    {
        free(pNode);
        return;
    }
    SNode* pStack = pNode;
    while (pStack != nullptr)
    {
        SNode* const pDoomed = pStack;
        // Read the link before children are pushed and the block is deleted.
        pStack = pDoomed->pNextDoomed;
        for (SNode* const pChild : {pDoomed->pFirst, pDoomed->pSecond})
        {
            // A child held twice by one parent, with no other owner, has a count of 2: the first
            // pass lowers it to 1 and skips it, the second reaches 0 and frees it once.
            if (pChild == nullptr || --pChild->nCount > 0)
                continue;
            if (pChild->bString)
                free(pChild);
            else
            {
                pChild->pNextDoomed = pStack;
                pStack = pChild;
            }
        }
        ::operator delete(pDoomed);
    }
}

} // namespace picture_bench
