#include <StepWrite_Topology.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <StepWrite_Fields.pxx>
#include <StepWrite_Geometry.hxx>
#include <StepWrite_GeometryTools.pxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_SchemaTool.hxx>
#include <ShapeBuild_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XSUnits_Precision.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace
{
  using namespace StepWrite_Fields;
  using ShapeMap = NCollection_DataMap<TopoDS_Shape, Entity, TopTools_ShapeMapHasher>;

  //! The leaves of a shape: its sub-shapes that are no compound.
  std::vector<TopoDS_Shape> leaves(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aResult, aStack{ theShape };
    while (!aStack.empty())
    {
      const TopoDS_Shape aShape = aStack.back();
      aStack.pop_back();
      if (aShape.IsNull())
        continue;
      if (aShape.ShapeType() == TopAbs_COMPOUND || aShape.ShapeType() == TopAbs_COMPSOLID)
      {
        std::vector<TopoDS_Shape> aChildren;
        for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
          aChildren.push_back(anIter.Value());
        aStack.insert(aStack.end(), aChildren.rbegin(), aChildren.rend());
      }
      else
        aResult.push_back(aShape);
    }
    return aResult;
  }

  //! The leaves of a shape by group: each compound among the shape's
  //! children is a group of geometry (supplemental surfaces, a set of
  //! curves) written as an item of its own, so that it keeps its style;
  //! group 0 holds the other leaves and has no compound.
  struct Groups
  {
    std::vector<TopoDS_Shape> Compounds{ TopoDS_Shape() };
    std::vector<std::pair<TopoDS_Shape, size_t>> Leaves;
  };

  Groups groups(const TopoDS_Shape& theShape)
  {
    Groups aResult;
    if (theShape.IsNull() || (theShape.ShapeType() != TopAbs_COMPOUND && theShape.ShapeType() != TopAbs_COMPSOLID))
    {
      for (const TopoDS_Shape& aLeaf : leaves(theShape))
        aResult.Leaves.emplace_back(aLeaf, 0);
      return aResult;
    }
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
    {
      size_t aGroup = 0;
      if (anIter.Value().ShapeType() == TopAbs_COMPOUND)
      {
        aGroup = aResult.Compounds.size();
        aResult.Compounds.push_back(anIter.Value());
      }
      for (const TopoDS_Shape& aLeaf : leaves(anIter.Value()))
        aResult.Leaves.emplace_back(aLeaf, aGroup);
    }
    return aResult;
  }

  bool hasSurface(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLocation;
    return !BRep_Tool::Surface(theFace, aLocation).IsNull();
  }

  bool isMeshOnly(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLocation;
    return !hasSurface(theFace) && !BRep_Tool::Triangulation(theFace, aLocation).IsNull();
  }

  //! Whether theFace is a mesh that closes on itself: each side of its
  //! triangles, between nodes taken by their positions (meshes may repeat
  //! a node per triangle), is met once in each direction, so that it
  //! bounds a solid.
  bool isClosedMesh(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLocation;
    const quorvane::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation(theFace, aLocation);
    if (aMesh.IsNull() || aMesh->NbTriangles() < 4)
      return false;
    // one number per position: nodes sorted by their coordinates
    std::vector<Standard_Integer> anOrder(size_t(aMesh->NbNodes()));
    for (size_t i = 0; i < anOrder.size(); ++i)
      anOrder[i] = Standard_Integer(i + 1);
    const auto aKey = [&](const Standard_Integer theNode) {
      const gp_Pnt aPnt = aMesh->Node(theNode);
      return std::array<double, 3>{ aPnt.X(), aPnt.Y(), aPnt.Z() };
    };
    std::sort(anOrder.begin(), anOrder.end(),
              [&](const Standard_Integer theA, const Standard_Integer theB) { return aKey(theA) < aKey(theB); });
    std::vector<uint32_t> aPosition(anOrder.size() + 1, 0);
    uint32_t aCount = 0;
    for (size_t i = 0; i < anOrder.size(); ++i)
    {
      if (i > 0 && aKey(anOrder[i]) != aKey(anOrder[i - 1]))
        ++aCount;
      aPosition[size_t(anOrder[i])] = aCount;
    }
    // directed sides as sorted keys: one allocation, whatever the mesh's size
    std::vector<uint64_t> aSides;
    aSides.reserve(size_t(aMesh->NbTriangles()) * 3);
    for (Standard_Integer i = 1; i <= aMesh->NbTriangles(); ++i)
    {
      Standard_Integer aNodes[3];
      aMesh->Triangle(i).Get(aNodes[0], aNodes[1], aNodes[2]);
      uint32_t aIds[3];
      for (int k = 0; k < 3; ++k)
      {
        if (aNodes[k] < 1 || aNodes[k] > aMesh->NbNodes())
          return false;
        aIds[k] = aPosition[size_t(aNodes[k])];
      }
      if (aIds[0] == aIds[1] || aIds[1] == aIds[2] || aIds[0] == aIds[2])
        return false;
      for (int k = 0; k < 3; ++k)
        aSides.push_back((uint64_t(aIds[k]) << 32) | aIds[(k + 1) % 3]);
    }
    std::sort(aSides.begin(), aSides.end());
    if (std::adjacent_find(aSides.begin(), aSides.end()) != aSides.end())
      return false;
    for (const uint64_t aSide : aSides)
    {
      const uint64_t aBack = (aSide << 32) | (aSide >> 32);
      if (!std::binary_search(aSides.begin(), aSides.end(), aBack))
        return false;
    }
    return true;
  }

  //! The face theShape is, or the one face of a shell; null otherwise.
  TopoDS_Face loneFace(const TopoDS_Shape& theShape)
  {
    if (theShape.ShapeType() == TopAbs_FACE)
      return TopoDS::Face(theShape);
    if (theShape.ShapeType() != TopAbs_SHELL)
      return TopoDS_Face();
    TopoDS_Iterator anIter(theShape);
    if (!anIter.More() || anIter.Value().ShapeType() != TopAbs_FACE)
      return TopoDS_Face();
    const TopoDS_Face aFace = TopoDS::Face(anIter.Value()); // placed and turned as in the shell
    anIter.Next();
    return anIter.More() ? TopoDS_Face() : aFace;
  }

  //! theFace, a closed mesh, as the solid it bounds.
  TopoDS_Solid solidOfMesh(const TopoDS_Face& theFace)
  {
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    aBuilder.Add(aShell, theFace);
    aShell.Closed(Standard_True);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  //! Whether every face of theShape is a mesh without surface.
  bool allMeshOnly(const TopoDS_Shape& theShape)
  {
    bool hasFaces = false;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      hasFaces = true;
      if (!isMeshOnly(TopoDS::Face(anExp.Current())))
        return false;
    }
    return hasFaces;
  }

  //! Whether a face can be a facet: a plane bounded by straight edges, or a
  //! mesh.
  bool isFacet(const TopoDS_Face& theFace)
  {
    if (isMeshOnly(theFace))
      return true;
    quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aSurface.get()))
      aSurface = aTrimmed->BasisSurface();
    if (dynamic_cast<const Geom_Plane*>(aSurface.get()) == nullptr)
      return false;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      double aFirst = 0.0, aLast = 0.0;
      quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
      while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*>(aCurve.get()))
        aCurve = aTrimmed->BasisCurve();
      if (aCurve.IsNull() || dynamic_cast<const Geom_Line*>(aCurve.get()) == nullptr)
        return false;
    }
    return true;
  }

  bool isClosedShell(const TopoDS_Shape& theShell)
  {
    return theShell.Closed() || BRep_Tool::IsClosed(theShell);
  }

  //! Writes the items of one representation: sub-shapes shared between
  //! faces (vertices, edges, surfaces) are written once.
  class Builder
  {
  public:
    Builder(const TopoDS_Shape& theShape, StepWrite_Context& theContext)
    : myContext(theContext),
      myWithPcurves(Interface_Static::IVal("write.surfacecurve.mode") != 0),
      myTessellated(STEPControl_SchemaTool::HasTessellation(theContext.Schema()))
    {
      TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, myEdgeFaces);
    }

    Entity Solid(const TopoDS_Shape& theSolid, const bool theFaceted, const bool theWithVoids);
    Entity Shell(const TopoDS_Shape& theShell, const bool theFaceted, bool theClosed);
    Entity SurfaceModel(const std::vector<TopoDS_Shape>& theShells);
    Entity Tessellated(const TopoDS_Shape& theShape);
    Entity CurveSet(const std::vector<TopoDS_Shape>& theShapes);
    std::string Error() const { return myError; }
    //! theEntity noted as the one written for theShape too (a closed mesh
    //! face written as a solid), for its styles and layers.
    void Note(const TopoDS_Shape& theShape, const Entity& theEntity) { record(theShape, theEntity); }

  private:
    void faces(const TopoDS_Shape& theShape, const bool theFaceted, std::vector<Entity>& theFaces);
    Entity face(const TopoDS_Face& theFace);
    void facets(const TopoDS_Face& theFace, std::vector<Entity>& theFaces);
    Entity polyFace(const std::vector<gp_Pnt>& thePolygon);
    std::vector<Entity> loops(const TopoDS_Wire& theWire, const TopoDS_Face& theFace);
    Entity edge(const TopoDS_Edge& theEdge);
    Entity edgeGeometry(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve, const double theFirst,
                        const double theLast, const bool theParameterKept);
    Entity pcurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
    Entity vertex(const TopoDS_Vertex& theVertex);
    Entity surfaceOf(const TopoDS_Face& theFace, quorvane::handle<Geom_Surface>& theSurface);
    Entity sharedPoint(const gp_Pnt& thePoint);
    Entity triangulatedFace(const TopoDS_Face& theFace);
    Entity parametricContext();

    //! theEntity, noted in the context as the one written for theShape
    //! (by its TShape, the first one written) for the styles and layers
    //! written later.
    Entity record(const TopoDS_Shape& theShape, const Entity& theEntity)
    {
      if (!theEntity.IsNull() && !theShape.IsNull() && myContext.Shared(theShape.TShape().get()).IsNull())
        myContext.SetShared(theShape.TShape().get(), theEntity);
      return theEntity;
    }

    bool fail(const std::string& theText)
    {
      if (myError.empty())
        myError = theText;
      return false;
    }

  private:
    StepWrite_Context& myContext;
    bool myWithPcurves;
    bool myTessellated;
    TopTools_IndexedDataMapOfShapeListOfShape myEdgeFaces;
    ShapeMap myVertices, myEdges, myFaces, mySurfaces;
    std::map<std::array<double, 3>, Entity> myPoints;
    Entity myParametricContext;
    std::string myError;
  };

  Entity named(StepWrite_Context& theContext, const char* theType, std::initializer_list<StepData_Field> theFields)
  {
    const Entity anEntity = theContext.NewEntity(theType);
    StepData_Entity::Part& aPart = anEntity->ChangePart(1);
    aPart.Fields.reserve(theFields.size() + 1);
    aPart.Fields.push_back(Text(""));
    aPart.Fields.insert(aPart.Fields.end(), theFields.begin(), theFields.end());
    return anEntity;
  }
}

