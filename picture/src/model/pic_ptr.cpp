#include "picture/pic_ptr.h"

#include "model/visit_kind.h"

namespace
{
using picture_detail::SCallerNode;
using picture_detail::SOverloads;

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

// The library's own kinds are final, so deleting them through their own type
// needs no virtual call.
void Delete(const CPic_Base* pNode) noexcept
{
    picture_detail::VisitClass(*pNode,
                               SOverloads{
                                   [](SCallerNode other) { delete &other.node; },
                                   [](const auto& node) { delete &node; },
                               });
}

} // namespace

void CPic_Ptr::Destroy(CPic_Base* pNode) noexcept
{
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
        Delete(pDoomed);
    }
    // Read by the releases that the deletions above make.
    // cppcheck-suppress redundantAssignment
    queue.bDraining = false;
}
