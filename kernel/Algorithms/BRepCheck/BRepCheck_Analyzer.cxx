#include <BRepCheck_Analyzer.hxx>

#include <BRepCheck_Shell.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace
{
  //! Samples per edge for the signed area of a wire in the parameter plane.
  constexpr int THE_AREA_SAMPLES = 16;
  //! Tolerances beyond this are not lengths a model can mean.
  constexpr Standard_Real THE_TOLERANCE_LIMIT = 1.0e7;

  bool isBounding(const TopoDS_Shape& theShape)
  {
    return theShape.Orientation() == TopAbs_FORWARD || theShape.Orientation() == TopAbs_REVERSED;
  }

  //! Faults collected by kind so that they come out vertices first.
  struct Collector
  {
    std::vector<BRepCheck_Analyzer::Fault> ByKind[TopAbs_SHAPE + 1];
    std::set<std::pair<const void*, int>> Seen;

    void Add(const TopoDS_Shape& theShape, const BRepCheck_Status theStatus)
    {
      if (Seen.emplace(theShape.TShape().get(), int(theStatus)).second)
        ByKind[theShape.ShapeType()].push_back({theShape, theStatus});
    }
  };

  void checkEdge(const TopoDS_Edge& theEdge, const TopTools_IndexedMapOfShape& theFaces, const bool theGeom,
                 Collector& theOut)
  {
    const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
    if (!std::isfinite(aTol) || aTol < 0.0 || aTol > THE_TOLERANCE_LIMIT)
    {
      theOut.Add(theEdge, BRepCheck_InvalidToleranceValue);
      return;
    }
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const bool isDegenerated = BRep_Tool::Degenerated(theEdge);
    const bool has3d = !BRep_Tool::Curve(theEdge, aFirst, aLast).IsNull();
    if (isDegenerated && has3d)
      theOut.Add(theEdge, BRepCheck_InvalidDegeneratedFlag);
    if (!isDegenerated && !has3d)
      theOut.Add(theEdge, BRepCheck_No3DCurve);
    if (has3d && (!std::isfinite(aFirst) || !std::isfinite(aLast) || !(aFirst < aLast)))
      theOut.Add(theEdge, BRepCheck_InvalidGeometry);
    bool hasPCurve = false;
    for (Standard_Integer i = 1; i <= theFaces.Extent(); ++i)
    {
      const TopoDS_Face& aFace = TopoDS::Face(theFaces(i));
      if (!ShapeAnalysis_Edge::HasPCurve(theEdge, aFace))
      {
        theOut.Add(theEdge, BRepCheck_NoCurveOnSurface);
        continue;
      }
      hasPCurve = true;
      if (!theGeom)
        continue;
      ShapeAnalysis_Edge anAnalysis;
      if (anAnalysis.CheckVerticesWithPCurve(theEdge, aFace))
      {
        if (anAnalysis.Status(ShapeExtend_DONE1))
          theOut.Add(ShapeAnalysis_Edge::FirstVertex(theEdge), BRepCheck_InvalidPointOnPCurve);
        if (anAnalysis.Status(ShapeExtend_DONE2))
          theOut.Add(ShapeAnalysis_Edge::LastVertex(theEdge), BRepCheck_InvalidPointOnPCurve);
      }
    }
    if (!has3d)
      return;
    if (!BRep_Tool::SameParameter(theEdge) || !BRep_Tool::SameRange(theEdge))
      theOut.Add(theEdge, BRepCheck_InvalidSameParameterFlag);
    if (!theGeom)
      return;
    ShapeAnalysis_Edge anAnalysis;
    if (anAnalysis.CheckVerticesWithCurve3d(theEdge))
    {
      if (anAnalysis.Status(ShapeExtend_DONE1))
        theOut.Add(ShapeAnalysis_Edge::FirstVertex(theEdge), BRepCheck_InvalidPointOnCurve);
      if (anAnalysis.Status(ShapeExtend_DONE2))
        theOut.Add(ShapeAnalysis_Edge::LastVertex(theEdge), BRepCheck_InvalidPointOnCurve);
    }
    if (hasPCurve && !isDegenerated)
    {
      Standard_Real aDev = 0.0;
      ShapeAnalysis_Edge aSame;
      if (aSame.CheckSameParameter(theEdge, aDev) || aSame.Status(ShapeExtend_FAIL1))
        theOut.Add(theEdge, BRepCheck_InvalidCurveOnSurface);
    }
  }

  //! The pcurve of an edge in the parameter plane as a polygon, in the
  //! edge's own direction: exact at the knots of a line or a degree-1
  //! B-spline (their pieces are straight), else THE_AREA_SAMPLES chords.
  //! Empty when the pcurve is missing or a point is not finite.
  std::vector<gp_XY> pcurvePolygon(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    if (aCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
      return {};
    quorvane::handle<Geom2d_Curve> aBasis = aCurve;
    for (int aDepth = 0; aDepth < 4; ++aDepth)
    {
      const auto aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(aBasis);
      if (aTrimmed.IsNull())
        break;
      aBasis = aTrimmed->BasisCurve();
    }
    std::vector<Standard_Real> aParams;
    const auto aSpline = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aBasis);
    if (!quorvane::handle<Geom2d_Line>::DownCast(aBasis).IsNull())
      aParams = {aFirst, aLast};
    else if (!aSpline.IsNull() && aSpline->Degree() == 1 && !aSpline->IsPeriodic()
             && aSpline->NbKnots() <= THE_AREA_SAMPLES + 1)
    {
      const Standard_Real aLow = std::min(aFirst, aLast), aHigh = std::max(aFirst, aLast);
      aParams.push_back(aFirst);
      std::vector<Standard_Real> anInner;
      for (Standard_Integer k = 1; k <= aSpline->NbKnots(); ++k)
        if (aSpline->Knot(k) > aLow && aSpline->Knot(k) < aHigh)
          anInner.push_back(aSpline->Knot(k));
      if (aFirst > aLast)
        std::reverse(anInner.begin(), anInner.end());
      aParams.insert(aParams.end(), anInner.begin(), anInner.end());
      aParams.push_back(aLast);
    }
    else
      for (int i = 0; i <= THE_AREA_SAMPLES; ++i)
        aParams.push_back(aFirst + (aLast - aFirst) * i / THE_AREA_SAMPLES);
    std::vector<gp_XY> aPoints;
    aPoints.reserve(aParams.size());
    for (const Standard_Real t : aParams)
    {
      const gp_XY aP = aCurve->Value(t).XY();
      if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()))
        return {};
      aPoints.push_back(aP);
    }
    return aPoints;
  }

  //! The pcurve polygons of a face's wires, edge by edge in wire order.
  struct FacePolygons
  {
    struct Edge
    {
      int Wire;
      bool IsReversed;
      std::vector<gp_XY> Points; //!< in the edge's own direction
      TopoDS_Vertex Ends[2];     //!< at the first and the last point
    };
    std::vector<Edge> Edges;
    bool IsComplete = true; //!< every edge has its polygon
  };

  FacePolygons facePolygons(const std::vector<TopoDS_Wire>& theWires, const TopoDS_Face& theFace)
  {
    FacePolygons aResult;
    for (int w = 0; w < static_cast<int>(theWires.size()); ++w)
      for (TopoDS_Iterator anIt(theWires[w]); anIt.More(); anIt.Next())
      {
        if (anIt.Value().ShapeType() != TopAbs_EDGE)
          continue;
        const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
        aResult.Edges.push_back({w, anEdge.Orientation() == TopAbs_REVERSED, pcurvePolygon(anEdge, theFace), {}});
        TopExp::Vertices(anEdge, aResult.Edges.back().Ends[0], aResult.Edges.back().Ends[1]);
        aResult.IsComplete = aResult.IsComplete && !aResult.Edges.back().Points.empty();
      }
    return aResult;
  }

  //! Twice the signed area each wire's pcurves enclose (edges run as
  //! oriented); false when a polygon is missing or the sum is not finite.
  bool signedAreas(const FacePolygons& thePolygons, std::vector<Standard_Real>& theAreas)
  {
    if (!thePolygons.IsComplete)
      return false;
    for (const FacePolygons::Edge& anEdge : thePolygons.Edges)
    {
      Standard_Real& anArea = theAreas[anEdge.Wire];
      for (size_t k = 1; k < anEdge.Points.size(); ++k)
      {
        // A reversed edge runs its chords backwards: the terms change sign.
        const gp_XY& a = anEdge.Points[k - 1];
        const gp_XY& b = anEdge.Points[k];
        anArea += (anEdge.IsReversed ? -1.0 : 1.0) * (a.X() * b.Y() - b.X() * a.Y());
      }
    }
    for (const Standard_Real anArea : theAreas)
      if (!std::isfinite(anArea))
        return false;
    return true;
  }

  void checkWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const bool theGeom, Collector& theOut)
  {
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_EDGE && isBounding(anIt.Value()))
        anEdges.push_back(TopoDS::Edge(anIt.Value()));
    // A reversed wire is run from its last edge, each edge reversed.
    if (theWire.Orientation() == TopAbs_REVERSED)
      std::reverse(anEdges.begin(), anEdges.end());
    if (anEdges.empty())
    {
      theOut.Add(theWire, BRepCheck_EmptyWire);
      return;
    }
    // Each edge's ends once: every edge takes part in two junctions.
    struct Ends
    {
      TopoDS_Vertex First, Last;
      bool HasUV = false;
      gp_Pnt2d FirstUV, LastUV;
    };
    const size_t aCount = anEdges.size();
    std::vector<Ends> anEnds(aCount);
    const bool isGeom = theGeom && !theFace.IsNull();
    for (size_t i = 0; i < aCount; ++i)
    {
      anEnds[i].First = ShapeAnalysis_Edge::FirstVertex(anEdges[i]);
      anEnds[i].Last = ShapeAnalysis_Edge::LastVertex(anEdges[i]);
      anEnds[i].HasUV = isGeom && ShapeAnalysis_Edge::HasPCurve(anEdges[i], theFace);
      if (anEnds[i].HasUV)
        BRep_Tool::UVPoints(anEdges[i], theFace, anEnds[i].FirstUV, anEnds[i].LastUV);
    }
    const quorvane::handle<Geom_Surface> aSurface = isGeom ? BRep_Tool::Surface(theFace) : nullptr;
    for (size_t i = 0; i < aCount; ++i)
    {
      const Ends& aThis = anEnds[i];
      const Ends& aNext = anEnds[(i + 1) % aCount];
      const TopoDS_Vertex& anEnd = aThis.Last;
      if (anEnd.IsNull() || aNext.First.IsNull() || !anEnd.IsSame(aNext.First))
      {
        theOut.Add(theWire, BRepCheck_NotConnected);
        return;
      }
      // The pcurves must meet on the surface too, not only share the vertex.
      if (aSurface.IsNull() || !aThis.HasUV || !aNext.HasUV)
        continue;
      // The jump in (u, v) measured with the surface's speeds in the middle
      // of the edge: at a pole the points meet in space, yet the wire must
      // still close in the parameter plane through a degenerated edge.
      gp_Pnt aMiddle;
      gp_Vec aDU, aDV;
      const gp_Pnt2d aMiddleUV((aThis.FirstUV.XY() + aThis.LastUV.XY()) * 0.5);
      aSurface->D1(aMiddleUV.X(), aMiddleUV.Y(), aMiddle, aDU, aDV);
      const gp_Pnt aP1 = aSurface->Value(aThis.LastUV.X(), aThis.LastUV.Y());
      const gp_Pnt aP2 = aSurface->Value(aNext.FirstUV.X(), aNext.FirstUV.Y());
      const Standard_Real aGap = std::max(aP1.Distance(aP2),
                                          std::abs(aNext.FirstUV.X() - aThis.LastUV.X()) * aDU.Magnitude() +
                                            std::abs(aNext.FirstUV.Y() - aThis.LastUV.Y()) * aDV.Magnitude());
      if (!(aGap <= 2.0 * BRep_Tool::Tolerance(anEnd)))
      {
        theOut.Add(theWire, BRepCheck_NotConnected);
        return;
      }
    }
  }

  //! One piece of a sampled pcurve in the parameter plane.
  struct Segment
  {
    gp_XY A, B;
    int Wire, Edge, Index, Count; //!< Index along its edge (1..Count)
  };

  Standard_Real orientation(const gp_XY& a, const gp_XY& b, const gp_XY& c)
  {
    return (b - a).Crossed(c - a);
  }

  //! Whether the two pieces meet anywhere but at the ends of their edges
  //! (where edges meet at shared vertices); pieces on one line are left to
  //! the other checks. theAtVertex tells whether a point of the parameter
  //! plane lies within the tolerance of an edge's end vertex.
  template <typename AtVertex>
  bool crosses(const Segment& s, const Segment& t, const Standard_Real theEps, const Standard_Real theNear,
               const AtVertex& theAtVertex)
  {
    if (s.Edge == t.Edge && std::abs(s.Index - t.Index) <= 1)
      return false;
    const Standard_Real o1 = orientation(s.A, s.B, t.A), o2 = orientation(s.A, s.B, t.B);
    const Standard_Real o3 = orientation(t.A, t.B, s.A), o4 = orientation(t.A, t.B, s.B);
    // A point within theNear of the other piece's line is on it (o is the
    // distance times the piece's length): projected pcurves running along
    // one line are not exactly straight.
    const Standard_Real anEpsS = std::max(theEps, theNear * (s.B - s.A).Modulus());
    const Standard_Real anEpsT = std::max(theEps, theNear * (t.B - t.A).Modulus());
    const auto sign = [](const Standard_Real o, const Standard_Real theLimit) {
      return o > theLimit ? 1 : (o < -theLimit ? -1 : 0);
    };
    const int s1 = sign(o1, anEpsS), s2 = sign(o2, anEpsS), s3 = sign(o3, anEpsT), s4 = sign(o4, anEpsT);
    if (s1 * s2 > 0 || s3 * s4 > 0 || (s1 == 0 && s2 == 0) || (s3 == 0 && s4 == 0))
      return false;
    // An end on the other's line is the meeting point; it counts only on
    // the other piece itself, not on its line beyond it.
    gp_XY aMeet;
    if (s1 == 0 || s2 == 0)
      aMeet = s1 == 0 ? t.A : t.B;
    else if (s3 == 0 || s4 == 0)
      aMeet = s3 == 0 ? s.A : s.B;
    else
    {
      const Standard_Real aDenominator = o1 - o2;
      if (std::abs(aDenominator) <= theEps)
        return false;
      aMeet = t.A + (t.B - t.A) * (o1 / aDenominator);
    }
    const auto distance = [&aMeet](const Segment& theSeg) {
      const gp_XY aD = theSeg.B - theSeg.A;
      const Standard_Real aSquare = aD.SquareModulus();
      const Standard_Real aT = aSquare > 0.0 ? std::min(1.0, std::max(0.0, (aMeet - theSeg.A).Dot(aD) / aSquare)) : 0.0;
      return (aMeet - (theSeg.A + aD * aT)).Modulus();
    };
    if (distance(s) > theNear || distance(t) > theNear)
      return false;
    // Pcurves of edges meeting at a vertex may end apart by as much as its
    // tolerance: touching there is not crossing.
    const auto atEdgeEnd = [&](const Segment& theSeg) {
      return (theSeg.Index == 1 && ((aMeet - theSeg.A).Modulus() <= theNear || theAtVertex(theSeg.Edge, 0, aMeet)))
             || (theSeg.Index == theSeg.Count
                 && ((aMeet - theSeg.B).Modulus() <= theNear || theAtVertex(theSeg.Edge, 1, aMeet)));
    };
    return !(atEdgeEnd(s) && atEdgeEnd(t));
  }

  //! Crossings between the pcurves of theWires on theFace, through a grid
  //! of cells about as many as the pieces (not all pairs): a wire crossing
  //! itself or two wires crossing each other.
  void checkCrossings(const std::vector<TopoDS_Wire>& theWires, const FacePolygons& thePolygons,
                      const TopoDS_Face& theFace, Collector& theOut)
  {
    if (!thePolygons.IsComplete)
      return;
    std::vector<Segment> aSegments;
    for (int e = 0; e < static_cast<int>(thePolygons.Edges.size()); ++e)
    {
      const FacePolygons::Edge& anEdge = thePolygons.Edges[e];
      const int aCount = static_cast<int>(anEdge.Points.size()) - 1;
      for (int i = 1; i <= aCount; ++i)
        aSegments.push_back({anEdge.Points[i - 1], anEdge.Points[i], anEdge.Wire, e, i, aCount});
    }
    if (aSegments.size() < 2)
      return;
    gp_XY aMin = aSegments[0].A, aMax = aSegments[0].A;
    for (const Segment& aSeg : aSegments)
      for (const gp_XY& p : {aSeg.A, aSeg.B})
      {
        aMin.SetCoord(std::min(aMin.X(), p.X()), std::min(aMin.Y(), p.Y()));
        aMax.SetCoord(std::max(aMax.X(), p.X()), std::max(aMax.Y(), p.Y()));
      }
    const gp_XY aSize = aMax - aMin;
    const Standard_Real aScale = std::max(aSize.X(), aSize.Y());
    if (!(aScale > 0.0) || !std::isfinite(aScale))
      return;
    const Standard_Real anEps = 1.0e-12 * aScale * aScale;
    const int aCells = std::max(1, std::min(1024, static_cast<int>(std::sqrt(double(aSegments.size())))));
    const auto cellOf = [&](const Standard_Real x, const Standard_Real lo, const Standard_Real size) {
      return size > 0.0 ? std::min(aCells - 1, static_cast<int>((x - lo) / size * aCells)) : 0;
    };
    std::vector<std::vector<int>> aGrid(size_t(aCells) * aCells);
    for (int k = 0; k < static_cast<int>(aSegments.size()); ++k)
    {
      const Segment& aSeg = aSegments[k];
      const int i0 = cellOf(std::min(aSeg.A.X(), aSeg.B.X()), aMin.X(), aSize.X());
      const int i1 = cellOf(std::max(aSeg.A.X(), aSeg.B.X()), aMin.X(), aSize.X());
      const int j0 = cellOf(std::min(aSeg.A.Y(), aSeg.B.Y()), aMin.Y(), aSize.Y());
      const int j1 = cellOf(std::max(aSeg.A.Y(), aSeg.B.Y()), aMin.Y(), aSize.Y());
      for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
          aGrid[size_t(i) * aCells + j].push_back(k);
    }
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    const auto atVertex = [&](const int theEdge, const int theEnd, const gp_XY& theUV) {
      const TopoDS_Vertex& aVertex = thePolygons.Edges[theEdge].Ends[theEnd];
      return !aVertex.IsNull() && !aSurface.IsNull()
             && aSurface->Value(theUV.X(), theUV.Y()).Distance(BRep_Tool::Pnt(aVertex)) <= BRep_Tool::Tolerance(aVertex);
    };
    for (const std::vector<int>& aCell : aGrid)
      for (size_t m = 0; m < aCell.size(); ++m)
        for (size_t n = m + 1; n < aCell.size(); ++n)
        {
          const Segment& s = aSegments[aCell[m]];
          const Segment& t = aSegments[aCell[n]];
          if (!crosses(s, t, anEps, 1.0e-7 * aScale, atVertex))
            continue;
          if (s.Wire == t.Wire)
            theOut.Add(theWires[s.Wire], BRepCheck_SelfIntersectingWire);
          else
            theOut.Add(theFace, BRepCheck_IntersectingWires);
        }
  }

  void checkFace(const TopoDS_Face& theFace, const bool theGeom, Collector& theOut)
  {
    if (BRep_Tool::Surface(theFace).IsNull())
    {
      theOut.Add(theFace, BRepCheck_NoSurface);
      return;
    }
    const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
    std::vector<TopoDS_Wire> aWires;
    for (TopoDS_Iterator anIt(aForward); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_WIRE && isBounding(anIt.Value()))
        aWires.push_back(TopoDS::Wire(anIt.Value()));
    for (const TopoDS_Wire& aWire : aWires)
      checkWire(aWire, aForward, theGeom, theOut);
    if (!theGeom || aWires.empty())
      return;
    const FacePolygons aPolygons = facePolygons(aWires, aForward);
    checkCrossings(aWires, aPolygons, aForward, theOut);
    // The outer wire encloses the most; it runs counter-clockwise in (u, v)
    // (about the normal), holes the other way.
    std::vector<Standard_Real> anAreas(aWires.size(), 0.0);
    if (!signedAreas(aPolygons, anAreas))
      return;
    size_t anOuter = 0;
    for (size_t i = 0; i < aWires.size(); ++i)
      if (std::abs(anAreas[i]) > std::abs(anAreas[anOuter]))
        anOuter = i;
    for (size_t i = 0; i < aWires.size(); ++i)
      if ((i == anOuter) != (anAreas[i] > 0.0))
        theOut.Add(aWires[i], BRepCheck_BadOrientationOfSubshape);
  }

  //! The shell's own faults; inside a solid, a shell that only points the
  //! wrong way is the solid's fault (or a cavity), reported there.
  //! theCheck and theReversed check the shell and its reverse; each keeps
  //! what it found, so that the solid's own test reuses it (the orientation
  //! integrates the enclosed volume over every face).
  void checkShell(BRepCheck_Shell& theCheck, BRepCheck_Shell& theReversed, const TopoDS_Shell& theShell,
                  const bool theInSolid, Collector& theOut)
  {
    const BRepCheck_Status aClosed = theCheck.Closed();
    if (aClosed != BRepCheck_NoError)
      theOut.Add(theShell, aClosed);
    if (theCheck.Orientation() == BRepCheck_NoError)
      return;
    if (!theInSolid || theReversed.Orientation() != BRepCheck_NoError)
      theOut.Add(theShell, BRepCheck_BadOrientation);
  }

  void checkShell(const TopoDS_Shell& theShell, const bool theInSolid, Collector& theOut)
  {
    BRepCheck_Shell aCheck(theShell);
    BRepCheck_Shell aReversed(TopoDS::Shell(theShell.Reversed()));
    checkShell(aCheck, aReversed, theShell, theInSolid, theOut);
  }

  void checkSolid(const TopoDS_Shape& theSolid, Collector& theOut)
  {
    bool isFirst = true;
    for (TopoDS_Iterator anIt(theSolid); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_SHELL)
        continue;
      const TopoDS_Shell aShell = TopoDS::Shell(anIt.Value().Oriented(
        TopAbs::Compose(anIt.Value().Orientation(), theSolid.Orientation())));
      BRepCheck_Shell aCheck(aShell);
      BRepCheck_Shell aReversed(TopoDS::Shell(aShell.Reversed()));
      checkShell(aCheck, aReversed, aShell, true, theOut);
      if (isFirst && aCheck.Orientation() != BRepCheck_NoError && aReversed.Orientation() == BRepCheck_NoError)
        theOut.Add(theSolid, BRepCheck_BadOrientation);
      isFirst = false;
    }
  }
}

