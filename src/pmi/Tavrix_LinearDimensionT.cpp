#include <Tavrix_LinearDimensionT.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_ShapeTool.h>

#include <cmath>

namespace
{
  const char* const THE_CREATE_CONTEXT = "PMI create linear dimension";

  //! theVector's coordinates in theFrom's axes made coordinates in theTo's.
  gp_XYZ carried(const gp_XYZ& theVector, const gp_Ax2& theFrom, const gp_Ax2& theTo)
  {
    return theTo.XDirection().XYZ() * theVector.Dot(theFrom.XDirection().XYZ())
         + theTo.YDirection().XYZ() * theVector.Dot(theFrom.YDirection().XYZ())
         + theTo.Direction().XYZ() * theVector.Dot(theFrom.Direction().XYZ());
  }
}

template <class Base>
const char* const Tavrix_LinearDimensionT<Base>::THE_LENGTH_TYPE = "Type of length dimension can be only linear of square.";

template <class Base>
const char* const Tavrix_LinearDimensionT<Base>::THE_CIRCLE_TYPE =
  "Linear dimension for radius and diameter can be only of (sphere) diameter or (sphere) radius type.";

template <class Base>
bool Tavrix_LinearDimensionT<Base>::IsLengthType(Tavrix_TypeOfDimension theType)
{
  return theType != Tavrix_TOD_None && theType != Tavrix_TOD_Angle;
}

template <class Base>
bool Tavrix_LinearDimensionT<Base>::IsLinearOrSquare(Tavrix_TypeOfDimension theType)
{
  return theType == Tavrix_TOD_Linear || theType == Tavrix_TOD_Square;
}

template <class Base>
bool Tavrix_LinearDimensionT<Base>::IsCircleType(Tavrix_TypeOfDimension theType)
{
  return theType >= Tavrix_TOD_Radius && theType <= Tavrix_TOD_SphereDiameter;
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       Tavrix_TypeOfDimension theType, const gp_Ax2& thePlane,
                                                       bool theIsAccepted, const char* theMessage)
: Base(theName, theType, true, thePlane)
{
  if (!theIsAccepted)
    throw Standard_ConstructionError(theMessage);
  this->mySegments = new Tavrix_LinearSegments(this->mySettings, this->myLabel, this->myLabel->IsShapeMode());
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), IsLengthType(theType), THE_LENGTH_TYPE)
{
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Circ& theCircle,
                                                       bool theIsByPlane, const gp_Ax2& thePlane,
                                                       bool theHasTextPosition, const gp_Pnt& theTextPosition,
                                                       Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, thePlane, IsCircleType(theType), THE_CIRCLE_TYPE)
{
  initByCircle(theCircle, theIsByPlane, thePlane, theHasTextPosition, theTextPosition);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Pnt& theFirst,
                                                       const gp_Pnt& theSecond, Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), IsLengthType(theType), THE_LENGTH_TYPE)
{
  initByPoints(theFirst, theSecond);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName, const gp_Pnt& theFirst,
                                                       const gp_Pnt& theSecond, const gp_Pnt& theTextPosition,
                                                       Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), IsLinearOrSquare(theType), THE_LENGTH_TYPE)
{
  initByPointsAndText(theFirst, theSecond, theTextPosition);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       const TopoDS_Shape& theShape, Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), IS_SHAPE || IsLinearOrSquare(theType), THE_LENGTH_TYPE)
{
  SetPosition(theShape);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                                                       Tavrix_TypeOfDimension theType)
: Tavrix_LinearDimensionT(theName, theType, gp::XOY(), IS_SHAPE || IsLinearOrSquare(theType), THE_LENGTH_TYPE)
{
  SetPosition(theShape1, theShape2);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       const quorvane::handle<Geom_Curve>& theCurve)
: Tavrix_LinearDimensionT(theName, Tavrix_TOD_Linear, gp::XOY(), true, "")
{
  initByCurve(theCurve);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       const TopoDS_Shape& theShape1, Tavrix_TypeOfLocation theLocation1,
                                                       const TopoDS_Shape& theShape2, Tavrix_TypeOfLocation theLocation2)
: Tavrix_LinearDimensionT(theName, Tavrix_TOD_Linear, gp::XOY(), true, "")
{
  initByLocations(theShape1, theLocation1, theShape2, theLocation2);
}

template <class Base>
Tavrix_LinearDimensionT<Base>::Tavrix_LinearDimensionT(const TCollection_AsciiString& theName,
                                                       const TopoDS_Shape& theShape, Tavrix_TypeOfLocation theLocation,
                                                       const gp_Pnt& thePoint)
