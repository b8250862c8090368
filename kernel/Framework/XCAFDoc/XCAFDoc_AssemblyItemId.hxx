#ifndef XCAFDoc_AssemblyItemId_HeaderFile
#define XCAFDoc_AssemblyItemId_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TColStd_ListOfAsciiString.hxx>

//! Identifies an item of an assembly by its path: the entries of the
//! labels from a top-level shape down to the item (component by
//! component), written "0:1:1:2/0:1:1:2:1".
class XCAFDoc_AssemblyItemId
{
public:
  XCAFDoc_AssemblyItemId() {}
  explicit XCAFDoc_AssemblyItemId(const TColStd_ListOfAsciiString& thePath) : myPath(thePath) {}
  explicit XCAFDoc_AssemblyItemId(const TCollection_AsciiString& theString) { Init(theString); }

  void Init(const TColStd_ListOfAsciiString& thePath) { myPath = thePath; }
  //! Splits theString at "/"; empty items are skipped.
  void Init(const TCollection_AsciiString& theString);

  Standard_Boolean IsNull() const { return myPath.IsEmpty(); }
  void Nullify() { myPath.Clear(); }

  //! True when this item lies below theOther (its path starts with
  //! theOther's path and is longer).
  Standard_Boolean IsChild(const XCAFDoc_AssemblyItemId& theOther) const;
  //! True when this item is a child of theOther one level down.
  Standard_Boolean IsDirectChild(const XCAFDoc_AssemblyItemId& theOther) const;

  Standard_Boolean IsEqual(const XCAFDoc_AssemblyItemId& theOther) const;
  bool operator==(const XCAFDoc_AssemblyItemId& theOther) const { return IsEqual(theOther); }

  const TColStd_ListOfAsciiString& GetPath() const { return myPath; }
  //! The path joined by "/".
  TCollection_AsciiString ToString() const;

  //! Hasher of item ids.
  static Standard_Integer HashCode(const XCAFDoc_AssemblyItemId& theItem, const Standard_Integer theUpperBound);
  static Standard_Boolean IsEqual(const XCAFDoc_AssemblyItemId& theItem1, const XCAFDoc_AssemblyItemId& theItem2)
  {
    return theItem1.IsEqual(theItem2);
  }

private:
  //! The number of leading items shared with theOther when all of
  //! theOther's items lead this path; -1 otherwise.
  Standard_Integer prefixLength(const XCAFDoc_AssemblyItemId& theOther) const;

private:
  TColStd_ListOfAsciiString myPath;
};

#endif
