#ifndef TDF_ClosureMode_HeaderFile
#define TDF_ClosureMode_HeaderFile

#include <Standard_TypeDef.hxx>

//! What a closure follows from its roots: the descendants of every label,
//! the labels and attributes that attributes refer to.
class TDF_ClosureMode
{
public:
  explicit TDF_ClosureMode(const Standard_Boolean theMode = Standard_True)
  : myDescendants(theMode), myReferences(theMode) {}

  void Descendants(const Standard_Boolean theStatus) { myDescendants = theStatus; }
  Standard_Boolean Descendants() const { return myDescendants; }
  void References(const Standard_Boolean theStatus) { myReferences = theStatus; }
  Standard_Boolean References() const { return myReferences; }

private:
  Standard_Boolean myDescendants;
  Standard_Boolean myReferences;
};

#endif
