#ifndef XtTopoDS_Fin_HeaderFile
#define XtTopoDS_Fin_HeaderFile

#include "XtTopoDS_Topology.h"

class XtGeom_Curve;
class XtTopoDS_Edge;
class XtTopoDS_Loop;
class XtTopoDS_Vertex;

//! The use of an edge by a loop. Node HALFEDGE (17).
class XtTopoDS_Fin : public XtTopoDS_Topology
{
  QRV_DEFINE_RTTI(XtTopoDS_Fin, XtTopoDS_Topology)
public:
  int GetTypeNumber() const override { return 17; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;
  //! forward as a XtTopoDS_Fin; null when unset or of another class.
  quorvane::handle<XtTopoDS_Fin> Forward() const;
  //! loop as a XtTopoDS_Loop; null when unset or of another class.
  quorvane::handle<XtTopoDS_Loop> Loop() const;
  //! vertex as a XtTopoDS_Vertex; null when unset or of another class.
  quorvane::handle<XtTopoDS_Vertex> Vertex() const;
  //! other as a XtTopoDS_Fin; null when unset or of another class.
  quorvane::handle<XtTopoDS_Fin> Other() const;
  //! edge as a XtTopoDS_Edge; null when unset or of another class.
  quorvane::handle<XtTopoDS_Edge> Edge() const;
  //! curve as a XtGeom_Curve; null when unset or of another class.
  quorvane::handle<XtGeom_Curve> Curve() const;
  //! True when the fin runs against its edge (sense "-").
  bool Sense() const { return sense == '-'; }

public:
  quorvane::handle<XtData_Object> loop;
  //! the next fin of the loop
  quorvane::handle<XtData_Object> forward;
  quorvane::handle<XtData_Object> vertex;
  //! the partner fin on the edge
  quorvane::handle<XtData_Object> other;
  quorvane::handle<XtData_Object> edge;
  //! the fin's own curve
  quorvane::handle<XtData_Object> curve;
  //! the fin's sense along its edge
  char sense = '+';
};

#endif