Entity Builder::vertex(const TopoDS_Vertex& theVertex)
{
  const TopoDS_Shape aKey = theVertex.Oriented(TopAbs_FORWARD);
  if (const Entity* aFound = myVertices.Seek(aKey))
    return *aFound;
  const Entity anEntity = named(myContext, "VERTEX_POINT", { Ref(StepWrite_Geometry::Point(BRep_Tool::Pnt(theVertex), myContext)) });
  myVertices.Bind(aKey, anEntity);
  return anEntity;
}

Entity Builder::sharedPoint(const gp_Pnt& thePoint)
{
  // Facets meet where their points are the same entity: the reader makes
  // one edge per pair of points, so a closed mesh stays closed.
  const std::array<double, 3> aKey{ thePoint.X(), thePoint.Y(), thePoint.Z() };
  const auto aFound = myPoints.find(aKey);
  if (aFound != myPoints.end())
    return aFound->second;
  const Entity aPoint = StepWrite_Geometry::Point(thePoint, myContext);
  myPoints.emplace(aKey, aPoint);
  return aPoint;
}

Entity Builder::parametricContext()
{
  if (myParametricContext.IsNull())
  {
    myParametricContext = myContext.NewEntity("GEOMETRIC_REPRESENTATION_CONTEXT");
    myParametricContext->ChangePart(1).Fields.push_back(Integer(2));
    myParametricContext->AddPart("PARAMETRIC_REPRESENTATION_CONTEXT");
    Fill(myParametricContext->AddPart("REPRESENTATION_CONTEXT"), { Text("2D SPACE"), Text("") });
  }
  return myParametricContext;
}

