#include "XtTopoDS_Edge.h"

#include "XtData_Field.h"
#include "XtGeom_Curve.h"
#include "XtTopoDS_Fin.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Edge::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  theIterator.GetOneItem(curve);
}

void XtTopoDS_Edge::ClearPointers()
{
  halfedge.Nullify();
  next.Nullify();
  curve.Nullify();
}

void XtTopoDS_Edge::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 44: theField.Set(halfedge); return;
    case 24: theField.Set(next); return;
    case 17: theField.Set(curve); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}

quorvane::handle<XtTopoDS_Fin> XtTopoDS_Edge::Fin() const
{
  return quorvane::handle<XtTopoDS_Fin>::DownCast(halfedge);
}

quorvane::handle<XtTopoDS_Edge> XtTopoDS_Edge::Next() const
{
  return quorvane::handle<XtTopoDS_Edge>::DownCast(next);
}

quorvane::handle<XtGeom_Curve> XtTopoDS_Edge::Curve() const
{
  return quorvane::handle<XtGeom_Curve>::DownCast(curve);
}
