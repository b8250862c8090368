#include <BRepBuilderAPI_Sewing.hxx>

#include <BRepCheck_Shell.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <Extrema_ExtPC.hxx>
#include <Bnd_Box.hxx>
#include <BVH_Traverse.hxx>
#include <BVH_PrimitiveSet.hxx>
#include <BRepBndLib.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Vec2d.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace
{
  //! Points compared along two edges before they are sewn.
  constexpr int THE_EDGE_SAMPLES = 11;
  //! Edges between the same two vertices an edge is compared with at most,
  //! so that many edges on one pair of vertices stay linear.
  constexpr size_t THE_MAX_CANDIDATES = 64;

  struct UnionFind
  {
    std::vector<int> Parent;
    explicit UnionFind(int theCount) : Parent(theCount) { std::iota(Parent.begin(), Parent.end(), 0); }
    int Find(int i)
    {
      while (Parent[i] != i)
        i = Parent[i] = Parent[Parent[i]];
      return i;
    }
    void Join(int a, int b) { Parent[Find(a)] = Find(b); }
  };

  //! Groups of points within theTol of each other (chained), through a
  //! grid of cells theTol wide: each point meets only its 27 neighbour cells.
  UnionFind clusterPoints(const std::vector<gp_Pnt>& thePoints, const Standard_Real theTol)
  {
    UnionFind aGroups(static_cast<int>(thePoints.size()));
    struct CellHash
    {
      size_t operator()(const std::array<long long, 3>& k) const
      {
        return static_cast<size_t>(static_cast<unsigned long long>(k[0]) * 73856093ULL ^
                                   static_cast<unsigned long long>(k[1]) * 19349663ULL ^
                                   static_cast<unsigned long long>(k[2]) * 83492791ULL);
      }
    };
    std::unordered_map<std::array<long long, 3>, std::vector<int>, CellHash> aCells;
    aCells.reserve(thePoints.size());
    // Cells far out share the last index; the distance test still decides.
    constexpr double THE_CELL_LIMIT = 1.0e15;
    const auto index = [&](const double x) {
      return static_cast<long long>(std::floor(std::max(-THE_CELL_LIMIT, std::min(THE_CELL_LIMIT, x / theTol))));
    };
    const auto cellOf = [&](const gp_Pnt& p) {
      return std::array<long long, 3>{index(p.X()), index(p.Y()), index(p.Z())};
    };
    for (int i = 0; i < static_cast<int>(thePoints.size()); ++i)
    {
      if (!std::isfinite(thePoints[i].X()) || !std::isfinite(thePoints[i].Y()) || !std::isfinite(thePoints[i].Z()))
        continue;
      const std::array<long long, 3> aCell = cellOf(thePoints[i]);
      for (long long dx = -1; dx <= 1; ++dx)
        for (long long dy = -1; dy <= 1; ++dy)
          for (long long dz = -1; dz <= 1; ++dz)
          {
            const auto aFound = aCells.find({aCell[0] + dx, aCell[1] + dy, aCell[2] + dz});
            if (aFound == aCells.end())
              continue;
            for (int j : aFound->second)
              if (thePoints[i].Distance(thePoints[j]) <= theTol)
                aGroups.Join(i, j);
          }
      aCells[aCell].push_back(i);
    }
    return aGroups;
  }

  //! The largest distance between the two edges' 3D curves at equal steps
  //! of their ranges, theOther run backwards when theOpposite; infinite
  //! when a curve is missing.
  Standard_Real deviation(const TopoDS_Edge& theEdge, const TopoDS_Edge& theOther, const bool theOpposite)
  {
    Standard_Real f1 = 0.0, l1 = 0.0, f2 = 0.0, l2 = 0.0;
    const auto c1 = BRep_Tool::Curve(theEdge, f1, l1);
    const auto c2 = BRep_Tool::Curve(theOther, f2, l2);
    if (c1.IsNull() || c2.IsNull())
      return HUGE_VAL;
    Standard_Real aMax = 0.0;
    for (int i = 0; i <= THE_EDGE_SAMPLES; ++i)
    {
      const Standard_Real t = Standard_Real(i) / THE_EDGE_SAMPLES;
      const Standard_Real t2 = theOpposite ? 1.0 - t : t;
      const Standard_Real d = c1->Value(f1 + (l1 - f1) * t).Distance(c2->Value(f2 + (l2 - f2) * t2));
      if (!(d <= aMax))
        aMax = std::isfinite(d) ? d : HUGE_VAL;
    }
    return aMax;
  }

  //! The largest distance from points at equal steps of theEdge's 3D curve
  //! to theOther's, wherever on it they come nearest: the gap between two
  //! curves of one path run at different paces. Infinite when a curve is
  //! missing or a point finds no nearest point.
  Standard_Real distanceAlong(const TopoDS_Edge& theEdge, const TopoDS_Edge& theOther)
  {
    Standard_Real f1 = 0.0, l1 = 0.0, f2 = 0.0, l2 = 0.0;
    const auto c1 = BRep_Tool::Curve(theEdge, f1, l1);
    if (c1.IsNull() || BRep_Tool::Curve(theOther, f2, l2).IsNull())
      return HUGE_VAL;
    Standard_Real aMax = 0.0;
    try
    {
      const BRepAdaptor_Curve anOther(theOther);
      Extrema_ExtPC aProjector;
      aProjector.Initialize(anOther, anOther.FirstParameter(), anOther.LastParameter());
      for (int i = 0; i <= THE_EDGE_SAMPLES; ++i)
      {
        aProjector.PerformNearest(c1->Value(f1 + (l1 - f1) * Standard_Real(i) / THE_EDGE_SAMPLES));
        if (!aProjector.IsDone() || aProjector.NbExt() < 1)
          return HUGE_VAL;
        const Standard_Real d = std::sqrt(aProjector.SquareDistance(1));
        if (!(d <= aMax))
          aMax = std::isfinite(d) ? d : HUGE_VAL;
      }
    }
    catch (const Standard_Failure&)
    {
      return HUGE_VAL;
    }
    return aMax;
  }

  //! theEdge's 3D curve projected on theFace, moved by whole periods of
  //! the surface to start where theStart (theOther's pcurve at the matching
  //! end) lies; null when the projection fails.
  quorvane::handle<Geom2d_Curve> projectedPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                 const gp_Pnt2d& theStart, const Standard_Real theTolerance)
  {
    Standard_Real f = 0.0, l = 0.0;
    const auto aCurve = BRep_Tool::Curve(theEdge, f, l);
    const auto aSurface = BRep_Tool::Surface(theFace);
    if (aCurve.IsNull() || aSurface.IsNull())
      return nullptr;
    quorvane::handle<Geom2d_Curve> aResult;
    try
    {
      const quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> aProjector = new ShapeConstruct_ProjectCurveOnSurface();
      aProjector->Init(aSurface, theTolerance);
      if (!aProjector->Perform(aCurve, f, l, aResult) || aResult.IsNull())
        return nullptr;
    }
    catch (const Standard_Failure&)
    {
      return nullptr;
    }
    const gp_Pnt2d aFirst = aResult->Value(f);
    const auto aShift = [](const Standard_Boolean theIsPeriodic, const Standard_Real thePeriod, const Standard_Real theGap) {
      return theIsPeriodic && thePeriod > 0.0 ? thePeriod * std::round(theGap / thePeriod) : 0.0;
    };
    const gp_Vec2d aMove(aShift(aSurface->IsUPeriodic(), aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0,
                                theStart.X() - aFirst.X()),
                         aShift(aSurface->IsVPeriodic(), aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0,
                                theStart.Y() - aFirst.Y()));
    if (aMove.SquareMagnitude() > 0.0)
      aResult->Translate(aMove);
    return aResult;
  }

  //! theOther's pcurve on theFace, re-parametrised over theEdge's range
  //! (run backwards when theOpposite), and theDev, the largest distance
  //! from theEdge's curve to it on the face at samples; null when it
  //! cannot be carried. When the two curves run at different paces (the
  //! carried pcurve strays beyond theTolerance), theEdge's curve projected
  //! on the face serves instead, if it lies closer.
  quorvane::handle<Geom2d_Curve> carriedPCurve(const TopoDS_Edge& theEdge, const TopoDS_Edge& theOther,
                                               const TopoDS_Face& theFace, const bool theOpposite,
                                               const Standard_Real theTolerance, Standard_Real& theDev)
  {
    Standard_Real f = 0.0, l = 0.0, fo = 0.0, lo = 0.0;
    const auto aCurve = BRep_Tool::Curve(theEdge, f, l);
    const auto aSurface = BRep_Tool::Surface(theFace);
    const auto aPCurve = BRep_Tool::CurveOnSurface(theOther, theFace, fo, lo);
    if (aCurve.IsNull() || aSurface.IsNull() || aPCurve.IsNull() || !(fo < lo) || !(f < l))
      return nullptr;
    const Standard_Real aSame = 1.0e-9 * std::max(1.0, std::abs(l - f));
    quorvane::handle<Geom2d_Curve> aResult;
    const auto aLine = quorvane::handle<Geom2d_Line>::DownCast(aPCurve);
    if (!theOpposite && std::abs(f - fo) <= aSame && std::abs(l - lo) <= aSame)
      aResult = quorvane::handle<Geom2d_Curve>::DownCast(aPCurve->Copy());
    else if (!aLine.IsNull() && std::abs((l - f) - (lo - fo)) <= aSame)
    {
      // A line over a range of the same length: its parameter only shifts
      // (and runs backwards when opposite), still a line at unit speed.
      const gp_Pnt2d aStart = aLine->Value(theOpposite ? lo : fo);
      const gp_Dir2d aDir = theOpposite ? aLine->Position().Direction().Reversed() : aLine->Position().Direction();
      aResult = new Geom2d_Line(gp_Pnt2d(aStart.XY() - aDir.XY() * f), aDir);
    }
    else
    {
      // Knots mapped onto the edge's range: exact for polynomial pcurves.
      quorvane::handle<Geom2d_BSplineCurve> aSpline =
        Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(aPCurve, fo, lo));
      if (aSpline.IsNull())
        return nullptr;
      if (theOpposite)
        aSpline->Reverse();
      const Standard_Real a0 = aSpline->FirstParameter(), a1 = aSpline->LastParameter();
      TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
      aSpline->Knots(aKnots);
      for (Standard_Integer i = aKnots.Lower(); i <= aKnots.Upper(); ++i)
        aKnots(i) = f + (aKnots(i) - a0) * (l - f) / (a1 - a0);
      aSpline->SetKnots(aKnots);
      aResult = aSpline;
    }
    const auto aDeviation = [&](const quorvane::handle<Geom2d_Curve>& theCurve) {
      Standard_Real aMax = 0.0;
      for (int i = 0; i <= THE_EDGE_SAMPLES; ++i)
      {
        const Standard_Real t = f + (l - f) * Standard_Real(i) / THE_EDGE_SAMPLES;
        const gp_Pnt2d aUV = theCurve->Value(t);
        const Standard_Real d = aCurve->Value(t).Distance(aSurface->Value(aUV.X(), aUV.Y()));
        if (!(d <= aMax))
          aMax = std::isfinite(d) ? d : HUGE_VAL;
      }
      return aMax;
    };
    theDev = aDeviation(aResult);
    // The two edges run at different paces: theEdge's own curve is
    // projected on the face instead.
    if (!(theDev <= theTolerance))
    {
      const quorvane::handle<Geom2d_Curve> aProjected =
        projectedPCurve(theEdge, theFace, aPCurve->Value(theOpposite ? lo : fo), theTolerance);
      const Standard_Real aDev = aProjected.IsNull() ? HUGE_VAL : aDeviation(aProjected);
      if (aDev < theDev)
      {
        theDev = aDev;
        aResult = aProjected;
      }
    }
    return aResult;
  }

  //! True when theCarried (another edge's pcurve carried over theEdge's
  //! range) runs a whole period of theFace's surface away from theEdge's
  //! own pcurve all along: the two edges are the two sides of the seam of
  //! a closed surface, as a face read from its boundary curves alone has them.
  bool isPeriodApart(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& theCarried,
                     const TopoDS_Face& theFace)
  {
    Standard_Real f = 0.0, l = 0.0;
    const auto aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, f, l);
    const auto aSurface = BRep_Tool::Surface(theFace);
    if (aPCurve.IsNull() || aSurface.IsNull() || !(f < l))
      return false;
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    const Standard_Real aUPeriod = aSurface->IsUPeriodic() ? aSurface->UPeriod() : (aSurface->IsUClosed() ? aU2 - aU1 : 0.0);
    const Standard_Real aVPeriod = aSurface->IsVPeriodic() ? aSurface->VPeriod() : (aSurface->IsVClosed() ? aV2 - aV1 : 0.0);
    const gp_Vec2d aShift(aPCurve->Value(f), theCarried->Value(f));
    const bool isAlongU = aUPeriod > 0.0 && std::abs(std::abs(aShift.X()) - aUPeriod) <= 1.0e-6 * aUPeriod;
    const bool isAlongV = aVPeriod > 0.0 && std::abs(std::abs(aShift.Y()) - aVPeriod) <= 1.0e-6 * aVPeriod;
    if (isAlongU == isAlongV)
      return false;
    const Standard_Real aSame = 1.0e-6 * (isAlongU ? aUPeriod : aVPeriod);
    for (int i = 0; i <= THE_EDGE_SAMPLES; ++i)
    {
      const Standard_Real t = f + (l - f) * Standard_Real(i) / THE_EDGE_SAMPLES;
      const gp_Vec2d aGap(aPCurve->Value(t), theCarried->Value(t));
      if (!((aGap - aShift).Magnitude() <= aSame))
        return false;
    }
    return true;
  }

  //! The orientation theEdge has in theFace's wires; EXTERNAL when it has none.
  TopAbs_Orientation useIn(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
  {
    for (TopExp_Explorer anExp(theFace.Oriented(TopAbs_FORWARD), TopAbs_EDGE); anExp.More(); anExp.Next())
      if (anExp.Current().IsSame(theEdge))
        return anExp.Current().Orientation();
    return TopAbs_EXTERNAL;
  }
}