BRepCheck_Analyzer::BRepCheck_Analyzer(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls)
{
  Init(theShape, theGeomControls);
}

void BRepCheck_Analyzer::Init(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls)
{
  myShape = theShape;
  myFaults.Clear();
  if (theShape.IsNull())
    return;
  Collector aCollector;
  try
  {
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
    for (Standard_Integer i = 1; i <= aVertices.Extent(); ++i)
    {
      const TopoDS_Vertex& aVertex = TopoDS::Vertex(aVertices(i));
      const Standard_Real aTol = BRep_Tool::Tolerance(aVertex);
      const gp_Pnt aP = BRep_Tool::Pnt(aVertex);
      if (!std::isfinite(aTol) || aTol < 0.0 || aTol > THE_TOLERANCE_LIMIT)
        aCollector.Add(aVertex, BRepCheck_InvalidToleranceValue);
      if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
        aCollector.Add(aVertex, BRepCheck_InvalidPointOnCurve);
    }

    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (Standard_Integer i = 1; i <= anEdgeFaces.Extent(); ++i)
    {
      TopTools_IndexedMapOfShape aFaces;
      for (TopTools_ListOfShape::Iterator anIt(anEdgeFaces(i)); anIt.More(); anIt.Next())
        aFaces.Add(anIt.Value().Oriented(TopAbs_FORWARD));
      checkEdge(TopoDS::Edge(anEdgeFaces.FindKey(i)), aFaces, theGeomControls, aCollector);
    }

    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
    for (Standard_Integer i = 1; i <= aFaces.Extent(); ++i)
      checkFace(TopoDS::Face(aFaces(i)), theGeomControls, aCollector);

    TopTools_IndexedMapOfShape aSolids, aShellsInSolids;
    TopExp::MapShapes(theShape, TopAbs_SOLID, aSolids);
    for (Standard_Integer i = 1; i <= aSolids.Extent(); ++i)
    {
      checkSolid(aSolids(i), aCollector);
      TopExp::MapShapes(aSolids(i), TopAbs_SHELL, aShellsInSolids);
    }
    TopTools_IndexedMapOfShape aShells;
    TopExp::MapShapes(theShape, TopAbs_SHELL, aShells);
    for (Standard_Integer i = 1; i <= aShells.Extent(); ++i)
      if (!aShellsInSolids.Contains(aShells(i)))
        checkShell(TopoDS::Shell(aShells(i)), false, aCollector);
  }
  catch (const Standard_Failure&)
  {
    aCollector.Add(theShape, BRepCheck_InvalidGeometry);
  }
  for (int aKind = TopAbs_SHAPE; aKind >= TopAbs_COMPOUND; --aKind)
    for (const Fault& aFault : aCollector.ByKind[aKind])
      myFaults.Append(aFault);
}

Standard_Boolean BRepCheck_Analyzer::IsValid() const
{
  return !myShape.IsNull() && myFaults.IsEmpty();
}

Standard_Boolean BRepCheck_Analyzer::IsValid(const TopoDS_Shape& theSubShape) const
{
  if (myShape.IsNull())
    return Standard_False;
  for (NCollection_Vector<Fault>::Iterator anIt(myFaults); anIt.More(); anIt.Next())
    if (anIt.Value().Shape.TShape() == theSubShape.TShape())
      return Standard_False;
  return Standard_True;
}
