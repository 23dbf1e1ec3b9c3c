#pragma once

#include "picture/pic_base.h"

#include <utility>

namespace picture_detail
{
class CHold;
} // namespace picture_detail

// CPic_Ptr: a counted pointer to a picture node, or null.
//   CPic_Ptr p(pNode);  // pNode's count +1
//   CPic_Ptr q(p);      // +1; q = r releases q's old node (-1) and takes r's (+1)
//   ~CPic_Ptr()         // -1; the node is deleted when its count reaches 0
// A non-null CPic_Ptr holds exactly one counted reference to its node. Moving
// one hands its reference over and leaves it null, without touching the count.
class CPic_Ptr
{
public:
    CPic_Ptr() noexcept = default;
    explicit CPic_Ptr(CPic_Base* pNode) noexcept : m_pNode(pNode)
    {
        if (m_pNode != nullptr)
            m_pNode->AddRef();
    }
    CPic_Ptr(const CPic_Ptr& other) noexcept : CPic_Ptr(other.m_pNode) {}
    CPic_Ptr(CPic_Ptr&& other) noexcept : m_pNode(std::exchange(other.m_pNode, nullptr)) {}
    // The new node is referenced before the old one is released, so assigning a
    // handle that only the old node keeps alive (one of its own child fields) is safe.
    CPic_Ptr& operator=(const CPic_Ptr& other) noexcept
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
    CPic_Ptr& operator=(CPic_Ptr&& other) noexcept
    {
        if (this != &other)
            ReleaseNode(std::exchange(m_pNode, std::exchange(other.m_pNode, nullptr)));
        return *this;
    }
    ~CPic_Ptr() { ReleaseNode(m_pNode); }

    [[nodiscard]] bool IsNull() const noexcept { return m_pNode == nullptr; }

protected:
    // Takes the first reference to a node of the library's own kinds just
    // made by new, whose count is still 0 and which nothing else can reach.
    static CPic_Ptr AdoptNew(CPic_Base* pNew) noexcept
    {
        static_cast<CRefCount*>(pNew)->SetFirstReference();
        return {pNew, SAdopt{}};
    }

public:
    // Node access; the caller guarantees that the pointer is not null.
    CPic_Base* operator->() const noexcept { return m_pNode; }
    CPic_Base& operator*() const noexcept { return *m_pNode; }

private:
    friend class picture_detail::CHold;
    struct SAdopt
    {
    };
    // Takes over a reference already counted.
    CPic_Ptr(CPic_Base* pNode, SAdopt /*adopt*/) noexcept : m_pNode(pNode) {}

    static void ReleaseNode(CPic_Base* pNode) noexcept
    {
        if (pNode != nullptr && pNode->Release() == 0)
            Destroy(pNode);
    }
    // Deletes a node whose count has come back to 0, and every node that
    // only it held, in one loop.
    static void Destroy(CPic_Base* pNode) noexcept;

    CPic_Base* m_pNode = nullptr;
};
