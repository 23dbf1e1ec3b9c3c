#include "picture/pic_ptr.h"

#include <utility>

namespace
{

// Nodes whose count has fallen to 0 are deleted by one loop instead of inside
// their parent's destructor, so freeing a tree of any depth uses a fixed
// amount of stack. The queue is linked through the doomed nodes themselves and
// never allocates.
struct SDeletionQueue
{
    CPic_Base* pStack = nullptr;     // nodes waiting for deletion, next first
    CPic_Base* pBatchHead = nullptr; // released by the destructor now running
    CPic_Base* pBatchTail = nullptr;
    bool bDraining = false;
};

thread_local SDeletionQueue t_queue;

} // namespace

CPic_Ptr::CPic_Ptr(CPic_Base* pNode) noexcept : m_pNode(pNode)
{
    if (m_pNode != nullptr)
        m_pNode->AddRef();
}

CPic_Ptr::CPic_Ptr(const CPic_Ptr& other) noexcept : CPic_Ptr(other.m_pNode) {}

CPic_Ptr::CPic_Ptr(CPic_Ptr&& other) noexcept : m_pNode(std::exchange(other.m_pNode, nullptr)) {}

// The new node is referenced before the old one is released, so assigning a
// handle that only the old node keeps alive (one of its own child fields) is safe.
CPic_Ptr& CPic_Ptr::operator=(const CPic_Ptr& other) noexcept
{
    if (this != &other)
    {
        CPic_Base* const pOld = m_pNode;
        m_pNode = other.m_pNode;
        if (m_pNode != nullptr)
            m_pNode->AddRef();
        ReleaseNode(pOld);
    }
    return *this;
}

CPic_Ptr& CPic_Ptr::operator=(CPic_Ptr&& other) noexcept
{
    if (this != &other)
        ReleaseNode(std::exchange(m_pNode, std::exchange(other.m_pNode, nullptr)));
    return *this;
}

CPic_Ptr::~CPic_Ptr() { ReleaseNode(m_pNode); }

void CPic_Ptr::ReleaseNode(CPic_Base* pNode) noexcept
{
    if (pNode == nullptr || pNode->Release() != 0)
        return;

    SDeletionQueue& queue = t_queue;
    pNode->m_pNextDoomed = nullptr;
    if (queue.pBatchTail != nullptr)
        queue.pBatchTail->m_pNextDoomed = pNode;
    else
        queue.pBatchHead = pNode;
    queue.pBatchTail = pNode;
    if (queue.bDraining)
        return;

    // Each deleted node's released children go in front of the waiting nodes,
    // in the order released, so the tree is freed depth first, second child
    // before first, as a recursive release would free it.
    queue.bDraining = true;
    for (;;)
    {
        if (queue.pBatchHead != nullptr)
        {
            queue.pBatchTail->m_pNextDoomed = queue.pStack;
            queue.pStack = queue.pBatchHead;
            queue.pBatchHead = queue.pBatchTail = nullptr;
        }
        CPic_Base* const pDoomed = queue.pStack;
        if (pDoomed == nullptr)
            break;
        queue.pStack = pDoomed->m_pNextDoomed;
        delete pDoomed;
    }
    // Read by the releases that the deletions above make.
    // cppcheck-suppress redundantAssignment
    queue.bDraining = false;
}
