#ifndef XtTopoDS_Loop_HeaderFile
#define XtTopoDS_Loop_HeaderFile

#include "XtTopoDS_Topology.h"

class XtTopoDS_Face;

//! A loop: a ring of fins. Node LOOP (15).
class XtTopoDS_Loop : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Loop, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 15; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;
  //! face as a XtTopoDS_Face; null when unset or of another class.
  quorvane::handle<XtTopoDS_Face> Face() const;

public:
  //! the owning face
  quorvane::handle<XtData_Object> face;
  //! one fin of the ring
  quorvane::handle<XtData_Object> halfedge;
  //! the next loop of the face
  quorvane::handle<XtData_Object> next;
};

#endif
