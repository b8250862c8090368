#include <Tavrix_AngularDimensionT.h>

#include <Standard_ConstructionError.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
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

template <class Base>
Tavrix_AngularDimensionT<Base>::Tavrix_AngularDimensionT(const TCollection_AsciiString& theName)
: Base(theName, Tavrix_TOD_Angle, true, gp::XOY())
{
  this->mySegments = new Tavrix_AngularSegments(this->mySettings, this->myLabel, this->myLabel->IsShapeMode());
}

template <class Base>
Tavrix_AngularDimensionT<Base>::Tavrix_AngularDimensionT(const TCollection_AsciiString& theName,
                                                         const gp_Pnt& theVertex, const gp_Pnt& theFirst,
                                                         const gp_Pnt& theSecond)
: Tavrix_AngularDimensionT(theName)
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
  this->SetPlane(aPlane);
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  aSegments->Init(theVertex, theFirst, theSecond);
  aSegments->SetPlane(this->Plane());
}

template <class Base>
Tavrix_AngularDimensionT<Base>::Tavrix_AngularDimensionT(const TCollection_AsciiString& theName,
                                                         const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
: Tavrix_AngularDimensionT(theName)
{
  this->SetPlane(gp::XOY());
  SetPosition(theShape1, theShape2);
}

template <class Base>
Tavrix_AngularDimensionT<Base>::Tavrix_AngularDimensionT(const TCollection_AsciiString& theName,
                                                         const TopoDS_Shape& theShape)
: Tavrix_AngularDimensionT(theName)
{
  this->SetPlane(gp::XOY());
  SetPosition(theShape);
}

template <class Base>
quorvane::handle<Tavrix_AngularSegments> Tavrix_AngularDimensionT<Base>::angularSegments() const
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments =
    quorvane::handle<Tavrix_AngularSegments>::DownCast(this->mySegments);
  if (aSegments.IsNull())
    throw Standard_ConstructionError("Angular dimension has invalid angular segments");
  return aSegments;
}
template <class Base>

bool Tavrix_AngularDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape)
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  const bool isDone = this->guarded("PMI create angular dimension", [&] { return aSegments->Init(theShape); });
  this->SetPlane(aSegments->Plane());
  return isDone;
}
template <class Base>

bool Tavrix_AngularDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  const bool isDone = this->guarded("PMI create angular dimension",
                              [&] { return aSegments->Init(theShape1, theShape2, false, gp::XOY()); });
  this->SetPlane(aSegments->Plane());
  return isDone;
}
template <class Base>

void Tavrix_AngularDimensionT<Base>::SetFirstPoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitFirst(thePoint);
  this->mySettings->myIsChanged = true;
}
template <class Base>

void Tavrix_AngularDimensionT<Base>::SetSecondPoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitSecond(thePoint);
  this->mySettings->myIsChanged = true;
}
template <class Base>

void Tavrix_AngularDimensionT<Base>::SetAnglePoint(const gp_Pnt& thePoint)
{
  angularSegments()->InitMiddle(thePoint);
  this->mySettings->myIsChanged = true;
}
template <class Base>

void Tavrix_AngularDimensionT<Base>::SetTextPosition(const gp_Pnt& thePosition, bool theToProject)
{
  const gp_Pnt aText = theToProject ? Tavrix_PositionTool::ProjectPointOnPlane(this->Plane(), thePosition) : thePosition;
  Base::SetTextPosition(aText, false);
}
template <class Base>

void Tavrix_AngularDimensionT<Base>::recalculateParams()
{
  const quorvane::handle<Tavrix_AngularSegments> aSegments = angularSegments();
  if (!this->toRecalculate())
    return;
  const gp_Pnt &aFirst = aSegments->FirstPoint(), &aSecond = aSegments->SecondPoint(), &aVertex = aSegments->Center();
  try
  {
    if (!Tavrix_PositionTool::IsValidPoints(aFirst, aVertex, aSecond))
      return;
    // A plane holding both directions stays, even off the vertex.
    if (!isInPlane(gp_Dir(aFirst.XYZ() - aVertex.XYZ()), this->Plane())
        || !isInPlane(gp_Dir(aSecond.XYZ() - aVertex.XYZ()), this->Plane()))
    {
      gp_Ax2 aPlane;
      this->SetPlane(planeThrough(aFirst, aSecond, aVertex, aPlane) ? aPlane
                                                               : Tavrix_PositionTool::ComputePlane(aFirst, aSecond));
    }
    aSegments->RecalculateParams();
  }
  catch (const Standard_Failure& theFailure)
  {
    // Points too far out for directions (infinite ones): the flag stays set, the dimension invalid.
    Tavrix_MessageTool::Send("PMI calculate angular dimension", theFailure.GetMessageString(), this->myName, Message_Fail);
    return;
  }
  this->finishRecalculation(aSegments->HorizontalTextPlacement());
}
template <class Base>

bool Tavrix_AngularDimensionT<Base>::IsValid()
{
  recalculateParams();
  return !this->mySettings->myIsChanged && angularSegments()->IsValid();
}

// The dimension shown in the view and the one built as a shape.
template class Tavrix_AngularDimensionT<Tavrix_Dimension>;
template class Tavrix_AngularDimensionT<Tavrix_DimensionGen>;