namespace
{
  //! Points in a box tree, each a box theTol wide around it.
  class PointTree : public BVH_PrimitiveSet3d
  {
  public:
    PointTree(const std::vector<gp_Pnt>& thePoints, const Standard_Real theTol) : myPoints(thePoints), myTol(theTol)
    {
      for (int i = 0; i < static_cast<int>(thePoints.size()); ++i)
        if (std::isfinite(thePoints[i].XYZ().Modulus()))
          Order.push_back(i);
      MarkDirty();
    }
    using BVH_PrimitiveSet3d::Box;
    int Size() const override { return static_cast<int>(Order.size()); }
    BVH_Box<Standard_Real, 3> Box(const int theIndex) const override
    {
      const gp_Pnt& p = myPoints[Order[theIndex]];
      return BVH_Box<Standard_Real, 3>(BVH_Vec3d(p.X() - myTol, p.Y() - myTol, p.Z() - myTol),
                                       BVH_Vec3d(p.X() + myTol, p.Y() + myTol, p.Z() + myTol));
    }
    Standard_Real Center(const int theIndex, const int theAxis) const override
    {
      return myPoints[Order[theIndex]].XYZ().Coord(theAxis + 1);
    }
    void Swap(const int theIndex1, const int theIndex2) override { std::swap(Order[theIndex1], Order[theIndex2]); }

