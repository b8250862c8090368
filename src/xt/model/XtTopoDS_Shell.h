#ifndef XtTopoDS_Shell_HeaderFile
#define XtTopoDS_Shell_HeaderFile

#include "XtTopoDS_Topology.h"

//! A shell: faces, edges and a vertex. Node SHELL (13).
class XtTopoDS_Shell : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Shell, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 13; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> next;
  //! the first face
  quorvane::handle<XtData_Object> face;
  //! the first edge
  quorvane::handle<XtData_Object> edge;
  quorvane::handle<XtData_Object> vertex;
  //! the first face of the front chain
  quorvane::handle<XtData_Object> front_face;
};

#endif
