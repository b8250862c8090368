#ifndef XtTopoDS_Instance_HeaderFile
#define XtTopoDS_Instance_HeaderFile

#include "XtTopoDS_Topology.h"

//! A part placed in an assembly. Node INSTANCE (11).
class XtTopoDS_Instance : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Instance, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 11; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the placed body or assembly
  quorvane::handle<XtData_Object> part;
  //! the TRANSFORM, or null
  quorvane::handle<XtData_Object> transform;
  //! the next instance of the assembly
  quorvane::handle<XtData_Object> next_in_part;
};

#endif
