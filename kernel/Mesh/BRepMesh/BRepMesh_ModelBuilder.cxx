#include <BRepMesh_ModelBuilder.hxx>

#include <BRepBndLib.hxx>
#include <BRepMesh_Deflection.hxx>
#include <BRepMesh_PlaneCurve.pxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Polygon3D.hxx>
#include <Precision.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <OSD_Parallel.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
  // Parameters this large are the "infinite" bounds of unbounded surfaces:
  // meshing them would mean a mesh of unbounded size.
  const Standard_Real THE_UV_LIMIT = 1e100;

  bool isFinite(const gp_Pnt& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }

  void fail(IMeshData_Face& theFace, const TCollection_AsciiString& theReason)
  {
    // The first reason found is the one the user is told.
    if ((theFace.Status & IMeshData_Failure) == 0)
      theFace.FailureText = theReason;
    theFace.Status |= IMeshData_Failure;
  }

  bool isRegular(const TopAbs_Orientation theOrientation)
  {
    return theOrientation == TopAbs_FORWARD || theOrientation == TopAbs_REVERSED;
  }

  //! What a use of an edge says of its face, found on any thread.
  enum class UseCheck : char
  {
    Fine,
    NoCurve,  //!< no curve on the face
    NotFinite //!< a range that is not finite
  };

  TopAbs_Orientation pcurveOrientation(const TopoDS_Edge& theEdge)
  {
    // INTERNAL uses are read through the forward pcurve.
    return isRegular(theEdge.Orientation()) ? theEdge.Orientation() : TopAbs_FORWARD;
  }

  UseCheck checkUse(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    if (BRepMesh_CurveOnFace(TopoDS::Edge(theEdge.Oriented(pcurveOrientation(theEdge))), theFace, aFirst, aLast)
          .IsNull())
      return UseCheck::NoCurve;
    return std::isfinite(aFirst) && std::isfinite(aLast) ? UseCheck::Fine : UseCheck::NotFinite;
  }

  //! Adds one use of theEdge (as met in the location-free face) to theWire,
  //! the face failed as theCheck says.
  void addUse(IMeshData_Model& theModel, const Standard_Integer theFace, const TopoDS_Edge& theEdge,
              const UseCheck theCheck, IMeshData_Wire& theWire)
  {
    const TopoDS_Edge aKey = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
    const Standard_Integer aNbBefore = theModel.EdgeMap.Extent();
    const Standard_Integer anIndex = theModel.EdgeMap.Add(aKey) - 1;
    if (anIndex >= aNbBefore)
    {
      theModel.Edges.emplace_back();
      IMeshData_Edge& aRecord = theModel.Edges.back();
      aRecord.Edge = aKey;
      aRecord.IsDegenerated = BRep_Tool::Degenerated(aKey);
      aRecord.IsSameParameter = BRep_Tool::SameParameter(aKey);
    }
    IMeshData_Edge& aRecord = theModel.Edges[anIndex];
    const TopAbs_Orientation aPCurveOrientation = pcurveOrientation(theEdge);
    if (aRecord.FindPCurve(theFace, aPCurveOrientation) == nullptr)
    {
      IMeshData_PCurve aPCurve;
      aPCurve.Face = theFace;
      aPCurve.Orientation = aPCurveOrientation;
      aRecord.PCurves.push_back(aPCurve);
    }
    theWire.Edges.push_back(anIndex);
    theWire.Orientations.push_back(aPCurveOrientation);

    IMeshData_Face& aFace = theModel.Faces[theFace];
    if (theCheck == UseCheck::NoCurve)
      fail(aFace, TCollection_AsciiString("edge ") + (anIndex + 1) + " has no curve on the face");
    else if (theCheck == UseCheck::NotFinite)
      fail(aFace, "its geometry is not finite");
  }

  //! The regular edges of theWire in walking order; those the walk cannot
  //! reach follow in the wire's order, so that the wire check sees the gap.
  std::vector<TopoDS_Edge> walkWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                    std::vector<TopoDS_Edge>& theInternal)
  {
    std::vector<TopoDS_Edge> aRegular;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    {
      if (anIt.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIt.Value());
      if (isRegular(anEdge.Orientation()))
        aRegular.push_back(anEdge);
      else if (anEdge.Orientation() == TopAbs_INTERNAL)
        theInternal.push_back(anEdge);
    }
    // Uses by their entity, so that wires of many edges are matched in linear time.
    std::unordered_multimap<const TopoDS_TShape*, size_t> aUses;
    for (size_t anI = 0; anI < aRegular.size(); ++anI)
      aUses.emplace(aRegular[anI].TShape().get(), anI);
    std::vector<TopoDS_Edge> aWalked;
    aWalked.reserve(aRegular.size());
    std::vector<bool> isVisited(aRegular.size(), false);
    for (BRepTools_WireExplorer anExp(theWire, theFace); anExp.More() && aWalked.size() < aRegular.size();
         anExp.Next())
    {
      const TopoDS_Edge& anEdge = anExp.Current();
      const auto aRange = aUses.equal_range(anEdge.TShape().get());
      for (auto anIt = aRange.first; anIt != aRange.second; ++anIt)
      {
        if (!isVisited[anIt->second] && aRegular[anIt->second].IsEqual(anEdge))
        {
          isVisited[anIt->second] = true;
          aWalked.push_back(anEdge);
          break;
        }
      }
    }
    for (size_t anI = 0; anI < aRegular.size(); ++anI)
    {
      if (!isVisited[anI])
        aWalked.push_back(aRegular[anI]);
    }
    return aWalked;
  }

  //! A wire made of several closed runs of edges (a loop, then a seam used
  //! both ways from pole to pole) bounds as many outlines: the walk cut
  //! where two consecutive edges share no vertex, when every piece closes on
  //! itself. Otherwise the wire stays whole, and the wire check sees a gap.
  std::vector<std::vector<TopoDS_Edge>> closedRuns(const std::vector<TopoDS_Edge>& theWalk)
  {
    std::vector<std::vector<TopoDS_Edge>> aRuns(1);
    for (size_t anI = 0; anI < theWalk.size(); ++anI)
    {
      if (anI > 0)
      {
        const TopoDS_Vertex anEnd = TopExp::LastVertex(theWalk[anI - 1], Standard_True);
        const TopoDS_Vertex aStart = TopExp::FirstVertex(theWalk[anI], Standard_True);
        if (anEnd.IsNull() || aStart.IsNull())
          return {theWalk};
        if (!anEnd.IsSame(aStart))
          aRuns.emplace_back();
      }
      aRuns.back().push_back(theWalk[anI]);
    }
    for (const std::vector<TopoDS_Edge>& aRun : aRuns)
    {
      if (!TopExp::LastVertex(aRun.back(), Standard_True).IsSame(TopExp::FirstVertex(aRun.front(), Standard_True)))
        return {theWalk};
    }
    return aRuns;
  }

  //! Bounds, finite geometry and the face's own vertices.
  void checkFace(IMeshData_Face& theFace)
  {
    try
    {
      BRepTools::UVBounds(theFace.Face, theFace.UMin, theFace.UMax, theFace.VMin, theFace.VMax);
    }
    catch (const Standard_Failure&)
    {
      fail(theFace, "its (u, v) bounds cannot be computed");
      return;
    }
    const Standard_Real aBounds[4] = {theFace.UMin, theFace.UMax, theFace.VMin, theFace.VMax};
    for (const Standard_Real aBound : aBounds)
    {
      if (!std::isfinite(aBound))
      {
        fail(theFace, "its geometry is not finite");
        return;
      }
      if (Abs(aBound) >= THE_UV_LIMIT)
      {
        fail(theFace, "its (u, v) bounds reach 1e100");
        return;
      }
    }
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace.Face);
    // Curves on the face reaching a whole span beyond a bounded surface's
    // ends (from a broken file) would mesh the surface's polynomial run wild
    // there; a little overshoot is left to the tolerances.
    if (!aSurface.IsNull())
    {
      Standard_Real aSurfBounds[4] = {0.0, 0.0, 0.0, 0.0};
      aSurface->Bounds(aSurfBounds[0], aSurfBounds[1], aSurfBounds[2], aSurfBounds[3]);
      for (int aDir = 0; aDir < 2; ++aDir)
      {
        const Standard_Real aLo = aSurfBounds[2 * aDir], aHi = aSurfBounds[2 * aDir + 1];
        const Standard_Boolean isPeriodic = aDir == 0 ? aSurface->IsUPeriodic() : aSurface->IsVPeriodic();
        if (isPeriodic || Precision::IsInfinite(aLo) || Precision::IsInfinite(aHi))
          continue;
        const Standard_Real aSpan = aHi - aLo;
        if (aBounds[2 * aDir] < aLo - aSpan || aBounds[2 * aDir + 1] > aHi + aSpan)
        {
          fail(theFace, "its (u, v) bounds lie far outside its surface's");
          return;
        }
      }
    }
    try
    {
      for (int aI = 0; aI <= 2; ++aI)
      {
        for (int aJ = 0; aJ <= 2; ++aJ)
        {
          const Standard_Real aU = theFace.UMin + 0.5 * aI * (theFace.UMax - theFace.UMin);
          const Standard_Real aV = theFace.VMin + 0.5 * aJ * (theFace.VMax - theFace.VMin);
          if (!isFinite(aSurface->Value(aU, aV)))
          {
            fail(theFace, "its geometry is not finite");
            return;
          }
        }
      }
    }
    catch (const Standard_Failure&)
    {
      fail(theFace, "its surface cannot be evaluated");
      return;
    }
    for (TopExp_Explorer anExp(theFace.Face, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      if (!isFinite(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()))))
      {
        fail(theFace, "its geometry is not finite");
        return;
      }
    }
  }

  void addInternalVertex(IMeshData_Face& theFace, const TopoDS_Vertex& theVertex)
  {
    const gp_Pnt aPnt = BRep_Tool::Pnt(theVertex);
    if (!isFinite(aPnt))
    {
      fail(theFace, "its geometry is not finite");
      return;
    }
    try
    {
      ShapeAnalysis_Surface aProjector(BRep_Tool::Surface(theFace.Face));
      const gp_Pnt2d aUV = aProjector.ValueOfUV(aPnt, BRep_Tool::Tolerance(theVertex));
      if (!std::isfinite(aUV.X()) || !std::isfinite(aUV.Y()))
        return;
      theFace.InternalVertexPoints.push_back(aPnt);
      theFace.InternalVertexUV.push_back(aUV);
    }
    catch (const Standard_Failure&)
    {
      // A vertex that cannot be placed on the surface is no node of the mesh.
    }
  }

  //! One run of edges of a wire with the checks of its uses.
  struct WalkedRun
  {
    std::vector<TopoDS_Edge> Edges;
    std::vector<UseCheck> Checks;
    Standard_Real Area = 0.0; //!< of its (u, v) box
  };

  //! What a face's wires are, found without the other faces (on any
  //! thread): its runs of edges, internal edges, bounds, the checks of its
  //! own geometry (in Face's status) and its internal vertices.
  struct FaceWalk
  {
    std::vector<WalkedRun> Runs;
    std::vector<TopoDS_Edge> InternalEdges;
    std::vector<UseCheck> InternalChecks;
    IMeshData_Face Face; //!< bounds, failure and internal vertices
  };

  void walkFace(const TopoDS_Face& theFace, const IMeshTools_Parameters& theParameters, FaceWalk& theWalk)
  {
    std::vector<TopoDS_Vertex> anInternalVertices;
    bool isUseFailed = false;
    for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    {
      const TopoDS_Shape& aChild = anIt.Value();
      if (aChild.ShapeType() == TopAbs_VERTEX)
      {
        if (aChild.Orientation() == TopAbs_INTERNAL)
          anInternalVertices.push_back(TopoDS::Vertex(aChild));
        continue;
      }
      if (aChild.ShapeType() != TopAbs_WIRE || aChild.Orientation() == TopAbs_EXTERNAL)
        continue;
      const TopoDS_Wire& aWire = TopoDS::Wire(aChild);
      if (aChild.Orientation() == TopAbs_INTERNAL)
      {
        for (TopoDS_Iterator anEdgeIt(aWire); anEdgeIt.More(); anEdgeIt.Next())
        {
          if (anEdgeIt.Value().ShapeType() == TopAbs_EDGE)
            theWalk.InternalEdges.push_back(TopoDS::Edge(anEdgeIt.Value()));
          else if (anEdgeIt.Value().Orientation() == TopAbs_INTERNAL)
            anInternalVertices.push_back(TopoDS::Vertex(anEdgeIt.Value()));
        }
        continue;
      }
      const std::vector<TopoDS_Edge> aWalk = walkWire(aWire, theFace, theWalk.InternalEdges);
      if (aWalk.empty())
        continue;
      const std::vector<std::vector<TopoDS_Edge>> aRuns = closedRuns(aWalk);
      for (const std::vector<TopoDS_Edge>& aRun : aRuns)
      {
        WalkedRun aRecord;
        aRecord.Edges = aRun;
        for (const TopoDS_Edge& anEdge : aRun)
        {
          aRecord.Checks.push_back(checkUse(theFace, anEdge));
          isUseFailed = isUseFailed || aRecord.Checks.back() != UseCheck::Fine;
        }
        TopoDS_Wire aRunWire = aWire;
        if (aRuns.size() > 1)
        {
          BRep_Builder aBuilder;
          aBuilder.MakeWire(aRunWire);
          for (const TopoDS_Edge& anEdge : aRun)
            aBuilder.Add(aRunWire, anEdge);
        }
        // The outer wire bounds the largest (u, v) box: it goes first.
        Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
        try
        {
          BRepTools::UVBounds(theFace, aRunWire, aU1, aU2, aV1, aV2);
        }
        catch (const Standard_Failure&)
        {
        }
        const Standard_Real anArea = (aU2 - aU1) * (aV2 - aV1);
        aRecord.Area = std::isfinite(anArea) ? anArea : 0.0;
        theWalk.Runs.push_back(std::move(aRecord));
      }
    }
    for (const TopoDS_Edge& anEdge : theWalk.InternalEdges)
    {
      theWalk.InternalChecks.push_back(checkUse(theFace, anEdge));
      isUseFailed = isUseFailed || theWalk.InternalChecks.back() != UseCheck::Fine;
    }

    IMeshData_Face& aRecord = theWalk.Face;
    aRecord.Face = theFace;
    checkFace(aRecord);
    // Internal vertices are placed on faces that have not failed, their
    // uses included.
    if (theParameters.InternalVerticesMode && !isUseFailed && (aRecord.Status & IMeshData_Failure) == 0)
    {
      for (const TopoDS_Vertex& aVertex : anInternalVertices)
        addInternalVertex(aRecord, aVertex);
    }
  }

  //! Adds the walked face theFace to the model: its edges in the order of
  //! its wires, failures in the order they were found.
  void addFace(IMeshData_Model& theModel, const Standard_Integer theFace, FaceWalk& theWalk)
  {
    std::vector<IMeshData_Wire> aWires;
    std::vector<Standard_Real> anAreas;
    for (const WalkedRun& aRun : theWalk.Runs)
    {
      IMeshData_Wire aRecord;
      for (size_t anI = 0; anI < aRun.Edges.size(); ++anI)
        addUse(theModel, theFace, aRun.Edges[anI], aRun.Checks[anI], aRecord);
      aWires.push_back(aRecord);
      anAreas.push_back(aRun.Area);
    }
    IMeshData_Wire anInternal;
    anInternal.IsInternal = Standard_True;
    for (size_t anI = 0; anI < theWalk.InternalEdges.size(); ++anI)
      addUse(theModel, theFace, theWalk.InternalEdges[anI], theWalk.InternalChecks[anI], anInternal);

    IMeshData_Face& aRecord = theModel.Faces[theFace];
    if (!aWires.empty())
    {
      const size_t anOuter = size_t(std::max_element(anAreas.begin(), anAreas.end()) - anAreas.begin());
      aRecord.Wires.push_back(aWires[anOuter]);
      for (size_t anI = 0; anI < aWires.size(); ++anI)
      {
        if (anI != anOuter)
          aRecord.Wires.push_back(aWires[anI]);
      }
    }
    if (anInternal.NbEdges() > 0)
      aRecord.Wires.push_back(anInternal);
    const IMeshData_Face& aWalked = theWalk.Face;
    aRecord.UMin = aWalked.UMin;
    aRecord.UMax = aWalked.UMax;
    aRecord.VMin = aWalked.VMin;
    aRecord.VMax = aWalked.VMax;
    if ((aWalked.Status & IMeshData_Failure) != 0)
      fail(aRecord, aWalked.FailureText);
    aRecord.InternalVertexPoints = std::move(theWalk.Face.InternalVertexPoints);
    aRecord.InternalVertexUV = std::move(theWalk.Face.InternalVertexUV);
  }

  //! The largest extent of the finite part of the shape's exact box.
  Standard_Real maxSize(const TopoDS_Shape& theShape, const Standard_Boolean theInParallel)
  {
    Bnd_Box aBox;
    try
    {
      if (theInParallel)
        BRepBndLib::AddInParallel(theShape, aBox, Standard_False);
      else
        BRepBndLib::Add(theShape, aBox, Standard_False);
    }
    catch (const Standard_Failure&)
    {
      return 0.0;
    }
    if (aBox.IsVoid() || !aBox.HasFinitePart())
      return 0.0;
    const Bnd_Box aFinite = aBox.FinitePart();
    Standard_Real aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
    aFinite.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    const Standard_Real aSize = Max(aXmax - aXmin, Max(aYmax - aYmin, aZmax - aZmin));
    return std::isfinite(aSize) ? aSize : 0.0;
  }

  //! The polygons of the kept face theFace on its triangulation, one per
  //! use in wire order; empty when one is missing or unusable.
  std::vector<quorvane::handle<Poly_PolygonOnTriangulation>> keptPolygons(const IMeshData_Model& theModel,
                                                                          const IMeshData_Face& theFace,
                                                                          const quorvane::handle<Poly_Triangulation>& theTri)
  {
    std::vector<quorvane::handle<Poly_PolygonOnTriangulation>> aPolygons;
    for (const IMeshData_Wire& aWire : theFace.Wires)
    {
      for (Standard_Integer anI = 0; anI < aWire.NbEdges(); ++anI)
      {
        const IMeshData_Edge& anEdge = theModel.Edges[aWire.Edges[anI]];
        const quorvane::handle<Poly_PolygonOnTriangulation> aPoly = BRep_Tool::PolygonOnTriangulation(
          TopoDS::Edge(anEdge.Edge.Oriented(aWire.Orientations[anI])), theTri, TopLoc_Location());
        if (aPoly.IsNull())
        {
          // A pole carries no length: a mesh may leave its edge out.
          if (anEdge.IsDegenerated)
          {
            aPolygons.push_back(aPoly);
            continue;
          }
          return {};
        }
        if (!aPoly->HasParameters() || aPoly->NbNodes() < 2 || aPoly->Parameters().Length() != aPoly->NbNodes())
          return {};
        for (Standard_Integer aNode = 1; aNode <= aPoly->NbNodes(); ++aNode)
        {
          if (aPoly->Node(aNode) < 1 || aPoly->Node(aNode) > theTri->NbNodes()
              || !std::isfinite(aPoly->Parameter(aNode)))
            return {};
        }
        aPolygons.push_back(aPoly);
      }
    }
    return aPolygons;
  }
}

