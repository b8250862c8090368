#include "DxfData_TranslateHatch.h"

#include "DxfData_TranslatePolyline.h"
#include "DxfEnt_Hatch.h"
#include "DxfEnt_Polyline.h"
#include "DxfSection_Model.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BSplCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

namespace
{
  constexpr double THE_PI = 3.141592653589793;

  //! A circle or ellipse trimmed to its arc; clockwise arcs store their
  //! angles mirrored, so they run from -end to -start.
  quorvane::handle<Geom_Curve> arcOf(const quorvane::handle<Geom_Conic>& theConic, const quorvane::handle<DxfEnt_HatchElementaryEdge>& theEdge,
                                     const double theRatio = 1.0)
  {
    double anA1 = theEdge->StartAngle / 180.0 * THE_PI, anA2 = theEdge->EndAngle / 180.0 * THE_PI;
    if (theRatio != 1.0 && theRatio > 0.0)
    {
      // An ellipse's arc is given by the angles of its ends seen from the
      // centre, not by their parameters.
      const auto parameterOf = [&](const double theAngle) {
        const double aTurns = std::floor(theAngle / (2.0 * THE_PI));
        return std::atan2(std::sin(theAngle) / theRatio, std::cos(theAngle)) + 2.0 * THE_PI * aTurns
               + (std::sin(theAngle) < 0.0 ? 2.0 * THE_PI : 0.0);
      };
      anA1 = parameterOf(anA1);
      anA2 = parameterOf(anA2);
    }
    if (std::abs(2.0 * THE_PI - std::abs(anA2 - anA1)) <= 1e-9)
      return theConic;
    if (theEdge->IsCounterClockwise == 0)
    {
      const double aStart = -anA2;
      anA2 = -anA1;
      anA1 = aStart;
    }
    return new Geom_TrimmedCurve(theConic, anA1, anA2, Standard_True, Standard_True);
  }

