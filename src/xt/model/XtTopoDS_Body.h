#ifndef XtTopoDS_Body_HeaderFile
#define XtTopoDS_Body_HeaderFile

#include "XtTopoDS_Part.h"

//! A body: regions (or shells in old files), edges and vertices. Node BODY (12).
class XtTopoDS_Body : public XtTopoDS_Part
{
  QRV_DEFINE_RTTI(XtTopoDS_Body, XtTopoDS_Part)
public:
  int GetTypeNumber() const override { return 12; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the first shell
  quorvane::handle<XtData_Object> shell;
  //! the first region
  quorvane::handle<XtData_Object> region;
  //! the first edge
  quorvane::handle<XtData_Object> edge;
  //! the first vertex
  quorvane::handle<XtData_Object> vertex;
};

#endif