Entity Builder::surfaceOf(const TopoDS_Face& theFace, quorvane::handle<Geom_Surface>& theSurface)
{
  // Keyed by the face without orientation: both sides share the surface,
  // and the pcurves of its edges name the same entity.
  const TopoDS_Shape aKey = theFace.Oriented(TopAbs_FORWARD);
  theSurface = BRep_Tool::Surface(theFace);
  // A face without edges is bounded by its surface alone: a trimmed one
  // keeps its trim (a self-crossing torus cut to its outer part).
  const quorvane::handle<Geom_Surface> aBounding = theSurface;
  while (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(theSurface.get()))
    theSurface = aTrimmed->BasisSurface();
  if (const Entity* aFound = mySurfaces.Seek(aKey))
    return *aFound;
  const bool hasEdges = TopExp_Explorer(theFace, TopAbs_EDGE).More();
  const Entity anEntity = StepWrite_Geometry::Surface(hasEdges ? theSurface : aBounding, myContext);
  if (!anEntity.IsNull())
    mySurfaces.Bind(aKey, anEntity);
  return anEntity;
}

Entity Builder::pcurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  const TopoDS_Face aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  double aFirst = 0.0, aLast = 0.0;
  quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(theEdge, aFace, aFirst, aLast);
  quorvane::handle<Geom_Surface> aSurface;
  const Entity aSurfaceEntity = surfaceOf(aFace, aSurface);
  double aU = 1.0, aV = 1.0;
  if (aCurve.IsNull() || aSurfaceEntity.IsNull()
      || !StepWrite_GeometryTools::ParameterScales(aSurface, myContext.LengthFactor(), aU, aV)
      || std::abs(std::abs(aU) - std::abs(aV)) > 1.e-12 * std::abs(aU))
    return Entity();
  while (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*>(aCurve.get()))
    aCurve = aTrimmed->BasisCurve();
  if (const Geom2d_BSplineCurve* aBSpline = dynamic_cast<const Geom2d_BSplineCurve*>(aCurve.get()))
  {
    // The file has no periodic knots: a periodic pcurve is cut to its edge.
    if (aBSpline->IsPeriodic())
      aCurve = Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(aCurve, aFirst, aLast));
  }
  if (aU != 1.0 || aV != 1.0)
  {
    aCurve = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Copy());
    if (aU < 0.0)
      aCurve->Mirror(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0.0, 1.0)));
    if (aV < 0.0)
      aCurve->Mirror(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)));
    if (std::abs(aU) != 1.0)
      aCurve->Scale(gp_Pnt2d(0.0, 0.0), std::abs(aU));
  }
  // Only the kinds whose parameter the file keeps: lines, B-splines and
  // counter-clockwise circles and ellipses (a clockwise one would go as a
  // B-spline of another parameter).
  if (const Geom2d_Conic* aConic = dynamic_cast<const Geom2d_Conic*>(aCurve.get()))
  {
    const bool isCircleOrEllipse = dynamic_cast<const Geom2d_Circle*>(aConic) != nullptr
                                   || dynamic_cast<const Geom2d_Ellipse*>(aConic) != nullptr;
    if (!isCircleOrEllipse || aConic->XAxis().Direction().Crossed(aConic->YAxis().Direction()) < 0.0)
      return Entity();
  }
  else if (dynamic_cast<const Geom2d_Line*>(aCurve.get()) == nullptr
           && dynamic_cast<const Geom2d_BSplineCurve*>(aCurve.get()) == nullptr)
    return Entity();
  const Entity aCurveEntity = StepWrite_Geometry::Curve2d(aCurve, myContext);
  if (aCurveEntity.IsNull())
    return Entity();
  const Entity aRepresentation =
    named(myContext, "DEFINITIONAL_REPRESENTATION", { Refs({ aCurveEntity }), Ref(parametricContext()) });
  return named(myContext, "PCURVE", { Ref(aSurfaceEntity), Ref(aRepresentation) });
}

Entity Builder::edgeGeometry(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve, const double theFirst,
                             const double theLast, const bool theParameterKept)
{
  (void)theFirst;
  (void)theLast;
  const Entity aCurve = StepWrite_Geometry::Curve(theCurve, myContext);
  if (aCurve.IsNull() || !myWithPcurves || !theParameterKept)
    return aCurve;
  const TopTools_ListOfShape* aFaces = myEdgeFaces.Seek(theEdge);
  if (aFaces == nullptr)
    return aCurve;
  std::vector<StepData_Field> aPcurves;
  TopTools_MapOfShape aDone;
  for (const TopoDS_Shape& aFace : *aFaces)
  {
    if (!aDone.Add(aFace.Oriented(TopAbs_FORWARD)))
      continue;
    if (BRep_Tool::IsClosed(theEdge, TopoDS::Face(aFace)))
    {
      // A seam: its two pcurves on the one surface, that of the edge run
      // forward first. Both or none, since one would say nothing of the
      // other side.
      const Entity aForward = pcurve(TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD)), TopoDS::Face(aFace));
      const Entity aReversed = pcurve(TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED)), TopoDS::Face(aFace));
      if (aForward.IsNull() || aReversed.IsNull() || aDone.Extent() > 1 || aFaces->Extent() > 2)
        return aCurve;
      return named(myContext, "SEAM_CURVE", { Ref(aCurve), Refs({ aForward, aReversed }), Enum("CURVE_3D") });
    }
    const Entity aPcurve = pcurve(theEdge, TopoDS::Face(aFace));
    if (!aPcurve.IsNull())
      aPcurves.push_back(Ref(aPcurve));
  }
  if (aPcurves.empty())
    return aCurve;
  return named(myContext, "SURFACE_CURVE", { Ref(aCurve), List(std::move(aPcurves)), Enum("CURVE_3D") });
}