: Tavrix_LinearDimensionT(theName, Tavrix_TOD_Linear, gp::XOY(), true, "")
{
  initByLocation(theShape, theLocation, thePoint);
}

template <class Base>
void Tavrix_LinearDimensionT<Base>::initByCircle(const gp_Circ& theCircle, bool theIsByPlane, const gp_Ax2& thePlane,
                                                 bool theHasTextPosition, const gp_Pnt& theTextPosition)
{
  initAcrossCircle(theCircle, theIsByPlane, thePlane);
  if (theHasTextPosition)
    SetTextPosition(theTextPosition, false);
}

template <class Base>
void Tavrix_LinearDimensionT<Base>::initByPointsAndText(const gp_Pnt& theFirst, const gp_Pnt& theSecond,
                                                        const gp_Pnt& theTextPosition)
{
  linearSegments()->Init(theFirst, theSecond, this->Plane());
  SetTextPosition(theTextPosition, false);
}

template <class Base>
void Tavrix_LinearDimensionT<Base>::initByCurve(const quorvane::handle<Geom_Curve>& theCurve)
{
  if (theCurve.IsNull())
    return;
  const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
  // An infinite or degenerate range (or one that is not a number) stores nothing.
  if (!(std::abs(aFirst) < 1e100) || !(std::abs(aLast) < 1e100) || !(std::abs(aFirst - aLast) >= 1e-7))
    return;
  initByPoints(theCurve->Value(aFirst), theCurve->Value(aLast));
}

template <class Base>
void Tavrix_LinearDimensionT<Base>::initByLocations(const TopoDS_Shape& theShape1, Tavrix_TypeOfLocation theLocation1,
                                                    const TopoDS_Shape& theShape2, Tavrix_TypeOfLocation theLocation2)
{
  gp_Pnt aFirst, aSecond;
  bool isFound = false;
  try
  {
    isFound = Tavrix_ShapeTool::GetDimensionalLocation(theShape1, theLocation1, theShape2, theLocation2, aFirst,
                                                       aSecond);
  }
  catch (const Standard_Failure&)
  {
    isFound = false;
  }
  if (isFound)
    initByLocation(aFirst, aSecond, theShape1, theShape2);
  else
    SetPosition(theShape1, theShape2);
}

template <class Base>
void Tavrix_LinearDimensionT<Base>::initByLocation(const TopoDS_Shape& theShape, Tavrix_TypeOfLocation theLocation,
                                                   const gp_Pnt& thePoint)
{
  gp_Pnt aSecond;
  bool isFound = false;
  try
  {
    isFound = Tavrix_ShapeTool::GetDimensionalLocation(theShape, theLocation, thePoint, aSecond);
  }
  catch (const Standard_Failure&)
  {
    isFound = false;
  }
  TopoDS_Shape aVertex;
  try
  {
    aVertex = BRepBuilderAPI_MakeVertex(thePoint).Vertex();
  }
  catch (const Standard_Failure& theFailure)
  {
    reportFailure(theFailure.GetMessageString());
    return;
  }
  if (isFound)
    initByLocation(thePoint, aSecond, aVertex, theShape);
  else
    SetPosition(aVertex, theShape);
}

