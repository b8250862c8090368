#include <BRepBuilderAPI_Modifier.pxx>

#include <BRep_Builder.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>
#include <gp_Trsf2d.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! theP placed by theLoc.
  gp_Pnt placed(const gp_Pnt& theP, const TopLoc_Location& theLoc)
  {
    return theLoc.IsIdentity() ? theP : theP.Transformed(theLoc.Transformation());
  }

  //! theParams of a polygon carried over as the edge's parameters were.
  void mapParameters(NCollection_Array1<Standard_Real>& theParams,
                     const BRepBuilderAPI_Modifier::CurveImage& theCurve)
  {
    for (Standard_Integer i = theParams.Lower(); i <= theParams.Upper(); ++i)
    {
      Standard_Real& aT = theParams.ChangeValue(i);
      if (theCurve.IsLinear)
        aT *= theCurve.Factor;
      else if (theCurve.Last > theCurve.First)
        aT = theCurve.NewFirst
           + (aT - theCurve.First) / (theCurve.Last - theCurve.First) * (theCurve.NewLast - theCurve.NewFirst);
    }
  }

  //! Widens theBox (u min, u max, v min, v max) to samples of theC over [theFirst, theLast].
  void addToBox(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theFirst, const Standard_Real theLast,
                Standard_Real theBox[4])
  {
    if (theC.IsNull() || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
      return;
    const int aNbSamples = 32;
    for (int i = 0; i <= aNbSamples; ++i)
    {
      const gp_Pnt2d aP = theC->Value(theFirst + (theLast - theFirst) * i / aNbSamples);
      theBox[0] = std::min(theBox[0], aP.X());
      theBox[1] = std::max(theBox[1], aP.X());
      theBox[2] = std::min(theBox[2], aP.Y());
      theBox[3] = std::max(theBox[3], aP.Y());
    }
  }

  //! The (u, v) box of theFace's curves; its surface's bounds without any.
  void faceBox(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface, Standard_Real theBox[4])
  {
    theBox[0] = theBox[2] = RealLast();
    theBox[1] = theBox[3] = RealFirst();
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      addToBox(BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast), aFirst, aLast, theBox);
    }
    if (theBox[0] > theBox[1])
      theSurface->Bounds(theBox[0], theBox[1], theBox[2], theBox[3]);
  }

  quorvane::handle<Poly_PolygonOnTriangulation> mapPolygon(const quorvane::handle<Poly_PolygonOnTriangulation>& thePoly,
                                                           const BRepBuilderAPI_Modifier::CurveImage& theCurve)
  {
    if (thePoly.IsNull())
      return thePoly;
    const quorvane::handle<Poly_PolygonOnTriangulation> aCopy = thePoly->Copy();
    if (aCopy->HasParameters())
    {
      NCollection_Array1<Standard_Real> aParams = aCopy->Parameters();
      mapParameters(aParams, theCurve);
      aCopy->SetParameters(aParams);
    }
    return aCopy;
  }
}

