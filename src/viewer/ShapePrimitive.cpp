#include "ShapePrimitive.h"

#include <MeshPrsBuilder.h>

#include <ElSLib.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Prs3d_PointAspect.hxx>
#include <StdPrs_Curve.hxx>
#include <StdPrs_DeflectionCurve.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopoDS_TShape.hxx>

#include <algorithm>

namespace
{
  //! A point the single-precision vertex can hold.
  gp_Pnt clampToShortReal(const gp_Pnt& thePnt)
  {
    const double aMax = double(ShortRealLast());
    return gp_Pnt(std::clamp(thePnt.X(), -aMax, aMax), std::clamp(thePnt.Y(), -aMax, aMax),
                  std::clamp(thePnt.Z(), -aMax, aMax));
  }

  void addPoint(const quorvane::handle<Prs3d_Presentation>& thePrs, const gp_Pnt& thePnt,
                const quorvane::handle<Prs3d_Drawer>& theDrawer)
  {
    quorvane::handle<Graphic3d_ArrayOfPoints> aPoints = new Graphic3d_ArrayOfPoints(1);
    aPoints->AddVertex(clampToShortReal(thePnt));
    const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theDrawer->PointAspect()->Aspect());
    aGroup->AddPrimitiveArray(aPoints);
  }
} // namespace

ShapePrimitive::ShapePrimitive()
: AIS_InteractiveObject(PrsMgr_TOP_AllView),
  myOrientation(TopAbs_FORWARD)
{
  myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_RING1, Quantity_Color(Quantity_NOC_WHITE), 3.0));
  SetZLayer(Graphic3d_ZLayerId_Top);
}

ShapePrimitive::~ShapePrimitive() {}

void ShapePrimitive::SetPoint(const gp_Pnt& thePoint)
{
  myPrimitive = new Geom_CartesianPoint(thePoint);
}

void ShapePrimitive::SetCircle(const quorvane::handle<Geom_Circle>& theCircle)
{
  myPrimitive = theCircle;
}

void ShapePrimitive::SetLine(const quorvane::handle<Geom_Curve>& theCurve)
{
  myPrimitive = theCurve;
}

void ShapePrimitive::SetPlane(const quorvane::handle<Geom_Plane>& thePlane)
{
  myPrimitive = thePlane;
}

void ShapePrimitive::SetShape(const TopoDS_Shape& theShape)
{
  myPrimitive = theShape.TShape();
  myLocation = theShape.Location();
  myOrientation = theShape.Orientation();
}

