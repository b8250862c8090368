#include <Tavrix_RadialDimension.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Graphic3d_Camera.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <V3d_View.hxx>

#include <cmath>

namespace
{
  const double THE_FACING_ANGLE = 1.1;

  bool isAccepted(Tavrix_TypeOfDimension theType)
  {
    return theType != Tavrix_TOD_Linear && theType != Tavrix_TOD_Angle && theType != Tavrix_TOD_Square;
  }

  //! The circle of an edge and its point at the edge's first parameter.
  bool edgeCircle(const TopoDS_Edge& theEdge, gp_Pnt& thePoint, gp_Circ& theCircle)
  {
    double aFirst = 0.0, aLast = 0.0;
    if (!Tavrix_Dimension::CircleFromEdge(theEdge, theCircle, aFirst, aLast))
      return false;
    thePoint = ElCLib::Value(aFirst, theCircle);
    return true;
  }

  //! A planar face bounded by circles: the circle of the last edge.
  bool planarFaceCircle(const TopoDS_Face& theFace, gp_Pnt& thePoint, gp_Circ& theCircle)
  {
    bool hasCircle = false;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (BRep_Tool::Degenerated(anEdge) || !BRep_Tool::IsGeometric(anEdge))
        continue;
      const BRepAdaptor_Curve aCurve(anEdge);
      if (aCurve.GetType() != GeomAbs_Circle)
        return false;
      theCircle = aCurve.Circle();
      hasCircle = true;
    }
    if (hasCircle)
      thePoint = ElCLib::Value(0.0, theCircle);
    return hasCircle;
  }

  //! A cylinder, sphere, revolved line or extruded circle: the circle of the
  //! middle iso line, or the circle through three of its points.
  bool curvedFaceCircle(const TopoDS_Face& theFace, gp_Pnt& thePoint, gp_Circ& theCircle)
  {
    const BRepAdaptor_Surface aSurface(theFace);
    switch (aSurface.GetType())
    {
      case GeomAbs_Cylinder:
      case GeomAbs_Sphere:
        break;
      case GeomAbs_SurfaceOfRevolution:
        if (aSurface.BasisCurve()->GetType() != GeomAbs_Line)
          return false;
        break;
      case GeomAbs_SurfaceOfExtrusion:
        if (aSurface.BasisCurve()->GetType() != GeomAbs_Circle)
          return false;
        break;
      default:
        return false;
    }
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    BRepTools::UVBounds(theFace, aUMin, aUMax, aVMin, aVMax);
    const double aUMid = (aUMin + aUMax) * 0.5, aVMid = (aVMin + aVMax) * 0.5;
    const quorvane::handle<Geom_Surface> aBasis = BRep_Tool::Surface(theFace);
    const quorvane::handle<Geom_Curve> anIso = aBasis->VIso(aVMid);
    if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(anIso))
    {
      theCircle = aCircle->Circ();
      thePoint = ElCLib::Value(0.0, theCircle);
      return true;
    }
    const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(anIso);
    if (!aTrimmed.IsNull())
    {
      if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aTrimmed->BasisCurve()))
      {
        theCircle = aCircle->Circ();
        thePoint = aTrimmed->Value(aTrimmed->FirstParameter());
        return true;
      }
    }
    // Any other iso line, trimmed or not: the circle through three of its points.
    const gp_Pnt aStart = aBasis->Value(aUMin, aVMid);
    const GC_MakeCircle aMaker(aStart, aBasis->Value(aUMid, aVMid), aBasis->Value(aUMax, aVMid));
    if (!aMaker.IsDone())
      return false;
    theCircle = aMaker.Value()->Circ();
    thePoint = aStart;
    return true;
  }
}

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName,
                                               Tavrix_TypeOfDimension theType)
