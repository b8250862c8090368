#include <Tavrix_SingleSegments.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeCircle.hxx>
#include <OpenGl_Group.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_Dot.h>
#include <Tavrix_DynamicFrame.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_SingleSegments_Dynamic.h>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

namespace
{
  const double THE_POINT_TOL = 1e-7;
  const char* const THE_NEGATIVE = "Tavrix_SingleSegments: Length of reference segment cannot be negative";
  //! Chords of a marker circle: 36 degree steps.
  const int THE_MARKER_STEPS = 10;

  //! theLabel's attachment points of theType; none when its frame has no
  //! directions (no width or height, or corners that collapsed into one
  //! another far out), so that the leader draws nothing.
  quorvane::handle<TColgp_HArray1OfPnt> labelPoints(const Tavrix_Label& theLabel, Tavrix_TypeOfLineAttachment theType)
  {
    try
    {
      return theLabel.GetAttachmentPoints(theType);
    }
    catch (const Standard_ConstructionError&)
    {
      return quorvane::handle<TColgp_HArray1OfPnt>();
    }
  }
}

Tavrix_SingleSegments::Tavrix_SingleSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                             const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode)
: Tavrix_Segments(theSettings, theLabel, theIsShapeMode)
{
  if (!myLabel.IsNull())
    myLabelPoints = labelPoints(*myLabel, Tavrix_TOLA_LeftRight);
}

Tavrix_SingleSegments::~Tavrix_SingleSegments()
{
  myArrow.Nullify();
  myLabelPoints.Nullify();
}

void Tavrix_SingleSegments::SetReferenceSegmentLength(double theLength)
{
  if (theLength < 0.0 || std::isnan(theLength))
    throw Standard_OutOfRange(THE_NEGATIVE);
  myReferenceLength = theLength;
}

void Tavrix_SingleSegments::SetArrow(Tavrix_TypeOfArrow theKind, const gp_Dir& theDirection, bool theToUseArrowLength)
{
  switch (theKind)
  {
    case Tavrix_TOA_None:
      myArrow.Nullify();
      break;
    case Tavrix_TOA_Dot:
      if (!myArrow.IsNull() && myArrow->IsKind(QRV_TYPE(Tavrix_Dot)))
        break;
      {
        quorvane::handle<Tavrix_Dot> aDot = new Tavrix_Dot(gp::Origin(), mySettings);
        if (myIsShapeMode)
          aDot->SetRadius(mySettings->myFontHeight / 10.0);
        myArrow = aDot;
      }
      return;
    case Tavrix_TOA_Arrow:
      if (!myArrow.IsNull())
        break;
      myArrow = new Tavrix_Arrow(gp::Origin(), mySettings);
      return;
    case Tavrix_TOA_DatumArrow:
    {
      quorvane::handle<Tavrix_DatumArrow> aTriangle = quorvane::handle<Tavrix_DatumArrow>::DownCast(myArrow);
      if (aTriangle.IsNull())
      {
        aTriangle = new Tavrix_DatumArrow(gp::Origin(), mySettings, gp::DX());
        myArrow = aTriangle;
        theToUseArrowLength = false;
      }
      aTriangle->SetDirection(theDirection);
      break;
    }
    default:
      return;
  }
  if (!theToUseArrowLength || myReferenceLength <= THE_POINT_TOL || myArrow.IsNull())
    return;
  const double aLength = myArrow->Settings()->ArrowLength();
  if (aLength < 0.0 || std::isnan(aLength))
    throw Standard_OutOfRange(THE_NEGATIVE);
  myReferenceLength = aLength;
}

bool Tavrix_SingleSegments::IsValid()
{
  return !myLabelPoints.IsNull() && myLabelPoints->Length() > 0;
}

bool Tavrix_SingleSegments::NearestLabelPoint(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                              const gp_Pnt& theAttachment, gp_Pnt& theNearest)
{
  if (thePoints.IsNull() || thePoints->Length() == 0)
    return false;
  theNearest = Tavrix_PositionTool::NearestPoint(theAttachment, thePoints);
  return theAttachment.Distance(theNearest) >= THE_POINT_TOL;
}

