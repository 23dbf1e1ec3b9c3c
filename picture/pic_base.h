#pragma once

#include "picture/ref_count.h"

#include <iosfwd>
#include <string>

class CPic_Visitor;

// CPic_Base: the abstract, immutable node of a picture tree.
// Invariants every node kind keeps: width and height are never negative, every
// line returned for an index in [0, height) has exactly GetWidth() characters,
// and nothing about a node changes after its constructor has run.
class CPic_Base : public CRefCount
{
public:
    CPic_Base() noexcept = default;
    CPic_Base(const CPic_Base&) = delete;
    CPic_Base& operator=(const CPic_Base&) = delete;
    CPic_Base(CPic_Base&&) = delete;
    CPic_Base& operator=(CPic_Base&&) = delete;
    virtual ~CPic_Base() = default;

    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    [[nodiscard]] virtual std::string GetLine(int nLineIndex) const = 0;
    // Calls exactly the visit operation of the node's own kind; never descends.
    virtual void Accept(CPic_Visitor& visitor) const = 0;

    // Writes every line followed by "\n"; does not flush.
    void Display(std::ostream& os) const;

private:
    friend class CPic_Ptr;
    // Links a node whose count has fallen to 0 into the queue of nodes that
    // wait for deletion, so that freeing a deep tree needs neither recursion
    // nor memory.
    CPic_Base* m_pNextDoomed = nullptr;
};
