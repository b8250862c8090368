#include "XtTopoDS_Fin.h"

#include "XtData_Field.h"
#include "XtGeom_Curve.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Loop.h"
#include "XtTopoDS_Vertex.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Fin::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  theIterator.GetOneItem(edge);
  theIterator.GetOneItem(vertex);
  theIterator.GetOneItem(curve);
}

void XtTopoDS_Fin::ClearPointers()
{
  loop.Nullify();
  forward.Nullify();
  vertex.Nullify();
  other.Nullify();
  edge.Nullify();
  curve.Nullify();
}

void XtTopoDS_Fin::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 42: theField.Set(loop); return;
    case 45: theField.Set(forward); return;
    case 41: theField.Set(vertex); return;
    case 47: theField.Set(other); return;
    case 40: theField.Set(edge); return;
    case 17: theField.Set(curve); return;
    case 43: theField.Set(sense); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}

quorvane::handle<XtTopoDS_Fin> XtTopoDS_Fin::Forward() const
{
  return quorvane::handle<XtTopoDS_Fin>::DownCast(forward);
}

quorvane::handle<XtTopoDS_Loop> XtTopoDS_Fin::Loop() const
{
  return quorvane::handle<XtTopoDS_Loop>::DownCast(loop);
}

quorvane::handle<XtTopoDS_Vertex> XtTopoDS_Fin::Vertex() const
{
  return quorvane::handle<XtTopoDS_Vertex>::DownCast(vertex);
}

quorvane::handle<XtTopoDS_Fin> XtTopoDS_Fin::Other() const
{
  return quorvane::handle<XtTopoDS_Fin>::DownCast(other);
}

quorvane::handle<XtTopoDS_Edge> XtTopoDS_Fin::Edge() const
{
  return quorvane::handle<XtTopoDS_Edge>::DownCast(edge);
}

quorvane::handle<XtGeom_Curve> XtTopoDS_Fin::Curve() const
{
  return quorvane::handle<XtGeom_Curve>::DownCast(curve);
}
