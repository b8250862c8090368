#ifndef XtTopoDS_Assembly_HeaderFile
#define XtTopoDS_Assembly_HeaderFile

#include "XtTopoDS_Part.h"

//! An assembly of placed parts. Node ASSEMBLY (10).
class XtTopoDS_Assembly : public XtTopoDS_Part
{
  QRV_DEFINE_RTTI(XtTopoDS_Assembly, XtTopoDS_Part)
public:
  int GetTypeNumber() const override { return 10; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the first list
  quorvane::handle<XtData_Object> list;
  //! the first instance
  quorvane::handle<XtData_Object> sub_instance;
};

#endif