gp_Dir Tavrix_SingleSegments::ReferenceDirection(const TColgp_HArray1OfPnt& thePoints, const gp_Pnt& theStart)
{
  const int aLower = thePoints.Lower();
  const gp_Pnt& aFirst = thePoints.Value(aLower);
  const gp_Pnt& aSecond = thePoints.Value(thePoints.Length() >= 3 ? aLower + 2 : std::min(aLower + 1, thePoints.Upper()));
  return gp_Dir(theStart.XYZ() - (aFirst.XYZ() + aSecond.XYZ()) / 2.0);
}

quorvane::handle<Graphic3d_ArrayOfPolylines> Tavrix_SingleSegments::MarkerPolyline(Tavrix_TypeOfMarker theMarker,
                                                                                  const gp_Pnt& theCentre,
                                                                                  const gp_Ax2& thePlane)
{
  if (theMarker != Tavrix_TOM_AllAround && theMarker != Tavrix_TOM_AllOver)
    return quorvane::handle<Graphic3d_ArrayOfPolylines>();
  const bool isAllOver = theMarker == Tavrix_TOM_AllOver;
  // One polyline: all over joins its two circles by a radial stroke along X.
  quorvane::handle<Graphic3d_ArrayOfPolylines> anArray =
    new Graphic3d_ArrayOfPolylines(isAllOver ? 2 * (THE_MARKER_STEPS + 2) : THE_MARKER_STEPS + 2);
  const gp_Dir& anX = thePlane.XDirection();
  const gp_Ax1 anAxis(gp::Origin(), thePlane.Direction());
  anArray->AddVertex(gp_Pnt(theCentre.XYZ() + anX.XYZ() * THE_INNER_MARKER_RADIUS));
  if (isAllOver)
    anArray->AddVertex(gp_Pnt(theCentre.XYZ() + anX.XYZ() * THE_OUTER_MARKER_RADIUS));
  for (double aRadius : {THE_INNER_MARKER_RADIUS, THE_OUTER_MARKER_RADIUS})
  {
    for (int aStep = 0; aStep <= THE_MARKER_STEPS; ++aStep)
    {
      gp_Trsf aRotation;
      aRotation.SetRotation(anAxis, aStep * 2.0 * M_PI / THE_MARKER_STEPS);
      anArray->AddVertex(gp_Pnt(theCentre.XYZ() + anX.Transformed(aRotation).XYZ() * aRadius));
    }
    if (!isAllOver)
      break;
  }
  return anArray;
}

void Tavrix_SingleSegments::internalCompute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                            const quorvane::handle<Graphic3d_Structure>& theStructure,
                                            TopoDS_Shape& theShape)
{
  if (!myArrow.IsNull())
    myArrow->SetPoint(myAttachmentPoint);
  if (!myIsShapeMode && mySettings->IsZoomable() && !theStructure.IsNull())
  {
    const quorvane::handle<Graphic3d_Group> aGroup =
      theStructure->Groups().IsEmpty() ? theStructure->NewGroup() : theStructure->Groups().Last();
    if (Tavrix_DynamicFrame::IsFinite(myAttachmentPoint))
      aGroup->ChangeBoundingBox().Add(Graphic3d_Vec4(float(myAttachmentPoint.X()), float(myAttachmentPoint.Y()),
                                                     float(myAttachmentPoint.Z()), 1.0f));
  }
  if (!myLabel.IsNull())
    myLabelPoints = labelPoints(*myLabel, myLineAttachment);
  if (myIsShapeMode || theStructure.IsNull())
  {
    const TopoDS_Shape aShape = BuildShape(theObject, mySettings->myPlane);
    if (!aShape.IsNull())
      theShape = aShape;
    return;
  }
  const quorvane::handle<Prs3d_Drawer>& aDrawer = mySettings->myDrawer;
  if (aDrawer.IsNull() || aDrawer->LineAspect().IsNull())
    return;
  const quorvane::handle<OpenGl_Group> aGroup = quorvane::handle<OpenGl_Group>::DownCast(theStructure->CurrentGroup());
  if (aGroup.IsNull())
    return;
  Tavrix_Dynamic* anElement =
    new Tavrix_Dynamic(theObject, this, myPlane, aDrawer->LineAspect(), !mySettings->IsZoomable());
  anElement->SetGroup(aGroup.get());
  Tavrix_DynamicFrame::AddElement(*aGroup, anElement, aDrawer->LineAspect());
}