Standard_Boolean BRepMesh_ModelBuilder::BuildRecords(const TopoDS_Shape& theShape,
                                                     const IMeshTools_Parameters& theParameters,
                                                     IMeshData_Model& theModel)
{
  theModel = IMeshData_Model();
  theModel.Shape = theShape;
  if (theShape.IsNull())
    return Standard_False;

  Standard_Boolean hasShapes = Standard_False;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    hasShapes = Standard_True;
    const TopoDS_Face aFace = TopoDS::Face(anExp.Current().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
    // A mesh read from a file has no surface to mesh again.
    if (!BRep_Tool::IsGeometric(aFace))
      continue;
    const Standard_Integer aNbBefore = theModel.FaceMap.Extent();
    if (theModel.FaceMap.Add(aFace) <= aNbBefore)
      continue;
    theModel.Faces.emplace_back();
    theModel.Faces.back().Face = aFace;
  }
  // Each face is walked on its own, then its edges are numbered in face
  // order: the records are those of a walk on one thread.
  std::vector<FaceWalk> aWalks(theModel.Faces.size());
  OSD_Parallel::For(
    0, theModel.NbFaces(),
    [&](const Standard_Integer theFace) {
      walkFace(theModel.Faces[size_t(theFace)].Face, theParameters, aWalks[size_t(theFace)]);
    },
    !theParameters.InParallel);
  for (Standard_Integer aFace = 0; aFace < theModel.NbFaces(); ++aFace)
  {
    addFace(theModel, aFace, aWalks[size_t(aFace)]);
    aWalks[size_t(aFace)] = FaceWalk();
  }
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    hasShapes = Standard_True;
    const TopoDS_Edge anEdge = TopoDS::Edge(anExp.Current().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
    if (!BRep_Tool::IsGeometric(anEdge) || BRep_Tool::Degenerated(anEdge))
      continue;
    const Standard_Integer aNbBefore = theModel.EdgeMap.Extent();
    if (theModel.EdgeMap.Add(anEdge) <= aNbBefore)
      continue;
    theModel.Edges.emplace_back();
    IMeshData_Edge& aRecord = theModel.Edges.back();
    aRecord.Edge = anEdge;
    aRecord.IsFree = Standard_True;
    aRecord.IsSameParameter = BRep_Tool::SameParameter(anEdge);
  }
  if (!theModel.Faces.empty() || !theModel.Edges.empty())
    theModel.MaxSize = maxSize(theShape, theParameters.InParallel);
  return hasShapes;
}

