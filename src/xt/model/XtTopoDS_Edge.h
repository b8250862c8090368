#ifndef XtTopoDS_Edge_HeaderFile
#define XtTopoDS_Edge_HeaderFile

#include "XtTopoDS_Topology.h"

class XtGeom_Curve;
class XtTopoDS_Fin;

//! An edge: one of its fins and its curve. Node EDGE (16).
class XtTopoDS_Edge : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Edge, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 16; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;
  //! halfedge as a XtTopoDS_Fin; null when unset or of another class.
  quorvane::handle<XtTopoDS_Fin> Fin() const;
  //! next as a XtTopoDS_Edge; null when unset or of another class.
  quorvane::handle<XtTopoDS_Edge> Next() const;
  //! curve as a XtGeom_Curve; null when unset or of another class.
  quorvane::handle<XtGeom_Curve> Curve() const;

public:
  //! one fin of the edge
  quorvane::handle<XtData_Object> halfedge;
  quorvane::handle<XtData_Object> next;
  quorvane::handle<XtData_Object> curve;
};

#endif