Entity Builder::edge(const TopoDS_Edge& theEdge)
{
  const TopoDS_Edge anEdge = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
  if (const Entity* aFound = myEdges.Seek(anEdge))
    return *aFound;
  double aFirst = 0.0, aLast = 0.0;
  quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
  if (aCurve.IsNull() && ShapeBuild_Edge::BuildCurve3d(anEdge))
    aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(anEdge, aV1, aV2);
  if (aCurve.IsNull() || aV1.IsNull() || aV2.IsNull())
    return fail("an edge has no 3D curve or lacks a vertex"), Entity();
  while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*>(aCurve.get()))
    aCurve = aTrimmed->BasisCurve();
  // The reader puts the vertices on the curve: a B-spline longer than its
  // edge is cut to it (keeping its parameter), so that a vertex cannot
  // fall on the part the edge does not use.
  bool isKept = true;
  const bool isBSpline = dynamic_cast<const Geom_BSplineCurve*>(aCurve.get()) != nullptr
                         || dynamic_cast<const Geom_BezierCurve*>(aCurve.get()) != nullptr;
  if (isBSpline && (aCurve->IsPeriodic() || aFirst > aCurve->FirstParameter() + 1.e-9 || aLast < aCurve->LastParameter() - 1.e-9))
  {
    try
    {
      aCurve = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aCurve, aFirst, aLast));
    }
    catch (const Standard_Failure&)
    {
      isKept = false;
    }
  }
  else if (!isBSpline && dynamic_cast<const Geom_Conic*>(aCurve.get()) == nullptr
           && dynamic_cast<const Geom_Line*>(aCurve.get()) == nullptr)
    isKept = false; // offset curves and other kinds: no pcurve of the same parameter promised
  const Entity aGeometry = edgeGeometry(anEdge, aCurve, aFirst, aLast, isKept);
  if (aGeometry.IsNull())
    return fail("an edge curve cannot be written"), Entity();
  const Entity anEntity = named(myContext, "EDGE_CURVE", { Ref(vertex(aV1)), Ref(vertex(aV2)), Ref(aGeometry), Logical(true) });
  myEdges.Bind(anEdge, anEntity);
  return record(anEdge, anEntity);
}

std::vector<Entity> Builder::loops(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
{
  // Edges in the order they join, oriented as the face (taken forward)
  // runs them.
  std::vector<TopoDS_Edge> anEdges;
  for (BRepTools_WireExplorer anExp(TopoDS::Wire(theWire.Oriented(TopAbs_FORWARD)), theFace); anExp.More(); anExp.Next())
    anEdges.push_back(anExp.Current());
  if (theWire.Orientation() == TopAbs_REVERSED)
  {
    std::reverse(anEdges.begin(), anEdges.end());
    for (TopoDS_Edge& anEdge : anEdges)
      anEdge.Reverse();
  }
  // A band of a periodic surface closes its wire through a seam run both
  // ways; files bound it by its two rounds instead, which every reader
  // takes. Without the seam and the poles the edges fall into chains, each
  // closed when the seam only joined rounds.
  std::vector<std::vector<TopoDS_Edge>> aChains(1);
  bool hasSeam = false;
  // Only surfaces that stay periodic in the file: a closed B-spline is
  // written with spelt-out knots, and its band needs the seam.
  quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  while (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aSurface.get()))
    aSurface = aTrimmed->BasisSurface();
  const bool isPeriodicInFile = dynamic_cast<const Geom_ElementarySurface*>(aSurface.get()) != nullptr
                                || dynamic_cast<const Geom_SurfaceOfRevolution*>(aSurface.get()) != nullptr;
  for (const TopoDS_Edge& anEdge : anEdges)
  {
    const bool isSeam = BRep_Tool::IsClosed(anEdge, theFace);
    if (isSeam || BRep_Tool::Degenerated(anEdge))
    {
      hasSeam = hasSeam || isSeam;
      if (!aChains.back().empty())
        aChains.emplace_back();
      continue;
    }
    aChains.back().push_back(anEdge);
  }
  if (aChains.back().empty())
    aChains.pop_back();
  bool isSplit = isPeriodicInFile && hasSeam && !aChains.empty();
  if (isSplit && aChains.size() > 1 && !anEdges.empty() && !BRep_Tool::IsClosed(anEdges.front(), theFace)
      && !BRep_Tool::Degenerated(anEdges.front()) && !BRep_Tool::IsClosed(anEdges.back(), theFace)
      && !BRep_Tool::Degenerated(anEdges.back()))
  {
    // The wire started inside a chain: its last chain goes on with its first.
    aChains.front().insert(aChains.front().begin(), aChains.back().begin(), aChains.back().end());
    aChains.pop_back();
  }
  for (const std::vector<TopoDS_Edge>& aChain : aChains)
    isSplit = isSplit && TopExp::FirstVertex(aChain.front(), Standard_True).IsSame(TopExp::LastVertex(aChain.back(), Standard_True));
  if (!isSplit)
  {
    aChains.assign(1, std::vector<TopoDS_Edge>());
    for (const TopoDS_Edge& anEdge : anEdges)
      if (!BRep_Tool::Degenerated(anEdge))
        aChains.front().push_back(anEdge);
  }

  std::vector<Entity> aLoops;
  for (const std::vector<TopoDS_Edge>& aChain : aChains)
  {
    std::vector<Entity> anOriented;
    for (const TopoDS_Edge& anEdge : aChain)
    {
      const Entity anEdgeEntity = edge(anEdge);
      if (anEdgeEntity.IsNull())
        return std::vector<Entity>();
      anOriented.push_back(named(myContext, "ORIENTED_EDGE", { Derived(), Derived(), Ref(anEdgeEntity),
                                                               Logical(anEdge.Orientation() != TopAbs_REVERSED) }));
    }
    if (!anOriented.empty())
      aLoops.push_back(named(myContext, "EDGE_LOOP", { Refs(anOriented) }));
  }
  if (aLoops.empty())
  {
    // Poles only: the face is its surface's natural bounds.
    for (const TopoDS_Edge& anEdge : anEdges)
      if (BRep_Tool::Degenerated(anEdge))
        aLoops.push_back(named(myContext, "VERTEX_LOOP", { Ref(vertex(TopExp::FirstVertex(anEdge))) }));
    if (aLoops.empty())
      fail("a face has an empty wire");
  }
  return aLoops;
}

