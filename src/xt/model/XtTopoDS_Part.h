#ifndef XtTopoDS_Part_HeaderFile
#define XtTopoDS_Part_HeaderFile

#include "XtTopoDS_Topology.h"

//! The base of bodies and assemblies.
class XtTopoDS_Part : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Part, XtTopoDS_Topology)
public:
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the first list of attribute chains
  quorvane::handle<XtData_Object> attribute_chains;
};

#endif