quorvane::handle<Geom2d_Curve> BRepBuilderAPI_Modifier::MapPCurve(const quorvane::handle<Geom2d_Curve>& thePC,
                                                                  const Standard_Real theFirst,
                                                                  const Standard_Real theLast, const gp_Mat2d& theA,
                                                                  const CurveImage& theCurve)
{
  if (thePC.IsNull())
    return nullptr;
  quorvane::handle<Geom2d_Curve> aBasis = thePC;
  if (const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(thePC))
    aBasis = aTrimmed->BasisCurve();
  const Standard_Real k = theCurve.IsLinear ? theCurve.Factor : 1.0;
  const auto aLinear = [&](const gp_XY& theP) {
    return gp_XY(theA(1, 1) * theP.X() + theA(1, 2) * theP.Y(), theA(2, 1) * theP.X() + theA(2, 2) * theP.Y());
  };
  const auto aMap = [&](const gp_XY& theP) { return gp_Pnt2d(aLinear(theP)); };
  if (const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(aBasis))
  {
    if (!theCurve.IsLinear)
      return nullptr;
    const gp_XY aDir = aLinear(aLine->Position().Direction().XY()) / k;
    if (std::fabs(aDir.Modulus() - 1.0) <= 1e-12)
      return new Geom2d_Line(aMap(aLine->Position().Location().XY()), gp_Dir2d(aDir));
    // A line whose speed changed: the same segment at the new speed.
    if (Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast) || aDir.Modulus() <= gp::Resolution())
      return nullptr;
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles(1) = aMap(aLine->Value(theFirst).XY());
    aPoles(2) = aMap(aLine->Value(theLast).XY());
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = k * theFirst;
    aKnots(2) = k * theLast;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
  }
  const Standard_Real aScale = theA(1, 1);
  if (theCurve.IsLinear && aScale > 0.0 && theA(2, 2) == aScale && theA(1, 2) == 0.0 && theA(2, 1) == 0.0)
  {
    gp_Trsf2d aTrsf;
    aTrsf.SetScale(gp_Pnt2d(0.0, 0.0), aScale);
    if (std::fabs(aBasis->ParametricTransformation(aTrsf) - k) <= 1e-12 * k)
      return quorvane::handle<Geom2d_Curve>::DownCast(aBasis->Transformed(aTrsf));
  }
  // The B-spline form: a conic's follows the 3D curve only when that was
  // made the same way over the same range, a spline's is itself.
  const Standard_Boolean isConic = aBasis->IsKind(QRV_TYPE(Geom2d_Conic));
  const Standard_Boolean isSpline =
    aBasis->IsKind(QRV_TYPE(Geom2d_BSplineCurve)) || aBasis->IsKind(QRV_TYPE(Geom2d_BezierCurve));
  if (isConic == theCurve.IsLinear || (!isConic && !isSpline))
    return nullptr;
  if (isConic
      && (std::fabs(theFirst - theCurve.First) > Precision::PConfusion()
          || std::fabs(theLast - theCurve.Last) > Precision::PConfusion()))
    return nullptr;
  quorvane::handle<Geom2d_BSplineCurve> aSpline;
  try
  {
    aSpline = Geom2dConvert::CurveToBSplineCurve(
      isConic ? quorvane::handle<Geom2d_Curve>(new Geom2d_TrimmedCurve(aBasis, theFirst, theLast)) : aBasis);
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
  for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
    aSpline->SetPole(i, aMap(aSpline->Pole(i).XY()));
  if (k != 1.0)
  {
    TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
    aSpline->Knots(aKnots);
    for (Standard_Integer i = aKnots.Lower(); i <= aKnots.Upper(); ++i)
      aKnots(i) *= k;
    aSpline->SetKnots(aKnots);
  }
  return aSpline;
}

Standard_Boolean BRepBuilderAPI_Modifier::Perform(const TopoDS_Shape& theS, const Mapping& theMapping)
{
  myMapping = &theMapping;
  myIsOk = Standard_True;
  myResult.Nullify();
  myModified.Clear();
  myCurves.Clear();
  if (theS.IsNull())
    return Standard_False;
  const TopoDS_Shape aCopy = copy(theS.Oriented(TopAbs_FORWARD));
  if (!myIsOk)
  {
    myModified.Clear();
    return Standard_False;
  }
  myResult = aCopy.Oriented(TopAbs::Compose(aCopy.Orientation(), theS.Orientation()));
  return Standard_True;
}

TopoDS_Shape BRepBuilderAPI_Modifier::copy(const TopoDS_Shape& theS)
{
  if (const TopoDS_Shape* aDone = myModified.Seek(theS))
    return *aDone;
  TopoDS_Shape aNew;
  switch (theS.ShapeType())
  {
    case TopAbs_VERTEX:
      aNew = copyVertex(theS);
      break;
    case TopAbs_EDGE:
      aNew = copyEdge(theS);
      break;
    case TopAbs_FACE:
      aNew = copyFace(theS);
      // A mapping that turns space over turns faces inside out: reversed, they face outwards again.
      if (myMapping->IsNegative())
        aNew.Reverse();
      break;
    default:
      aNew = theS.Located(TopLoc_Location()).EmptyCopied();
      addChildren(theS, aNew);
      break;
  }
  const TopoDS_TShape& anOld = *theS.TShape();
  aNew.TShape()->Closed(anOld.Closed());
  aNew.TShape()->Orientable(anOld.Orientable());
  aNew.TShape()->Infinite(anOld.Infinite());
  aNew.TShape()->Convex(anOld.Convex());
  myModified.Bind(theS, aNew);
  return aNew;
}

void BRepBuilderAPI_Modifier::addChildren(const TopoDS_Shape& theFrom, TopoDS_Shape& theTo)
{
  const BRep_Builder aBuilder;
  for (TopoDS_Iterator anIter(theFrom, Standard_False, Standard_True); anIter.More(); anIter.Next())
  {
    const TopoDS_Shape& aChild = anIter.Value();
    const TopoDS_Shape aNew = copy(aChild.Oriented(TopAbs_FORWARD));
    aBuilder.Add(theTo, aNew.Oriented(TopAbs::Compose(aNew.Orientation(), aChild.Orientation())));
  }
}

TopoDS_Shape BRepBuilderAPI_Modifier::copyVertex(const TopoDS_Shape& theS)
{
  const TopoDS_Vertex& aVertex = TopoDS::Vertex(theS);
  TopoDS_Vertex aNew;
  BRep_Builder().MakeVertex(aNew, myMapping->Point(BRep_Tool::Pnt(aVertex)),
                            myMapping->Tolerance(BRep_Tool::Tolerance(aVertex)));
  return aNew;
}