: Tavrix_Dimension(theName, theType, false, gp::XOY())
{
  if (!isAccepted(theType))
    throw Standard_ConstructionError("Type of radial dimension can not be linear, square or angle.");
  quorvane::handle<Tavrix_SingleSegments> aLeader = new Tavrix_SingleSegments(mySettings, myLabel, false);
  mySegments = aLeader;
  aLeader->SetReferenceSegmentLength(myDrawer->TextAspect()->Height());
}

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                               const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType)
: Tavrix_RadialDimension(theName, theType)
{
  SetAttachmentPoint(thePoint);
  SetPlane(thePlane);
  myTextPosition = Tavrix_PositionTool::Place(thePoint, 1e-7, thePlane);
}

Tavrix_RadialDimension::Tavrix_RadialDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                               const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType)
: Tavrix_RadialDimension(theName, theType)
{
  // No circle: no leader hanging at the origin, an invalid dimension instead.
  myIsWithoutCircle = !SetPosition(theShape);
  if (myIsWithoutCircle)
    Tavrix_MessageTool::Send("PMI create radial dimension", "the shape has no circle.", myName, Message_Warning);
  SetPlane(thePlane);
  myTextPosition = Tavrix_PositionTool::Place(leader()->AttachmentPoint(), 1e-7, thePlane);
}

quorvane::handle<Tavrix_SingleSegments> Tavrix_RadialDimension::leader() const
{
  return quorvane::handle<Tavrix_SingleSegments>::DownCast(mySegments);
}

bool Tavrix_RadialDimension::CalculateAttachPoint(const TopoDS_Shape& theShape, gp_Pnt& thePoint, gp_Circ& theCircle)
{
  if (theShape.IsNull())
    return false;
  try
  {
    switch (theShape.ShapeType())
    {
      case TopAbs_EDGE:
        return edgeCircle(TopoDS::Edge(theShape), thePoint, theCircle);
      case TopAbs_WIRE:
      {
        TopoDS_Iterator anIter(theShape);
        return anIter.More() && anIter.Value().ShapeType() == TopAbs_EDGE
            && edgeCircle(TopoDS::Edge(anIter.Value()), thePoint, theCircle);
      }
      case TopAbs_FACE:
      {
        const TopoDS_Face& aFace = TopoDS::Face(theShape);
        if (BRep_Tool::Surface(aFace).IsNull())
          return false;
        return BRepAdaptor_Surface(aFace).GetType() == GeomAbs_Plane ? planarFaceCircle(aFace, thePoint, theCircle)
                                                                      : curvedFaceCircle(aFace, thePoint, theCircle);
      }
      default:
        return false;
    }
  }
  catch (const Standard_Failure&)
  {
    // Geometry the kernel refuses (no curve, infinite bounds) has no circle.
    return false;
  }
}

bool Tavrix_RadialDimension::SetPosition(const TopoDS_Shape& theShape)
{
  gp_Pnt aPoint;
  gp_Circ aCircle;
  if (!CalculateAttachPoint(theShape, aPoint, aCircle))
    return false;
  // The centre on the point (a circle of no size) gives no direction to place the text by.
  const gp_XYZ aRadial = aPoint.XYZ() - aCircle.Location().XYZ();
  if (aRadial.Modulus() <= gp::Resolution())
    return false;
  SetAttachmentPoint(aPoint);
  myIsWithoutCircle = false;
  mySettings->myIsChanged = true;
  SetPlane(aCircle.Position());
  const gp_Dir aRadius(aRadial);
  const gp_Dir aTangent = aRadius.Crossed(Plane().Direction());
  myTextPosition = gp_Pnt(aPoint.XYZ() + aTangent.XYZ() * mySettings->myTextOffset + aRadius.XYZ() * mySettings->myFlyout);
  return true;
}

void Tavrix_RadialDimension::SetAttachmentPoint(const gp_Pnt& thePoint)
{
  leader()->SetAttachmentPoint(thePoint);
}

