#include <Tavrix_MultiLine.h>

#include <Tavrix_DynamicFrame.h>

#include <BRepLib_MakeEdge.hxx>
#include <OpenGl_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_MultiLine_Dynamic.h>
#include <Tavrix_PositionTool.h>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

int Tavrix_MultiLine::addVertex(const gp_Pnt& thePoint, bool theIsAnchored, const gp_Pnt& theAnchor)
{
  myVertices.Append(new Tavrix_Vertex(thePoint, theIsAnchored, theAnchor));
  return myVertices.Length();
}

int Tavrix_MultiLine::AddEdge(const gp_Pnt& theStart, const gp_Pnt& theEnd, const quorvane::handle<Tavrix_Arrow>& theFirst,
                              const quorvane::handle<Tavrix_Arrow>& theSecond)
{
  return AddEdge(theStart, false, gp::Origin(), theEnd, false, gp::Origin(), theFirst, theSecond);
}

int Tavrix_MultiLine::AddEdge(const gp_Pnt& theEnd, const quorvane::handle<Tavrix_Arrow>& theFirst,
                              const quorvane::handle<Tavrix_Arrow>& theSecond)
{
  return AddEdge(theEnd, false, gp::Origin(), theFirst, theSecond);
}

int Tavrix_MultiLine::AddEdge(const gp_Pnt& theEnd, bool theIsAnchored, const gp_Pnt& theAnchor,
                              const quorvane::handle<Tavrix_Arrow>& theFirst, const quorvane::handle<Tavrix_Arrow>& theSecond)
{
  if (myVertices.IsEmpty())
    return -1;
  myEdges.Append(new Tavrix_Segment(myVertices.Length(), theFirst, theSecond));
  addVertex(theEnd, theIsAnchored, theAnchor);
  return myEdges.Length();
}

int Tavrix_MultiLine::AddEdge(const gp_Pnt& theStart, bool theIsStartAnchored, const gp_Pnt& theStartAnchor,
                              const gp_Pnt& theEnd, bool theIsEndAnchored, const gp_Pnt& theEndAnchor,
                              const quorvane::handle<Tavrix_Arrow>& theFirst, const quorvane::handle<Tavrix_Arrow>& theSecond)
{
  const int aFirst = addVertex(theStart, theIsStartAnchored, theStartAnchor);
  myEdges.Append(new Tavrix_Segment(aFirst, theFirst, theSecond));
  addVertex(theEnd, theIsEndAnchored, theEndAnchor);
  return myEdges.Length();
}

void Tavrix_MultiLine::AddFirstArrow(int theEdge, const quorvane::handle<Tavrix_Arrow>& theArrow)
{
  if (theEdge <= myEdges.Length())
    myEdges.ChangeValue(theEdge)->myFirstArrow = theArrow;
}

void Tavrix_MultiLine::AddSecondArrow(int theEdge, const quorvane::handle<Tavrix_Arrow>& theArrow)
{
  if (theEdge <= myEdges.Length())
    myEdges.ChangeValue(theEdge)->mySecondArrow = theArrow;
}

void Tavrix_MultiLine::Clear()
{
  myVertices.Clear();
  myEdges.Clear();
}

void Tavrix_MultiLine::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                               const quorvane::handle<Graphic3d_Structure>& theStructure, int,
                               const quorvane::handle<Prs3d_Drawer>& theDrawer, const gp_Ax2& thePlane,
                               bool theIsPersistent)
{
  if (theStructure.IsNull() || theDrawer.IsNull() || theDrawer->LineAspect().IsNull())
    return;
  const quorvane::handle<OpenGl_Group> aGroup = quorvane::handle<OpenGl_Group>::DownCast(theStructure->CurrentGroup());
  if (aGroup.IsNull())
    return;
  Tavrix_Dynamic* anElement = new Tavrix_Dynamic(theObject, this, thePlane, theDrawer->LineAspect(), theIsPersistent);
  anElement->SetGroup(aGroup.get());
  Tavrix_DynamicFrame::AddElement(*aGroup, anElement, theDrawer->LineAspect());
}

TopoDS_Shape Tavrix_MultiLine::BuildShape(const gp_Ax2& thePlane)
{
  if (myEdges.IsEmpty())
    return TopoDS_Shape();
  // Edges farther out than the kernel's tolerance holds lose their vertices off their curves.
  for (NCollection_Sequence<NCollection_Handle<Tavrix_Vertex>>::Iterator anIter(myVertices); anIter.More(); anIter.Next())
  {
    if (!Tavrix_PositionTool::IsResolved(anIter.Value()->myPoint))
    {
      Tavrix_MessageTool::Send("Tavrix_MultiLine::BuildShape", "the lines lie too far out to be built as a shape", "",
                               Message_Fail);
      return TopoDS_Shape();
    }
  }
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (NCollection_Sequence<NCollection_Handle<Tavrix_Segment>>::Iterator anIter(myEdges); anIter.More(); anIter.Next())
  {
    const Tavrix_Segment& anEdge = *anIter.Value();
    gp_Pnt aStart = myVertices.Value(anEdge.myFirstVertex)->myPoint;
    gp_Pnt anEnd = myVertices.Value(anEdge.myFirstVertex + 1)->myPoint;
    if (aStart.Distance(anEnd) <= 1e-7)
      continue;
    const gp_Dir aDirection(anEnd.XYZ() - aStart.XYZ());
    if (!anEdge.myFirstArrow.IsNull())
    {
      const TopoDS_Shape aShape = anEdge.myFirstArrow->BuildShape(thePlane, aStart, aDirection);
      if (!aShape.IsNull())
        aBuilder.Add(aCompound, aShape);
      aStart.SetXYZ(aStart.XYZ() + aDirection.XYZ() * anEdge.myFirstArrow->ArrowLength());
    }
    if (!anEdge.mySecondArrow.IsNull())
    {
      const TopoDS_Shape aShape = anEdge.mySecondArrow->BuildShape(thePlane, anEnd, aDirection.Reversed());
      if (!aShape.IsNull())
        aBuilder.Add(aCompound, aShape);
      anEnd.SetXYZ(anEnd.XYZ() - aDirection.XYZ() * anEdge.mySecondArrow->ArrowLength());
    }
    BRepLib_MakeEdge aMaker(aStart, anEnd);
    if (aMaker.IsDone())
      aBuilder.Add(aCompound, aMaker.Edge());
  }
  return aCompound;
}

void Tavrix_MultiLine::Release(OpenGl_Context* theContext)
{
  for (NCollection_Sequence<NCollection_Handle<Tavrix_Segment>>::Iterator anIter(myEdges); anIter.More(); anIter.Next())
  {
    if (!anIter.Value()->myFirstArrow.IsNull())
      anIter.Value()->myFirstArrow->Release(theContext);
    if (!anIter.Value()->mySecondArrow.IsNull())
      anIter.Value()->mySecondArrow->Release(theContext);
  }
}