Entity Builder::face(const TopoDS_Face& theFace)
{
  if (const Entity* aFound = myFaces.Seek(theFace))
    return *aFound;
  const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  quorvane::handle<Geom_Surface> aSurface;
  const Entity aSurfaceEntity = surfaceOf(aForward, aSurface);
  if (aSurfaceEntity.IsNull())
    return fail("a face surface cannot be written"), Entity();
  // Loops run about the kernel surface's normal; the file's face normal
  // follows the face, so a bound is as written when the face is forward.
  const bool isForward = theFace.Orientation() != TopAbs_REVERSED;
  const bool aSameSense = isForward != StepWrite_GeometryTools::IsMirrored(aSurface);

  std::vector<TopoDS_Wire> aWires;
  for (TopoDS_Iterator anIter(aForward); anIter.More(); anIter.Next())
    if (anIter.Value().ShapeType() == TopAbs_WIRE)
      aWires.push_back(TopoDS::Wire(anIter.Value()));
  // The outer bound is the wire of the largest parameter box.
  size_t anOuter = 0;
  double aLargest = -1.0;
  for (size_t i = 0; i < aWires.size() && aWires.size() > 1; ++i)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRepTools::UVBounds(aForward, aWires[i], aU1, aU2, aV1, aV2);
    const double anArea = (aU2 - aU1) * (aV2 - aV1);
    if (anArea > aLargest)
    {
      aLargest = anArea;
      anOuter = i;
    }
  }
  std::vector<Entity> aBounds;
  for (size_t i = 0; i < aWires.size(); ++i)
  {
    const std::vector<Entity> aLoops = loops(aWires[i], aForward);
    if (aLoops.empty())
      return Entity();
    for (size_t j = 0; j < aLoops.size(); ++j)
      aBounds.push_back(named(myContext, i == anOuter && j == 0 ? "FACE_OUTER_BOUND" : "FACE_BOUND",
                              { Ref(aLoops[j]), Logical(isForward) }));
  }
  const Entity anEntity = named(myContext, "ADVANCED_FACE", { Refs(aBounds), Ref(aSurfaceEntity), Logical(aSameSense) });
  myFaces.Bind(theFace, anEntity);
  return record(theFace, anEntity);
}

Entity Builder::polyFace(const std::vector<gp_Pnt>& thePolygon)
{
  // A facet: its plane through the polygon, normal by Newell's sum so that
  // the loop runs counter-clockwise about it.
  gp_XYZ aNormal(0.0, 0.0, 0.0), aCentre(0.0, 0.0, 0.0);
  for (size_t i = 0; i < thePolygon.size(); ++i)
  {
    const gp_XYZ& aP = thePolygon[i].XYZ();
    const gp_XYZ& aQ = thePolygon[(i + 1) % thePolygon.size()].XYZ();
    aNormal += aP.Crossed(aQ);
    aCentre += aP;
  }
  if (aNormal.Modulus() <= 1.e-300 || thePolygon.size() < 3)
    return Entity(); // a degenerate facet adds no area
  aCentre /= static_cast<double>(thePolygon.size());
  std::vector<Entity> aPoints;
  for (const gp_Pnt& aPoint : thePolygon)
    aPoints.push_back(sharedPoint(aPoint));
  const gp_Dir aDir(aNormal);
  const gp_Ax3 anAxes(gp_Pnt(aCentre), aDir);
  const Entity aPlane = StepWrite_Geometry::Surface(new Geom_Plane(anAxes), myContext);
  const Entity aLoop = named(myContext, "POLY_LOOP", { Refs(aPoints) });
  const Entity aBound = named(myContext, "FACE_OUTER_BOUND", { Ref(aLoop), Logical(true) });
  return named(myContext, "FACE_SURFACE", { Refs({ aBound }), Ref(aPlane), Logical(true) });
}

void Builder::facets(const TopoDS_Face& theFace, std::vector<Entity>& theFaces)
{
  TopLoc_Location aLocation;
  const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(theFace, aLocation);
  if (!aMesh.IsNull())
  {
    const gp_Trsf& aTrsf = aLocation.Transformation();
    const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
    std::vector<Entity> aFacets;
    aFacets.reserve(size_t(aMesh->NbTriangles()));
    for (int i = 1; i <= aMesh->NbTriangles(); ++i)
    {
      int aN[3];
      aMesh->Triangle(i).Get(aN[0], aN[1], aN[2]);
      if (isReversed)
        std::swap(aN[1], aN[2]);
      std::vector<gp_Pnt> aPolygon;
      for (const int aNode : aN)
        aPolygon.push_back(aMesh->Node(aNode).Transformed(aTrsf));
      const Entity aFacet = polyFace(aPolygon);
      if (!aFacet.IsNull())
        aFacets.push_back(aFacet);
    }
    theFaces.insert(theFaces.end(), aFacets.begin(), aFacets.end());
    // the face's style and layers go on each of its facets
    if (myContext.Shared(theFace.TShape().get()).IsNull() && myContext.Facets(theFace.TShape().get()) == nullptr)
      myContext.SetFacets(theFace.TShape(), std::move(aFacets));
    return;
  }
  // A planar face of straight edges: one polygon per wire.
  const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
  std::vector<std::vector<gp_Pnt>> aPolygons;
  for (TopoDS_Iterator anIter(aForward); anIter.More(); anIter.Next())
  {
    std::vector<gp_Pnt> aPolygon;
    for (BRepTools_WireExplorer anExp(TopoDS::Wire(anIter.Value()), aForward); anExp.More(); anExp.Next())
      if (!BRep_Tool::Degenerated(anExp.Current()))
        aPolygon.push_back(BRep_Tool::Pnt(anExp.CurrentVertex()));
    if (isReversed)
      std::reverse(aPolygon.begin(), aPolygon.end());
    aPolygons.push_back(aPolygon);
  }
  if (aPolygons.size() == 1)
  {
    const Entity aFacet = polyFace(aPolygons.front());
    if (!aFacet.IsNull())
      theFaces.push_back(record(theFace, aFacet));
    return;
  }
  // Holes: the face's plane, an outer poly loop and inner ones.
  quorvane::handle<Geom_Surface> aSurface;
  const Entity aPlane = surfaceOf(aForward, aSurface);
  std::vector<Entity> aBounds;
  for (size_t i = 0; i < aPolygons.size(); ++i)
  {
    std::vector<Entity> aPoints;
    for (const gp_Pnt& aPoint : aPolygons[i])
      aPoints.push_back(sharedPoint(aPoint));
    const Entity aLoop = named(myContext, "POLY_LOOP", { Refs(aPoints) });
    aBounds.push_back(named(myContext, i == 0 ? "FACE_OUTER_BOUND" : "FACE_BOUND", { Ref(aLoop), Logical(true) }));
  }
  const bool aSameSense = !isReversed != StepWrite_GeometryTools::IsMirrored(aSurface);
  theFaces.push_back(record(theFace, named(myContext, "FACE_SURFACE", { Refs(aBounds), Ref(aPlane), Logical(aSameSense) })));
}

