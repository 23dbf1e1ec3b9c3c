#include "draw/describer.h"

#include "model/hold.h"
#include "model/visit_kind.h"
#include "picture/detail/each_kind_visitor.h"
#include "picture/pic_ptr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace picture_detail
{
namespace
{

// What is still to come: a node to describe, the closing tag of one, or the
// description of a node handed over that no handle holds, made at once.
enum class EEntry : std::uint8_t
{
    Node,
    Close,
    Text,
};

struct SPending
{
    // cppcheck-suppress unusedStructMember ; read field by field from the stack's back
    const CPic_Base* pNode; // the node to describe, for a Node
    EEntry eEntry;
    CPic_Kind eKind = CPic_Kind::Other; // whose tag closes, for a Close
    int nRepeat = 1; // closing tags of one kind in a row, as a run of frames leaves them; a Text's index
};

// A node of a caller's own kind describes as whatever its Accept hands over,
// which may be a picture made for the visit alone: each node handed over is
// held until the description is done, and one that no handle holds (it cannot
// be held) is described at once, while the visit lasts.
class CHandedOver final : public CEachKindVisitor
{
public:
    CHandedOver(std::vector<SPending>& handedOver, std::vector<CPic_Ptr>& held, std::vector<std::string>& texts)
        : m_handedOver(handedOver),
          m_held(held),
          m_texts(texts)
    {
    }

private:
    void VisitNode(const CPic_Base& node) override
    {
        CPic_Ptr pic = CHold::Held(node);
        if (!pic.IsNull())
        {
            m_held.push_back(std::move(pic));
            m_handedOver.push_back(SPending{&node, EEntry::Node});
            return;
        }
        std::string strText;
        AppendDescription(node, strText);
        m_texts.push_back(std::move(strText));
        m_handedOver.push_back(SPending{nullptr, EEntry::Text, CPic_Kind::Other, static_cast<int>(m_texts.size() - 1)});
    }

    std::vector<SPending>& m_handedOver;
    std::vector<CPic_Ptr>& m_held;
    std::vector<std::string>& m_texts;
};

// Gathers the pieces in a block of its own that grows by doubling where they
// do not fit, so that the tree is walked once; growing a large block moves
// its pages rather than its bytes. The result is then copied out once, into
// a string of exactly its size.
class CWriter
{
public:
    CWriter() = default;
    CWriter(const CWriter&) = delete;
    CWriter& operator=(const CWriter&) = delete;
    CWriter(CWriter&&) = delete;
    CWriter& operator=(CWriter&&) = delete;
    ~CWriter() { std::free(m_pBlock); } // NOLINT(cppcoreguidelines-no-malloc): see Room

    void Put(std::string_view text)
    {
        Room(text.size());
        std::memcpy(m_pBlock + m_nWritten, text.data(), text.size());
        m_nWritten += text.size();
    }
    void PutBlanks(std::size_t nCount)
    {
        Room(nCount);
        std::memset(m_pBlock + m_nWritten, ' ', nCount);
        m_nWritten += nCount;
    }
    void AppendTo(std::string& strOut) const { strOut.append(m_pBlock, m_nWritten); }

private:
    // realloc, unlike new, grows a block in place or by remapping its pages.
    void Room(std::size_t nCount)
    {
        if (nCount <= m_nSize - m_nWritten)
            return;
        const std::size_t nSize = std::max({std::size_t{4096}, 2 * m_nSize, m_nWritten + nCount});
        void* const pGrown = std::realloc(m_pBlock, nSize); // NOLINT(cppcoreguidelines-no-malloc)
        if (pGrown == nullptr)
            throw std::bad_alloc();
        m_pBlock = static_cast<char*>(pGrown);
        m_nSize = nSize;
    }

    char* m_pBlock = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nWritten = 0;
};

// One loop over one explicit stack of what is still to come: second children
// and closing tags. The node described next is kept apart, so that a first
// child never passes through the stack.
// A table's column, described as the string picture it stands for.
template <typename TSink>
void DescribeColumn(const CPic_StoredColumn& column, TSink& sink)
{
    const STags kTags = CPic_NodeAccess::IsDisplay(column) ? STagText<kUtf8Name>::kTags : STagText<kStringName>::kTags;
    const auto nWidth = static_cast<std::size_t>(column.GetWidth());
    const std::string strRule = column.RuleLine();
    sink.Put(kTags.open);
    column.ForEachLine(0, column.GetHeight(),
                       [&](const CPic_StoredColumn::SLine& line)
                       {
                           if (line.bRule)
                           {
                               sink.Put(strRule);
                               return;
                           }
                           const auto nBefore = static_cast<std::size_t>(line.nBefore);
                           sink.PutBlanks(nBefore);
                           sink.Put(line.text);
                           sink.PutBlanks(nWidth - nBefore - static_cast<std::size_t>(line.nColumns));
                       });
    sink.Put(kTags.close);
}

template <typename TSink>
void Walk(const CPic_Base& root, TSink& sink)
{
    std::vector<SPending> pending;
    pending.reserve(64);
    std::vector<SPending> handedOver;
    std::vector<CPic_Ptr> held;
    std::vector<std::string> texts;
    // The closing tag of a node of kind eKind, after what is still to come in
    // it; a run of frames (or styles), which nothing comes between, leaves one entry.
    const auto closeLater = [&pending](CPic_Kind eKind)
    {
        if (!pending.empty() && pending.back().eEntry == EEntry::Close && pending.back().eKind == eKind)
            ++pending.back().nRepeat;
        else
            pending.push_back(SPending{nullptr, EEntry::Close, eKind});
    };
    const CPic_Base* pNext = &root;
    for (;;)
    {
        if (pNext == nullptr)
        {
            if (pending.empty())
                return;
            // Field by field, as they were stored: a load of the whole entry
            // just after its two stores would stall the processor.
            pNext = pending.back().pNode;
            const EEntry eEntry = pending.back().eEntry;
            const CPic_Kind eKind = pending.back().eKind;
            const int nRepeat = pending.back().nRepeat;
            pending.pop_back();
            if (eEntry == EEntry::Close)
                for (int i = 0; i < nRepeat; ++i)
                    PutTag<ETag::Close>(eKind, [&sink](std::string_view tag) { sink.Put(tag); });
            else if (eEntry == EEntry::Text)
                sink.Put(texts[static_cast<std::size_t>(nRepeat)]);
            continue;
        }
        const CPic_Base& node = *pNext;
        pNext = nullptr;
        VisitKind(node,
                  SOverloads{
                      [&](const CPic_String& string)
                      {
                          constexpr STags kTags = STagText<kStringName>::kTags;
                          const auto nWidth = static_cast<std::size_t>(string.GetWidth());
                          sink.Put(kTags.open);
                          for (int i = 0; i < string.GetHeight(); ++i)
                          {
                              const std::string_view text = string.GetText(i);
                              sink.Put(text);
                              sink.PutBlanks(nWidth - text.size());
                          }
                          sink.Put(kTags.close);
                      },
                      [&](const CPic_StoredColumn& column) { DescribeColumn(column, sink); },
                      [&](const CPic_Frame& frame)
                      {
                          sink.Put(STagText<kFrameName>::kTags.open);
                          closeLater(CPic_Kind::Frame);
                          pNext = NodeOf(frame.m_pic);
                      },
                      [&](const CPic_Utf8& text)
                      {
                          constexpr STags kTags = STagText<kUtf8Name>::kTags;
                          sink.Put(kTags.open);
                          for (int i = 0; i < text.GetHeight(); ++i)
                          {
                              sink.Put(text.GetText(i));
                              sink.PutBlanks(static_cast<std::size_t>(text.GetWidth() - text.GetColumns(i)));
                          }
                          sink.Put(kTags.close);
                      },
                      [&](const CPic_StyledFrame& frame)
                      {
                          sink.Put(STagText<kStyledFrameName>::kTags.open);
                          closeLater(CPic_Kind::StyledFrame);
                          pNext = NodeOf(frame.m_pic);
                      },
                      [&](const CPic_Styled& styled)
                      {
                          sink.Put(STagText<kStyledName>::kTags.open);
                          closeLater(CPic_Kind::Styled);
                          pNext = NodeOf(styled.m_pic);
                      },
                      [&](const CPic_Cat& cat)
                      {
                          PutTag<ETag::Open>(cat.GetKind(), [&sink](std::string_view tag) { sink.Put(tag); });
                          closeLater(cat.GetKind());
                          if (!cat.m_pic2.IsNull())
                              pending.push_back(SPending{&*cat.m_pic2, EEntry::Node});
                          pNext = NodeOf(cat.m_pic1);
                      },
                      [&](SCallerNode other)
                      {
                          handedOver.clear();
                          CHandedOver visitor(handedOver, held, texts);
                          other.node.Accept(visitor);
                          pending.insert(pending.end(), handedOver.rbegin(), handedOver.rend());
                      },
                  });
    }
}

} // namespace

void AppendDescription(const CPic_Base& root, std::string& strOut)
{
    const CHold hold(root);
    CWriter writer;
    Walk(hold.Node(), writer);
    writer.AppendTo(strOut);
}

} // namespace picture_detail