    std::vector<int> Order;

  private:
    const std::vector<gp_Pnt>& myPoints;
    Standard_Real myTol;
  };

  //! The points of a tree whose boxes meet a query box.
  class BoxQuery : public BVH_Traverse<Standard_Real, 3>
  {
  public:
    BoxQuery(const PointTree& theTree, const Bnd_Box& theBox, std::vector<int>& theFound)
    : myTree(theTree), myFound(theFound)
    {
      theBox.Get(myMin[0], myMin[1], myMin[2], myMax[0], myMax[1], myMax[2]);
    }
    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, Standard_Real& theMetric) const override
    {
      theMetric = 0.0;
      for (int i = 0; i < 3; ++i)
        if (theMin[i] > myMax[i] || theMax[i] < myMin[i])
          return true;
      return false;
    }
    bool Accept(const int theIndex, const Standard_Real&) override
    {
      myFound.push_back(myTree.Order[theIndex]);
      return true;
    }

  private:
    const PointTree& myTree;
    std::vector<int>& myFound;
    Standard_Real myMin[3];
    Standard_Real myMax[3];
  };

  //! Cuts of one edge: at most this many pieces, so a hostile file cannot
  //! make an edge into millions.
  constexpr size_t THE_MAX_CUTS = 1000;

  //! Cuts every free edge of theAll's faces where a vertex of another free
  //! edge lies on it within theTol (away from its ends), so that a long edge
  //! meeting several shorter ones can be sewn to each. Faces with a cut edge
  //! are rebuilt; the replacements go to theHistory (an edge becomes the
  //! compound of its pieces). Edges placed inside their face, or whose
  //! pcurves do not share the 3D curve's range, are not cut.
  TopoDS_Shape cutFreeEdges(const TopoDS_Shape& theAll, const TopTools_IndexedDataMapOfShapeListOfShape& anEdgeFaces,
                            const Standard_Real theTol, ShapeBuild_ReShape& theHistory)
  {
    std::vector<TopoDS_Edge> aFree;
    std::vector<std::array<TopoDS_Vertex, 2>> anEnds;
    TopTools_IndexedMapOfShape aVertices;
    for (Standard_Integer i = 1; i <= anEdgeFaces.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
      if (anEdgeFaces(i).Extent() != 1 || BRep_Tool::Degenerated(anEdge))
        continue;
      TopoDS_Vertex v1, v2;
      TopExp::Vertices(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), v1, v2);
      if (v1.IsNull() || v2.IsNull())
        continue;
      aFree.push_back(anEdge);
      anEnds.push_back({v1, v2});
      aVertices.Add(v1);
      aVertices.Add(v2);
    }
    std::vector<gp_Pnt> aPoints;
    for (Standard_Integer i = 1; i <= aVertices.Extent(); ++i)
      aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(aVertices(i))));
    if (aPoints.empty())
      return theAll;
    PointTree aTree(aPoints, theTol);
    const quorvane::handle<BVH_Tree<Standard_Real, 3>>& aBVH = aTree.BVH();

    BRep_Builder aB;
    std::unordered_map<const TopoDS_TShape*, std::vector<TopoDS_Edge>> aPieces;
    for (size_t anIndex = 0; anIndex < aFree.size(); ++anIndex)
    {
      const TopoDS_Edge aForward = TopoDS::Edge(aFree[anIndex].Oriented(TopAbs_FORWARD));
      const TopoDS_Vertex& v1 = anEnds[anIndex][0];
      const TopoDS_Vertex& v2 = anEnds[anIndex][1];
      const gp_Pnt aP1 = BRep_Tool::Pnt(v1), aP2 = BRep_Tool::Pnt(v2);
      Standard_Real f = 0.0, l = 0.0;
      const quorvane::handle<Geom_Curve> aGeom = BRep_Tool::Curve(aForward, f, l);
      if (aGeom.IsNull() || !(f < l) || !(std::abs(f) < 1.0e100) || !(std::abs(l) < 1.0e100))
        continue;
      // A segment's box is that of its ends (within their tolerances).
      Bnd_Box aBox;
      if (!quorvane::handle<Geom_Line>::DownCast(aGeom).IsNull())
      {
        aBox.Add(aP1);
        aBox.Add(aP2);
        aBox.Enlarge(std::max(BRep_Tool::Tolerance(v1), BRep_Tool::Tolerance(v2)));
      }
      else
        BRepBndLib::Add(aForward, aBox, Standard_False);
      if (aBox.IsVoid())
        continue;
      aBox.Enlarge(theTol);
      std::vector<int> aFound;
      BoxQuery aQuery(aTree, aBox, aFound);
      aQuery.Select(aBVH);
      // Vertices at the edge's own ends are no cuts.
      aFound.erase(std::remove_if(aFound.begin(), aFound.end(),
                                  [&](const int j) {
                                    return aPoints[j].Distance(aP1) <= theTol || aPoints[j].Distance(aP2) <= theTol;
                                  }),
                   aFound.end());
      if (aFound.empty() || !BRep_Tool::SameRange(aForward) || !BRep_Tool::SameParameter(aForward))
        continue;
      std::vector<std::pair<Standard_Real, gp_Pnt>> aCuts;
      // A curve the adaptor or the projection refuses is not cut.
      try
      {
        const BRepAdaptor_Curve aCurve(aForward);
        const gp_Pnt aFirst = aCurve.Value(f), aLast = aCurve.Value(l);
        Extrema_ExtPC aProjector;
        aProjector.Initialize(aCurve, f, l);
        for (const int j : aFound)
        {
          const gp_Pnt& aP = aPoints[j];
          aProjector.PerformNearest(aP);
          if (!aProjector.IsDone() || aProjector.NbExt() < 1 || !(aProjector.SquareDistance(1) <= theTol * theTol))
            continue;
          const Standard_Real t = aProjector.Point(1).Parameter();
          const gp_Pnt aOn = aProjector.Point(1).Value();
          if (t > f && t < l && aOn.Distance(aFirst) > theTol && aOn.Distance(aLast) > theTol)
            aCuts.emplace_back(t, aOn);
        }
      }
      catch (const Standard_Failure&)
      {
        continue;
      }
      if (aCuts.empty())
        continue;
      std::sort(aCuts.begin(), aCuts.end(),
                [](const auto& theL, const auto& theR) { return theL.first < theR.first; });
      // One cut where several vertices of a group meet the edge.
      std::vector<std::pair<Standard_Real, gp_Pnt>> aKept;
      for (const auto& aCut : aCuts)
        if ((aKept.empty() || aCut.second.Distance(aKept.back().second) > theTol) && aKept.size() < THE_MAX_CUTS)
          aKept.push_back(aCut);
      const Standard_Real aVertexTol = std::max(BRep_Tool::Tolerance(aForward), Precision::Confusion());
      std::vector<TopoDS_Vertex> aChain{v1};
      std::vector<Standard_Real> aParams{f};
      for (const auto& aCut : aKept)
      {
        TopoDS_Vertex aV;
        aB.MakeVertex(aV, aCut.second, aVertexTol);
        aChain.push_back(aV);
        aParams.push_back(aCut.first);
      }
      aChain.push_back(v2);
      aParams.push_back(l);
      TopoDS_Compound aWhole;
      aB.MakeCompound(aWhole);
      std::vector<TopoDS_Edge>& aList = aPieces[aForward.TShape().get()];
      for (size_t k = 0; k + 1 < aChain.size(); ++k)
      {
        const TopoDS_Edge aPiece = ShapeBuild_Edge::CopyReplaceVertices(aForward, aChain[k], aChain[k + 1]);
        aB.Range(aPiece, aParams[k], aParams[k + 1]);
        aList.push_back(aPiece);
        aB.Add(aWhole, aPiece);
      }
      theHistory.Replace(aForward, aWhole);
    }
    if (aPieces.empty())
      return theAll;

    // Faces with a cut edge get new wires holding the pieces in the edge's place.
    TopoDS_Compound aResult;
    aB.MakeCompound(aResult);
    for (TopoDS_Iterator aFaceIt(theAll); aFaceIt.More(); aFaceIt.Next())
    {
      const TopoDS_Shape& aFace = aFaceIt.Value();
      bool isCut = false;
      for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More() && !isCut; anExp.Next())
        isCut = aPieces.count(anExp.Current().TShape().get()) > 0;
      if (!isCut || aFace.ShapeType() != TopAbs_FACE)
      {
        aB.Add(aResult, aFace);
        continue;
      }
      const TopoDS_Shape aFaceBody = aFace.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
      TopoDS_Shape aNewFace = aFaceBody.EmptyCopied();
      for (TopoDS_Iterator aWireIt(aFaceBody, Standard_False, Standard_False); aWireIt.More(); aWireIt.Next())
      {
        const TopoDS_Shape& aWire = aWireIt.Value();
        if (aWire.ShapeType() != TopAbs_WIRE)
        {
          aB.Add(aNewFace, aWire);
          continue;
        }
        const TopoDS_Shape aWireBody = aWire.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
        TopoDS_Shape aNewWire = aWireBody.EmptyCopied();
        bool isChanged = false;
        for (TopoDS_Iterator anEdgeIt(aWireBody, Standard_False, Standard_False); anEdgeIt.More(); anEdgeIt.Next())
        {
          const TopoDS_Shape& anEdge = anEdgeIt.Value();
          const auto aFound = aPieces.find(anEdge.TShape().get());
          // Only an edge placed as the free edge was (no placement of its own).
          if (aFound == aPieces.end() || !anEdge.Location().IsIdentity() || !aFace.Location().IsIdentity() ||
              !aWire.Location().IsIdentity())
          {
            aB.Add(aNewWire, anEdge);
            continue;
          }
          isChanged = true;
          const std::vector<TopoDS_Edge>& aList = aFound->second;
          if (anEdge.Orientation() == TopAbs_REVERSED)
            for (auto aPiece = aList.rbegin(); aPiece != aList.rend(); ++aPiece)
              aB.Add(aNewWire, aPiece->Reversed());
          else
            for (const TopoDS_Edge& aPiece : aList)
              aB.Add(aNewWire, aPiece.Oriented(anEdge.Orientation()));
        }
        if (!isChanged)
        {
          aB.Add(aNewFace, aWire);
          continue;
        }
        aNewWire.Closed(aWireBody.Closed());
        theHistory.Replace(aWireBody, aNewWire);
        aB.Add(aNewFace, aNewWire.Located(aWire.Location()).Oriented(aWire.Orientation()));
      }
      theHistory.Replace(aFaceBody, aNewFace);
      aB.Add(aResult, aNewFace.Located(aFace.Location()).Oriented(aFace.Orientation()));
    }
    return aResult;
  }

  //! The faces of theInputs, each once, added to theAll (those without a
  //! surface also to theDegenerated when theAnalysis); false when there is none.
  Standard_Boolean collectFaces(const NCollection_Vector<TopoDS_Shape>& theInputs, const Standard_Boolean theAnalysis,
                                const BRep_Builder& theBuilder, TopoDS_Compound& theAll,
                                NCollection_Vector<TopoDS_Shape>& theDegenerated)
  {
    TopTools_IndexedMapOfShape aFaces;
    for (NCollection_Vector<TopoDS_Shape>::Iterator anIt(theInputs); anIt.More(); anIt.Next())
      for (TopExp_Explorer anExp(anIt.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
        if (!aFaces.Contains(anExp.Current()))
        {
          aFaces.Add(anExp.Current());
          if (theAnalysis && BRep_Tool::Surface(TopoDS::Face(anExp.Current())).IsNull())
            theDegenerated.Append(anExp.Current());
          theBuilder.Add(theAll, anExp.Current());
        }
    return !aFaces.IsEmpty();
  }

  //! The free edges of the faces to sew (edges of one face, not degenerated)
  //! and what the stages of the sewing learn of them.
  struct FreeEdges
  {
    std::vector<TopoDS_Edge> Edges;
    std::vector<TopoDS_Face> Faces; //!< the one face of each free edge
    //! The vertices of each edge, the merged ones once merged (both null
    //! when the edge lacks one).
    std::vector<std::array<TopoDS_Vertex, 2>> Ends;
    TopTools_IndexedMapOfShape Vertices; //!< the vertices of all, each once
    std::vector<gp_Pnt> Points;          //!< the points of Vertices, in their order
  };

  void findFreeEdges(const TopTools_IndexedDataMapOfShapeListOfShape& theEdgeFaces, FreeEdges& theFree)
  {
    for (Standard_Integer i = 1; i <= theEdgeFaces.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(theEdgeFaces.FindKey(i));
      if (BRep_Tool::Degenerated(anEdge) || theEdgeFaces(i).Extent() != 1)
        continue;
      theFree.Edges.push_back(anEdge);
      theFree.Faces.push_back(TopoDS::Face(theEdgeFaces(i).First()));
    }
  }

  //! Reads theFree's Ends, Vertices and Points, and groups the points within
  //! theTol of each other: pairs (first member, member), the members of each
  //! group together, groups in the order of their first member.
  std::vector<std::pair<int, int>> groupVertices(FreeEdges& theFree, const Standard_Real theTol)
  {
    const std::vector<TopoDS_Edge>& aFreeEdges = theFree.Edges;
    TopTools_IndexedMapOfShape& aVertices = theFree.Vertices;
    std::vector<std::array<TopoDS_Vertex, 2>>& anEnds = theFree.Ends;
    std::vector<gp_Pnt>& aPoints = theFree.Points;
    anEnds.resize(aFreeEdges.size());
    for (size_t i = 0; i < aFreeEdges.size(); ++i)
    {
      TopExp::Vertices(aFreeEdges[i], anEnds[i][0], anEnds[i][1]);
      for (const TopoDS_Vertex& aV : anEnds[i])
        if (!aV.IsNull())
          aVertices.Add(aV);
    }
    for (Standard_Integer i = 1; i <= aVertices.Extent(); ++i)
      aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(aVertices(i))));
    UnionFind aGroups = clusterPoints(aPoints, theTol);
    // Members of each group together, groups in the order of their first member.
    std::vector<std::pair<int, int>> aMembers(aPoints.size());
    {
      std::vector<int> aFirst(aPoints.size(), -1);
      for (int i = 0; i < static_cast<int>(aPoints.size()); ++i)
      {
        int& aGroupFirst = aFirst[aGroups.Find(i)];
        if (aGroupFirst < 0)
          aGroupFirst = i;
        aMembers[i] = {aGroupFirst, i};
      }
      std::sort(aMembers.begin(), aMembers.end());
    }
    return aMembers;
  }

  //! The vertex each of theFree's Vertices becomes: one at the centre of its
  //! group (recorded in theReShape), or itself when alone or when the merged
  //! vertex's tolerance would exceed theMaxTol.
  std::vector<TopoDS_Vertex> mergeVertices(const FreeEdges& theFree, const std::vector<std::pair<int, int>>& theMembers,
                                           const Standard_Real theMaxTol, const BRep_Builder& theBuilder,
                                           ShapeBuild_ReShape& theReShape)
  {
    const TopTools_IndexedMapOfShape& aVertices = theFree.Vertices;
    const std::vector<gp_Pnt>& aPoints = theFree.Points;
    const std::vector<std::pair<int, int>>& aMembers = theMembers;
    std::vector<TopoDS_Vertex> aMerged(aPoints.size());
    for (size_t aStart = 0, anEnd = 0; aStart < aMembers.size(); aStart = anEnd)
    {
      while (anEnd < aMembers.size() && aMembers[anEnd].first == aMembers[aStart].first)
        ++anEnd;
      gp_XYZ aSum(0, 0, 0);
      for (size_t k = aStart; k < anEnd; ++k)
        aSum += aPoints[aMembers[k].second].XYZ();
      const gp_Pnt aCentre(aSum / Standard_Real(anEnd - aStart));
      Standard_Real aTol = 0.0;
      for (size_t k = aStart; k < anEnd; ++k)
      {
        const int i = aMembers[k].second;
        aTol = std::max(aTol, aCentre.Distance(aPoints[i]) + BRep_Tool::Tolerance(TopoDS::Vertex(aVertices(i + 1))));
      }
      if (anEnd - aStart == 1 || aTol > theMaxTol)
      {
        for (size_t k = aStart; k < anEnd; ++k)
          aMerged[aMembers[k].second] = TopoDS::Vertex(aVertices(aMembers[k].second + 1).Oriented(TopAbs_FORWARD));
        continue;
      }
      TopoDS_Vertex aVertex;
      theBuilder.MakeVertex(aVertex, aCentre, aTol);
      for (size_t k = aStart; k < anEnd; ++k)
      {
        aMerged[aMembers[k].second] = aVertex;
        theReShape.Replace(aVertices(aMembers[k].second + 1).Oriented(TopAbs_FORWARD), aVertex);
      }
    }
    return aMerged;
  }

  //! A free edge keyed by its two merged ends, in address order.
  struct Keyed
  {
    const void* K1;
    const void* K2;
    int Index;
    bool operator<(const Keyed& theOther) const
    {
      return std::tie(K1, K2, Index) < std::tie(theOther.K1, theOther.K2, theOther.Index);
    }
  };

  //! The free edges with both ends keyed by them, sorted; theFree's Ends
  //! become the merged vertices theMerged gives.
  std::vector<Keyed> keyByEnds(FreeEdges& theFree, const std::vector<TopoDS_Vertex>& theMerged)
  {
    std::vector<std::array<TopoDS_Vertex, 2>>& anEnds = theFree.Ends;
    const auto mergedOf = [&](const TopoDS_Vertex& theV) { return theMerged[theFree.Vertices.FindIndex(theV) - 1]; };
    std::vector<Keyed> aKeyed;
    aKeyed.reserve(theFree.Edges.size());
    for (int i = 0; i < static_cast<int>(theFree.Edges.size()); ++i)
    {
      if (anEnds[i][0].IsNull() || anEnds[i][1].IsNull())
      {
        anEnds[i] = {TopoDS_Vertex(), TopoDS_Vertex()};
        continue;
      }
      anEnds[i] = {mergedOf(anEnds[i][0]), mergedOf(anEnds[i][1])};
      const void* k1 = anEnds[i][0].TShape().get();
      const void* k2 = anEnds[i][1].TShape().get();
      aKeyed.push_back({std::min(k1, k2), std::max(k1, k2), i});
    }
    std::sort(aKeyed.begin(), aKeyed.end());
    return aKeyed;
  }

  //! The ranges of theKeyed whose edges share both ends, two edges or more.
  std::vector<std::pair<size_t, size_t>> bucketsOf(const std::vector<Keyed>& theKeyed)
  {
    const std::vector<Keyed>& aKeyed = theKeyed;
    std::vector<std::pair<size_t, size_t>> aBuckets;
    for (size_t aStart = 0, anEnd = 0; aStart < aKeyed.size(); aStart = anEnd)
    {
      while (anEnd < aKeyed.size() && aKeyed[anEnd].K1 == aKeyed[aStart].K1 && aKeyed[anEnd].K2 == aKeyed[aStart].K2)
        ++anEnd;
      if (anEnd - aStart > 1)
        aBuckets.emplace_back(aStart, anEnd);
    }
    return aBuckets;
  }

  // The edges a kept edge takes in, with what each brings: its face's
  // pcurve carried over the kept range and the deviation measured.
  struct Joined
  {
    int Edge;
    bool Opposite;
    quorvane::handle<Geom2d_Curve> PCurve;
    Standard_Real Deviation;
    bool IsSeam = false; //!< the kept edge's own face: the two make its seam
  };
  struct Sewn
  {
    int Kept;
    std::vector<Joined> Others;
  };

  //! The groups of edges sewn in theRange of theKeyed (a bucket) into
  //! theSewn: each edge with the next ones within theTolerance, on faces of
  //! their own (only one with theNonManifold false), or with the other side
  //! of its own face's seam.
  void matchBucket(const FreeEdges& theFree, const std::vector<Keyed>& theKeyed,
                   const std::pair<size_t, size_t> theRange, const Standard_Real theTolerance,
                   const Standard_Boolean theNonManifold, std::vector<Sewn>& theSewn)
  {
    const std::vector<TopoDS_Edge>& aFreeEdges = theFree.Edges;
    const std::vector<TopoDS_Face>& aFreeFaces = theFree.Faces;
    const std::vector<std::array<TopoDS_Vertex, 2>>& anEnds = theFree.Ends;
    const std::vector<Keyed>& aKeyed = theKeyed;
    const std::pair<size_t, size_t> aRange = theRange;
    std::vector<bool> isUsed(aRange.second - aRange.first, false);
    for (size_t m = aRange.first; m < aRange.second; ++m)
    {
      const int a = aKeyed[m].Index;
      if (isUsed[m - aRange.first])
        continue;
      Sewn aGroup{a, {}};
      TopTools_MapOfShape aGroupFaces;
      aGroupFaces.Add(aFreeFaces[a]);
      for (size_t n = m + 1; n < aRange.second && n <= m + THE_MAX_CANDIDATES; ++n)
      {
        const int b = aKeyed[n].Index;
        const bool isSameFace = aFreeFaces[b].IsSame(aFreeFaces[a]);
        if (isUsed[n - aRange.first] || (aGroupFaces.Contains(aFreeFaces[b]) && !(isSameFace && aGroup.Others.empty())))
          continue;
        bool isOpposite = !anEnds[a][0].IsSame(anEnds[b][0]);
        Standard_Real aDev = deviation(aFreeEdges[a], aFreeEdges[b], isOpposite);
        if (anEnds[a][0].IsSame(anEnds[a][1]))
        {
          const Standard_Real anOther = deviation(aFreeEdges[a], aFreeEdges[b], !isOpposite);
          if (anOther < aDev)
          {
            aDev = anOther;
            isOpposite = !isOpposite;
          }
        }
        // Curves of one path at different paces: their gap where they
        // come nearest.
        if (!(aDev <= theTolerance))
          aDev = std::max(distanceAlong(aFreeEdges[a], aFreeEdges[b]), distanceAlong(aFreeEdges[b], aFreeEdges[a]));
        if (!(aDev <= theTolerance))
          continue;
        const TopoDS_Face aFaceB = TopoDS::Face(aFreeFaces[b].Oriented(TopAbs_FORWARD));
        Standard_Real aPCurveDev = 0.0;
        const auto aPCurve =
          carriedPCurve(aFreeEdges[a], aFreeEdges[b], aFaceB, isOpposite, theTolerance, aPCurveDev);
        if (aPCurve.IsNull() || !(aPCurveDev <= theTolerance))
          continue;
        if (isSameFace && !isPeriodApart(aFreeEdges[a], aPCurve, aFaceB))
          continue;
        aGroup.Others.push_back({b, isOpposite, aPCurve, std::max(aDev, aPCurveDev), isSameFace});
        aGroupFaces.Add(aFreeFaces[b]);
        isUsed[n - aRange.first] = true;
        if (!theNonManifold || isSameFace)
          break;
      }
      if (!aGroup.Others.empty())
      {
        isUsed[m - aRange.first] = true;
        theSewn.push_back(std::move(aGroup));
      }
    }
  }

  //! Each group of theSewn made one edge in theReShape, unless the edge's
  //! tolerance would exceed theMaxTol.
  void replaceSewnEdges(const FreeEdges& theFree, const std::vector<std::vector<Sewn>>& theSewn,
                        const Standard_Real theTol, const Standard_Real theMaxTol, const BRep_Builder& theBuilder,
                        ShapeBuild_ReShape& theReShape)
  {
    const std::vector<TopoDS_Edge>& aFreeEdges = theFree.Edges;
    const std::vector<TopoDS_Face>& aFreeFaces = theFree.Faces;
    const std::vector<std::array<TopoDS_Vertex, 2>>& anEnds = theFree.Ends;
    // The kept edge is a copy of the first with the merged vertices; the
    // others are replaced by it, each bringing its face's pcurve.
    for (const std::vector<Sewn>& aBucket : theSewn)
      for (const Sewn& aGroup : aBucket)
      {
        const int a = aGroup.Kept;
        // A margin above the measured gap so that checks at other samples pass.
        Standard_Real aTol = BRep_Tool::Tolerance(aFreeEdges[a]);
        for (const Joined& anOther : aGroup.Others)
          aTol = std::max({aTol, BRep_Tool::Tolerance(aFreeEdges[anOther.Edge]), 1.5 * anOther.Deviation});
        aTol = std::min(theTol, aTol);
        if (aTol > theMaxTol)
          continue;
        const TopoDS_Edge aForwardA = TopoDS::Edge(aFreeEdges[a].Oriented(TopAbs_FORWARD));
        const TopoDS_Edge aNew = ShapeBuild_Edge::CopyReplaceVertices(aForwardA, anEnds[a][0], anEnds[a][1]);
        for (const Joined& anOther : aGroup.Others)
        {
          const TopoDS_Face aFace = TopoDS::Face(aFreeFaces[anOther.Edge].Oriented(TopAbs_FORWARD));
          if (!anOther.IsSeam)
          {
            theBuilder.UpdateEdge(aNew, anOther.PCurve, aFace, aTol);
            continue;
          }
          // The first pcurve serves the edge used forwards in the face.
          Standard_Real f = 0.0, l = 0.0;
          const quorvane::handle<Geom2d_Curve> anOwn = BRep_Tool::CurveOnSurface(aForwardA, aFace, f, l);
          if (useIn(aFace, aForwardA) == TopAbs_REVERSED)
            theBuilder.UpdateEdge(aNew, anOther.PCurve, anOwn, aFace, aTol);
          else
            theBuilder.UpdateEdge(aNew, anOwn, anOther.PCurve, aFace, aTol);
        }
        theBuilder.UpdateEdge(aNew, aTol);
        theReShape.Replace(aForwardA, aNew);
        for (const Joined& anOther : aGroup.Others)
          theReShape.Replace(aFreeEdges[anOther.Edge].Oriented(TopAbs_FORWARD),
                             anOther.Opposite ? aNew.Reversed() : TopoDS_Shape(aNew));
      }
  }

  //! The faces after sewing, with what joining them into shells reads and
  //! learns.
  struct ShellFaces
  {
    TopTools_IndexedMapOfShape Faces;
    TopTools_IndexedDataMapOfShapeListOfShape Sharing; //!< the faces of each edge
    //! Each face's edges with their use by the face as it stands, read once.
    std::vector<std::vector<TopoDS_Shape>> EdgesOf;
    std::vector<TopAbs_Orientation> Orient; //!< each face's in its shell, EXTERNAL until reached
    TopTools_MapOfShape Multiple;           //!< the edges of more than two faces met so far
  };

  void readShellFaces(const TopoDS_Shape& theSewnFaces, ShellFaces& theFaces)
  {
    TopTools_IndexedMapOfShape& aNewFaces = theFaces.Faces;
    TopExp::MapShapes(theSewnFaces, TopAbs_FACE, aNewFaces);
    TopExp::MapShapesAndAncestors(theSewnFaces, TopAbs_EDGE, TopAbs_FACE, theFaces.Sharing);
    std::vector<std::vector<TopoDS_Shape>>& anEdgesOf = theFaces.EdgesOf;
    anEdgesOf.resize(aNewFaces.Extent() + 1);
    for (Standard_Integer i = 1; i <= aNewFaces.Extent(); ++i)
      for (TopExp_Explorer anExp(aNewFaces(i), TopAbs_EDGE); anExp.More(); anExp.Next())
        anEdgesOf[i].push_back(anExp.Current());
    theFaces.Orient.assign(aNewFaces.Extent() + 1, TopAbs_EXTERNAL);
  }

  //! The faces reached from theSeed across shared edges, each oriented so
  //! that its neighbours run their shared edge the other way; the edges of
  //! more than two faces go to theMultiple, their faces joining as they are
  //! when theNonManifold.
  std::vector<int> spreadOrientation(ShellFaces& theFaces, const int theSeed, const Standard_Boolean theNonManifold,
                                     NCollection_Vector<TopoDS_Edge>& theMultiple)
  {
    const TopTools_IndexedMapOfShape& aNewFaces = theFaces.Faces;
    const TopTools_IndexedDataMapOfShapeListOfShape& aSharing = theFaces.Sharing;
    const std::vector<std::vector<TopoDS_Shape>>& anEdgesOf = theFaces.EdgesOf;
    std::vector<TopAbs_Orientation>& anOrient = theFaces.Orient;
    const int aSeed = theSeed;
    anOrient[aSeed] = aNewFaces(aSeed).Orientation();
    std::vector<int> aComponent{aSeed};
    std::deque<int> aQueue{aSeed};
    while (!aQueue.empty())
    {
      const int aCurrent = aQueue.front();
      aQueue.pop_front();
      const bool isTurned = anOrient[aCurrent] != aNewFaces(aCurrent).Orientation();
      for (const TopoDS_Shape& aStored : anEdgesOf[aCurrent])
      {
        const TopoDS_Shape anEdge = isTurned ? aStored.Reversed() : aStored;
        const TopTools_ListOfShape& aUsers = aSharing.FindFromKey(anEdge);
        if (aUsers.Extent() != 2)
        {
          if (aUsers.Extent() < 3 || BRep_Tool::Degenerated(TopoDS::Edge(anEdge)))
            continue;
          if (theFaces.Multiple.Add(anEdge))
            theMultiple.Append(TopoDS::Edge(anEdge));
          // Non-manifold: the faces round the edge join the shell as they are.
          for (TopTools_ListOfShape::Iterator aUser(aUsers); aUser.More() && theNonManifold; aUser.Next())
          {
            const Standard_Integer anOther = aNewFaces.FindIndex(aUser.Value());
            if (anOrient[anOther] != TopAbs_EXTERNAL)
              continue;
            anOrient[anOther] = aNewFaces(anOther).Orientation();
            aComponent.push_back(anOther);
            aQueue.push_back(anOther);
          }
          continue;
        }
        for (TopTools_ListOfShape::Iterator aUser(aUsers); aUser.More(); aUser.Next())
        {
          const Standard_Integer anOther = aNewFaces.FindIndex(aUser.Value());
          if (anOther == aCurrent || anOrient[anOther] != TopAbs_EXTERNAL)
            continue;
          // The neighbour must run the shared edge the other way.
          TopAbs_Orientation aUse = TopAbs_EXTERNAL;
          for (const TopoDS_Shape& aNeighbour : anEdgesOf[anOther])
            if (aNeighbour.IsSame(anEdge))
              aUse = aNeighbour.Orientation();
          const bool isFlipped = aUse == anEdge.Orientation();
          anOrient[anOther] = isFlipped ? TopAbs::Reverse(aNewFaces(anOther).Orientation())
                                        : aNewFaces(anOther).Orientation();
          aComponent.push_back(anOther);
          aQueue.push_back(anOther);
        }
      }
    }
    return aComponent;
  }

  //! The shell of theComponent's faces as oriented, turned outwards when
  //! it is closed but points inwards.
  TopoDS_Shell makeShell(const ShellFaces& theFaces, const std::vector<int>& theComponent,
                         const BRep_Builder& theBuilder)
  {
    const TopTools_IndexedMapOfShape& aNewFaces = theFaces.Faces;
    const std::vector<TopAbs_Orientation>& anOrient = theFaces.Orient;
    TopoDS_Shell aShell;
    theBuilder.MakeShell(aShell);
    for (int i : theComponent)
      theBuilder.Add(aShell, aNewFaces(i).Oriented(anOrient[i]));
    BRepCheck_Shell aCheck(aShell);
    if (aCheck.Closed() == BRepCheck_NoError && aCheck.Orientation() == BRepCheck_BadOrientation)
    {
      BRepCheck_Shell aReversed(TopoDS::Shell(aShell.Reversed()));
      if (aReversed.Orientation() == BRepCheck_NoError)
      {
        // Closed but pointing inwards: every face turns.
        TopoDS_Shell anOutward;
        theBuilder.MakeShell(anOutward);
        for (int i : theComponent)
          theBuilder.Add(anOutward, aNewFaces(i).Oriented(TopAbs::Reverse(anOrient[i])));
        aShell = anOutward;
      }
    }
    aShell.Closed(BRep_Tool::IsClosed(aShell));
    return aShell;
  }

  //! Faces joined by shared edges as shells, oriented from their first
  //! face; faces joined to none as they are.
  std::vector<TopoDS_Shape> joinShells(ShellFaces& theFaces, const Standard_Boolean theNonManifold,
                                       const BRep_Builder& theBuilder, NCollection_Vector<TopoDS_Edge>& theMultiple)
  {
    std::vector<TopoDS_Shape> anOut;
    for (Standard_Integer aSeed = 1; aSeed <= theFaces.Faces.Extent(); ++aSeed)
    {
      if (theFaces.Orient[aSeed] != TopAbs_EXTERNAL)
        continue;
      const std::vector<int> aComponent = spreadOrientation(theFaces, aSeed, theNonManifold, theMultiple);
      if (aComponent.size() == 1)
      {
        anOut.push_back(theFaces.Faces(aSeed));
        continue;
      }
      anOut.push_back(makeShell(theFaces, aComponent, theBuilder));
    }
    return anOut;
  }
}