void Builder::faces(const TopoDS_Shape& theShape, const bool theFaceted, std::vector<Entity>& theFaces)
{
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (theFaceted || isMeshOnly(aFace))
    {
      facets(aFace, theFaces);
      continue;
    }
    if (!hasSurface(aFace))
    {
      fail("a face has neither surface nor triangulation");
      continue;
    }
    const Entity anEntity = face(aFace);
    if (!anEntity.IsNull())
      theFaces.push_back(anEntity);
  }
}

Entity Builder::Shell(const TopoDS_Shape& theShell, const bool theFaceted, bool theClosed)
{
  std::vector<Entity> aFaces;
  faces(theShell, theFaceted, aFaces);
  if (aFaces.empty() || !myError.empty())
    return fail(myError.empty() ? "a shell has no face that can be written" : myError), Entity();
  return record(theShell, named(myContext, theClosed ? "CLOSED_SHELL" : "OPEN_SHELL", { Refs(aFaces) }));
}

Entity Builder::Solid(const TopoDS_Shape& theSolid, const bool theFaceted, const bool theWithVoids)
{
  // A closed shell a solid type asks for is the solid it bounds.
  std::vector<TopoDS_Shape> aShells;
  if (theSolid.ShapeType() == TopAbs_SHELL)
    aShells.push_back(theSolid);
  else
    for (TopoDS_Iterator anIter(theSolid); anIter.More(); anIter.Next())
      if (anIter.Value().ShapeType() == TopAbs_SHELL)
        aShells.push_back(anIter.Value());
  if (aShells.empty())
    return fail("a solid has no shell"), Entity();
  if (aShells.size() > 1 && !theWithVoids)
    return fail("a solid with voids is no manifold solid B-Rep"), Entity();
  // The outer shell is the one of the largest box; the others are voids.
  size_t anOuter = 0;
  if (aShells.size() > 1)
  {
    double aLargest = -1.0;
    for (size_t i = 0; i < aShells.size(); ++i)
    {
      Bnd_Box aBox;
      for (TopExp_Explorer anExp(aShells[i], TopAbs_VERTEX); anExp.More(); anExp.Next())
        aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())));
      const double aSize = aBox.IsVoid() ? 0.0 : aBox.SquareExtent();
      if (aSize > aLargest)
      {
        aLargest = aSize;
        anOuter = i;
      }
    }
  }
  const Entity anOuterShell = Shell(aShells[anOuter], theFaceted, true);
  if (anOuterShell.IsNull())
    return Entity();
  if (aShells.size() == 1)
    return record(theSolid, named(myContext, theFaceted ? "FACETED_BREP" : "MANIFOLD_SOLID_BREP", { Ref(anOuterShell) }));
  std::vector<Entity> aVoids;
  for (size_t i = 0; i < aShells.size(); ++i)
  {
    if (i == anOuter)
      continue;
    // A void's faces point into it; the file lists it as an oriented
    // closed shell turned against its faces.
    const Entity aShell = Shell(aShells[i].Reversed(), theFaceted, true);
    if (aShell.IsNull())
      return Entity();
    aVoids.push_back(named(myContext, "ORIENTED_CLOSED_SHELL", { Derived(), Ref(aShell), Logical(false) }));
  }
  if (theFaceted)
  {
    const Entity anEntity = myContext.NewEntity("BREP_WITH_VOIDS");
    anEntity->ChangePart(1).Fields.push_back(Refs(aVoids));
    anEntity->AddPart("FACETED_BREP");
    anEntity->AddPart("MANIFOLD_SOLID_BREP").Fields.push_back(Ref(anOuterShell));
    anEntity->AddPart("GEOMETRIC_REPRESENTATION_ITEM");
    anEntity->AddPart("REPRESENTATION_ITEM").Fields.push_back(Text(""));
    anEntity->AddPart("SOLID_MODEL");
    anEntity->AddPart("TOPOLOGICAL_REPRESENTATION_ITEM");
    return record(theSolid, anEntity);
  }
  return record(theSolid, named(myContext, "BREP_WITH_VOIDS", { Ref(anOuterShell), Refs(aVoids) }));
}

Entity Builder::SurfaceModel(const std::vector<TopoDS_Shape>& theShells)
{
  std::vector<Entity> aShells;
  for (const TopoDS_Shape& aShell : theShells)
  {
    const Entity anEntity = Shell(aShell, false, aShell.ShapeType() == TopAbs_SHELL && isClosedShell(aShell));
    if (anEntity.IsNull())
      return Entity();
    aShells.push_back(anEntity);
  }
  return named(myContext, "SHELL_BASED_SURFACE_MODEL", { Refs(aShells) });
}

Entity Builder::triangulatedFace(const TopoDS_Face& theFace)
{
  TopLoc_Location aLocation;
  const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(theFace, aLocation);
  if (aMesh.IsNull() || aMesh->NbNodes() < 3 || aMesh->NbTriangles() < 1)
    return Entity();
  const gp_Trsf& aTrsf = aLocation.Transformation();
  const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
  std::vector<StepData_Field> aPoints, aNormals, aTriangles;
  aPoints.reserve(static_cast<size_t>(aMesh->NbNodes()));
  for (int i = 1; i <= aMesh->NbNodes(); ++i)
  {
    const gp_XYZ aP = aMesh->Node(i).Transformed(aTrsf).XYZ();
    aPoints.push_back(Reals({ myContext.ToFile(aP.X()), myContext.ToFile(aP.Y()), myContext.ToFile(aP.Z()) }));
    if (aMesh->HasNormals())
    {
      gp_Dir aN = aMesh->Normal(i).Transformed(aTrsf);
      if (isReversed)
        aN.Reverse();
      aNormals.push_back(Reals({ aN.X(), aN.Y(), aN.Z() }));
    }
  }
  aTriangles.reserve(static_cast<size_t>(aMesh->NbTriangles()));
  for (int i = 1; i <= aMesh->NbTriangles(); ++i)
  {
    int aN1 = 0, aN2 = 0, aN3 = 0;
    aMesh->Triangle(i).Get(aN1, aN2, aN3);
    if (isReversed)
      std::swap(aN2, aN3);
    aTriangles.push_back(Integers({ aN1, aN2, aN3 }));
  }
  const int aCount = aMesh->NbNodes();
  const Entity aList = named(myContext, "COORDINATES_LIST", { Integer(aCount), List(std::move(aPoints)) });
  return named(myContext, "TRIANGULATED_FACE", { Ref(aList), Integer(aCount), List(std::move(aNormals)), Unset(),
                                                 List({}), List(std::move(aTriangles)) });
}

