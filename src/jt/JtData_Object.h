#ifndef JtData_Object_HeaderFile
#define JtData_Object_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

//! A node of a JT scene (the root is a partition node).
class JtData_Object : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_Object, Standard_Transient)
public:
  explicit JtData_Object(const TCollection_AsciiString& theName = TCollection_AsciiString()) : myName(theName) {}

  const TCollection_AsciiString& Name() const { return myName; }

private:
  TCollection_AsciiString myName;
};

#endif