BRepBuilderAPI_Sewing::BRepBuilderAPI_Sewing(const Standard_Real theTolerance, const Standard_Boolean theOption1,
                                             const Standard_Boolean theOption2, const Standard_Boolean theOption3,
                                             const Standard_Boolean theOption4)
{
  Init(theTolerance, theOption1, theOption2, theOption3, theOption4);
}

void BRepBuilderAPI_Sewing::Init(const Standard_Real theTolerance, const Standard_Boolean theOption1,
                                 const Standard_Boolean theOption2, const Standard_Boolean theOption3,
                                 const Standard_Boolean theOption4)
{
  myTol = (theTolerance > 0.0 && std::isfinite(theTolerance)) ? theTolerance : 1.0e-6;
  mySewing = theOption1;
  myAnalysis = theOption2;
  myCutting = theOption3;
  myNonManifold = theOption4;
  myInputs.Clear();
  myCuts.Nullify();
  mySewed.Nullify();
  myFree.Clear();
  myMultiple.Clear();
  myDegenerated.Clear();
  myReShape.Nullify();
}

void BRepBuilderAPI_Sewing::Add(const TopoDS_Shape& theShape)
{
  if (!theShape.IsNull())
    myInputs.Append(theShape);
}

void BRepBuilderAPI_Sewing::Perform(const quorvane::handle<Message_ProgressIndicator>&)
{
  mySewed.Nullify();
  myFree.Clear();
  myMultiple.Clear();
  myDegenerated.Clear();
  myReShape.Nullify();
  myCuts.Nullify();
  BRep_Builder aB;
  TopoDS_Compound anAll;
  aB.MakeCompound(anAll);
  if (!collectFaces(myInputs, myAnalysis, aB, anAll, myDegenerated))
    return;
  const Standard_Real aMaxTol = std::max(myTol, myMaxTol);
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(anAll, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  if (mySewing && myCutting)
  {
    myCuts = new ShapeBuild_ReShape();
    const TopoDS_Shape aCut = cutFreeEdges(anAll, anEdgeFaces, myTol, *myCuts);
    if (!aCut.IsSame(anAll))
    {
      anAll = TopoDS::Compound(aCut);
      anEdgeFaces.Clear();
      TopExp::MapShapesAndAncestors(anAll, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    }
  }
  FreeEdges aFree;
  findFreeEdges(anEdgeFaces, aFree);

  // Vertices of free edges that lie within the tolerance become one.
  const std::vector<std::pair<int, int>> aMembers = groupVertices(aFree, myTol);
  quorvane::handle<ShapeBuild_ReShape> aReShape = new ShapeBuild_ReShape();
  myReShape = aReShape;
  const std::vector<TopoDS_Vertex> aMerged = mergeVertices(aFree, aMembers, aMaxTol, aB, *aReShape);

  // Free edges between the same merged vertices are candidates; a pair is
  // sewn when their curves stay within the tolerance.
  const std::vector<Keyed> aKeyed = keyByEnds(aFree, aMerged);
  const std::vector<std::pair<size_t, size_t>> aBuckets = bucketsOf(aKeyed);
  std::vector<std::vector<Sewn>> aSewn(aBuckets.size());
  // Buckets share no edge: each is matched on its own.
  if (mySewing)
    for (int aBucket = 0; aBucket < static_cast<int>(aBuckets.size()); ++aBucket)
      matchBucket(aFree, aKeyed, aBuckets[aBucket], myTol, myNonManifold, aSewn[aBucket]);
  replaceSewnEdges(aFree, aSewn, myTol, aMaxTol, aB, *aReShape);

  const TopoDS_Shape aSewnFaces = aReShape->Apply(anAll);

  ShellFaces aShellFaces;
  readShellFaces(aSewnFaces, aShellFaces);
  const std::vector<TopoDS_Shape> anOut = joinShells(aShellFaces, myNonManifold, aB, myMultiple);
  if (anOut.size() == 1)
    mySewed = anOut.front();
  else
  {
    TopoDS_Compound aResult;
    aB.MakeCompound(aResult);
    for (const TopoDS_Shape& aPart : anOut)
      aB.Add(aResult, aPart);
    mySewed = aResult;
  }

  const TopTools_IndexedDataMapOfShapeListOfShape& aSharing = aShellFaces.Sharing;
  for (Standard_Integer i = 1; i <= aSharing.Extent(); ++i)
    if (aSharing(i).Extent() == 1 && !BRep_Tool::Degenerated(TopoDS::Edge(aSharing.FindKey(i))))
      myFree.Append(TopoDS::Edge(aSharing.FindKey(i)));
}

const TopoDS_Edge& BRepBuilderAPI_Sewing::FreeEdge(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myFree.Length())
    throw Standard_OutOfRange("BRepBuilderAPI_Sewing::FreeEdge");
  return myFree(theIndex - 1);
}

const TopoDS_Edge& BRepBuilderAPI_Sewing::MultipleEdge(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myMultiple.Length())
    throw Standard_OutOfRange("BRepBuilderAPI_Sewing::MultipleEdge");
  return myMultiple(theIndex - 1);
}

