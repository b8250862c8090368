#ifndef VrmlData_Node_HeaderFile
#define VrmlData_Node_HeaderFile

#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

//! A node of a VRML scene: its DEF name (empty when unnamed) and its type
//! as the file spells it.
class VrmlData_Node : public Standard_Transient
{
  QRV_DEFINE_RTTI(VrmlData_Node, Standard_Transient)
public:
  explicit VrmlData_Node(const TCollection_AsciiString& theType) : myType(theType) {}

  const TCollection_AsciiString& Name() const { return myName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  const TCollection_AsciiString& TypeName() const { return myType; }

private:
  TCollection_AsciiString myName;
  TCollection_AsciiString myType;
};

#endif