TopoDS_Shape BRepBuilderAPI_Modifier::copyEdge(const TopoDS_Shape& theS)
{
  const TopoDS_Edge& anEdge = TopoDS::Edge(theS);
  const BRep_Builder aBuilder;
  const Standard_Real aTol = myMapping->Tolerance(BRep_Tool::Tolerance(anEdge));
  TopoDS_Edge aNew;
  aBuilder.MakeEdge(aNew);
  CurveImage anImage;
  anImage.Original = BRep_Tool::Curve(anEdge, anImage.First, anImage.Last);
  if (anImage.Original.IsNull())
  {
    BRep_Tool::Range(anEdge, anImage.First, anImage.Last);
    anImage.NewFirst = anImage.First;
    anImage.NewLast = anImage.Last;
  }
  else if (myMapping->Curve(anImage))
    aBuilder.UpdateEdge(aNew, anImage.Image, aTol);
  else
    myIsOk = Standard_False;
  aBuilder.Range(aNew, anImage.NewFirst, anImage.NewLast, Standard_True);
  aBuilder.UpdateEdge(aNew, aTol);
  aBuilder.Degenerated(aNew, BRep_Tool::Degenerated(anEdge));
  aBuilder.SameParameter(aNew, BRep_Tool::SameParameter(anEdge));
  aBuilder.SameRange(aNew, BRep_Tool::SameRange(anEdge));
  myCurves.Bind(aNew, anImage);
  addChildren(theS, aNew);

  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D(anEdge, aLoc);
  if (!aPolygon.IsNull())
  {
    const quorvane::handle<Poly_Polygon3D> aCopy = aPolygon->Copy();
    for (Standard_Integer i = aCopy->Nodes().Lower(); i <= aCopy->Nodes().Upper(); ++i)
      aCopy->ChangeNodes().ChangeValue(i) = myMapping->Point(placed(aCopy->Nodes().Value(i), aLoc));
    mapParameters(aCopy->ChangeParameters(), anImage);
    aBuilder.UpdateEdge(aNew, aCopy);
  }

  // Curves on surfaces of an edge without 3D curve go with it; those of the
  // other edges, and of degenerated edges (which lie in faces), are made
  // again on the faces' new surfaces.
  if (anImage.Original.IsNull() && !BRep_Tool::Degenerated(anEdge))
  {
    const BRep_TEdge* aBody = dynamic_cast<const BRep_TEdge*>(anEdge.TShape().get());
    for (const BRep_TEdge::CurveOnSurface& aRep : aBody->CurvesOnSurface())
    {
      const TopLoc_Location aRepLoc = anEdge.Location() * aRep.Location;
      const quorvane::handle<Geom_Surface> aSurface =
        aRepLoc.IsIdentity()
          ? aRep.Surface
          : quorvane::handle<Geom_Surface>::DownCast(aRep.Surface->Transformed(aRepLoc.Transformation()));
      Standard_Real aBox[4] = { RealLast(), RealFirst(), RealLast(), RealFirst() };
      addToBox(aRep.PCurve, aRep.First, aRep.Last, aBox);
      addToBox(aRep.PCurve2, aRep.First, aRep.Last, aBox);
      if (aBox[0] > aBox[1])
        aSurface->Bounds(aBox[0], aBox[1], aBox[2], aBox[3]);
      const quorvane::handle<Geom_Surface> anImageSurface = myMapping->Surface(aSurface, aBox);
      const quorvane::handle<Geom2d_Curve> aPC1 =
        anImageSurface.IsNull()
          ? nullptr
          : myMapping->PCurve(aRep.PCurve, aRep.First, aRep.Last, aSurface, anImageSurface, anImage);
      const quorvane::handle<Geom2d_Curve> aPC2 =
        aRep.PCurve2.IsNull() || aPC1.IsNull()
          ? nullptr
          : myMapping->PCurve(aRep.PCurve2, aRep.First, aRep.Last, aSurface, anImageSurface, anImage);
      if (aPC1.IsNull() || (!aRep.PCurve2.IsNull() && aPC2.IsNull()))
      {
        myIsOk = Standard_False;
        continue;
      }
      aBuilder.UpdateEdge(aNew, aPC1, aPC2, anImageSurface, TopLoc_Location(), aTol);
      aBuilder.Range(aNew, anImageSurface, TopLoc_Location(), aRep.First, aRep.Last);
    }
  }
  return aNew;
}