Entity Builder::Tessellated(const TopoDS_Shape& theShape)
{
  std::vector<Entity> aFaces;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const Entity aFace = triangulatedFace(TopoDS::Face(anExp.Current()));
    if (!aFace.IsNull())
      aFaces.push_back(record(anExp.Current(), aFace));
  }
  if (aFaces.empty())
    return fail("a mesh has no triangle"), Entity();
  const bool isSolid = theShape.ShapeType() == TopAbs_SOLID;
  return record(theShape, named(myContext, isSolid ? "TESSELLATED_SOLID" : "TESSELLATED_SHELL", { Refs(aFaces), Unset() }));
}

Entity Builder::CurveSet(const std::vector<TopoDS_Shape>& theShapes)
{
  std::vector<Entity> anItems;
  for (const TopoDS_Shape& aShape : theShapes)
  {
    if (aShape.ShapeType() == TopAbs_VERTEX)
    {
      anItems.push_back(StepWrite_Geometry::Point(BRep_Tool::Pnt(TopoDS::Vertex(aShape)), myContext));
      continue;
    }
    for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
      if (aCurve.IsNull())
        return fail("an edge has no 3D curve"), Entity();
      const Entity anEntity = StepWrite_Geometry::Curve(new Geom_TrimmedCurve(aCurve, aFirst, aLast), myContext);
      if (anEntity.IsNull())
        return fail("an edge curve cannot be written"), Entity();
      anItems.push_back(anEntity);
    }
  }
  if (anItems.empty())
    return fail("nothing to write as curves"), Entity();
  return named(myContext, "GEOMETRIC_CURVE_SET", { Refs(anItems) });
}

namespace
{
  //! Why theType cannot hold theShape; empty when it can.
  std::string refusal(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType)
  {
    if (theShape.IsNull())
      return "the shape is empty";
    const std::vector<TopoDS_Shape> aLeaves = leaves(theShape);
    if (aLeaves.empty())
      return "the shape is empty";
    for (const TopoDS_Shape& aLeaf : aLeaves)
    {
      const TopAbs_ShapeEnum aKind = aLeaf.ShapeType();
      const bool hasFaces = TopExp_Explorer(aLeaf, TopAbs_FACE).More();
      switch (theType)
      {
        case STEPControl_ManifoldSolidBrep:
        case STEPControl_BrepWithVoids:
        case STEPControl_FacetedBrep:
        case STEPControl_FacetedBrepAndBrepWithVoids:
          if (aKind != TopAbs_SOLID && !(aKind == TopAbs_SHELL && isClosedShell(aLeaf)))
            return aKind == TopAbs_SHELL ? "an open shell is no solid" : aKind == TopAbs_FACE ? "a lone face is no solid"
                                                                                             : "a shape without faces is no solid";
          if (theType == STEPControl_ManifoldSolidBrep || theType == STEPControl_FacetedBrep)
          {
            int aNbShells = 0;
            for (TopoDS_Iterator anIter(aLeaf); anIter.More(); anIter.Next())
              aNbShells += anIter.Value().ShapeType() == TopAbs_SHELL ? 1 : 0;
            if (aKind == TopAbs_SOLID && aNbShells > 1)
              return "a solid with voids needs the brep_with_voids type";
          }
          if (theType == STEPControl_FacetedBrep || theType == STEPControl_FacetedBrepAndBrepWithVoids)
            for (TopExp_Explorer anExp(aLeaf, TopAbs_FACE); anExp.More(); anExp.Next())
              if (!isFacet(TopoDS::Face(anExp.Current())))
                return "a face is not a planar polygon, so no facet";
          break;
        case STEPControl_ShellBasedSurfaceModel:
          if (!hasFaces)
            return "a shape without faces is no surface model";
          break;
        case STEPControl_GeometricCurveSet:
          if (hasFaces)
            return aKind == TopAbs_SOLID ? "a solid is no geometric curve set" : "a face is no geometric curve set";
          break;
        default:
          break;
      }
    }
    return std::string();
  }

  //! The representation type naming what its items are.
  const char* representationType(const std::vector<const char*>& theKinds)
  {
    if (theKinds.empty())
      return "SHAPE_REPRESENTATION";
    for (const char* aKind : theKinds)
      if (std::string(aKind) != theKinds.front())
        return "SHAPE_REPRESENTATION";
    return theKinds.front();
  }

  //! The uncertainty of a shape's file: its tolerances, as
  //! "write.precision.mode" picks from them.
  double uncertainty(const TopoDS_Shape& theShape)
  {
    double aLeast = 0.0, aGreatest = 0.0, aSum = 0.0;
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const double aTolerance = BRep_Tool::Tolerance(TopoDS::Vertex(anExp.Current()));
      aLeast = aCount == 0 ? aTolerance : std::min(aLeast, aTolerance);
      aGreatest = std::max(aGreatest, aTolerance);
      aSum += aTolerance;
      ++aCount;
    }
    return XSUnits_Precision::WritePrecision(aLeast, aCount > 0 ? aSum / aCount : 0.0, aGreatest);
  }
}

Standard_Boolean StepWrite_Topology::Accepts(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType)
{
  return refusal(theShape, theType).empty();
}

TCollection_AsciiString StepWrite_Topology::Refusal(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType)
{
  return refusal(theShape, theType).c_str();
}

