#include <Tavrix_AngularDimension.h>

#include <Standard_ConstructionError.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <gce_MakePln.hxx>

#include <cmath>

namespace
{
  //! The right-handed axes of the kernel's plane through three points; false when there is none.
  bool planeThrough(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, gp_Ax2& thePlane)
  {
    const gce_MakePln aMaker(theA, theB, theC);
    if (!aMaker.IsDone())
      return false;
    const gp_Ax3& anAxes = aMaker.Value().Position();
    thePlane = gp_Ax2(anAxes.Location(), anAxes.Direction(), anAxes.XDirection());
    return true;
  }

  bool isInPlane(const gp_Dir& theDirection, const gp_Ax2& thePlane)
  {
    return std::abs(M_PI / 2.0 - theDirection.Angle(thePlane.Direction())) <= 1e-6;
  }
}

Tavrix_AngularDimension::Tavrix_AngularDimension(const TCollection_AsciiString& theName)
: Tavrix_Dimension(theName, Tavrix_TOD_Angle, true, gp::XOY())
{
  mySegments = new Tavrix_AngularSegments(mySettings, myLabel, false);
}

Tavrix_AngularDimension::Tavrix_AngularDimension(const TCollection_AsciiString& theName, const gp_Pnt& theVertex,
                                                 const gp_Pnt& theFirst, const gp_Pnt& theSecond)
: Tavrix_AngularDimension(theName)
{
  gp_Ax2 aPlane;
  bool isPlane = false;
  try
  {
    isPlane = planeThrough(theVertex, theFirst, theSecond, aPlane);
  }
  catch (const Standard_Failure&)
  {
    // Points that are not numbers make no plane.
    isPlane = false;
  }
  if (!isPlane)
    return;
  SetPlane(aPlane);
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  aSegments->Init(theVertex, theFirst, theSecond);
  aSegments->SetPlane(Plane());
}

Tavrix_AngularDimension::Tavrix_AngularDimension(const TCollection_AsciiString& theName,
                                                 const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
: Tavrix_AngularDimension(theName)
{
  SetPlane(gp::XOY());
  SetPosition(theShape1, theShape2);
}

Tavrix_AngularDimension::Tavrix_AngularDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape)
: Tavrix_AngularDimension(theName)
{
  SetPlane(gp::XOY());
  SetPosition(theShape);
}

quorvane::handle<Tavrix_AngularSegments> Tavrix_AngularDimension::angularSegments() const
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments =
    quorvane::handle<Tavrix_AngularSegments>::DownCast(mySegments);
  if (aSegments.IsNull())
    throw Standard_ConstructionError("Angular dimension has invalid angular segments");
  return aSegments;
}

bool Tavrix_AngularDimension::SetPosition(const TopoDS_Shape& theShape)
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  const bool isDone = guarded("PMI create angular dimension", [&] { return aSegments->Init(theShape); });
  SetPlane(aSegments->Plane());
  return isDone;
}

bool Tavrix_AngularDimension::SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  const bool isDone = guarded("PMI create angular dimension",
                              [&] { return aSegments->Init(theShape1, theShape2, false, gp::XOY()); });
  SetPlane(aSegments->Plane());
  return isDone;
}

void Tavrix_AngularDimension::SetFirstPoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitFirst(thePoint);
  mySettings->myIsChanged = true;
}

void Tavrix_AngularDimension::SetSecondPoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitSecond(thePoint);
  mySettings->myIsChanged = true;
}

void Tavrix_AngularDimension::SetAnglePoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitMiddle(thePoint);
  mySettings->myIsChanged = true;
}

void Tavrix_AngularDimension::SetTextPosition(const gp_Pnt& thePosition, bool theToProject)
{
  const gp_Pnt aText = theToProject ? Tavrix_PositionTool::ProjectPointOnPlane(Plane(), thePosition) : thePosition;
  Tavrix_Dimension::SetTextPosition(aText, false);
}

void Tavrix_AngularDimension::recalculateParams()
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  if (!toRecalculate())
    return;
  const gp_Pnt &aFirst = aSegments->FirstPoint(), &aSecond = aSegments->SecondPoint(), &aVertex = aSegments->Center();
  try
  {
    if (!Tavrix_PositionTool::IsValidPoints(aFirst, aVertex, aSecond))
      return;
    // A plane holding both directions stays, even off the vertex.
    if (!isInPlane(gp_Dir(aFirst.XYZ() - aVertex.XYZ()), Plane())
        || !isInPlane(gp_Dir(aSecond.XYZ() - aVertex.XYZ()), Plane()))
    {
      gp_Ax2 aPlane;
      SetPlane(planeThrough(aFirst, aSecond, aVertex, aPlane) ? aPlane
                                                               : Tavrix_PositionTool::ComputePlane(aFirst, aSecond));
    }
    aSegments->RecalculateParams();
  }
  catch (const Standard_Failure& theFailure)
  {
    // Points too far out for directions (infinite ones): the flag stays set, the dimension invalid.
    Tavrix_MessageTool::Send("PMI calculate angular dimension", theFailure.GetMessageString(), myName, Message_Fail);
    return;
  }
  finishRecalculation(aSegments->HorizontalTextPlacement());
}

bool Tavrix_AngularDimension::IsValid()
{
  recalculateParams();
  return !mySettings->myIsChanged && angularSegments()->IsValid();
}
