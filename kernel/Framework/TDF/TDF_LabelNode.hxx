#ifndef TDF_LabelNode_HeaderFile
#define TDF_LabelNode_HeaderFile

#include <Standard_Handle.hxx>

#include <vector>

class TDF_Attribute;
class TDF_Data;

//! One node of a label tree; labels are light references to nodes.
//! Nodes are owned by their TDF_Data and live as long as it does: a label
//! once created is never removed, so label values stay valid.
//! Children are kept sorted by tag, which gives the tag order of iteration
//! and a binary search in FindChild.
struct TDF_LabelNode
{
  TDF_LabelNode*                             Father = nullptr;
  TDF_Data*                                  Data   = nullptr;
  Standard_Integer                           Tag    = 0;
  Standard_Integer                           Depth  = 0;
  bool                                       IsImported = false;
  std::vector<TDF_LabelNode*>                Children;
  //! Attributes in the label's order; forgotten ones stay here while a
  //! transaction may still bring them back.
  std::vector<quorvane::handle<TDF_Attribute>> Attributes;

  //! Index of the first child whose tag is not below theTag.
  std::size_t LowerChild(const Standard_Integer theTag) const
  {
    std::size_t aLow = 0, aHigh = Children.size();
    while (aLow < aHigh)
    {
      const std::size_t aMid = (aLow + aHigh) / 2;
      if (Children[aMid]->Tag < theTag)
        aLow = aMid + 1;
      else
        aHigh = aMid;
    }
    return aLow;
  }

  //! The next child of this node's father, or null for the last one.
  TDF_LabelNode* NextBrother() const
  {
    if (Father == nullptr)
      return nullptr;
    const std::size_t anIndex = Father->LowerChild(Tag) + 1;
    return anIndex < Father->Children.size() ? Father->Children[anIndex] : nullptr;
  }
};

#endif
