#ifndef XCAFDoc_ObjectAttribute_HeaderFile
#define XCAFDoc_ObjectAttribute_HeaderFile

#include <XCAFDoc_ValueAttribute.hxx>

//! Common body of the attributes that hold a data object (dimension,
//! datum, tolerance, view). The attribute keeps its own copy of the
//! object: GetObject() gives a copy and SetObject() stores one, so changes
//! reach the document (with undo) only through SetObject(). TheObject
//! must have a copy constructor taking a handle.
template <class TheDerived, class TheObject>
class XCAFDoc_ObjectAttribute : public XCAFDoc_ValueAttribute<TheDerived, quorvane::handle<TheObject>>
{
public:
  //! A copy of the object; null when none was set.
  quorvane::handle<TheObject> GetObject() const
  {
    return this->myValue.IsNull() ? quorvane::handle<TheObject>() : new TheObject(this->myValue);
  }

  //! Stores a copy of theObject (null clears it).
  void SetObject(const quorvane::handle<TheObject>& theObject)
  {
    this->Set(theObject.IsNull() ? quorvane::handle<TheObject>() : new TheObject(theObject));
  }

protected:
  XCAFDoc_ObjectAttribute() {}
};

#endif
