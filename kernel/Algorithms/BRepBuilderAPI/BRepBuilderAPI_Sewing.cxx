#include <BRepBuilderAPI_Sewing.hxx>

#include <BRepCheck_Shell.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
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
#include <unordered_map>
#include <vector>

namespace
{
  //! Points compared along two edges before they are sewn.
  constexpr int THE_EDGE_SAMPLES = 11;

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

  //! theOther's pcurve on theFace, re-parametrised over theEdge's range
  //! (run backwards when theOpposite), and theDev, the largest distance
  //! from theEdge's curve to it on the face at samples; null when it
  //! cannot be carried.
  quorvane::handle<Geom2d_Curve> carriedPCurve(const TopoDS_Edge& theEdge, const TopoDS_Edge& theOther,
                                               const TopoDS_Face& theFace, const bool theOpposite,
                                               Standard_Real& theDev)
  {
    Standard_Real f = 0.0, l = 0.0, fo = 0.0, lo = 0.0;
    const auto aCurve = BRep_Tool::Curve(theEdge, f, l);
    const auto aSurface = BRep_Tool::Surface(theFace);
    const auto aPCurve = BRep_Tool::CurveOnSurface(theOther, theFace, fo, lo);
    if (aCurve.IsNull() || aSurface.IsNull() || aPCurve.IsNull() || !(fo < lo) || !(f < l))
      return nullptr;
    const Standard_Real aSame = 1.0e-9 * std::max(1.0, std::abs(l - f));
    quorvane::handle<Geom2d_Curve> aResult;
    if (!theOpposite && std::abs(f - fo) <= aSame && std::abs(l - lo) <= aSame)
      aResult = quorvane::handle<Geom2d_Curve>::DownCast(aPCurve->Copy());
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
    theDev = 0.0;
    for (int i = 0; i <= THE_EDGE_SAMPLES; ++i)
    {
      const Standard_Real t = f + (l - f) * Standard_Real(i) / THE_EDGE_SAMPLES;
      const gp_Pnt2d aUV = aResult->Value(t);
      const Standard_Real d = aCurve->Value(t).Distance(aSurface->Value(aUV.X(), aUV.Y()));
      if (!(d <= theDev))
        theDev = std::isfinite(d) ? d : HUGE_VAL;
    }
    return aResult;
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
  mySewed.Nullify();
  myFree.Clear();
  myMultiple.Clear();
  myDegenerated.Clear();
  myModified.Clear();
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
  myModified.Clear();
  BRep_Builder aB;
  TopoDS_Compound anAll;
  aB.MakeCompound(anAll);
  TopTools_IndexedMapOfShape aFaces;
  for (NCollection_Vector<TopoDS_Shape>::Iterator anIt(myInputs); anIt.More(); anIt.Next())
    for (TopExp_Explorer anExp(anIt.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
      if (!aFaces.Contains(anExp.Current()))
      {
        aFaces.Add(anExp.Current());
        if (myAnalysis && BRep_Tool::Surface(TopoDS::Face(anExp.Current())).IsNull())
          myDegenerated.Append(anExp.Current());
        aB.Add(anAll, anExp.Current());
      }
  if (aFaces.IsEmpty())
    return;
  const Standard_Real aMaxTol = std::max(myTol, myMaxTol);

  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(anAll, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  std::vector<TopoDS_Edge> aFreeEdges;
  std::vector<TopoDS_Face> aFreeFaces; // the one face of each free edge
  for (Standard_Integer i = 1; i <= anEdgeFaces.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
    if (BRep_Tool::Degenerated(anEdge) || anEdgeFaces(i).Extent() != 1)
      continue;
    aFreeEdges.push_back(anEdge);
    aFreeFaces.push_back(TopoDS::Face(anEdgeFaces(i).First()));
  }

  // Vertices of free edges that lie within the tolerance become one.
  TopTools_IndexedMapOfShape aVertices;
  for (const TopoDS_Edge& anEdge : aFreeEdges)
    TopExp::MapShapes(anEdge, TopAbs_VERTEX, aVertices);
  std::vector<gp_Pnt> aPoints;
  for (Standard_Integer i = 1; i <= aVertices.Extent(); ++i)
    aPoints.push_back(BRep_Tool::Pnt(TopoDS::Vertex(aVertices(i))));
  UnionFind aGroups = clusterPoints(aPoints, myTol);
  std::map<int, std::vector<int>> aMembers;
  for (int i = 0; i < static_cast<int>(aPoints.size()); ++i)
    aMembers[aGroups.Find(i)].push_back(i);
  quorvane::handle<ShapeBuild_ReShape> aReShape = new ShapeBuild_ReShape();
  std::vector<TopoDS_Vertex> aMerged(aPoints.size());
  for (const auto& aGroup : aMembers)
  {
    gp_XYZ aSum(0, 0, 0);
    for (int i : aGroup.second)
      aSum += aPoints[i].XYZ();
    const gp_Pnt aCentre(aSum / Standard_Real(aGroup.second.size()));
    Standard_Real aTol = 0.0;
    for (int i : aGroup.second)
      aTol = std::max(aTol, aCentre.Distance(aPoints[i]) + BRep_Tool::Tolerance(TopoDS::Vertex(aVertices(i + 1))));
    if (aGroup.second.size() == 1 || aTol > aMaxTol)
    {
      for (int i : aGroup.second)
        aMerged[i] = TopoDS::Vertex(aVertices(i + 1).Oriented(TopAbs_FORWARD));
      continue;
    }
    TopoDS_Vertex aVertex;
    aB.MakeVertex(aVertex, aCentre, aTol);
    for (int i : aGroup.second)
    {
      aMerged[i] = aVertex;
      aReShape->Replace(aVertices(i + 1).Oriented(TopAbs_FORWARD), aVertex);
    }
  }
  const auto mergedOf = [&](const TopoDS_Vertex& theV) { return aMerged[aVertices.FindIndex(theV) - 1]; };

  // Free edges between the same merged vertices are candidates; a pair is
  // sewn when their curves stay within the tolerance.
  std::map<std::pair<const void*, const void*>, std::vector<int>> aByEnds;
  for (int i = 0; i < static_cast<int>(aFreeEdges.size()); ++i)
  {
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(aFreeEdges[i], v1, v2);
    if (v1.IsNull() || v2.IsNull())
      continue;
    const void* k1 = mergedOf(v1).TShape().get();
    const void* k2 = mergedOf(v2).TShape().get();
    aByEnds[{std::min(k1, k2), std::max(k1, k2)}].push_back(i);
  }
  std::vector<bool> isSewn(aFreeEdges.size(), false);
  for (const auto& aBucket : aByEnds)
  {
    const std::vector<int>& anEdges = aBucket.second;
    for (size_t m = 0; m < anEdges.size(); ++m)
    {
      const int a = anEdges[m];
      if (isSewn[a] || !mySewing)
        continue;
      for (size_t n = m + 1; n < anEdges.size(); ++n)
      {
        const int b = anEdges[n];
        if (isSewn[b] || aFreeFaces[a].IsSame(aFreeFaces[b]))
          continue;
        TopoDS_Vertex a1, a2, b1, b2;
        TopExp::Vertices(aFreeEdges[a], a1, a2);
        TopExp::Vertices(aFreeEdges[b], b1, b2);
        bool isOpposite = !mergedOf(a1).IsSame(mergedOf(b1));
        Standard_Real aDev = deviation(aFreeEdges[a], aFreeEdges[b], isOpposite);
        if (mergedOf(a1).IsSame(mergedOf(a2)))
        {
          const Standard_Real anOther = deviation(aFreeEdges[a], aFreeEdges[b], !isOpposite);
          if (anOther < aDev)
          {
            aDev = anOther;
            isOpposite = !isOpposite;
          }
        }
        if (!(aDev <= myTol))
          continue;
        const TopoDS_Face aFaceB = TopoDS::Face(aFreeFaces[b].Oriented(TopAbs_FORWARD));
        Standard_Real aPCurveDev = 0.0;
        const auto aPCurve = carriedPCurve(aFreeEdges[a], aFreeEdges[b], aFaceB, isOpposite, aPCurveDev);
        if (aPCurve.IsNull() || !(aPCurveDev <= myTol))
          continue;
        // A margin above the measured gap so that checks at other samples pass.
        const Standard_Real aTol = std::min(
          myTol, std::max({BRep_Tool::Tolerance(aFreeEdges[a]), BRep_Tool::Tolerance(aFreeEdges[b]),
                           1.5 * std::max(aDev, aPCurveDev)}));
        if (aTol > aMaxTol)
          continue;
        const TopoDS_Edge aForwardA = TopoDS::Edge(aFreeEdges[a].Oriented(TopAbs_FORWARD));
        const TopoDS_Edge aNew = ShapeBuild_Edge::CopyReplaceVertices(aForwardA, mergedOf(a1), mergedOf(a2));
        aB.UpdateEdge(aNew, aPCurve, aFaceB, aTol);
        aB.UpdateEdge(aNew, aTol);
        aReShape->Replace(aForwardA, aNew);
        aReShape->Replace(aFreeEdges[b].Oriented(TopAbs_FORWARD), isOpposite ? aNew.Reversed() : TopoDS_Shape(aNew));
        isSewn[a] = isSewn[b] = true;
        break;
      }
    }
  }

  const TopoDS_Shape aSewnFaces = aReShape->Apply(anAll);

  // Faces joined by shared edges form shells, oriented from their first face.
  TopTools_IndexedMapOfShape aNewFaces;
  TopExp::MapShapes(aSewnFaces, TopAbs_FACE, aNewFaces);
  TopTools_IndexedDataMapOfShapeListOfShape aSharing;
  TopExp::MapShapesAndAncestors(aSewnFaces, TopAbs_EDGE, TopAbs_FACE, aSharing);
  std::vector<TopAbs_Orientation> anOrient(aNewFaces.Extent() + 1, TopAbs_EXTERNAL);
  std::vector<TopoDS_Shape> anOut;
  TopTools_MapOfShape aMultiple;
  for (Standard_Integer aSeed = 1; aSeed <= aNewFaces.Extent(); ++aSeed)
  {
    if (anOrient[aSeed] != TopAbs_EXTERNAL)
      continue;
    anOrient[aSeed] = aNewFaces(aSeed).Orientation();
    std::vector<int> aComponent{aSeed};
    std::deque<int> aQueue{aSeed};
    while (!aQueue.empty())
    {
      const int aCurrent = aQueue.front();
      aQueue.pop_front();
      const TopoDS_Shape aFace = aNewFaces(aCurrent).Oriented(anOrient[aCurrent]);
      for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const TopTools_ListOfShape& aUsers = aSharing.FindFromKey(anExp.Current());
        if (aUsers.Extent() != 2)
        {
          if (aUsers.Extent() > 2 && !BRep_Tool::Degenerated(TopoDS::Edge(anExp.Current())) &&
              aMultiple.Add(anExp.Current()))
            myMultiple.Append(TopoDS::Edge(anExp.Current()));
          continue;
        }
        for (TopTools_ListOfShape::Iterator aUser(aUsers); aUser.More(); aUser.Next())
        {
          const Standard_Integer anOther = aNewFaces.FindIndex(aUser.Value());
          if (anOther == aCurrent || anOrient[anOther] != TopAbs_EXTERNAL)
            continue;
          // The neighbour must run the shared edge the other way.
          TopAbs_Orientation aUse = TopAbs_EXTERNAL;
          for (TopExp_Explorer aNeighbour(aNewFaces(anOther), TopAbs_EDGE); aNeighbour.More(); aNeighbour.Next())
            if (aNeighbour.Current().IsSame(anExp.Current()))
              aUse = aNeighbour.Current().Orientation();
          const bool isFlipped = aUse == anExp.Current().Orientation();
          anOrient[anOther] = isFlipped ? TopAbs::Reverse(aNewFaces(anOther).Orientation())
                                        : aNewFaces(anOther).Orientation();
          aComponent.push_back(anOther);
          aQueue.push_back(anOther);
        }
      }
    }
    if (aComponent.size() == 1)
    {
      anOut.push_back(aNewFaces(aSeed));
      continue;
    }
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    for (int i : aComponent)
      aB.Add(aShell, aNewFaces(i).Oriented(anOrient[i]));
    BRepCheck_Shell aCheck(aShell);
    if (aCheck.Closed() == BRepCheck_NoError && aCheck.Orientation() == BRepCheck_BadOrientation)
    {
      BRepCheck_Shell aReversed(TopoDS::Shell(aShell.Reversed()));
      if (aReversed.Orientation() == BRepCheck_NoError)
      {
        // Closed but pointing inwards: every face turns.
        TopoDS_Shell anOutward;
        aB.MakeShell(anOutward);
        for (int i : aComponent)
          aB.Add(anOutward, aNewFaces(i).Oriented(TopAbs::Reverse(anOrient[i])));
        aShell = anOutward;
      }
    }
    aShell.Closed(BRep_Tool::IsClosed(aShell));
    anOut.push_back(aShell);
  }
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

  for (Standard_Integer i = 1; i <= aSharing.Extent(); ++i)
    if (aSharing(i).Extent() == 1 && !BRep_Tool::Degenerated(TopoDS::Edge(aSharing.FindKey(i))))
      myFree.Append(TopoDS::Edge(aSharing.FindKey(i)));

  TopTools_IndexedMapOfShape anOld;
  TopExp::MapShapes(anAll, anOld);
  for (Standard_Integer i = 1; i <= anOld.Extent(); ++i)
  {
    const TopoDS_Shape aNow = aReShape->Value(anOld(i));
    if (!aNow.IsNull() && !aNow.IsSame(anOld(i)) && !myModified.IsBound(anOld(i)))
      myModified.Bind(anOld(i), aNow);
  }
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
  return myModified.IsBound(theShape);
}

TopoDS_Shape BRepBuilderAPI_Sewing::Modified(const TopoDS_Shape& theShape) const
{
  const TopoDS_Shape* aFound = myModified.Seek(theShape);
  return aFound == nullptr ? theShape : *aFound;
}
