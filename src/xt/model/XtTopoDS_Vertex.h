#ifndef XtTopoDS_Vertex_HeaderFile
#define XtTopoDS_Vertex_HeaderFile

#include "XtTopoDS_Topology.h"

//! A vertex and its point. Node VERTEX (18).
class XtTopoDS_Vertex : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Vertex, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 18; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> next;
  //! the POINT
  quorvane::handle<XtData_Object> point;
};

#endif
