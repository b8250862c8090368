#ifndef TDF_AttributeIterator_HeaderFile
#define TDF_AttributeIterator_HeaderFile

#include <TDF_Attribute.hxx>

#include <cstddef>

//! Iterates the attributes of a label in the label's order, by default
//! without the forgotten ones.
class TDF_AttributeIterator
{
public:
  TDF_AttributeIterator() : myNode(nullptr), myIndex(0), myWithoutForgotten(Standard_True) {}
  explicit TDF_AttributeIterator(const TDF_Label& theLabel, const Standard_Boolean theWithoutForgotten = Standard_True)
  {
    Initialize(theLabel, theWithoutForgotten);
  }

  void Initialize(const TDF_Label& theLabel, const Standard_Boolean theWithoutForgotten = Standard_True);
  Standard_Boolean More() const;
  void Next();
  quorvane::handle<TDF_Attribute> Value() const;
  const TDF_Attribute* PtrValue() const { return Value().get(); }

private:
  void skipForgotten();

private:
  TDF_LabelNode*   myNode;
  std::size_t      myIndex;
  Standard_Boolean myWithoutForgotten;
};

#endif
