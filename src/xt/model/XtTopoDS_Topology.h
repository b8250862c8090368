#ifndef XtTopoDS_Topology_HeaderFile
#define XtTopoDS_Topology_HeaderFile

#include "XtData_Object.h"

//! The base of the topological entities.
class XtTopoDS_Topology : public XtData_Object
{
  QRV_DEFINE_RTTI(XtTopoDS_Topology, XtData_Object)
public:
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the first member of the attribute chain
  quorvane::handle<XtData_Object> attributes_features;
};

#endif