template <class Base>
quorvane::handle<Tavrix_LinearSegments> Tavrix_LinearDimensionT<Base>::linearSegments() const
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = quorvane::handle<Tavrix_LinearSegments>::DownCast(this->mySegments);
  if (aSegments.IsNull())
    throw Standard_ConstructionError("Linear dimension has invalid linear segments");
  return aSegments;
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::reportFailure(const char* theText) const
{
  Tavrix_MessageTool::Send(THE_CREATE_CONTEXT, theText, this->myName, Message_Fail);
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::initAcrossCircle(const gp_Circ& theCircle, bool theIsByPlane, const gp_Ax2& thePlane)
{
  const gp_Pnt& aCentre = theCircle.Location();
  gp_Pnt aFirst, aSecond;
  try
  {
    if (theIsByPlane)
    {
      const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(theCircle);
      const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(aCentre, thePlane.Direction());
      GeomAPI_IntCS anIntersection(aCircle, aPlane);
      if (!anIntersection.IsDone() || anIntersection.NbPoints() != 2)
      {
        reportFailure("geometry is invalid.");
        return;
      }
      aFirst = anIntersection.Point(1);
      aSecond = anIntersection.Point(2);
      this->SetPlane(thePlane);
    }
    else
    {
      aFirst = ElCLib::CircleValue(0.0, theCircle.Position(), theCircle.Radius());
      const Tavrix_TypeOfDimension aType = this->TypeOfDimension();
      const bool isDiameter = aType == Tavrix_TOD_Diameter || aType == Tavrix_TOD_SphereDiameter;
      aSecond = isDiameter ? gp_Pnt(2.0 * aCentre.XYZ() - aFirst.XYZ()) : aCentre;
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    // A circle the kernel refuses (radius 0, values that are not numbers).
    reportFailure(theFailure.GetMessageString());
    return;
  }
  linearSegments()->Init(aFirst, aSecond, this->Plane());
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::initByPoints(const gp_Pnt& theFirst, const gp_Pnt& theSecond)
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  try
  {
    this->SetPlane(Tavrix_PositionTool::ComputePlane(theFirst, theSecond));
  }
  catch (const Standard_Failure& theFailure)
  {
    // Points that are not numbers give no plane; the layout reports them.
    reportFailure(theFailure.GetMessageString());
  }
  aSegments->Init(theFirst, theSecond, this->Plane());
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::initByLocation(const gp_Pnt& theFirst, const gp_Pnt& theSecond,
                                            const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
{
  // Coincident location points give no direction: the shape distance instead.
  if (!Tavrix_PositionTool::IsValidPoints(theFirst, theSecond))
  {
    this->SetPosition(theShape1, theShape2);
    return;
  }
  try
  {
    const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
    aSegments->InitFirst(theFirst);
    aSegments->InitSecond(theSecond);
    this->SetPlane(this->computePlane(gp_Dir(theSecond.XYZ() - theFirst.XYZ())));
    aSegments->Init(theFirst, theSecond, this->Plane());
  }
  catch (const Standard_Failure& theFailure)
  {
    reportFailure(theFailure.GetMessageString());
  }
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::SetFirstPoint(const gp_Pnt& thePoint)
{
  linearSegments()->InitFirst(thePoint);
  this->mySettings->myIsChanged = true;
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::SetSecondPoint(const gp_Pnt& thePoint)
{
  linearSegments()->InitSecond(thePoint);
  this->mySettings->myIsChanged = true;
}
template <class Base>

bool Tavrix_LinearDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape)
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  const bool isDone = this->guarded(THE_CREATE_CONTEXT, [&] { return aSegments->Init(theShape); });
  this->SetPlane(aSegments->Plane());
  this->mySettings->myIsChanged = true;
  return isDone;
}
template <class Base>

bool Tavrix_LinearDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  const bool isDone =
    this->guarded(THE_CREATE_CONTEXT, [&] { return aSegments->Init(theShape1, theShape2, false, gp::XOY()); });
  this->SetPlane(aSegments->Plane());
  this->mySettings->myIsChanged = true;
  return isDone;
}
template <class Base>

bool Tavrix_LinearDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                                         const gp_Ax2& thePlane)
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  if (!this->guarded(THE_CREATE_CONTEXT, [&] { return aSegments->Init(theShape1, theShape2, true, thePlane); }))
    return false;
  this->SetPlane(aSegments->Plane());
  this->mySettings->myIsChanged = true;
  return true;
}
template <class Base>

gp_Ax2 Tavrix_LinearDimensionT<Base>::computePlane() const
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  return Tavrix_PositionTool::ComputePlane(aSegments->FirstPoint(), aSegments->SecondPoint());
}
template <class Base>

gp_Ax2 Tavrix_LinearDimensionT<Base>::computePlane(const gp_Dir& theDirection)
{
  return internalComputePlane(theDirection, linearSegments(), this->Plane());
}
template <class Base>

gp_Ax2 Tavrix_LinearDimensionT<Base>::internalComputePlane(const gp_Dir& theDirection,
                                                    const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                                    const gp_Ax2& theCurrent)
{
  if (theSegments.IsNull())
    throw Standard_ConstructionError("Linear dimension has invalid linear segments");
  const gp_Pnt& aFirst = theSegments->FirstPoint();
  const gp_Pnt& aSecond = theSegments->SecondPoint();
  if (!Tavrix_PositionTool::IsValidPoints(aFirst, aSecond))
    return gp::XOY();
  const gp_Dir aMeasured(aSecond.XYZ() - aFirst.XYZ());
  // A plane that already holds the measured direction wins.
  if (std::abs(M_PI / 2.0 - aMeasured.Angle(theCurrent.Direction())) <= 1e-12)
    return theCurrent;
  const gp_Dir aNormal = theDirection.Angle(aMeasured) < 1e-7 ? aMeasured.Crossed(theCurrent.YDirection())
                                                               : aMeasured.Crossed(theDirection);
  return gp_Ax2(theCurrent.Location(), aNormal, aMeasured);
}
template <class Base>