void Tavrix_RadialDimension::recalculateParams()
{
  if (!mySettings->myIsChanged)
    return;
  int anAnchor = 0;
  if (mySettings->myVerticalTextPlacement != 3 && LabelAnchor(mySettings->myVerticalTextPlacement, anAnchor))
    mySettings->myVerticalTextAlignment = anAnchor;
  mySettings->myHorizontalTextAlignment = 1;
  myLabel->SetToUpdate();
  mySettings->myIsChanged = false;
}

bool Tavrix_RadialDimension::IsValid()
{
  return !myIsWithoutCircle && Tavrix_Dimension::IsValid();
}

void Tavrix_RadialDimension::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                                     const quorvane::handle<Graphic3d_Structure>& theStructure,
                                     const Standard_Integer theMode)
{
  if (theMode != 0 || !IsValid())
    return;
  try
  {
    myLabel->setLocation(myTextPosition);
    updatePersistence();
    const gp_Dir& aNormal = Plane().Direction();
    // An alignment along the normal gives no direction: the label keeps its axes.
    if (mySettings->myIsTextAligned && !mySettings->myTextAlignment.IsParallel(aNormal, 1e-12))
      myLabel->SetOrientation(gp_Ax2(myLabel->Settings()->myPlane.Location(), aNormal, mySettings->myTextAlignment));
    myLabel->Compute(theStructure, 0);
    const quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
    aLeader->SetArrow(Tavrix_TOA_Arrow, gp::DX(), true);
    theStructure->NewGroup();
    aLeader->Compute(this, theManager, theStructure, 0);
  }
  catch (const Standard_Failure& theFailure)
  {
    theStructure->Clear();
    Tavrix_MessageTool::Send("PMI compute", theFailure.GetMessageString(), myName, Message_Fail);
  }
}

bool Tavrix_RadialDimension::OrientedPlane(const gp_Dir& theToViewer, const gp_Dir& theUp, gp_Ax2& thePlane)
{
  const gp_XYZ aRight = theUp.XYZ().Crossed(theToViewer.XYZ());
  if (aRight.SquareModulus() < 1e-7)
    return false;
  const gp_Dir aScreenX(aRight);
  gp_Dir aNormal = thePlane.Direction(), anX = thePlane.XDirection();
  bool isChanged = false;
  if (aNormal.Angle(theToViewer) > THE_FACING_ANGLE)
  {
    const gp_Dir anAxes[] = {gp::DX(), gp::DY(), gp::DZ(), -gp::DX(), -gp::DY(), -gp::DZ()};
    gp_Dir aNearest = anAxes[0];
    for (const gp_Dir& anAxis : anAxes)
      if (anAxis.Angle(theToViewer) < aNearest.Angle(theToViewer))
        aNearest = anAxis;
    const double aDot = aNearest.Dot(anX);
    if (std::abs(std::abs(aDot) - 1.0) <= 1e-12)
    {
      // The new normal along the old X: the old Y, or the old normal, becomes X.
      anX = aDot > 0.0 ? thePlane.YDirection() : aNormal;
    }
    else
    {
      anX = gp_Dir(aNearest.XYZ().Crossed(anX.XYZ().Crossed(aNearest.XYZ())));
    }
    aNormal = aNearest;
    isChanged = true;
  }
  const double anAngle = anX.Angle(aScreenX);
  if (anAngle > THE_FACING_ANGLE && anAngle < M_PI - THE_FACING_ANGLE)
  {
    anX = gp_Dir(aNormal.XYZ().Crossed(aScreenX.XYZ().Crossed(aNormal.XYZ())));
    isChanged = true;
  }
  if (isChanged)
    thePlane = gp_Ax2(thePlane.Location(), aNormal, anX);
  return isChanged;
}

bool Tavrix_RadialDimension::SetOrientation(const quorvane::handle<V3d_View>& theView)
{
  if (theView.IsNull())
    return false;
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  gp_Ax2 aPlane = Plane();
  if (!OrientedPlane(aCamera->Direction().Reversed(), aCamera->Up(), aPlane))
    return false;
  SetPlane(aPlane);
  SetToUpdate();
  return true;
}