void ShapePrimitive::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Presentation>& thePrs,
                             Standard_Integer theMode)
{
  (void)thePrsMgr;
  if (theMode != 0 || myPrimitive.IsNull())
    return;

  if (const quorvane::handle<Geom_CartesianPoint> aPoint = quorvane::handle<Geom_CartesianPoint>::DownCast(myPrimitive))
  {
    setPrimitiveStyle();
    addPoint(thePrs, aPoint->Pnt(), myDrawer);
  }
  else if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(myPrimitive))
  {
    setPrimitiveStyle();
    // a fine polyline for the circle only: whatever the drawer said before stays in force afterwards
    const bool hadOwnCoeff = myDrawer->HasOwnDeviationCoefficient();
    const double aPrevCoeff = myDrawer->DeviationCoefficient();
    myDrawer->SetDeviationCoefficient(1.0e-5);
    StdPrs_DeflectionCurve::Add(thePrs, aCircle, myDrawer, Standard_True);
    if (hadOwnCoeff)
      myDrawer->SetDeviationCoefficient(aPrevCoeff);
    else
      myDrawer->UnsetOwnDeviationCoefficient();
    addPoint(thePrs, aCircle->Location(), myDrawer);
  }
  else if (const quorvane::handle<Geom_Curve> aCurve = quorvane::handle<Geom_Curve>::DownCast(myPrimitive))
  {
    setPrimitiveStyle();
    StdPrs_Curve::Add(thePrs, aCurve, myDrawer, Standard_True);
  }
  else if (const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(myPrimitive))
  {
    setPrimitiveStyle();
    if (myPlaneExtent.IsVoid())
      return;
    double aUA = 0.0, aVA = 0.0, aUB = 0.0, aVB = 0.0;
    ElSLib::PlaneParameters(aPlane->Position(), myPlaneExtent.CornerMin(), aUA, aVA);
    ElSLib::PlaneParameters(aPlane->Position(), myPlaneExtent.CornerMax(), aUB, aVB);
    const gp_Pnt aCorners[4] = {clampToShortReal(ElSLib::PlaneValue(aUA, aVB, aPlane->Position())),
                                clampToShortReal(ElSLib::PlaneValue(aUB, aVB, aPlane->Position())),
                                clampToShortReal(ElSLib::PlaneValue(aUB, aVA, aPlane->Position())),
                                clampToShortReal(ElSLib::PlaneValue(aUA, aVA, aPlane->Position()))};
    const gp_Dir aNormal = aPlane->Position().Direction();

    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(6, 0, Standard_True);
    for (const int anIndex : {0, 1, 2, 0, 2, 3})
      aTris->AddVertex(aCorners[anIndex], aNormal);
    const quorvane::handle<Graphic3d_Group> aFaceGroup = thePrs->NewGroup();
    aFaceGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
    aFaceGroup->AddPrimitiveArray(aTris);

    quorvane::handle<Graphic3d_ArrayOfPolylines> anOutline = new Graphic3d_ArrayOfPolylines(5);
    for (const int anIndex : {0, 1, 2, 3, 0})
      anOutline->AddVertex(aCorners[anIndex]);
    const quorvane::handle<Graphic3d_Group> aLineGroup = thePrs->NewGroup();
    aLineGroup->SetGroupPrimitivesAspect(myDrawer->LineAspect()->Aspect());
    aLineGroup->AddPrimitiveArray(anOutline);
  }
  else if (const quorvane::handle<TopoDS_TShape> aTShape = quorvane::handle<TopoDS_TShape>::DownCast(myPrimitive))
  {
    setTopologyStyle();
    TopoDS_Shape aShape;
    aShape.TShape(aTShape);
    aShape.Location(myLocation);
    aShape.Orientation(myOrientation);
    MeshPrsBuilder::PrsTriInfo anInfo;
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
      MeshPrsBuilder::CreateShadedMesh(aShape, MeshPrsBuilder::PrsProperties(), anInfo);
    if (!aTris.IsNull())
    {
      const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
      aGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
      aGroup->AddPrimitiveArray(aTris);
    }
    else
    {
      myDrawer->SetAutoTriangulation(Standard_False);
      StdPrs_WFShape::Add(thePrs, aShape, myDrawer);
    }
  }
}

void ShapePrimitive::setPrimitiveStyle()
{
  myPrimShadingAspect = new Prs3d_ShadingAspect();
  myPrimShadingAspect->SetColor(Quantity_NOC_WHITE);
  myPrimShadingAspect->SetTransparency(0.2);
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aFill = myPrimShadingAspect->Aspect();
  aFill->SetInteriorStyle(Aspect_IS_HATCH);
  aFill->SetHatchStyle(new Graphic3d_HatchStyle(Graphic3d_HatchStyle::Type_Diagonal135Wide));
  aFill->SetPolygonOffsets(Aspect_POM_Fill, -5.0f, 10.0f);

  myDrawer->SetLineAspect(myPrimLineAspect);
  myDrawer->SetWireAspect(myDrawer->LineAspect());
  myDrawer->SetShadingAspect(myPrimShadingAspect);
}

void ShapePrimitive::setTopologyStyle()
{
  if (myTopoLineAspect.IsNull() || myTopoShadingAspect.IsNull())
  {
    myTopoLineAspect = new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 4.0);
    myTopoShadingAspect = new Prs3d_ShadingAspect();
    myTopoShadingAspect->SetColor(Quantity_NOC_WHITE);
    myTopoShadingAspect->SetTransparency(0.0);
    myTopoShadingAspect->Aspect()->SetInteriorStyle(Aspect_IS_SOLID);
  }
  myDrawer->SetLineAspect(myTopoLineAspect);
  myDrawer->SetWireAspect(myTopoLineAspect);
  myDrawer->SetShadingAspect(myTopoShadingAspect);
  SetZLayer(Graphic3d_ZLayerId_Top);
}