quorvane::handle<StepData_Entity> StepWrite_Topology::Representation(const TopoDS_Shape& theShape,
                                                                     const STEPControl_StepModelType theType,
                                                                     StepWrite_Context& theContext)
{
  const auto failWith = [&](const std::string& theReason) {
    if (!theContext.Process().IsNull())
      theContext.Process()->AddFail(new TransferBRep_ShapeMapper(theShape),
                                    ("Shape not written: " + theReason).c_str());
    return quorvane::handle<StepData_Entity>();
  };
  const std::string aRefusal = refusal(theShape, theType);
  if (!aRefusal.empty())
    return failWith(aRefusal);

  Builder aBuilder(theShape, theContext);
  const bool isTessellated = STEPControl_SchemaTool::HasTessellation(theContext.Schema());
  std::vector<Entity> anItems;
  std::vector<const char*> aKinds;
  const Groups aGroups = groups(theShape);
  // Surfaces and curves by group, each group one item noted for its
  // compound.
  std::map<size_t, std::vector<TopoDS_Shape>> aSurfaceGroups, aCurveGroups;
  const auto noteGroup = [&](const size_t theGroup, const Entity& theItem) {
    const TopoDS_Shape& aCompound = aGroups.Compounds[theGroup];
    if (!aCompound.IsNull() && theContext.Shared(aCompound.TShape().get()).IsNull())
      theContext.SetShared(aCompound.TShape().get(), theItem);
  };
  const bool isFacetedType = theType == STEPControl_FacetedBrep || theType == STEPControl_FacetedBrepAndBrepWithVoids;
  const bool withVoids = theType != STEPControl_ManifoldSolidBrep && theType != STEPControl_FacetedBrep;
  try
  {
    for (const auto& [aLeaf, aGroup] : aGroups.Leaves)
    {
      std::vector<TopoDS_Shape>& aSurfaces = aSurfaceGroups[aGroup];
      std::vector<TopoDS_Shape>& aCurves = aCurveGroups[aGroup];
      const TopAbs_ShapeEnum aKind = aLeaf.ShapeType();
      Entity anItem;
      const char* aRepresentation = nullptr;
      if (theType == STEPControl_ShellBasedSurfaceModel)
      {
        if (aKind == TopAbs_SOLID)
          for (TopoDS_Iterator anIter(aLeaf); anIter.More(); anIter.Next())
            aSurfaces.push_back(anIter.Value());
        else
          aSurfaces.push_back(aLeaf);
        continue;
      }
      if (theType == STEPControl_GeometricCurveSet || aKind == TopAbs_WIRE || aKind == TopAbs_EDGE || aKind == TopAbs_VERTEX)
      {
        aCurves.push_back(aLeaf);
        continue;
      }
      const bool isMesh = allMeshOnly(aLeaf);
      // a mesh that closes on itself (a watertight STL: one face, alone or
      // in its shell) is the solid it bounds
      const TopoDS_Face aMeshFace = isMesh ? loneFace(aLeaf) : TopoDS_Face();
      const bool isClosedMeshFace = !aMeshFace.IsNull() && isClosedMesh(aMeshFace);
      const TopoDS_Shape aBody = isClosedMeshFace ? TopoDS_Shape(solidOfMesh(aMeshFace)) : aLeaf;
      const TopAbs_ShapeEnum aBodyKind = aBody.ShapeType();
      if ((aBodyKind == TopAbs_SOLID || aBodyKind == TopAbs_SHELL) && isMesh && isTessellated && !isFacetedType)
      {
        anItem = aBuilder.Tessellated(aBody);
        aRepresentation = "TESSELLATED_SHAPE_REPRESENTATION";
      }
      else if (aBodyKind == TopAbs_SOLID
               || (aBodyKind == TopAbs_SHELL && theType != STEPControl_AsIs && theType != STEPControl_Hybrid))
      {
        // Solids, and closed shells a solid type asks for. Meshes make
        // faceted solids where the schema has no tessellation.
        const bool isFaceted = isFacetedType || isMesh;
        anItem = aBuilder.Solid(aBody, isFaceted, withVoids);
        aRepresentation = isFaceted ? "FACETED_BREP_SHAPE_REPRESENTATION" : "ADVANCED_BREP_SHAPE_REPRESENTATION";
      }
      else
      {
        aSurfaces.push_back(aLeaf);
        continue;
      }
      if (anItem.IsNull())
        return failWith(aBuilder.Error().empty() ? "a solid cannot be written" : aBuilder.Error());
      if (isClosedMeshFace)
        aBuilder.Note(aLeaf, anItem); // the face's styles go on its solid
      anItems.push_back(anItem);
      aKinds.push_back(aRepresentation);
    }
    for (const auto& [aGroup, aSurfaces] : aSurfaceGroups)
    {
      if (aSurfaces.empty())
        continue;
      // Lone faces share one open shell; shells stay themselves.
      std::vector<TopoDS_Shape> aShells;
      TopoDS_Compound aLoneFaces;
      BRep_Builder aMaker;
      bool hasLoneFaces = false;
      for (const TopoDS_Shape& aShape : aSurfaces)
      {
        if (aShape.ShapeType() == TopAbs_FACE)
        {
          if (!hasLoneFaces)
            aMaker.MakeCompound(aLoneFaces);
          aMaker.Add(aLoneFaces, aShape);
          hasLoneFaces = true;
        }
        else
          aShells.push_back(aShape);
      }
      if (hasLoneFaces)
        aShells.push_back(aLoneFaces);
      if (isTessellated && allMeshOnly(theShape) && theType != STEPControl_ShellBasedSurfaceModel)
      {
        for (const TopoDS_Shape& aShell : aShells)
        {
          const Entity anItem = aBuilder.Tessellated(aShell);
          if (anItem.IsNull())
            return failWith(aBuilder.Error());
          noteGroup(aGroup, anItem);
          anItems.push_back(anItem);
          aKinds.push_back("TESSELLATED_SHAPE_REPRESENTATION");
        }
      }
      else
      {
        const Entity anItem = aBuilder.SurfaceModel(aShells);
        if (anItem.IsNull())
          return failWith(aBuilder.Error().empty() ? "a surface cannot be written" : aBuilder.Error());
        noteGroup(aGroup, anItem);
        anItems.push_back(anItem);
        aKinds.push_back("MANIFOLD_SURFACE_SHAPE_REPRESENTATION");
      }
    }
    for (const auto& [aGroup, aCurves] : aCurveGroups)
    {
      if (aCurves.empty())
        continue;
      const Entity anItem = aBuilder.CurveSet(aCurves);
      if (anItem.IsNull())
        return failWith(aBuilder.Error());
      noteGroup(aGroup, anItem);
      anItems.push_back(anItem);
      aKinds.push_back("GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION");
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    return failWith(std::string("the kernel failed: ") + theFailure.GetMessageString());
  }
  if (anItems.empty())
    return failWith("nothing of the shape can be written");

  // Every shape representation carries its origin, which placements of
  // assemblies refer to.
  anItems.push_back(StepWrite_Geometry::Placement(gp_Ax2(), theContext));
  const Entity aContext = theContext.RepresentationContext(uncertainty(theShape));
  const Entity aRepresentation = theContext.NewEntity(representationType(aKinds));
  Fill(aRepresentation->ChangePart(1), { Text(""), Refs(anItems), Ref(aContext) });
  return aRepresentation;
}
