#ifndef XtData_UnknownObject_HeaderFile
#define XtData_UnknownObject_HeaderFile

#include "XtData_Object.h"

//! Stands for a node whose type has no entity class while the node is read.
class XtData_UnknownObject : public XtData_Object
{
  QRV_DEFINE_RTTI(XtData_UnknownObject, XtData_Object)
public:
  explicit XtData_UnknownObject(int theType) : myType(theType) {}
  int GetTypeNumber() const override { return myType; }

private:
  int myType;
};

#endif
