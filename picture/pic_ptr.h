#pragma once

#include "picture/pic_base.h"

// CPic_Ptr: a counted pointer to a picture node, or null.
//   CPic_Ptr p(pNode);  // pNode's count +1
//   CPic_Ptr q(p);      // +1; q = r releases q's old node (-1) and takes r's (+1)
//   ~CPic_Ptr()         // -1; the node is deleted when its count reaches 0
// A non-null CPic_Ptr holds exactly one counted reference to its node.
class CPic_Ptr
{
public:
    CPic_Ptr() noexcept = default;
    explicit CPic_Ptr(CPic_Base* pNode) noexcept;
    CPic_Ptr(const CPic_Ptr& other) noexcept;
    CPic_Ptr(CPic_Ptr&& other) noexcept;
    CPic_Ptr& operator=(const CPic_Ptr& other) noexcept;
    CPic_Ptr& operator=(CPic_Ptr&& other) noexcept;
    ~CPic_Ptr();

    [[nodiscard]] bool IsNull() const noexcept { return m_pNode == nullptr; }

    // Node access; the caller guarantees that the pointer is not null.
    CPic_Base* operator->() const noexcept { return m_pNode; }
    CPic_Base& operator*() const noexcept { return *m_pNode; }

private:
    static void ReleaseNode(CPic_Base* pNode) noexcept;

    CPic_Base* m_pNode = nullptr;
};
