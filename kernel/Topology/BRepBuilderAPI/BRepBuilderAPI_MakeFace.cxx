#include <BRepBuilderAPI_MakeFace.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_PlaneTools.pxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <gp.hxx>
#include <GeomAPI.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The plane of theS (a plane, or a trimmed one); false for other surfaces.
  Standard_Boolean planeOf(const quorvane::handle<Geom_Surface>& theS, gp_Pln& thePln)
  {
    quorvane::handle<Geom_Surface> aBasis = theS;
    if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
          quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theS))
      aBasis = aTrimmed->BasisSurface();
    const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aBasis);
    if (aPlane.IsNull())
      return Standard_False;
    thePln = aPlane->Pln();
    return Standard_True;
  }

  gp_Pnt2d planeCoords(const gp_Pln& thePln, const gp_Pnt& theP)
  {
    Standard_Real aU = 0.0, aV = 0.0;
    ElSLib::Parameters(thePln, theP, aU, aV);
    return gp_Pnt2d(aU, aV);
  }

  gp_Vec2d planeVector(const gp_Pln& thePln, const gp_Vec& theV)
  {
    return gp_Vec2d(theV.Dot(thePln.XAxis().Direction()), theV.Dot(thePln.YAxis().Direction()));
  }

  //! theC (placed in space) over [theFirst, theLast] in thePln's
  //! coordinates with the same parameters: lines and conics lying in the
  //! plane exactly here, other curves by their projection; null when there
  //! is none.
  quorvane::handle<Geom2d_Curve> planeCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theFirst,
                                            const Standard_Real theLast, const gp_Pln& thePln)
  {
    quorvane::handle<Geom_Curve> aBasis = theC;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC))
      aBasis = aTrimmed->BasisCurve();
    const gp_Dir& aNormal = thePln.Axis().Direction();
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(aBasis))
    {
      const gp_Vec2d aDir = planeVector(thePln, gp_Vec(aLine->Position().Direction()));
      if (std::fabs(aDir.Magnitude() - 1.0) <= Precision::Angular())
        return new Geom2d_Line(planeCoords(thePln, aLine->Position().Location()), gp_Dir2d(aDir));
      // A line slightly out of the plane projects slower than a 2D line runs.
      if (aDir.Magnitude() <= gp::Resolution() || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
        return nullptr;
      TColgp_Array1OfPnt2d aPoles(1, 2);
      aPoles(1) = planeCoords(thePln, aLine->Value(theFirst));
      aPoles(2) = planeCoords(thePln, aLine->Value(theLast));
      TColStd_Array1OfReal aKnots(1, 2);
      aKnots(1) = theFirst;
      aKnots(2) = theLast;
      TColStd_Array1OfInteger aMults(1, 2);
      aMults.Init(2);
      return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
    }
    if (const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(aBasis))
    {
      const gp_Ax2& aPos = aConic->Position();
      if (aPos.Direction().IsParallel(aNormal, Precision::Angular() * 1e3))
      {
        // A conic turning clockwise about the plane's normal keeps its sense in an indirect 2D frame.
        const gp_Ax22d anAxes(planeCoords(thePln, aPos.Location()),
                              gp_Dir2d(planeVector(thePln, gp_Vec(aPos.XDirection()))),
                              gp_Dir2d(planeVector(thePln, gp_Vec(aPos.YDirection()))));
        if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aConic))
          return new Geom2d_Circle(anAxes, aCircle->Radius());
        if (const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(aConic))
          return new Geom2d_Ellipse(anAxes, anEllipse->MajorRadius(), anEllipse->MinorRadius());
        if (const quorvane::handle<Geom_Hyperbola> aHyperbola = quorvane::handle<Geom_Hyperbola>::DownCast(aConic))
          return new Geom2d_Hyperbola(anAxes, aHyperbola->MajorRadius(), aHyperbola->MinorRadius());
        if (const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(aConic))
          return new Geom2d_Parabola(anAxes, aParabola->Focal());
      }
    }
    return GeomAPI::To2d(aBasis, thePln);
  }

  //! Twice the signed area enclosed in (u, v) by theWire as it runs on theFace.
  Standard_Real uvArea(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
  {
    Standard_Real anArea = 0.0;
    for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast);
      if (aPCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
        continue;
      const int aNbSamples = quorvane::handle<Geom2d_Line>::DownCast(aPCurve).IsNull() ? 64 : 1;
      Standard_Real anEdgeArea = 0.0;
      gp_Pnt2d aPrev = aPCurve->Value(aFirst);
      for (int i = 1; i <= aNbSamples; ++i)
      {
        const gp_Pnt2d aCur = aPCurve->Value(aFirst + (aLast - aFirst) * i / aNbSamples);
        anEdgeArea += aPrev.X() * aCur.Y() - aCur.X() * aPrev.Y();
        aPrev = aCur;
      }
      anArea += anEdge.Orientation() == TopAbs_REVERSED ? -anEdgeArea : anEdgeArea;
    }
    return anArea;
  }

  Standard_Boolean isNaN(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                         const Standard_Real theD)
  {
    return std::isnan(theA) || std::isnan(theB) || std::isnan(theC) || std::isnan(theD);
  }
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace() {}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const gp_Pln& theP)
{
  TopoDS_Face aFace;
  const BRep_Builder aBuilder;
  aBuilder.MakeFace(aFace, new Geom_Plane(theP), BRepBuilderAPI::Precision());
  aBuilder.NaturalRestriction(aFace, Standard_True);
  myShape = aFace;
  myDone = Standard_True;
  myError = BRepBuilderAPI_FaceDone;
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS,
                                                 const Standard_Real theTolDegen)
{
  if (theS.IsNull())
    return;
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theS->Bounds(aU1, aU2, aV1, aV2);
  *this = BRepBuilderAPI_MakeFace(theS, aU1, aU2, aV1, aV2, theTolDegen);
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS,
                                                 const Standard_Real theUMin, const Standard_Real theUMax,
                                                 const Standard_Real theVMin, const Standard_Real theVMax,
                                                 const Standard_Real theTolDegen)
{
  if (theS.IsNull())
    return;
  myError = BRepBuilderAPI_ParametersOutOfRange;
  if (isNaN(theUMin, theUMax, theVMin, theVMax) || !(theUMin < theUMax) || !(theVMin < theVMax))
    return;
  const Standard_Real aPTol = Precision::PConfusion();
  Standard_Real aSU1 = 0.0, aSU2 = 0.0, aSV1 = 0.0, aSV2 = 0.0;
  theS->Bounds(aSU1, aSU2, aSV1, aSV2);
  const Standard_Boolean isUPeriodic = theS->IsUPeriodic(), isVPeriodic = theS->IsVPeriodic();
  if (isUPeriodic ? theUMax - theUMin > theS->UPeriod() + aPTol : theUMin < aSU1 - aPTol || theUMax > aSU2 + aPTol)
    return;
  if (isVPeriodic ? theVMax - theVMin > theS->VPeriod() + aPTol : theVMin < aSV1 - aPTol || theVMax > aSV2 + aPTol)
    return;
  const Standard_Boolean isWhole = std::fabs(theUMin - aSU1) <= aPTol && std::fabs(theUMax - aSU2) <= aPTol
                                && std::fabs(theVMin - aSV1) <= aPTol && std::fabs(theVMax - aSV2) <= aPTol;
  const Standard_Real aPrec = BRepBuilderAPI::Precision();
  const BRep_Builder aBuilder;
  TopoDS_Face aFace;
  if (Precision::IsInfinite(theUMin) || Precision::IsInfinite(theUMax) || Precision::IsInfinite(theVMin)
      || Precision::IsInfinite(theVMax))
  {
    // The boundary lies at infinity: a face without wire on the domain.
    const quorvane::handle<Geom_Surface> aSurface =
      isWhole ? theS
              : quorvane::handle<Geom_Surface>(
                  new Geom_RectangularTrimmedSurface(theS, theUMin, theUMax, theVMin, theVMax));
    aBuilder.MakeFace(aFace, aSurface, aPrec);
    aBuilder.NaturalRestriction(aFace, Standard_True);
    myShape = aFace;
    myDone = Standard_True;
    myError = BRepBuilderAPI_FaceDone;
    return;
  }

  // Corners counter-clockwise from (umin, vmin); sides from corner i to i + 1:
  // bottom and right run with their parameter, top and left against it.
  const Standard_Real aU[4] = { theUMin, theUMax, theUMax, theUMin };
  const Standard_Real aV[4] = { theVMin, theVMin, theVMax, theVMax };
  const Standard_Boolean isUClosed =
    isUPeriodic ? theUMax - theUMin >= theS->UPeriod() - aPTol : theS->IsUClosed() && isWhole;
  const Standard_Boolean isVClosed =
    isVPeriodic ? theVMax - theVMin >= theS->VPeriod() - aPTol : theS->IsVClosed() && isWhole;
  const Standard_Real aTolDegen = std::max(theTolDegen, aPrec);
  Standard_Boolean isDegenerated[4];
  for (int aSide = 0; aSide < 4; ++aSide)
  {
    const gp_Pnt aStart = theS->Value(aU[aSide], aV[aSide]);
    isDegenerated[aSide] = Standard_True;
    const int aNbSamples = 8;
    for (int i = 1; i <= aNbSamples && isDegenerated[aSide]; ++i)
    {
      const Standard_Real aT = Standard_Real(i) / aNbSamples;
      const int aNext = (aSide + 1) % 4;
      const gp_Pnt aP = theS->Value(aU[aSide] + (aU[aNext] - aU[aSide]) * aT, aV[aSide] + (aV[aNext] - aV[aSide]) * aT);
      isDegenerated[aSide] = aP.Distance(aStart) <= aTolDegen;
    }
  }
  // Three sides in a point leave no face.
  if (int(isDegenerated[0]) + int(isDegenerated[1]) + int(isDegenerated[2]) + int(isDegenerated[3]) >= 3)
    return;

  // Corners that are one point share a vertex: along closed directions and degenerated sides.
  int aRoot[4] = { 0, 1, 2, 3 };
  const auto aJoin = [&](int theA, int theB) {
    const int aFrom = std::max(aRoot[theA], aRoot[theB]), aTo = std::min(aRoot[theA], aRoot[theB]);
    for (int& aR : aRoot)
      if (aR == aFrom)
        aR = aTo;
  };
  if (isUClosed)
  {
    aJoin(0, 1);
    aJoin(3, 2);
  }
  if (isVClosed)
  {
    aJoin(0, 3);
    aJoin(1, 2);
  }
  for (int aSide = 0; aSide < 4; ++aSide)
    if (isDegenerated[aSide])
      aJoin(aSide, (aSide + 1) % 4);
  TopoDS_Vertex aVertices[4];
  for (int i = 0; i < 4; ++i)
  {
    if (aRoot[i] != i)
      continue;
    const gp_Pnt aP = theS->Value(aU[i], aV[i]);
    Standard_Real aTol = aPrec;
    for (int j = 0; j < 4; ++j)
      if (aRoot[j] == i)
        aTol = std::max(aTol, aP.Distance(theS->Value(aU[j], aV[j])));
    aBuilder.MakeVertex(aVertices[i], aP, aTol);
  }

  const TopLoc_Location anIdentity;
  // Side i: its 3D curve (none when degenerated), its curve on the surface
  // and, for a closed direction, the opposite side's curve.
  const auto aMakeSide = [&](const int theSide, const Standard_Boolean theIsSeam) {
    const Standard_Boolean isAlongU = theSide % 2 == 0;
    const Standard_Real aFixed = isAlongU ? aV[theSide] : aU[theSide];
    const Standard_Real aFirst = isAlongU ? theUMin : theVMin, aLast = isAlongU ? theUMax : theVMax;
    const auto aLine2d = [&](const Standard_Real theFixed) -> quorvane::handle<Geom2d_Curve> {
      return isAlongU ? new Geom2d_Line(gp_Pnt2d(0.0, theFixed), gp_Dir2d(1.0, 0.0))
                      : new Geom2d_Line(gp_Pnt2d(theFixed, 0.0), gp_Dir2d(0.0, 1.0));
    };
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    if (!isDegenerated[theSide])
      aBuilder.UpdateEdge(anEdge, isAlongU ? theS->VIso(aFixed) : theS->UIso(aFixed), aPrec);
    if (theIsSeam)
    {
      // The forward use of a seam is the right (or bottom) side.
      const int anOpposite = (theSide + 2) % 4;
      const Standard_Real anOther = isAlongU ? aV[anOpposite] : aU[anOpposite];
      aBuilder.UpdateEdge(anEdge, aLine2d(aFixed), aLine2d(anOther), theS, anIdentity, aPrec);
    }
    else
      aBuilder.UpdateEdge(anEdge, aLine2d(aFixed), theS, anIdentity, aPrec);
    // The side's own start and end corners, in the direction of its parameter.
    const int aStart = isAlongU ? (theSide == 0 ? 0 : 3) : (theSide == 1 ? 1 : 0);
    const int anEnd = isAlongU ? (theSide == 0 ? 1 : 2) : (theSide == 1 ? 2 : 3);
    aBuilder.Add(anEdge, aVertices[aRoot[aStart]].Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, aVertices[aRoot[anEnd]].Oriented(TopAbs_REVERSED));
    aBuilder.Range(anEdge, aFirst, aLast);
    if (isDegenerated[theSide])
      aBuilder.Degenerated(anEdge, Standard_True);
    return anEdge;
  };
  TopoDS_Edge aSides[4];
  aSides[0] = aMakeSide(0, isVClosed);
  aSides[1] = aMakeSide(1, isUClosed);
  aSides[2] = isVClosed ? aSides[0] : aMakeSide(2, Standard_False);
  aSides[3] = isUClosed ? aSides[1] : aMakeSide(3, Standard_False);
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  aBuilder.Add(aWire, aSides[0].Oriented(TopAbs_FORWARD));
  aBuilder.Add(aWire, aSides[1].Oriented(TopAbs_FORWARD));
  aBuilder.Add(aWire, aSides[2].Oriented(TopAbs_REVERSED));
  aBuilder.Add(aWire, aSides[3].Oriented(TopAbs_REVERSED));
  aWire.Closed(Standard_True);
  aBuilder.MakeFace(aFace, theS, aPrec);
  aBuilder.Add(aFace, aWire);
  aBuilder.NaturalRestriction(aFace, isWhole);
  myShape = aFace;
  myDone = Standard_True;
  myError = BRepBuilderAPI_FaceDone;
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const TopoDS_Wire& theW, const Standard_Boolean theOnlyPlane)
{
  (void)theOnlyPlane; // no other surface is sought
  if (theW.IsNull() || !TopExp_Explorer(theW, TopAbs_EDGE).More())
    return;
  Standard_Real aTol = BRepBuilderAPI::Precision();
  for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More(); anExp.Next())
    aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
  const BRepBuilderAPI_FindPlane aFinder(theW, aTol);
  if (!aFinder.Found())
  {
    myError = BRepBuilderAPI_NotPlanar;
    return;
  }
  *this = BRepBuilderAPI_MakeFace(aFinder.Plane(), theW, Standard_True);
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const gp_Pln& theP, const TopoDS_Wire& theW,
                                                 const Standard_Boolean theInside)
{
  *this = BRepBuilderAPI_MakeFace(quorvane::handle<Geom_Surface>(new Geom_Plane(theP)), theW, theInside);
}