  quorvane::handle<Geom_Curve> splineOf(const quorvane::handle<DxfEnt_HatchSplineEdge>& theSpline, const double theScale)
  {
    if (theSpline->Knots.IsNull() || theSpline->Poles.IsNull() || theSpline->Poles->Length() < 2 || theSpline->Degree < 1)
      return nullptr;
    TColStd_Array1OfReal aFlat(1, theSpline->Knots->Length());
    for (int anIndex = 1; anIndex <= aFlat.Length(); ++anIndex)
      aFlat(anIndex) = theSpline->Knots->Value(anIndex);
    const int aNbDistinct = BSplCLib::KnotsLength(aFlat, Standard_False);
    TColStd_Array1OfReal aKnots(1, aNbDistinct);
    TColStd_Array1OfInteger aMults(1, aNbDistinct);
    BSplCLib::Knots(aFlat, aKnots, aMults, Standard_False);
    TColgp_Array1OfPnt aPoles(1, theSpline->Poles->Length());
    for (int anIndex = 1; anIndex <= aPoles.Length(); ++anIndex)
      aPoles(anIndex) = gp_Pnt(theSpline->Poles->Value(anIndex).X() * theScale, theSpline->Poles->Value(anIndex).Y() * theScale, 0.0);
    if (theSpline->IsRational != 0 && !theSpline->Weights.IsNull() && theSpline->Weights->Length() >= aPoles.Length())
    {
      TColStd_Array1OfReal aWeights(1, aPoles.Length());
      for (int anIndex = 1; anIndex <= aPoles.Length(); ++anIndex)
        aWeights(anIndex) = theSpline->Weights->Value(anIndex);
      return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, theSpline->Degree);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, theSpline->Degree);
  }

  //! One closed boundary: its wire in the hatch's system and points along it.
  struct Loop
  {
    TopoDS_Wire Wire;
    std::vector<gp_XY> Polygon;
    int Depth = 0;
    int Parent = -1;
  };

  bool contains(const std::vector<gp_XY>& thePolygon, const gp_XY& thePoint)
  {
    bool isInside = false;
    for (size_t anI = 0, aJ = thePolygon.size() - 1; anI < thePolygon.size(); aJ = anI++)
    {
      const gp_XY &aP = thePolygon[anI], &aQ = thePolygon[aJ];
      if ((aP.Y() > thePoint.Y()) != (aQ.Y() > thePoint.Y())
          && thePoint.X() < (aQ.X() - aP.X()) * (thePoint.Y() - aP.Y()) / (aQ.Y() - aP.Y()) + aP.X())
        isInside = !isInside;
    }
    return isInside;
  }

  //! The wire of theEdges, reordered and connected; null when it has none.
  TopoDS_Wire wireOf(const TopoDS_Shape& theEdges)
  {
    const quorvane::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData();
    for (TopExp_Explorer anEdge(theEdges, TopAbs_EDGE); anEdge.More(); anEdge.Next())
      aData->Add(TopoDS::Edge(anEdge.Current()));
    if (aData->NbEdges() == 0)
      return TopoDS_Wire();
    ShapeFix_Wire aFix;
    aFix.Load(aData);
    aFix.FixReorder();
    aFix.FixConnected(-1.0);
    return aFix.Wire();
  }

  Loop loopOf(const TopoDS_Wire& theWire)
  {
    Loop aLoop;
    aLoop.Wire = theWire;
    for (TopExp_Explorer anEdge(theWire, TopAbs_EDGE); anEdge.More(); anEdge.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdge.Current()));
      const double aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
      for (int aStep = 0; aStep < 32; ++aStep)
      {
        const gp_Pnt aPoint = aCurve.Value(aFirst + (aLast - aFirst) * aStep / 32.0);
        aLoop.Polygon.emplace_back(aPoint.X(), aPoint.Y());
      }
    }
    return aLoop;
  }
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateHatch::MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                                   const quorvane::handle<DxfSection_Object>&, double&, gp_Dir&)
{
  theContext->StatusWord = 0;
  return nullptr;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateHatch::LoopCurves(const quorvane::handle<DxfEnt_HatchBoundary>& theLoop,
                                                                                 const double theScale)
{
  const quorvane::handle<TColStd_HSequenceOfTransient> aCurves = new TColStd_HSequenceOfTransient();
  if (!theLoop->Polyline.IsNull() && !theLoop->Polyline->Vertices.IsNull())
  {
    const DxfEnt_HSequenceOfLWPolylineVertex& aVertices = *theLoop->Polyline->Vertices;
    for (int anIndex = 1; anIndex <= aVertices.Length(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_LWPolylineVertex>& aFirst = aVertices(anIndex);
      const quorvane::handle<DxfEnt_LWPolylineVertex>& aSecond = aVertices(anIndex % aVertices.Length() + 1);
      const gp_Pnt aP1(aFirst->VertexCoordinates.X() * theScale, aFirst->VertexCoordinates.Y() * theScale, 0.0);
      const gp_Pnt aP2(aSecond->VertexCoordinates.X() * theScale, aSecond->VertexCoordinates.Y() * theScale, 0.0);
      if (aP1.Distance(aP2) > 1e-7)
        aCurves->Append(DxfData_TranslatePolyline::BulgeCurve(aP1, aP2, aFirst->Bulge));
    }
    return aCurves;
  }
  for (int anIndex = 1; !theLoop->Edges.IsNull() && !theLoop->Edges->BoundaryEdges.IsNull()
                        && anIndex <= theLoop->Edges->BoundaryEdges->Length();
       ++anIndex)
  {
    const quorvane::handle<DxfEnt_HatchBoundaryEdge>& anEdge = theLoop->Edges->BoundaryEdges->Value(anIndex);
    if (anEdge->EdgeType == 4 && !anEdge->SplineEdge.IsNull())
    {
      if (const quorvane::handle<Geom_Curve> aSpline = splineOf(anEdge->SplineEdge, theScale))
        aCurves->Append(aSpline);
      continue;
    }
    const quorvane::handle<DxfEnt_HatchElementaryEdge>& anElementary = anEdge->ElementaryEdge;
    if (anElementary.IsNull())
      continue;
    const gp_Pnt aStart(anElementary->FirstPoint.X() * theScale, anElementary->FirstPoint.Y() * theScale, 0.0);
    if (anEdge->EdgeType == 1)
    {
      const gp_Pnt anEnd(anElementary->SecondPoint.X() * theScale, anElementary->SecondPoint.Y() * theScale, 0.0);
      const double aLength = aStart.Distance(anEnd);
      if (aLength > 1e-7)
        aCurves->Append(new Geom_TrimmedCurve(new Geom_Line(aStart, gp_Dir(gp_Vec(aStart, anEnd))), 0.0, aLength));
    }
    else if (anEdge->EdgeType == 2)
      aCurves->Append(arcOf(new Geom_Circle(gp_Ax2(aStart, gp::DZ(), gp::DX()), anElementary->Radius * theScale), anElementary));
    else if (anEdge->EdgeType == 3)
    {
      const gp_Vec aMajor(anElementary->SecondPoint.X() * theScale, anElementary->SecondPoint.Y() * theScale, 0.0);
      const double aRadius = aMajor.Magnitude();
      aCurves->Append(arcOf(new Geom_Ellipse(gp_Ax2(aStart, gp::DZ(), gp_Dir(aMajor)), aRadius, anElementary->Radius * aRadius),
                            anElementary, anElementary->Radius));
    }
  }
  return aCurves;
}

TopoDS_Shape DxfData_TranslateHatch::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                               const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  const quorvane::handle<DxfEnt_Hatch> aHatch = StartRecord<DxfEnt_Hatch>(theContext, theRecord);
  if (aHatch.IsNull())
    return aResult;
  if (aHatch->SolidFillFlag == 0 || theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const double aScale = theContext->UnitScale;
  const gp_Dir aNormal = ExtrusionOf(theContext, theRecord, aHatch->ExtrusionDir);
  // The hatch's system: its entity system raised by the elevation.
  const gp_Trsf aPlacement = DxfData::ECSToWCS(aNormal, gp_Pnt(0.0, 0.0, aHatch->ElevationPoint.Z() * aScale), 0.0);
  const quorvane::handle<DxfSection_Model> aModel =
    theContext->Model();
  std::vector<Loop> aLoops;
  const int aNbLoops = aHatch->BoundaryLoops.IsNull() ? 0 : std::min(aHatch->NbBoundaryLoops, aHatch->BoundaryLoops->Length());
  for (int anIndex = 1; anIndex <= aNbLoops; ++anIndex)
  {
    const quorvane::handle<DxfEnt_HatchBoundary>& aBoundary = aHatch->BoundaryLoops->Value(anIndex);
    if (aBoundary.IsNull())
      continue;
    TopoDS_Shape anEdges = GeomToShape(LoopCurves(aBoundary, aScale), 0.0, gp::DZ());
    if (anEdges.IsNull() && !aBoundary->SourceObjects.IsNull() && !aModel.IsNull())
    {
      // Only the records the loop is associated with: their shapes, brought into the hatch's system.
      TopoDS_Compound aSources;
      TopoDS_Builder().MakeCompound(aSources);
      for (const int aHandle : *aBoundary->SourceObjects)
      {
        const quorvane::handle<DxfSection_Object> aSource = aModel->FindByHandle(aHandle);
        if (!aSource.IsNull() && aSource->IsKind(QRV_TYPE(DxfSection_Entity)))
        {
          const TopoDS_Shape aShape = TranslateRecord(theContext, aSource);
          if (!aShape.IsNull())
            TopoDS_Builder().Add(aSources, aShape);
        }
      }
      anEdges = BRepBuilderAPI_Transform(aSources, aPlacement.Inverted(), Standard_True).Shape();
    }
    const TopoDS_Wire aWire = anEdges.IsNull() ? TopoDS_Wire() : wireOf(anEdges);
    if (!aWire.IsNull())
      aLoops.push_back(loopOf(aWire));
  }
  // Nesting: a loop's depth is the number of loops around it; its parent
  // the deepest of them.
  for (size_t anI = 0; anI < aLoops.size(); ++anI)
    for (size_t aJ = 0; aJ < aLoops.size(); ++aJ)
      if (anI != aJ && !aLoops[anI].Polygon.empty() && !aLoops[aJ].Polygon.empty()
          && contains(aLoops[aJ].Polygon, aLoops[anI].Polygon.front()))
        ++aLoops[anI].Depth;
  for (size_t anI = 0; anI < aLoops.size(); ++anI)
    for (size_t aJ = 0; aJ < aLoops.size(); ++aJ)
      if (anI != aJ && aLoops[aJ].Depth == aLoops[anI].Depth - 1 && contains(aLoops[aJ].Polygon, aLoops[anI].Polygon.front()))
        aLoops[anI].Parent = int(aJ);
  TopoDS_Compound aFaces;
  TopoDS_Builder().MakeCompound(aFaces);
  int aNbFaces = 0;
  for (size_t anI = 0; anI < aLoops.size(); ++anI)
  {
    if (aLoops[anI].Depth % 2 != 0)
      continue;
    BRepBuilderAPI_MakeFace aMaker(gp_Pln(gp::XOY()), aLoops[anI].Wire);
    if (!aMaker.IsDone())
    {
      theContext->AddFail(theRecord, "Hatch boundary gives no face");
      continue;
    }
    TopoDS_Face aFace = TopoDS::Face(aMaker.Face().EmptyCopied());
    TopoDS_Builder().Add(aFace, aLoops[anI].Wire);
    for (size_t aJ = 0; aJ < aLoops.size(); ++aJ)
      if (aLoops[aJ].Parent == int(anI) && aLoops[aJ].Depth % 2 != 0)
        TopoDS_Builder().Add(aFace, aLoops[aJ].Wire);
    // Pcurves on the plane, wires fixed and oriented: the outer one
    // counter-clockwise, the holes the other way.
    ShapeFix_Face aFix(aFace);
    aFix.Perform();
    aFix.FixOrientation();
    TopoDS_Builder().Add(aFaces, aFix.Face().Moved(TopLoc_Location(aPlacement)));
    ++aNbFaces;
  }
  if (aNbFaces == 1)
    aResult = TopoDS_Iterator(aFaces).Value();
  else if (aNbFaces > 1)
    aResult = aFaces;
  theContext->StatusWord = 0;
  theContext->AddStatus(aResult.IsNull() ? ShapeExtend_FAIL : ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