TopoDS_Shape BRepBuilderAPI_Modifier::copyFace(const TopoDS_Shape& theS)
{
  const TopoDS_Face& aFace = TopoDS::Face(theS);
  const BRep_Builder aBuilder;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
  Standard_Real aBox[4] = { 0.0, 0.0, 0.0, 0.0 };
  if (!aSurface.IsNull())
    faceBox(aFace, aSurface, aBox);
  const quorvane::handle<Geom_Surface> anImage = aSurface.IsNull() ? nullptr : myMapping->Surface(aSurface, aBox);
  if (!aSurface.IsNull() && anImage.IsNull())
    myIsOk = Standard_False;
  TopoDS_Face aNew;
  if (anImage.IsNull())
    aBuilder.MakeFace(aNew);
  else
    aBuilder.MakeFace(aNew, anImage, myMapping->Tolerance(BRep_Tool::Tolerance(aFace)));
  aBuilder.NaturalRestriction(aNew, BRep_Tool::NaturalRestriction(aFace));

  TopLoc_Location aTriLoc;
  const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace, aTriLoc);
  quorvane::handle<Poly_Triangulation> aNewTri;
  if (!aTri.IsNull())
  {
    aNewTri = aTri->Copy();
    const gp_Trsf aTrsf = aTriLoc.Transformation();
    for (Standard_Integer i = 1; i <= aNewTri->NbNodes(); ++i)
    {
      aNewTri->SetNode(i, myMapping->Point(placed(aTri->Node(i), aTriLoc)));
      if (aNewTri->HasNormals())
        aNewTri->SetNormal(i, myMapping->Normal(aTri->Normal(i).Transformed(aTrsf)));
    }
    Standard_Boolean hasUV = aNewTri->HasUVNodes() && !anImage.IsNull();
    for (Standard_Integer i = 1; i <= aNewTri->NbNodes() && hasUV; ++i)
    {
      gp_Pnt2d aUV = aTri->UVNode(i);
      hasUV = myMapping->UV(aSurface, anImage, aUV);
      aNewTri->SetUVNode(i, aUV);
    }
    if (aNewTri->HasUVNodes() && !hasUV)
      aNewTri->RemoveUVNodes();
    aBuilder.UpdateFace(aNew, aNewTri);
  }

  TopoDS_Shape aNewShape = aNew;
  addChildren(theS, aNewShape);

  // The curves of the edges on the new surface, and their polygons on the new mesh.
  TopTools_MapOfShape aDone;
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (!aDone.Add(anEdge))
      continue;
    const TopoDS_Edge aNewEdge = TopoDS::Edge(myModified.Find(anEdge.Oriented(TopAbs_FORWARD)));
    const CurveImage& aCurve = myCurves.Find(aNewEdge);
    const Standard_Real aTol = BRep_Tool::Tolerance(aNewEdge);
    const TopoDS_Edge aForward = TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD));
    const Standard_Boolean isSeam = BRep_Tool::IsClosed(anEdge, aFace);
    if (!anImage.IsNull())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(aForward, aFace, aFirst, aLast);
      if (!aPC.IsNull())
      {
        Standard_Real aFirst2 = 0.0, aLast2 = 0.0;
        const quorvane::handle<Geom2d_Curve> aPC2 =
          isSeam ? BRep_Tool::CurveOnSurface(TopoDS::Edge(aForward.Reversed()), aFace, aFirst2, aLast2) : nullptr;
        const quorvane::handle<Geom2d_Curve> aNewPC =
          myMapping->PCurve(aPC, aFirst, aLast, aSurface, anImage, aCurve);
        const quorvane::handle<Geom2d_Curve> aNewPC2 =
          aPC2.IsNull() ? nullptr : myMapping->PCurve(aPC2, aFirst2, aLast2, aSurface, anImage, aCurve);
        if (aNewPC.IsNull() || (!aPC2.IsNull() && aNewPC2.IsNull()))
          myIsOk = Standard_False;
        else
        {
          aBuilder.UpdateEdge(aNewEdge, aNewPC, aNewPC2, aNew, aTol);
          if (aCurve.Original.IsNull())
            aBuilder.Range(aNewEdge, aNew, aFirst, aLast);
        }
      }
    }
    if (!aTri.IsNull())
    {
      const quorvane::handle<Poly_PolygonOnTriangulation> aPoly =
        BRep_Tool::PolygonOnTriangulation(aForward, aTri, aTriLoc);
      const quorvane::handle<Poly_PolygonOnTriangulation> aPoly2 =
        isSeam ? BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(aForward.Reversed()), aTri, aTriLoc) : nullptr;
      if (!aPoly.IsNull())
        aBuilder.UpdateEdge(aNewEdge, mapPolygon(aPoly, aCurve), aPoly2 == aPoly ? nullptr : mapPolygon(aPoly2, aCurve),
                            aNewTri, TopLoc_Location());
    }
  }
  return aNewShape;
}
