#include "XtTopoDS_Body.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Region.h"
#include "XtTopoDS_Shell.h"
#include "XtTopoDS_Vertex.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Body::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Part::OwnShared(theIterator);
  if (!quorvane::handle<XtTopoDS_Region>::DownCast(region).IsNull())
  {
    XtData_ChainWalk::Add<XtTopoDS_Region>(theIterator, region, [](const XtTopoDS_Region& theRegion) { return theRegion.next; });
  }
  else
  {
    XtData_ChainWalk::Add<XtTopoDS_Shell>(theIterator, shell, [](const XtTopoDS_Shell& theShell) { return theShell.next; });
  }
  XtData_ChainWalk::Add<XtTopoDS_Edge>(theIterator, edge, [](const XtTopoDS_Edge& theEdge) { return theEdge.next; });
  XtData_ChainWalk::Add<XtTopoDS_Vertex>(theIterator, vertex, [](const XtTopoDS_Vertex& theVertex) { return theVertex.next; });
}

void XtTopoDS_Body::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 37: theField.Set(shell); return;
    case 330: theField.Set(region); return;
    case 40: theField.Set(edge); return;
    case 41: theField.Set(vertex); return;
    default: XtTopoDS_Part::SetField(theFieldId, theField); return;
  }
}
