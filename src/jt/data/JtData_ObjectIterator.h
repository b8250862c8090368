#ifndef JtData_ObjectIterator_HeaderFile
#define JtData_ObjectIterator_HeaderFile

#include "JtData_Object.h"

//! Lists an object and its direct sub-objects: its attributes and children
//! when it is a node, its late-loaded properties, its instanced object.
class JtData_ObjectIterator : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_ObjectIterator, Standard_Transient)
public:
  JtData_ObjectIterator() {}
  explicit JtData_ObjectIterator(const quorvane::handle<JtData_Object>& theObject) { Init(theObject); }

  //! Clears the list and fills it for theObject (nothing for null).
  void Init(const quorvane::handle<JtData_Object>& theObject);

  bool More() const { return myPosition.More(); }
  void Next() { myPosition.Next(); }
  const quorvane::handle<JtData_Object>& Value() const { return myPosition.Value(); }
  int Extent() const { return myObjects.Extent(); }

private:
  NCollection_List<quorvane::handle<JtData_Object>> myObjects;
  NCollection_List<quorvane::handle<JtData_Object>>::Iterator myPosition;
};

#endif
