#ifndef XtTopoDS_Face_HeaderFile
#define XtTopoDS_Face_HeaderFile

#include "XtTopoDS_Topology.h"

//! A face: its loops and its surface. Node FACE (14).
class XtTopoDS_Face : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Face, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 14; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> next;
  //! the first loop
  quorvane::handle<XtData_Object> loop;
  quorvane::handle<XtData_Object> surface;
  //! "-" reverses the face against its surface
  char sense = '+';
  quorvane::handle<XtData_Object> next_front;
};

#endif