const TopoDS_Shape& BRepBuilderAPI_Sewing::DegeneratedShape(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myDegenerated.Length())
    throw Standard_OutOfRange("BRepBuilderAPI_Sewing::DegeneratedShape");
  return myDegenerated(theIndex - 1);
}

Standard_Boolean BRepBuilderAPI_Sewing::IsModified(const TopoDS_Shape& theShape) const
{
  if (theShape.IsNull())
    return Standard_False;
  const TopoDS_Shape aNow = Modified(theShape);
  return !aNow.IsNull() && !aNow.IsEqual(theShape);
}

TopoDS_Shape BRepBuilderAPI_Sewing::Modified(const TopoDS_Shape& theShape) const
{
  if (theShape.IsNull())
    return theShape;
  TopoDS_Shape aCut = theShape;
  if (!myCuts.IsNull() && myCuts->IsRecorded(theShape))
    aCut = myCuts->Value(theShape);
  if (myReShape.IsNull() || aCut.IsNull())
    return aCut;
  if (aCut.ShapeType() != TopAbs_COMPOUND || theShape.ShapeType() == TopAbs_COMPOUND)
    return myReShape->IsRecorded(aCut) ? myReShape->Value(aCut) : aCut;
  // An edge cut into pieces: what each piece became.
  BRep_Builder aB;
  TopoDS_Compound aPieces;
  aB.MakeCompound(aPieces);
  for (TopoDS_Iterator anIt(aCut); anIt.More(); anIt.Next())
    aB.Add(aPieces, myReShape->IsRecorded(anIt.Value()) ? myReShape->Value(anIt.Value()) : anIt.Value());
  return aPieces;
}
