#include <Tavrix_RadialDimensionT.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_ShapeTool.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  //! The circle of an edge and its point at the edge's first parameter.
  bool edgeCircle(const TopoDS_Edge& theEdge, gp_Pnt& thePoint, gp_Circ& theCircle)
  {
    double aFirst = 0.0, aLast = 0.0;
    if (!Tavrix_ShapeTool::CircleFromEdge(theEdge, theCircle, aFirst, aLast))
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

template <class Base>
Tavrix_RadialDimensionT<Base>::Tavrix_RadialDimensionT(const TCollection_AsciiString& theName,
                                                       Tavrix_TypeOfDimension theType)
: Base(theName, theType, false, gp::XOY())
{
  this->mySegments = new Tavrix_SingleSegments(this->mySettings, this->myLabel, this->myLabel->IsShapeMode());
}

template <class Base>
void Tavrix_RadialDimensionT<Base>::initAtPoint(const gp_Pnt& thePoint, const gp_Ax2& thePlane)
{
  SetAttachmentPoint(thePoint);
  this->SetPlane(thePlane);
  this->myTextPosition = Tavrix_PositionTool::Place(thePoint, 1e-7, thePlane);
}

template <class Base>
void Tavrix_RadialDimensionT<Base>::initOnShape(const TopoDS_Shape& theShape, const gp_Ax2& thePlane)
{
  // No circle: no leader hanging at the origin, an invalid dimension instead.
  myIsWithoutCircle = !SetPosition(theShape);
  if (myIsWithoutCircle)
    Tavrix_MessageTool::Send("PMI create radial dimension", "the shape has no circle.", this->myName, Message_Warning);
  this->SetPlane(thePlane);
  this->myTextPosition = Tavrix_PositionTool::Place(leader()->AttachmentPoint(), 1e-7, thePlane);
}

template <class Base>
void Tavrix_RadialDimensionT<Base>::placeLabelAtText()
{
  this->myLabel->setLocation(this->myTextPosition);
  const gp_Dir& aNormal = this->Plane().Direction();
  const Tavrix_PrsBaseParameters& aSettings = *this->mySettings;
  // An alignment along the normal gives no direction: the label keeps its axes.
  if (aSettings.myIsTextAligned && !aSettings.myTextAlignment.IsParallel(aNormal, 1e-12))
  {
    this->myLabel->SetOrientation(
      gp_Ax2(this->myLabel->Settings()->myPlane.Location(), aNormal, aSettings.myTextAlignment));
    this->myLabel->SetToUpdate();
  }
}

template <class Base>
quorvane::handle<Tavrix_SingleSegments> Tavrix_RadialDimensionT<Base>::leader() const
{
  return quorvane::handle<Tavrix_SingleSegments>::DownCast(this->mySegments);
}
template <class Base>

bool Tavrix_RadialDimensionT<Base>::CalculateAttachPoint(const TopoDS_Shape& theShape, gp_Pnt& thePoint, gp_Circ& theCircle)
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
template <class Base>

bool Tavrix_RadialDimensionT<Base>::SetPosition(const TopoDS_Shape& theShape)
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
  this->mySettings->myIsChanged = true;
  this->SetPlane(aCircle.Position());
  const gp_Dir aRadius(aRadial);
  const gp_Dir aTangent = aRadius.Crossed(this->Plane().Direction());
  this->myTextPosition = gp_Pnt(aPoint.XYZ() + aTangent.XYZ() * this->mySettings->myTextOffset + aRadius.XYZ() * this->mySettings->myFlyout);
  return true;
}
template <class Base>

void Tavrix_RadialDimensionT<Base>::SetAttachmentPoint(const gp_Pnt& thePoint)
{
  leader()->SetAttachmentPoint(thePoint);
}
template <class Base>

void Tavrix_RadialDimensionT<Base>::recalculateParams()
{
  if (!this->mySettings->myIsChanged)
    return;
  int anAnchor = 0;
  if (this->mySettings->myVerticalTextPlacement != 3 && Tavrix_Dimension::LabelAnchor(this->mySettings->myVerticalTextPlacement, anAnchor))
    this->mySettings->myVerticalTextAlignment = anAnchor;
  this->mySettings->myHorizontalTextAlignment = 1;
  this->myLabel->SetToUpdate();
  this->mySettings->myIsChanged = false;
}
template <class Base>

bool Tavrix_RadialDimensionT<Base>::IsValid()
{
  return !myIsWithoutCircle && Base::IsValid();
}


// The dimension shown in the view and the one built as a shape.
template class Tavrix_RadialDimensionT<Tavrix_Dimension>;
template class Tavrix_RadialDimensionT<Tavrix_DimensionGen>;