BRepBuilderAPI_MakeFace::BRepBuilderAPI_MakeFace(const quorvane::handle<Geom_Surface>& theS, const TopoDS_Wire& theW,
                                                 const Standard_Boolean theInside)
{
  if (theS.IsNull() || theW.IsNull() || !TopExp_Explorer(theW, TopAbs_EDGE).More())
    return;
  const Standard_Real aPrec = BRepBuilderAPI::Precision();
  const BRep_Builder aBuilder;
  TopoDS_Face aFace;
  aBuilder.MakeFace(aFace, theS, aPrec);
  gp_Pln aPln;
  Standard_Boolean hasAllCurves = Standard_True;
  if (planeOf(theS, aPln))
  {
    for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (!BRepBuilderAPI_PlaneTools::IsOnPlane(anEdge, aPln, std::max(aPrec, BRep_Tool::Tolerance(anEdge))))
      {
        myError = BRepBuilderAPI_NotPlanar;
        return;
      }
    }
    for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      if (!BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast).IsNull())
        continue;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
      const quorvane::handle<Geom2d_Curve> aPCurve =
        aCurve.IsNull() ? nullptr : planeCurve(aCurve, aFirst, aLast, aPln);
      if (aPCurve.IsNull())
      {
        myError = BRepBuilderAPI_CurveProjectionFailed;
        return;
      }
      aBuilder.UpdateEdge(anEdge, aPCurve, aFace, BRep_Tool::Tolerance(anEdge));
    }
  }
  else
  {
    for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More() && hasAllCurves; anExp.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      hasAllCurves = !BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), aFace, aFirst, aLast).IsNull();
    }
  }
  // The wire bounds the finite region it encloses: counter-clockwise in (u, v).
  const Standard_Boolean isToReverse = theInside && hasAllCurves && uvArea(theW, aFace) < 0.0;
  aBuilder.Add(aFace, isToReverse ? theW.Reversed() : TopoDS_Shape(theW));
  myShape = aFace;
  myDone = Standard_True;
  myError = BRepBuilderAPI_FaceDone;
}

const TopoDS_Face& BRepBuilderAPI_MakeFace::Face()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeFace::Face() - not done");
  return TopoDS::Face(myShape);
}