void BRepMesh_ModelBuilder::MarkKeptFaces(IMeshData_Model& theModel)
{
  for (IMeshData_Edge& anEdge : theModel.Edges)
  {
    if (!anEdge.IsFree || anEdge.Status != IMeshData_NoError)
      continue;
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Polygon3D>& aPoly = BRep_Tool::Polygon3D(anEdge.Edge, aLoc);
    if (aPoly.IsNull() || !aPoly->HasParameters() || aPoly->NbNodes() < 2 || !(aPoly->Deflection() <= anEdge.Deflection)
        || !(aPoly->Parameters()(1) < aPoly->Parameters()(aPoly->NbNodes())))
      continue;
    anEdge.IsKept = Standard_True;
    anEdge.Curve.Clear();
    for (Standard_Integer anI = 1; anI <= aPoly->NbNodes(); ++anI)
    {
      anEdge.Curve.Parameters.push_back(aPoly->Parameters()(anI));
      anEdge.Curve.Points.push_back(aPoly->Nodes()(anI));
    }
  }
  for (IMeshData_Face& aFace : theModel.Faces)
  {
    if (aFace.Status != IMeshData_NoError || aFace.Wires.empty())
      continue;
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace.Face, aLoc);
    if (aTri.IsNull() || !aTri->HasGeometry() || !(aTri->Deflection() <= aFace.Deflection))
      continue;
    const std::vector<quorvane::handle<Poly_PolygonOnTriangulation>> aPolygons = keptPolygons(theModel, aFace, aTri);
    if (aPolygons.empty())
      continue;
    aFace.IsKept = Standard_True;
    const Standard_Integer aFaceIndex = Standard_Integer(&aFace - theModel.Faces.data());
    size_t aUse = 0;
    for (const IMeshData_Wire& aWire : aFace.Wires)
    {
      for (Standard_Integer anI = 0; anI < aWire.NbEdges(); ++anI, ++aUse)
      {
        const quorvane::handle<Poly_PolygonOnTriangulation>& aPoly = aPolygons[aUse];
        if (aPoly.IsNull())
          continue;
        IMeshData_Edge& anEdge = theModel.Edges[aWire.Edges[anI]];
        const Standard_Integer aNb = aPoly->NbNodes();
        // Records hold increasing parameters; a mesh may store them the other way.
        const Standard_Boolean isBackwards = aPoly->Parameter(1) > aPoly->Parameter(aNb);
        const auto aNodeAt = [&](const Standard_Integer theI) {
          return aPoly->Node(isBackwards ? aNb - theI : theI + 1);
        };
        if (!anEdge.IsKept)
        {
          anEdge.IsKept = Standard_True;
          anEdge.Curve.Clear();
          for (Standard_Integer aJ = 0; aJ < aNb; ++aJ)
          {
            anEdge.Curve.Parameters.push_back(aPoly->Parameter(isBackwards ? aNb - aJ : aJ + 1));
            anEdge.Curve.Points.push_back(aTri->Node(aNodeAt(aJ)));
          }
        }
        for (IMeshData_PCurve& aPCurve : anEdge.PCurves)
        {
          if (aPCurve.Face != aFaceIndex || aPCurve.Orientation != aWire.Orientations[anI])
            continue;
          aPCurve.Nodes.clear();
          aPCurve.UV.clear();
          for (Standard_Integer aJ = 0; aJ < aNb; ++aJ)
          {
            aPCurve.Nodes.push_back(aNodeAt(aJ));
            if (aTri->HasUVNodes())
              aPCurve.UV.push_back(aTri->UVNode(aNodeAt(aJ)));
          }
        }
      }
    }
  }
}

Standard_Boolean BRepMesh_ModelBuilder::Build(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParameters,
                                              IMeshData_Model& theModel)
{
  if (!BuildRecords(theShape, theParameters, theModel))
    return Standard_False;
  for (IMeshData_Edge& anEdge : theModel.Edges)
    BRepMesh_Deflection::ComputeDeflection(anEdge, theParameters);
  for (IMeshData_Face& aFace : theModel.Faces)
    BRepMesh_Deflection::ComputeDeflection(aFace, theModel, theParameters);
  if (!theParameters.CleanModel)
    MarkKeptFaces(theModel);
  return Standard_True;
}