bool Tavrix_LinearDimensionT<Base>::AdjustPlaneToTextPosition(const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                                       const gp_Pnt& theReference, const gp_Ax2& thePlane,
                                                       const gp_Pnt& theText, gp_Ax2& theAxes)
{
  const gp_Pnt& aFirst = theSegments->FirstPoint();
  const gp_Pnt& aSecond = theSegments->SecondPoint();
  const gp_Pnt& anEnd = aFirst.Distance(theReference) > 1e-7 ? aFirst : aSecond;
  const gp_XYZ aToReference = theReference.XYZ() - anEnd.XYZ();
  // A reference on both points (coincident points under the text) gives no direction.
  if (aToReference.Modulus() <= gp::Resolution())
    return false;
  if (std::abs(M_PI / 2.0 - gp_Dir(aToReference).Angle(thePlane.Direction())) <= 1e-6)
    return false;
  const gp_XYZ aLine = aSecond.XYZ() - aFirst.XYZ();
  const gp_XYZ aNormal = aLine.Crossed(theText.XYZ() - aFirst.XYZ());
  if (aNormal.Modulus() <= 2.2250738585072014e-308 || aLine.Modulus() <= gp::Resolution())
    return false;
  theAxes = gp_Ax2(theText, gp_Dir(aNormal), gp_Dir(aLine));
  return true;
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::SetTextPosition(const gp_Pnt& thePosition, bool theToProject)
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  const gp_Pnt& aFirst = aSegments->FirstPoint();
  gp_Pnt aText = thePosition;
  // Onto the dimension line; coincident points have none, the text stays where it was given.
  if (aSegments->IsTextOnAttachmentLine() && Tavrix_PositionTool::IsValidPoints(aFirst, aSegments->SecondPoint()))
    Tavrix_PositionTool::ProjectPointOnLine(gp_Ax1(aFirst, gp_Dir(aSegments->SecondPoint().XYZ() - aFirst.XYZ())),
                                            aText);
  if (theToProject)
  {
    Tavrix_PositionTool::ProjectPointOnPlane(this->Plane(), aFirst, aText);
    Base::SetTextPosition(aText, false);
    return;
  }
  Base::SetTextPosition(aText, false);
  gp_Ax2 anAxes;
  if (AdjustPlaneToTextPosition(aSegments, this->TextPosition(), this->Plane(), aText, anAxes))
    this->myLabel->SetOrientation(anAxes);
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::SetPlane(const gp_Ax2& thePlane)
{
  const gp_Pnt& aFirst = linearSegments()->FirstPoint();
  const gp_Ax2 anOld = this->Plane();
  if (this->mySettings->myIsTextPositionSet)
  {
    const gp_Pnt aMoved(aFirst.XYZ() + carried(this->TextPosition().XYZ() - aFirst.XYZ(), anOld, thePlane));
    Base::SetTextPosition(aMoved, false);
  }
  if (this->mySettings->myIsTextAligned)
  {
    const gp_XYZ anAlignment = carried(this->mySettings->myTextAlignment.XYZ(), anOld, thePlane);
    if (anAlignment.Modulus() > gp::Resolution())
      this->mySettings->myTextAlignment = gp_Dir(anAlignment);
  }
  this->myLabel->SetOrientation(thePlane);
  this->mySettings->myIsChanged = true;
  this->SetToUpdate();
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::recalculateParams()
{
  const quorvane::handle<Tavrix_LinearSegments> aSegments = linearSegments();
  if (!this->toRecalculate())
    return;
  try
  {
    aSegments->RecalculateParams();
  }
  catch (const Standard_Failure& theFailure)
  {
    // Points whose direction lies along the plane's normal give the lines no
    // side: the flag stays set, the dimension invalid.
    Tavrix_MessageTool::Send("PMI calculate linear dimension", theFailure.GetMessageString(), this->myName, Message_Fail);
    return;
  }
  this->finishRecalculation(aSegments->HorizontalTextPlacement());
}
template <class Base>

bool Tavrix_LinearDimensionT<Base>::IsValid()
{
  recalculateParams();
  // A layout never made (no viewer text manager) is not valid either.
  // A label without type (-1) makes the dimension invalid too.
  return !this->mySettings->myIsChanged && !this->myLabel->IsEmpty() && linearSegments()->IsValid();
}
template <class Base>

void Tavrix_LinearDimensionT<Base>::ArrowPoints(gp_Pnt& theFirst, gp_Pnt& theSecond)
{
  linearSegments()->ArrowPoints(theFirst, theSecond);
}

// The dimension shown in the view and the one built as a shape.
template class Tavrix_LinearDimensionT<Tavrix_Dimension>;
template class Tavrix_LinearDimensionT<Tavrix_DimensionGen>;