void Tavrix_SingleSegments::Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                    const quorvane::handle<PrsMgr_PresentationManager>&,
                                    const quorvane::handle<Graphic3d_Structure>& theStructure, int)
{
  TopoDS_Shape aScratch;
  internalCompute(theObject, theStructure, aScratch);
}

TopoDS_Shape Tavrix_SingleSegments::BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject)
{
  TopoDS_Shape aShape;
  internalCompute(theObject, quorvane::handle<Graphic3d_Structure>(), aShape);
  return aShape;
}

TopoDS_Shape Tavrix_SingleSegments::BuildShape(const quorvane::handle<AIS_InteractiveObject>& theObject,
                                               const gp_Ax2& thePlane)
{
  try
  {
    return buildShape(thePlane);
  }
  catch (const Standard_Failure& theFailure)
  {
    const TCollection_AsciiString aName = theObject.IsNull() ? "" : theObject->DynamicType()->Name();
    Tavrix_MessageTool::Send("Tavrix_SingleSegments::BuildShape", theFailure.GetMessageString(), aName, Message_Fail);
    return TopoDS_Shape();
  }
}

TopoDS_Shape Tavrix_SingleSegments::buildShape(const gp_Ax2& thePlane)
{
  gp_Pnt aStart;
  if (!IsValid() || !NearestLabelPoint(myLabelPoints, myAttachmentPoint, aStart))
    return TopoDS_Shape();
  if (!Tavrix_PositionTool::IsResolved(aStart) || !Tavrix_PositionTool::IsResolved(myAttachmentPoint))
    throw Standard_ConstructionError("the leader lies too far out to be built as a shape");
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = myLabelPoints;
  const gp_Pnt& anEnd = myAttachmentPoint;
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  BRepBuilderAPI_MakePolygon aPolygon;
  aPolygon.Add(aStart);
  gp_Pnt aBend = aStart;
  const bool hasReference = myReferenceLength > THE_POINT_TOL;
  if (hasReference)
  {
    aBend = gp_Pnt(aStart.XYZ() + ReferenceDirection(*aPoints, aStart).XYZ() * myReferenceLength);
    if (!Tavrix_PositionTool::IsResolved(aBend))
      throw Standard_ConstructionError("the leader lies too far out to be built as a shape");
    aPolygon.Add(aBend);
  }
  const gp_Dir aDirection(aBend.XYZ() - anEnd.XYZ());
  if (!myArrow.IsNull())
  {
    const TopoDS_Shape aTerminator = myArrow->BuildShape(thePlane, anEnd, aDirection);
    if (!aTerminator.IsNull())
      aBuilder.Add(aCompound, aTerminator);
  }
  aPolygon.Add(anEnd);
  if (hasReference && (myMarker == Tavrix_TOM_AllAround || myMarker == Tavrix_TOM_AllOver))
  {
    // Both circles of all over, or none.
    TopoDS_Shape aWires[2];
    const int aCount = myMarker == Tavrix_TOM_AllOver ? 2 : 1;
    bool isDone = true;
    for (int anIndex = 0; anIndex < aCount && isDone; ++anIndex)
    {
      const double aRadius = anIndex == 0 ? THE_INNER_MARKER_RADIUS : THE_OUTER_MARKER_RADIUS;
      const GC_MakeCircle aCircle(gp_Ax2(aBend, thePlane.Direction()), aRadius);
      isDone = aCircle.IsDone();
      if (!isDone)
        break;
      BRepBuilderAPI_MakeEdge anEdge(aCircle.Value());
      isDone = anEdge.IsDone();
      if (!isDone)
        break;
      BRepBuilderAPI_MakeWire aWire(anEdge.Edge());
      isDone = aWire.IsDone();
      if (isDone)
        aWires[anIndex] = aWire.Wire();
    }
    for (int anIndex = 0; anIndex < aCount && isDone; ++anIndex)
      aBuilder.Add(aCompound, aWires[anIndex]);
  }
  if (aPolygon.IsDone())
    aBuilder.Add(aCompound, aPolygon.Shape());
  return aCompound;
}
