#ifndef XtTopoDS_Region_HeaderFile
#define XtTopoDS_Region_HeaderFile

#include "XtTopoDS_Topology.h"

//! A region of a body. Node REGION (19).
class XtTopoDS_Region : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Region, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 19; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> next;
  //! the first shell
  quorvane::handle<XtData_Object> shell;
  //! "S" for a solid region
  char type = 'S';
};

#endif
