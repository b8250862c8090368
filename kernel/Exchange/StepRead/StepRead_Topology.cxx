#include <StepRead_Topology.hxx>

#include <StepRead_Fields.pxx>
#include <StepRead_Geometry.hxx>
#include <StepRead_GeometryTools.pxx>
#include <StepRead_Tessellation.hxx>

#include <BRepLib_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <Interface_Static.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Projections.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <Transfer_TransientProcess.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace
{
  using namespace StepRead_Fields;
  using EntityRef = quorvane::handle<StepData_Entity>;

  // Mapped items place representations that may hold mapped items again;
  // real assemblies of mapped geometry go a few levels deep. Deeper is a
  // loop of representations or a hostile file, and a fail.
  constexpr int THE_MAX_MAPPING = 16;

  // Which curves of an edge to trust ("read.surfacecurve.mode").
  enum class CurveTrust
  {
    Both,  //!< the file's pcurves when they fit, projections otherwise
    Pcurves, //!< the file's pcurves as they are
    Curves3d //!< pcurves projected from the 3D curves
  };

  CurveTrust curveTrust()
  {
    const Standard_Integer aMode = Interface_Static::IVal("read.surfacecurve.mode");
    if (aMode == 2 || aMode == -2)
      return CurveTrust::Pcurves;
    if (aMode == 3 || aMode == -3)
      return CurveTrust::Curves3d;
    return CurveTrust::Both;
  }

  std::string typeOf(const EntityRef& theEntity)
  {
    return theEntity.IsNull() ? std::string("nothing") : std::string(theEntity->Type().ToCString());
  }

  //! The attributes of a simple instance follow its name.
  size_t firstField(const EntityRef& theEntity) { return theEntity->IsComplex() ? 1 : 2; }

  //! A CARTESIAN_POINT of 1 to 3 finite coordinates, in working units.
  bool pointOf(const EntityRef& thePoint, const double theLengthFactor, gp_Pnt& theResult)
  {
    const Part* aPart = FindPart(thePoint, "CARTESIAN_POINT");
    std::vector<double> aXYZ;
    if (aPart == nullptr || !Reals(Field(aPart, firstField(thePoint)), aXYZ) || aXYZ.empty() || aXYZ.size() > 3)
      return false;
    aXYZ.resize(3, 0.0);
    theResult.SetCoord(aXYZ[0] * theLengthFactor, aXYZ[1] * theLengthFactor, aXYZ[2] * theLengthFactor);
    return true;
  }

  //! The range of an edge's curve between its vertices at theP1 and theP2
  //! (theIsClosed: one vertex at both ends); null, or the fail.
  const char* curveRange(const quorvane::handle<Geom_Curve>& theCurve, const gp_Pnt& theP1, const gp_Pnt& theP2,
                         const bool theIsClosed, const double thePrecision, double& theFirst, double& theLast)
  {
    gp_Pnt aProj;
    const double aD1 = ShapeAnalysis_Curve::Project(theCurve, theP1, thePrecision, aProj, theFirst);
    const double aD2 = ShapeAnalysis_Curve::Project(theCurve, theP2, thePrecision, aProj, theLast);
    if (!(aD1 < Precision::Infinite()) || !(aD2 < Precision::Infinite()))
      return "Edge whose vertices cannot be put on its curve";
    if (theCurve->IsPeriodic())
    {
      const double aPeriod = theCurve->Period();
      if (theIsClosed)
        theLast = theFirst + aPeriod;
      else
      {
        while (theLast <= theFirst + Precision::PConfusion())
          theLast += aPeriod;
        while (theLast > theFirst + aPeriod)
          theLast -= aPeriod;
      }
    }
    else if (theIsClosed && theCurve->IsClosed())
    {
      theFirst = theCurve->FirstParameter();
      theLast = theCurve->LastParameter();
    }
    if (!(theLast - theFirst > Precision::PConfusion()))
      return "Edge whose vertices lie against its curve's sense";
    return nullptr;
  }

  //! The fields of a FACE_SURFACE / ADVANCED_FACE (name, bounds,
  //! face_geometry, same_sense); in a complex instance FACE(bounds) and
  //! FACE_SURFACE(geometry, sense).
  struct FaceFields
  {
    const StepData_Field* Bounds = nullptr;
    EntityRef Surface;
    bool SameSense = true;

    FaceFields(const EntityRef& theEntity, const Part* thePart)
    {
      const Part* aFacePart = theEntity->IsComplex() ? theEntity->FindPart("FACE") : thePart;
      Bounds = Field(aFacePart, theEntity->IsComplex() ? 1 : 2);
      const size_t aGeometryField = theEntity->IsComplex() ? 1 : 3;
      Surface = Ref(Field(thePart, aGeometryField));
      SameSense = Logical(Field(thePart, aGeometryField + 1), true);
    }
  };

  //! The FACE_BOUND / FACE_OUTER_BOUND part of a bound, or null.
  const Part* boundPart(const EntityRef& theBound)
  {
    const Part* aPart = FindPart(theBound, "FACE_BOUND");
    return aPart != nullptr ? aPart : FindPart(theBound, "FACE_OUTER_BOUND");
  }

  //! The EDGE_CURVE an edge of a loop stands for (through its
  //! ORIENTED_EDGE), with its part; null when it is none.
  EntityRef edgeCurveOf(const EntityRef& theEdge, const Part*& thePart)
  {
    EntityRef anEdgeCurve = theEdge;
    if (const Part* anOriented = FindPart(theEdge, "ORIENTED_EDGE"))
      anEdgeCurve = Ref(Field(anOriented, firstField(theEdge) + 2));
    thePart = FindPart(anEdgeCurve, "EDGE_CURVE");
    return thePart == nullptr ? EntityRef() : anEdgeCurve;
  }

  //! Faces of a shell from this many on have their surfaces and
  //! projections made ahead on the thread pool.
  constexpr int THE_MIN_FACES_AHEAD = 4;
  //! Binders of one piece of work made ahead: its entity and a few below.
  constexpr Standard_Integer THE_AHEAD_BINDERS = 8;

  std::atomic<int> THE_NB_FACES_AHEAD{0};

  //! An edge of the faces made ahead: its curve and range.
  struct EdgeAhead
  {
    EntityRef Entity;
    const Part* EdgePart = nullptr;
    bool IsBuilt = false; //!< by an earlier shell: its curve and range as they are now
    quorvane::handle<Geom_Curve> Curve;
    double First = 0.0, Last = 0.0;
    bool HasRange = false;
  };

  //! A face made ahead: its surface and the projections of its edges.
  struct FaceAhead
  {
    EntityRef Entity;
    EntityRef SurfaceEntity;
    std::vector<size_t> Edges; //!< those to project, each once
    quorvane::handle<Geom_Surface> Surface;
    std::vector<ShapeFix_Projections::Result> Results;
    std::vector<char> IsMade;
  };

  //! The faces of a shell to make ahead and the edges of their loops.
  struct AheadWork
  {
    std::vector<EdgeAhead> Edges;
    std::vector<FaceAhead> Faces;
  };

  //! What was made ahead for theEntity, taken out of theAhead; null when
  //! nothing was.
  template <class T>
  quorvane::handle<T> takeAhead(std::unordered_map<const Standard_Transient*, quorvane::handle<T>>& theAhead,
                                const EntityRef& theEntity)
  {
    const auto aFound = theAhead.find(theEntity.get());
    if (aFound == theAhead.end())
      return nullptr;
    const quorvane::handle<T> aResult = aFound->second;
    theAhead.erase(aFound);
    return aResult;
  }

  //! Whether a piece of work made ahead said nothing (its own process).
  bool isQuiet(const StepRead_Context& theWork) { return theWork.Process()->NbMapped() == 0; }

  //! The curve and range of an edge not built yet, as edgeCurve makes
  //! them; none when that would say anything.
  void makeEdgeAhead(EdgeAhead& theEdge, const StepRead_Context& theContext, const double thePrecision)
  {
    StepRead_Context aWork = theContext.Reporting(new Transfer_TransientProcess(THE_AHEAD_BINDERS), nullptr);
    // EDGE_CURVE(name, edge_start, edge_end, edge_geometry, same_sense)
    const size_t aFirst = firstField(theEdge.Entity);
    const quorvane::handle<Geom_Curve> aCurve = StepRead_Geometry::Curve(Ref(Field(theEdge.EdgePart, aFirst + 2)), aWork);
    if (aCurve.IsNull() || !isQuiet(aWork))
      return;
    theEdge.Curve = aCurve;
    // The vertices' points; one point makes one vertex.
    EntityRef aPoints[2];
    gp_Pnt aPnts[2];
    for (int k = 0; k < 2; ++k)
    {
      const EntityRef aVertex = Ref(Field(theEdge.EdgePart, aFirst + size_t(k)));
      const Part* aVertexPart = FindPart(aVertex, "VERTEX_POINT");
      aPoints[k] = aVertexPart == nullptr ? EntityRef() : Ref(Field(aVertexPart, firstField(aVertex)));
      if (aPoints[k].IsNull() || !pointOf(aPoints[k], aWork.LengthFactor(), aPnts[k]))
        return;
    }
    const bool aSameSense = Logical(Field(theEdge.EdgePart, aFirst + 3), true);
    theEdge.HasRange = curveRange(aCurve, aPnts[aSameSense ? 0 : 1], aPnts[aSameSense ? 1 : 0],
                                  aPoints[0] == aPoints[1], thePrecision, theEdge.First, theEdge.Last) == nullptr;
  }

  //! The surface of a face and the projections of its edges onto it.
  void makeFaceAhead(FaceAhead& theFace, const std::vector<EdgeAhead>& theEdges, const StepRead_Context& theContext,
                     const double thePrecision)
  {
    StepRead_Context aWork = theContext.Reporting(new Transfer_TransientProcess(THE_AHEAD_BINDERS), nullptr);
    const quorvane::handle<Geom_Surface> aSurface = StepRead_Geometry::Surface(theFace.SurfaceEntity, aWork);
    if (aSurface.IsNull() || !isQuiet(aWork))
      return;
    theFace.Surface = aSurface;
    theFace.Results.resize(theFace.Edges.size());
    theFace.IsMade.assign(theFace.Edges.size(), 0);
    // One projector for the face: its search grid on the surface is made once.
    ShapeConstruct_ProjectCurveOnSurface aProjector;
    aProjector.SetSurface(aSurface);
    for (size_t k = 0; k < theFace.Edges.size(); ++k)
    {
      const EdgeAhead& anEdge = theEdges[theFace.Edges[k]];
      if (anEdge.HasRange)
        theFace.IsMade[k] = ShapeFix_Projections::Project(aProjector, anEdge.Curve, anEdge.First, anEdge.Last,
                                                          thePrecision, theFace.Results[k]);
    }
  }

  //! The edges, then the faces, each on the thread pool. A piece of work
  //! that raises leaves nothing: the build raises the same.
  void makeAhead(AheadWork& theWork, const StepRead_Context& theContext, const double thePrecision)
  {
    OSD_Parallel::For(0, Standard_Integer(theWork.Edges.size()), [&](const Standard_Integer theIndex) {
      EdgeAhead& anEdge = theWork.Edges[size_t(theIndex)];
      if (anEdge.IsBuilt)
        return;
      try
      {
        makeEdgeAhead(anEdge, theContext, thePrecision);
      }
      catch (const Standard_Failure&)
      {
        anEdge.HasRange = false;
        anEdge.Curve.Nullify();
      }
      catch (const std::exception&)
      {
        anEdge.HasRange = false;
        anEdge.Curve.Nullify();
      }
    });
    OSD_Parallel::For(0, Standard_Integer(theWork.Faces.size()), [&](const Standard_Integer theIndex) {
      FaceAhead& aFace = theWork.Faces[size_t(theIndex)];
      try
      {
        makeFaceAhead(aFace, theWork.Edges, theContext, thePrecision);
      }
      catch (const Standard_Failure&)
      {
        aFace = FaceAhead();
      }
      catch (const std::exception&)
      {
        aFace = FaceAhead();
      }
    });
  }

  // Builds the shapes of one item. Entities shared inside it (vertices,
  // edges) give one shape each, so faces meeting at an edge share it.
  class Builder
  {
  public:
    explicit Builder(StepRead_Context& theContext) : myContext(&theContext), myTrust(curveTrust()) {}

    TopoDS_Shape Shape(const EntityRef& theItem);

  private:
    TopoDS_Shape shape(const EntityRef& theItem);
    TopoDS_Shape solid(const EntityRef& theEntity, const Part* thePart);
    TopoDS_Shape shell(const EntityRef& theEntity);
    TopoDS_Shape face(const EntityRef& theEntity);
    TopoDS_Shape faceSurface(const EntityRef& theEntity, const Part* thePart);
    void prepareFaces(const StepData_Field* theFaces);
    void collectAhead(const StepData_Field* theFaces, AheadWork& theWork) const;
    bool hasFilePcurve(const EntityRef& theEdge, const Part* thePart, const EntityRef& theSurface) const;
    bool loop(const EntityRef& theLoop, const TopoDS_Face& theFace, TopoDS_Wire& theWire,
              std::vector<std::pair<TopoDS_Edge, EntityRef>>& theCurves);
    TopoDS_Shape edge(const EntityRef& theEntity);
    TopoDS_Shape edgeCurve(const EntityRef& theEntity, const Part* thePart);
    TopoDS_Shape polyEdge(const EntityRef& theFrom, const EntityRef& theTo);
    TopoDS_Shape vertex(const EntityRef& theEntity);
    TopoDS_Shape vertexOfPoint(const EntityRef& thePoint);
    TopoDS_Shape set(const EntityRef& theEntity, const Part* thePart);
    TopoDS_Shape mapped(const EntityRef& theEntity, const Part* thePart);
    TopoDS_Shape curveEdge(const EntityRef& theEntity);
    TopoDS_Face joinRounds(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface);
    void alignPcurves(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                      const quorvane::handle<Geom_Surface>& theSurface);
    void alignWires(const std::vector<TopoDS_Wire>& theWires, const TopoDS_Face& theFace,
                    const quorvane::handle<Geom_Surface>& theSurface);
    void shiftPcurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Vec2d& theShift);
    void filePcurves(const TopoDS_Face& theFace, const EntityRef& theSurface,
                     const std::vector<std::pair<TopoDS_Edge, EntityRef>>& theCurves);
    bool followsCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                      const std::vector<quorvane::handle<Geom2d_Curve>>& thePcurves) const;

    bool fail(const EntityRef& theEntity, const std::string& theMessage)
    {
      myContext->AddFail(theEntity, theMessage.c_str());
      return false;
    }

  private:
    StepRead_Context* myContext;
    CurveTrust myTrust;
    BRep_Builder myBuilder;
    std::unordered_map<const Standard_Transient*, TopoDS_Shape> myShared;
    std::map<std::pair<const Standard_Transient*, const Standard_Transient*>, TopoDS_Edge> myPolyEdges;
    int myMapping = 0;
    // Made ahead on the thread pool for the faces of the shell being built
    // (prepareFaces), each taken once by the build that would have made it.
    std::unordered_map<const Standard_Transient*, quorvane::handle<Geom_Surface>> myAheadSurfaces; //!< by face
    std::unordered_map<const Standard_Transient*, quorvane::handle<Geom_Curve>> myAheadCurves; //!< by edge
    quorvane::handle<ShapeFix_Projections> myProjections;
  };
} // namespace

TopoDS_Shape Builder::Shape(const EntityRef& theItem)
{
  if (theItem.IsNull())
    return TopoDS_Shape();
  try
  {
    return shape(theItem);
  }
  catch (const Standard_Failure& theFailure)
  {
    fail(theItem, std::string("Shape not built: ") + theFailure.GetMessageString());
    return TopoDS_Shape();
  }
}

TopoDS_Shape Builder::shape(const EntityRef& theItem)
{
  // A simple instance of a subtype carries its supertype's attributes
  // under its own name.
  for (const char* aType : {"MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS", "FACETED_BREP"})
    if (const Part* aPart = theItem->FindPart(aType))
      return solid(theItem, aPart);
  if (theItem->IsKind("ADVANCED_FACE") || theItem->IsKind("FACE_SURFACE") || theItem->IsKind("ORIENTED_FACE"))
    return face(theItem);
  if (theItem->IsKind("CLOSED_SHELL") || theItem->IsKind("OPEN_SHELL") || theItem->IsKind("ORIENTED_CLOSED_SHELL")
      || theItem->IsKind("ORIENTED_OPEN_SHELL") || theItem->IsKind("CONNECTED_FACE_SET"))
    return shell(theItem);
  if (const Part* aPart = theItem->FindPart("SHELL_BASED_SURFACE_MODEL"))
  {
    std::vector<EntityRef> aShells;
    if (!Entities(Field(aPart, firstField(theItem)), aShells))
      return fail(theItem, "Surface model with a missing shell"), TopoDS_Shape();
    TopoDS_Compound aCompound;
    myBuilder.MakeCompound(aCompound);
    int aNb = 0;
    for (const EntityRef& aShell : aShells)
    {
      const TopoDS_Shape aShape = shell(aShell);
      if (!aShape.IsNull())
      {
        myBuilder.Add(aCompound, aShape);
        ++aNb;
      }
    }
    return aNb > 0 ? TopoDS_Shape(aCompound) : TopoDS_Shape();
  }
  if (const Part* aPart = theItem->FindPart("GEOMETRIC_SET"))
    return set(theItem, aPart);
  if (const Part* aPart = theItem->FindPart("GEOMETRIC_CURVE_SET"))
    return set(theItem, aPart);
  if (const Part* aPart = theItem->FindPart("MAPPED_ITEM"))
    return mapped(theItem, aPart);
  if (theItem->IsKind("TESSELLATED_SOLID") || theItem->IsKind("TESSELLATED_SHELL")
      || theItem->IsKind("TRIANGULATED_FACE") || theItem->IsKind("COMPLEX_TRIANGULATED_FACE")
      || theItem->IsKind("TRIANGULATED_SURFACE_SET") || theItem->IsKind("COMPLEX_TRIANGULATED_SURFACE_SET"))
    return StepRead_Tessellation::Shape(theItem, *myContext);
  if (theItem->IsKind("EDGE_CURVE") || theItem->IsKind("ORIENTED_EDGE"))
    return edge(theItem);
  if (theItem->IsKind("VERTEX_POINT"))
    return vertex(theItem);
  if (theItem->IsKind("CARTESIAN_POINT"))
    return vertexOfPoint(theItem);
  if (theItem->IsKind("EDGE_LOOP") || theItem->IsKind("POLY_LOOP"))
  {
    TopoDS_Wire aWire;
    std::vector<std::pair<TopoDS_Edge, EntityRef>> aCurves;
    return loop(theItem, TopoDS_Face(), aWire, aCurves) ? TopoDS_Shape(aWire) : TopoDS_Shape();
  }
  // Placements are items of shape representations that carry no shape.
  if (theItem->IsKind("AXIS2_PLACEMENT_3D") || theItem->IsKind("AXIS2_PLACEMENT_2D")
      || theItem->IsKind("AXIS1_PLACEMENT"))
    return TopoDS_Shape();
  if (theItem->IsKind("CURVE") || theItem->IsKind("LINE") || theItem->IsKind("CIRCLE") || theItem->IsKind("ELLIPSE")
      || theItem->IsKind("TRIMMED_CURVE") || theItem->IsKind("B_SPLINE_CURVE_WITH_KNOTS")
      || theItem->IsKind("POLYLINE") || theItem->IsKind("COMPOSITE_CURVE") || theItem->IsKind("SURFACE_CURVE"))
    return curveEdge(theItem);
  myContext->AddWarning(theItem, ("Not a shape item: " + typeOf(theItem)).c_str());
  return TopoDS_Shape();
}

TopoDS_Shape Builder::solid(const EntityRef& theEntity, const Part* thePart)
{
  // MANIFOLD_SOLID_BREP(name, outer); BREP_WITH_VOIDS adds (voids).
  const size_t aFirst = firstField(theEntity);
  const TopoDS_Shape anOuter = shell(Ref(Field(thePart, aFirst)));
  if (anOuter.IsNull() || anOuter.ShapeType() != TopAbs_SHELL)
    return fail(theEntity, "Solid without a valid outer shell"), TopoDS_Shape();
  TopoDS_Solid aSolid;
  myBuilder.MakeSolid(aSolid);
  myBuilder.Add(aSolid, anOuter);
  if (const Part* aVoids = theEntity->FindPart("BREP_WITH_VOIDS"))
  {
    const StepData_Field* aList = Field(aVoids, theEntity->IsComplex() ? 1 : aFirst + 1);
    for (int i = 1; i <= NbItems(aList); ++i)
    {
      // The void shells come oriented (usually reversed), so their faces
      // already look away from the material.
      const TopoDS_Shape aVoid = shell(Ref(&aList->Item(i)));
      if (aVoid.IsNull() || aVoid.ShapeType() != TopAbs_SHELL)
        fail(theEntity, "Void of a solid not built");
      else
        myBuilder.Add(aSolid, aVoid);
    }
  }
  return aSolid;
}

TopoDS_Shape Builder::shell(const EntityRef& theEntity)
{
  if (theEntity.IsNull())
    return TopoDS_Shape();
  const auto aShared = myShared.find(theEntity.get());
  if (aShared != myShared.end())
    return aShared->second;
  TopoDS_Shape aResult;
  const Part* anOriented = theEntity->FindPart("ORIENTED_CLOSED_SHELL");
  if (anOriented == nullptr)
    anOriented = theEntity->FindPart("ORIENTED_OPEN_SHELL");
  if (anOriented != nullptr)
  {
    // ORIENTED_CLOSED_SHELL / ORIENTED_OPEN_SHELL (name, *, element, orientation)
    const EntityRef anElement = Ref(Field(anOriented, firstField(theEntity) + 1));
    if (anElement.IsNull() || anElement->IsKind("ORIENTED_CLOSED_SHELL") || anElement->IsKind("ORIENTED_OPEN_SHELL"))
      return fail(theEntity, "Oriented shell without a plain shell"), TopoDS_Shape();
    aResult = shell(anElement);
    if (!aResult.IsNull() && !Logical(Field(anOriented, firstField(theEntity) + 2), true))
      aResult.Reverse();
  }
  else
  {
    // CLOSED_SHELL / OPEN_SHELL (name, cfs_faces)
    const Part* aPart = theEntity->FindPart("CONNECTED_FACE_SET");
    if (aPart == nullptr)
      aPart = &theEntity->PartValue(1);
    const StepData_Field* aFaces = Field(aPart, theEntity->IsComplex() ? 1 : 2);
    if (!IsList(aFaces))
      return fail(theEntity, "Shell without its list of faces: " + typeOf(theEntity)), TopoDS_Shape();
    TopoDS_Shell aShell;
    myBuilder.MakeShell(aShell);
    int aNbBuilt = 0;
    // What was made ahead serves this shell only (these units), whatever
    // ends its build.
    struct AheadScope
    {
      Builder& Of;
      ~AheadScope()
      {
        Of.myAheadSurfaces.clear();
        Of.myAheadCurves.clear();
        Of.myProjections.Nullify();
      }
    } anAheadScope{*this};
    prepareFaces(aFaces);
    for (int i = 1; i <= aFaces->NbItems(); ++i)
    {
      if (myContext->UserBreak())
        return TopoDS_Shape();
      const EntityRef aFaceEntity = Ref(&aFaces->Item(i));
      const TopoDS_Shape aFace = face(aFaceEntity);
      if (aFace.IsNull())
        continue;
      myBuilder.Add(aShell, aFace);
      ++aNbBuilt;
    }
    if (aNbBuilt < aFaces->NbItems())
      myContext->AddWarning(theEntity, (std::to_string(aFaces->NbItems() - aNbBuilt) + " face(s) of the shell not built").c_str());
    if (aNbBuilt == 0)
      return fail(theEntity, "Shell without any face built"), TopoDS_Shape();
    aShell.Closed(theEntity->IsKind("CLOSED_SHELL") && aNbBuilt == aFaces->NbItems());
    aResult = aShell;
  }
  myShared.emplace(theEntity.get(), aResult);
  return aResult;
}

TopoDS_Shape Builder::face(const EntityRef& theEntity)
{
  if (theEntity.IsNull())
    return fail(theEntity, "Missing face"), TopoDS_Shape();
  const auto aShared = myShared.find(theEntity.get());
  if (aShared != myShared.end())
    return aShared->second;
  TopoDS_Shape aResult;
  if (const Part* anOriented = theEntity->FindPart("ORIENTED_FACE"))
  {
    // ORIENTED_FACE(name, *, face_element, orientation)
    const EntityRef anElement = Ref(Field(anOriented, firstField(theEntity) + 1));
    if (anElement.IsNull() || anElement->IsKind("ORIENTED_FACE"))
      return fail(theEntity, "Oriented face without a plain face"), TopoDS_Shape();
    aResult = face(anElement);
    if (!aResult.IsNull() && !Logical(Field(anOriented, firstField(theEntity) + 2), true))
      aResult.Reverse();
  }
  else if (const Part* aPart = theEntity->FindPart("FACE_SURFACE"))
    aResult = faceSurface(theEntity, aPart);
  else if (theEntity->IsKind("ADVANCED_FACE"))
    aResult = faceSurface(theEntity, &theEntity->PartValue(1));
  else if (theEntity->IsKind("TRIANGULATED_FACE") || theEntity->IsKind("COMPLEX_TRIANGULATED_FACE"))
    aResult = StepRead_Tessellation::Shape(theEntity, *myContext);
  else
    return fail(theEntity, "Not a face that can be read: " + typeOf(theEntity)), TopoDS_Shape();
  myShared.emplace(theEntity.get(), aResult);
  return aResult;
}

TopoDS_Shape Builder::faceSurface(const EntityRef& theEntity, const Part* thePart)
{
  const FaceFields aFields(theEntity, thePart);
  const StepData_Field* aBounds = aFields.Bounds;
  const EntityRef& aSurfaceEntity = aFields.Surface;
  const bool aSameSense = aFields.SameSense;
  quorvane::handle<Geom_Surface> aSurface = takeAhead(myAheadSurfaces, theEntity);
  if (aSurface.IsNull())
    aSurface = StepRead_Geometry::Surface(aSurfaceEntity, *myContext);
  if (aSurface.IsNull())
    return fail(theEntity, "Face without a valid surface"), TopoDS_Shape();
  if (!IsList(aBounds))
    return fail(theEntity, "Face without its list of bounds"), TopoDS_Shape();

  TopoDS_Face aFace;
  myBuilder.MakeFace(aFace, aSurface, myContext->Precision());
  std::vector<TopoDS_Wire> aWires;
  int aNbVertexLoops = 0;
  for (int i = 1; i <= aBounds->NbItems(); ++i)
  {
    // FACE_BOUND / FACE_OUTER_BOUND (name, bound, orientation)
    const EntityRef aBound = Ref(&aBounds->Item(i));
    const Part* aBoundPart = boundPart(aBound);
    if (aBoundPart == nullptr)
    {
      fail(theEntity, "Face bound that is none: " + typeOf(aBound));
      continue;
    }
    const size_t aFirst = firstField(aBound);
    const EntityRef aLoop = Ref(Field(aBoundPart, aFirst));
    // A bound on a single vertex (a cone's apex, a sphere's pole) adds no
    // edge: the degenerated edge there is made with the other wires.
    if (!aLoop.IsNull() && aLoop->IsKind("VERTEX_LOOP"))
    {
      ++aNbVertexLoops;
      continue;
    }
    TopoDS_Wire aWire;
    std::vector<std::pair<TopoDS_Edge, EntityRef>> aCurves;
    if (!loop(aLoop, aFace, aWire, aCurves))
    {
      fail(theEntity, "Face bound not built");
      continue;
    }
    // The file orients loops about the face's normal; the kernel keeps
    // them about the surface's and reverses the face as a whole.
    if (Logical(Field(aBoundPart, aFirst + 1), true) != aSameSense)
      aWire.Reverse();
    if (myTrust != CurveTrust::Curves3d)
      filePcurves(aFace, aSurfaceEntity, aCurves);
    // Pcurves the file does not give are projected; seams get both,
    // poles their degenerated edges.
    ShapeFix_Wire aFix(aWire, aFace, myContext->Precision());
    aFix.SetMaxTolerance(myContext->MaxTolerance());
    aFix.SetProjections(myProjections);
    aFix.FixEdgeCurves();
    // Degenerated edges fill the gaps the pcurves leave at poles, so the
    // pcurves take their periods first.
    alignPcurves(aFix.Wire(), aFace, aSurface);
    if (aFix.FixDegenerated())
      alignPcurves(aFix.Wire(), aFace, aSurface);
    // Pcurves projected apart where the surface is nearly singular still
    // meet in space: their ends are brought together on the face.
    aFix.FixGaps2d();
    aWires.push_back(aFix.Wire());
  }
  // A face bounded by vertices only (a whole sphere) is its surface's
  // natural restriction.
  if (aWires.empty() && aBounds->NbItems() > aNbVertexLoops)
    return fail(theEntity, "Face without any bound built"), TopoDS_Shape();
  if (aWires.size() > 1 && (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()))
    alignWires(aWires, aFace, aSurface);
  for (const TopoDS_Wire& aWire : aWires)
    myBuilder.Add(aFace, aWire);
  if (aWires.empty())
    myBuilder.NaturalRestriction(aFace, Standard_True);
  else if (aSurface->IsUPeriodic() || aSurface->IsVPeriodic())
  {
    // Files bound a band of a cylinder by its two circles; the kernel's
    // wires close in the parameter plane, through a seam.
    const quorvane::handle<ShapeFix_Face> aFix = new ShapeFix_Face(aFace);
    aFix->SetPrecision(myContext->Precision());
    aFix->SetMaxTolerance(myContext->MaxTolerance());
    if (aFix->FixMissingSeam())
    {
      aFace = aFix->Face();
      for (TopoDS_Iterator anIter(aFace); anIter.More(); anIter.Next())
        alignPcurves(TopoDS::Wire(anIter.Value()), aFace, aSurface);
    }
    else
      aFace = joinRounds(aFace, aSurface);
  }
  if (!aSameSense)
    aFace.Reverse();
  return aFace;
}

void Builder::prepareFaces(const StepData_Field* theFaces)
{
  // Surfaces, edge curves and the projections of edges onto faces follow
  // from the file alone: they are made here on the thread pool, then the
  // faces are built one by one in file order as they would be without,
  // taking what was made ahead only where the build has the very inputs it
  // was made from (an edge made by an earlier shell, a range or tolerance
  // changed on the way, and the build makes its own). What sent a message
  // is left to the build too, so messages come once and in their order.
  // Inside a pool job (items translated ahead) the loops would run inline:
  // nothing is made ahead there.
  const double aPrecision = myContext->Precision();
  if (NbItems(theFaces) < THE_MIN_FACES_AHEAD || OSD_ThreadPool::IsInsideJob()
      || OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch() < 2 || !(aPrecision > 0.0)
      || !std::isfinite(aPrecision))
    return;
  AheadWork aWork;
  collectAhead(theFaces, aWork);
  if (aWork.Faces.size() < size_t(THE_MIN_FACES_AHEAD))
    return;

  makeAhead(aWork, *myContext, aPrecision);

  myProjections = new ShapeFix_Projections();
  int aNbAhead = 0;
  for (const EdgeAhead& anEdge : aWork.Edges)
  {
    if (!anEdge.IsBuilt && !anEdge.Curve.IsNull())
      myAheadCurves.emplace(anEdge.Entity.get(), anEdge.Curve);
  }
  for (const FaceAhead& aFace : aWork.Faces)
  {
    if (aFace.Surface.IsNull())
      continue;
    myAheadSurfaces.emplace(aFace.Entity.get(), aFace.Surface);
    ++aNbAhead;
    for (size_t k = 0; k < aFace.Edges.size(); ++k)
    {
      const EdgeAhead& anEdge = aWork.Edges[aFace.Edges[k]];
      if (aFace.IsMade[k])
        myProjections->Add(anEdge.Curve, anEdge.First, anEdge.Last, aFace.Surface, aPrecision, aFace.Results[k]);
    }
  }
  THE_NB_FACES_AHEAD += aNbAhead;
}

void Builder::collectAhead(const StepData_Field* theFaces, AheadWork& theWork) const
{
  // The faces not built yet, each once, and the edges of their edge loops;
  // an edge needs projecting onto a face unless the file gives its pcurve.
  std::vector<EdgeAhead>& anEdges = theWork.Edges;
  std::unordered_map<const Standard_Transient*, size_t> anEdgeIndex;
  std::vector<FaceAhead>& aFaces = theWork.Faces;
  std::set<const Standard_Transient*> aSeenFaces;
  const auto edgeIndex = [&](const EntityRef& theEdge, const Part* thePart) {
    const auto aFound = anEdgeIndex.find(theEdge.get());
    if (aFound != anEdgeIndex.end())
      return aFound->second;
    EdgeAhead anAhead;
    anAhead.Entity = theEdge;
    anAhead.EdgePart = thePart;
    const auto aShared = myShared.find(theEdge.get());
    if (aShared != myShared.end())
    {
      anAhead.IsBuilt = true;
      if (!aShared->second.IsNull() && aShared->second.ShapeType() == TopAbs_EDGE)
      {
        anAhead.Curve = BRep_Tool::Curve(TopoDS::Edge(aShared->second), anAhead.First, anAhead.Last);
        anAhead.HasRange = !anAhead.Curve.IsNull();
      }
    }
    anEdges.push_back(anAhead);
    anEdgeIndex.emplace(theEdge.get(), anEdges.size() - 1);
    return anEdges.size() - 1;
  };
  for (int i = 1; i <= theFaces->NbItems(); ++i)
  {
    EntityRef aFace = Ref(&theFaces->Item(i));
    if (const Part* anOriented = FindPart(aFace, "ORIENTED_FACE"))
      aFace = Ref(Field(anOriented, firstField(aFace) + 1));
    if (aFace.IsNull() || aFace->FindPart("ORIENTED_FACE") != nullptr || myShared.count(aFace.get()) != 0
        || !aSeenFaces.insert(aFace.get()).second)
      continue;
    const Part* aPart = aFace->FindPart("FACE_SURFACE");
    if (aPart == nullptr && aFace->IsKind("ADVANCED_FACE"))
      aPart = &aFace->PartValue(1);
    if (aPart == nullptr)
      continue;
    const FaceFields aFields(aFace, aPart);
    FaceAhead aFaceWork;
    aFaceWork.Entity = aFace;
    aFaceWork.SurfaceEntity = aFields.Surface;
    for (int b = 1; b <= NbItems(aFields.Bounds); ++b)
    {
      const EntityRef aBound = Ref(&aFields.Bounds->Item(b));
      const Part* aBoundPart = boundPart(aBound);
      const EntityRef aLoop = aBoundPart == nullptr ? EntityRef() : Ref(Field(aBoundPart, firstField(aBound)));
      const Part* aLoopPart = FindPart(aLoop, "EDGE_LOOP");
      std::vector<EntityRef> aLoopEdges;
      if (aLoopPart == nullptr || !Entities(Field(aLoopPart, firstField(aLoop)), aLoopEdges))
        continue;
      for (const EntityRef& anEdge : aLoopEdges)
      {
        const Part* anEdgePart = nullptr;
        const EntityRef anEdgeCurve = edgeCurveOf(anEdge, anEdgePart);
        if (anEdgeCurve.IsNull())
          continue;
        const size_t anIndex = edgeIndex(anEdgeCurve, anEdgePart);
        if (hasFilePcurve(anEdgeCurve, anEdgePart, aFields.Surface)
            || std::find(aFaceWork.Edges.begin(), aFaceWork.Edges.end(), anIndex) != aFaceWork.Edges.end())
          continue;
        aFaceWork.Edges.push_back(anIndex);
      }
    }
    aFaces.push_back(std::move(aFaceWork));
  }
}

bool Builder::hasFilePcurve(const EntityRef& theEdge, const Part* thePart, const EntityRef& theSurface) const
{
  // As filePcurves looks for them: a PCURVE on the face's surface among
  // those of the edge's SURFACE_CURVE or SEAM_CURVE (whether it is then
  // taken is for the build to tell).
  if (myTrust == CurveTrust::Curves3d)
    return false;
  const EntityRef aCurve = Ref(Field(thePart, firstField(theEdge) + 2));
  if (aCurve.IsNull())
    return false;
  const Part* aPart = aCurve->FindPart(aCurve->IsKind("SEAM_CURVE") ? "SEAM_CURVE" : "SURFACE_CURVE");
  if (aPart == nullptr)
    return false;
  const StepData_Field* aList = Field(aPart, firstField(aCurve) + 1);
  for (int i = 1; i <= NbItems(aList); ++i)
  {
    const EntityRef aPcurve = Ref(&aList->Item(i));
    const Part* aPcurvePart = FindPart(aPcurve, "PCURVE");
    if (aPcurvePart != nullptr && Ref(Field(aPcurvePart, firstField(aPcurve))) == theSurface)
      return true;
  }
  return false;
}

TopoDS_Face Builder::joinRounds(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface)
{
  // A band of a periodic surface bounded by two loops round the period
  // (a cylinder between two circles) needs a seam from one loop to the
  // other. When the loops' vertices lie at different angles the seam runs
  // slanted between them: a straight line in the parameter plane, its
  // second use one period further, its 3D curve made from it.
  if (!theSurface->IsUPeriodic())
    return theFace;
  const double aPeriod = theSurface->UPeriod();
  struct Round
  {
    quorvane::handle<ShapeExtend_WireData> Data;
    double DeltaU = 0.0, V = 0.0;
  };
  std::vector<Round> aRounds;
  std::vector<TopoDS_Wire> aKept;
  for (TopoDS_Iterator anIter(theFace); anIter.More(); anIter.Next())
  {
    const TopoDS_Wire aWire = TopoDS::Wire(anIter.Value());
    Round aRound{new ShapeExtend_WireData(aWire)};
    for (int i = 1; i <= aRound.Data->NbEdges(); ++i)
    {
      const TopoDS_Edge anEdge = aRound.Data->Edge(i);
      Standard_Real aF = 0.0, aL = 0.0;
      const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
      if (aCurve.IsNull())
        return theFace;
      const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      aRound.DeltaU += aCurve->Value(isReversed ? aF : aL).X() - aCurve->Value(isReversed ? aL : aF).X();
      aRound.V += aCurve->Value(0.5 * (aF + aL)).Y() / aRound.Data->NbEdges();
    }
    if (std::abs(std::abs(aRound.DeltaU) - aPeriod) < 1.e-6 * aPeriod)
      aRounds.push_back(aRound);
    else
      aKept.push_back(aWire);
  }
  if (aRounds.size() != 2)
    return theFace;
  if (aRounds[0].V > aRounds[1].V)
    std::swap(aRounds[0], aRounds[1]);
  // The lower loop runs towards increasing u, the upper one back.
  if (aRounds[0].DeltaU < 0.0)
    aRounds[0].Data->Reverse();
  if (aRounds[1].DeltaU > 0.0)
    aRounds[1].Data->Reverse();
  const auto startOf = [&](const TopoDS_Edge& theEdge, gp_Pnt2d& thePoint) {
    Standard_Real aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
    thePoint = aCurve->Value(theEdge.Orientation() == TopAbs_REVERSED ? aL : aF);
  };
  gp_Pnt2d aLow, aHigh;
  startOf(aRounds[0].Data->Edge(1), aLow);
  startOf(aRounds[1].Data->Edge(1), aHigh);
  // The upper start is taken within half a period of the lower one; the
  // upper loop's pcurves follow it (alignPcurves).
  const double aHighU = aHigh.X() + aPeriod * std::round((aLow.X() - aHigh.X()) / aPeriod);
  const gp_Vec2d aSpan(aHighU - aLow.X(), aHigh.Y() - aLow.Y());
  const double aLength = aSpan.Magnitude();
  if (!(aLength > Precision::PConfusion()))
    return theFace;
  TopoDS_Vertex aLowStart, aHighStart;
  {
    // The first vertex of each loop's first edge, as the loop runs.
    const auto first = [](const TopoDS_Edge& theEdge) {
      TopoDS_Vertex aFirst, aLast;
      for (TopoDS_Iterator anIter(theEdge); anIter.More(); anIter.Next())
      {
        if (anIter.Value().Orientation() == TopAbs_FORWARD)
          aFirst = TopoDS::Vertex(anIter.Value());
        else if (anIter.Value().Orientation() == TopAbs_REVERSED)
          aLast = TopoDS::Vertex(anIter.Value());
      }
      return theEdge.Orientation() == TopAbs_REVERSED ? aLast : aFirst;
    };
    aLowStart = first(aRounds[0].Data->Edge(1));
    aHighStart = first(aRounds[1].Data->Edge(1));
  }
  if (aLowStart.IsNull() || aHighStart.IsNull())
    return theFace;
  const gp_Dir2d aDir(aSpan);
  const quorvane::handle<Geom2d_Line> aForward = new Geom2d_Line(gp_Pnt2d(aLow.X() + aPeriod, aLow.Y()), aDir);
  const quorvane::handle<Geom2d_Line> aBackward = new Geom2d_Line(aLow, aDir);
  TopoDS_Face aFace;
  myBuilder.MakeFace(aFace, theSurface, BRep_Tool::Tolerance(theFace));
  TopoDS_Edge aSeam;
  myBuilder.MakeEdge(aSeam);
  myBuilder.UpdateEdge(aSeam, aForward, aBackward, aFace, myContext->Precision());
  myBuilder.Add(aSeam, aLowStart.Oriented(TopAbs_FORWARD));
  myBuilder.Add(aSeam, aHighStart.Oriented(TopAbs_REVERSED));
  myBuilder.Range(aSeam, 0.0, aLength);
  myBuilder.Range(aSeam, aFace, 0.0, aLength);
  ShapeFix_Edge aFixEdge;
  if (!aFixEdge.FixAddCurve3d(aSeam))
    return theFace;
  aFixEdge.FixVertexTolerance(aSeam);
  // Each loop's pcurves already sit in the same periods; they are moved to
  // meet the seam.
  TopoDS_Wire aWire;
  myBuilder.MakeWire(aWire);
  for (int i = 1; i <= aRounds[0].Data->NbEdges(); ++i)
    myBuilder.Add(aWire, aRounds[0].Data->Edge(i));
  myBuilder.Add(aWire, aSeam);
  for (int i = 1; i <= aRounds[1].Data->NbEdges(); ++i)
    myBuilder.Add(aWire, aRounds[1].Data->Edge(i));
  myBuilder.Add(aWire, aSeam.Reversed());
  for (TopoDS_Iterator anIter(aWire); anIter.More(); anIter.Next())
  {
    const TopoDS_Edge anEdge = TopoDS::Edge(anIter.Value());
    if (anEdge.IsSame(aSeam))
      continue;
    Standard_Real aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    myBuilder.UpdateEdge(anEdge, aCurve, aFace, BRep_Tool::Tolerance(anEdge));
    myBuilder.Range(anEdge, aFace, aF, aL);
  }
  alignPcurves(aWire, aFace, theSurface);
  myBuilder.Add(aFace, aWire);
  for (const TopoDS_Wire& aHole : aKept)
    myBuilder.Add(aFace, aHole);
  return aFace;
}

void Builder::shiftPcurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Vec2d& theShift)
{
  Standard_Real aF = 0.0, aL = 0.0;
  const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  const quorvane::handle<Geom2d_Curve> aMoved = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Copy());
  aMoved->Translate(theShift);
  myBuilder.UpdateEdge(theEdge, aMoved, theFace, BRep_Tool::Tolerance(theEdge));
  myBuilder.Range(theEdge, theFace, aF, aL);
}

void Builder::alignWires(const std::vector<TopoDS_Wire>& theWires, const TopoDS_Face& theFace,
                         const quorvane::handle<Geom_Surface>& theSurface)
{
  // Holes projected one by one may land a period away from the outline, so
  // outside it in the parameter plane: each moves by whole periods to the
  // period of the outline (the wire of largest (u, v) box).
  const double aPeriods[2] = {theSurface->IsUPeriodic() ? theSurface->UPeriod() : 0.0,
                              theSurface->IsVPeriodic() ? theSurface->VPeriod() : 0.0};
  std::vector<std::array<double, 4>> aBoxes(theWires.size());
  size_t anOuter = 0;
  for (size_t i = 0; i < theWires.size(); ++i)
  {
    std::array<double, 4>& aB = aBoxes[i];
    BRepTools::UVBounds(theFace, theWires[i], aB[0], aB[1], aB[2], aB[3]);
    const std::array<double, 4>& aO = aBoxes[anOuter];
    if ((aB[1] - aB[0]) * (aB[3] - aB[2]) > (aO[1] - aO[0]) * (aO[3] - aO[2]))
      anOuter = i;
  }
  for (size_t i = 0; i < theWires.size(); ++i)
  {
    double aShift[2] = {0.0, 0.0};
    for (int d = 0; d < 2; ++d)
      if (aPeriods[d] > 0.0 && i != anOuter)
      {
        const double aGap = (aBoxes[anOuter][2 * d] + aBoxes[anOuter][2 * d + 1] - aBoxes[i][2 * d] - aBoxes[i][2 * d + 1]) / 2.0;
        aShift[d] = std::isfinite(aGap) ? std::round(aGap / aPeriods[d]) * aPeriods[d] : 0.0;
      }
    if (aShift[0] == 0.0 && aShift[1] == 0.0)
      continue;
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIter(theWires[i]); anIter.More(); anIter.Next())
      anEdges.push_back(TopoDS::Edge(anIter.Value()));
    // A seam's two pcurves would become one.
    if (std::none_of(anEdges.begin(), anEdges.end(),
                     [&](const TopoDS_Edge& theEdge) { return BRep_Tool::IsClosed(theEdge, theFace); }))
      for (const TopoDS_Edge& anEdge : anEdges)
        shiftPcurve(anEdge, theFace, gp_Vec2d(aShift[0], aShift[1]));
  }
}

void Builder::alignPcurves(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                           const quorvane::handle<Geom_Surface>& theSurface)
{
  // Pcurves projected one by one land in any period of a periodic surface;
  // a wire closes in the parameter plane only when each starts where the
  // one before it ends. Seams keep their place: the others follow them.
  const bool aPeriodic[2] = {theSurface->IsUPeriodic() != 0, theSurface->IsVPeriodic() != 0};
  if (!aPeriodic[0] && !aPeriodic[1])
    return;
  const double aPeriods[2] = {aPeriodic[0] ? theSurface->UPeriod() : 0.0, aPeriodic[1] ? theSurface->VPeriod() : 0.0};
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIter(theWire); anIter.More(); anIter.Next())
    anEdges.push_back(TopoDS::Edge(anIter.Value()));
  if (anEdges.size() < 2)
    return;
  const auto ends = [&](const TopoDS_Edge& theEdge, gp_Pnt2d& theStart, gp_Pnt2d& theEnd) {
    Standard_Real aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
    if (aCurve.IsNull())
      return false;
    const bool isReversed = theEdge.Orientation() == TopAbs_REVERSED;
    theStart = aCurve->Value(isReversed ? aL : aF);
    theEnd = aCurve->Value(isReversed ? aF : aL);
    return true;
  };
  // Where two edges meet at a pole of the surface (a cone's apex, a
  // sphere's pole) without the degenerated edge between them yet, u jumps
  // along the pole: the face lies left of that jump, so it runs towards
  // increasing u when the face is above the pole in v, back when below,
  // and by less than a period.
  ShapeAnalysis_Surface anAnalysis(theSurface);
  const std::vector<ShapeAnalysis_Surface::Pole> aPoles = anAnalysis.Poles(myContext->Precision());
  const auto poleJunction = [&](const TopoDS_Edge& thePrev, const TopoDS_Edge& theNext) {
    if (!aPeriodic[0] || aPoles.empty() || BRep_Tool::Degenerated(thePrev) || BRep_Tool::Degenerated(theNext))
      return false;
    const TopoDS_Vertex aVertex = ShapeAnalysis_Edge::LastVertex(thePrev);
    if (aVertex.IsNull())
      return false;
    const gp_Pnt aPoint = BRep_Tool::Pnt(aVertex);
    for (const ShapeAnalysis_Surface::Pole& aPole : aPoles)
      if (!aPole.UIso && aPoint.Distance(aPole.Point) <= std::max(aPole.Extent, BRep_Tool::Tolerance(aVertex)))
        return true;
    return false;
  };
  // The chain starts at a seam, else after a pole (where the jump of the
  // closing junction is free).
  const size_t aNb = anEdges.size();
  size_t anAnchor = aNb;
  for (size_t i = 0; i < aNb && anAnchor == aNb; ++i)
    if (BRep_Tool::IsClosed(anEdges[i], theFace))
      anAnchor = i;
  for (size_t i = 0; i < aNb && anAnchor == aNb; ++i)
    if (poleJunction(anEdges[(i + aNb - 1) % aNb], anEdges[i]))
      anAnchor = i;
  if (anAnchor == aNb)
    anAnchor = 0;
  gp_Pnt2d aStart, anEnd, aPrevStart;
  if (!ends(anEdges[anAnchor], aPrevStart, anEnd))
    return;
  gp_Pnt2d aPrevEnd = anEnd;
  for (size_t k = 1; k < aNb; ++k)
  {
    const TopoDS_Edge& anEdge = anEdges[(anAnchor + k) % aNb];
    if (!ends(anEdge, aStart, anEnd))
      return;
    if (BRep_Tool::IsClosed(anEdge, theFace))
    {
      aPrevStart = aStart;
      aPrevEnd = anEnd;
      continue;
    }
    double aShift[2] = {0.0, 0.0};
    const double aGap[2] = {aPrevEnd.X() - aStart.X(), aPrevEnd.Y() - aStart.Y()};
    for (int d = 0; d < 2; ++d)
      if (aPeriodic[d] && aPeriods[d] > 0.0)
        aShift[d] = std::round(aGap[d] / aPeriods[d]) * aPeriods[d];
    if (poleJunction(anEdges[(anAnchor + k - 1) % aNb], anEdge))
    {
      const double aPeriod = aPeriods[0];
      const double aJump = -aGap[0] + aShift[0]; // in [-period/2, period/2]
      double aSide = anEnd.Y() - aStart.Y();
      if (std::abs(aSide) <= Precision::PConfusion())
        aSide = aPrevStart.Y() - aPrevEnd.Y();
      double aWanted = aJump;
      if (std::abs(aJump) > Precision::PConfusion())
      {
        if (aSide > 0.0 && aJump < 0.0)
          aWanted = aJump + aPeriod;
        else if (aSide < 0.0 && aJump > 0.0)
          aWanted = aJump - aPeriod;
      }
      aShift[0] += aWanted - aJump;
    }
    if (aShift[0] != 0.0 || aShift[1] != 0.0)
    {
      shiftPcurve(anEdge, theFace, gp_Vec2d(aShift[0], aShift[1]));
      aStart.SetCoord(aStart.X() + aShift[0], aStart.Y() + aShift[1]);
      anEnd.SetCoord(anEnd.X() + aShift[0], anEnd.Y() + aShift[1]);
    }
    aPrevStart = aStart;
    aPrevEnd = anEnd;
  }
}

bool Builder::followsCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                           const std::vector<quorvane::handle<Geom2d_Curve>>& thePcurves) const
{
  // Points of the surface at the pcurves' parameters against the 3D
  // curve's at the same: a file's pcurve of another parametrisation would
  // make the edge disagree with itself.
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  if (aCurve.IsNull() || aSurface.IsNull())
    return false;
  const Standard_Real aTolerance = std::max(myContext->Precision(), 2.0 * BRep_Tool::Tolerance(theEdge));
  constexpr int THE_NB_SAMPLES = 8;
  for (const quorvane::handle<Geom2d_Curve>& aPcurve : thePcurves)
  {
    for (int i = 0; i <= THE_NB_SAMPLES; ++i)
    {
      const Standard_Real aParameter = aFirst + (aLast - aFirst) * i / THE_NB_SAMPLES;
      const gp_Pnt2d aUV = aPcurve->Value(aParameter);
      if (aSurface->Value(aUV.X(), aUV.Y()).Distance(aCurve->Value(aParameter)) > aTolerance)
        return false;
    }
  }
  return true;
}

void Builder::filePcurves(const TopoDS_Face& theFace, const EntityRef& theSurface,
                          const std::vector<std::pair<TopoDS_Edge, EntityRef>>& theCurves)
{
  double aU = 1.0, aV = 1.0;
  if (!StepRead_GeometryTools::ParameterScales(theSurface, *myContext, aU, aV))
    return;
  // Only a uniform scaling keeps a 2D curve of the kernel's kinds.
  if (std::abs(aU - aV) > 1.e-12 * std::max(std::abs(aU), std::abs(aV)))
    return;
  for (const auto& anEdgeCurve : theCurves)
  {
    const TopoDS_Edge& anEdge = anEdgeCurve.first;
    const EntityRef& aCurve = anEdgeCurve.second;
    // SURFACE_CURVE (name, curve_3d, associated_geometry, master); a
    // SEAM_CURVE's two pcurves lie on one surface, that of the edge run
    // forward first.
    if (aCurve.IsNull())
      continue;
    const bool isSeam = aCurve->IsKind("SEAM_CURVE");
    const Part* aPart = aCurve->FindPart(isSeam ? "SEAM_CURVE" : "SURFACE_CURVE");
    if (aPart == nullptr)
      continue;
    Standard_Real aFirst = 0.0, aLast = 0.0;
    if (!BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast).IsNull())
      continue;
    const EntityRef aCurve3d = Ref(Field(aPart, firstField(aCurve)));
    const StepData_Field* aList = Field(aPart, firstField(aCurve) + 1);
    std::vector<quorvane::handle<Geom2d_Curve>> aFound;
    for (int i = 1; i <= NbItems(aList) && aFound.size() < (isSeam ? 2u : 1u); ++i)
    {
      const EntityRef aPcurve = Ref(&aList->Item(i));
      const Part* aPcurvePart = FindPart(aPcurve, "PCURVE");
      if (aPcurvePart == nullptr || Ref(Field(aPcurvePart, firstField(aPcurve))) != theSurface)
        continue;
      // PCURVE(name, basis_surface, reference_to_curve): a definitional
      // representation whose one item is the 2D curve. Its parameters must
      // be those of the 3D curve: only kinds whose parameter is not scaled
      // (B-splines) or scaled alike on both (conics by the angle) qualify.
      const EntityRef aRepresentation = Ref(Field(aPcurvePart, firstField(aPcurve) + 1));
      const Part* aRepPart = FindPart(aRepresentation, "REPRESENTATION");
      if (aRepPart == nullptr)
        aRepPart = aRepresentation.IsNull() ? nullptr : &aRepresentation->PartValue(1);
      const StepData_Field* anItems = Field(aRepPart, 2);
      if (NbItems(anItems) != 1)
        continue;
      const EntityRef a2d = Ref(&anItems->Item(1));
      // A seam's pcurves are checked against the 3D curve below instead.
      const bool aSameKind = !a2d.IsNull() && !aCurve3d.IsNull()
                             && (isSeam || (a2d->IsKind("B_SPLINE_CURVE_WITH_KNOTS") || a2d->IsKind("B_SPLINE_CURVE"))
                                 == (aCurve3d->IsKind("B_SPLINE_CURVE_WITH_KNOTS")
                                     || aCurve3d->IsKind("B_SPLINE_CURVE")))
                             && (a2d->IsKind("B_SPLINE_CURVE_WITH_KNOTS") || a2d->IsKind("B_SPLINE_CURVE")
                                 || ((a2d->IsKind("CIRCLE") || a2d->IsKind("ELLIPSE"))
                                     && (aCurve3d->IsKind("CIRCLE") || aCurve3d->IsKind("ELLIPSE"))));
      if (!aSameKind)
        continue;
      quorvane::handle<Geom2d_Curve> aCurve2d = StepRead_Geometry::Curve2d(a2d, *myContext);
      if (aCurve2d.IsNull())
        continue;
      if (aU != 1.0)
        aCurve2d->Scale(gp_Pnt2d(0.0, 0.0), aU);
      aFound.push_back(aCurve2d);
    }
    if (aFound.empty() || (isSeam && (aFound.size() != 2 || !followsCurve(anEdge, theFace, aFound))))
      continue;
    if (isSeam)
      myBuilder.UpdateEdge(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), aFound[0], aFound[1], theFace,
                           BRep_Tool::Tolerance(anEdge));
    else
      myBuilder.UpdateEdge(anEdge, aFound[0], theFace, BRep_Tool::Tolerance(anEdge));
    Standard_Real aF = 0.0, aL = 0.0;
    BRep_Tool::Range(anEdge, aF, aL);
    myBuilder.Range(anEdge, theFace, aF, aL);
  }
}

bool Builder::loop(const EntityRef& theLoop, const TopoDS_Face& theFace, TopoDS_Wire& theWire,
                   std::vector<std::pair<TopoDS_Edge, EntityRef>>& theCurves)
{
  (void)theFace;
  if (theLoop.IsNull())
    return false;
  myBuilder.MakeWire(theWire);
  if (const Part* aPoly = theLoop->FindPart("POLY_LOOP"))
  {
    // POLY_LOOP(name, polygon): straight edges between the points, closed.
    std::vector<EntityRef> aPoints;
    if (!Entities(Field(aPoly, firstField(theLoop)), aPoints) || aPoints.size() < 3)
      return fail(theLoop, "Poly loop of fewer than 3 points");
    for (size_t i = 0; i < aPoints.size(); ++i)
    {
      const TopoDS_Shape anEdge = polyEdge(aPoints[i], aPoints[(i + 1) % aPoints.size()]);
      if (anEdge.IsNull())
        return fail(theLoop, "Poly loop with coincident points");
      myBuilder.Add(theWire, anEdge);
    }
    return true;
  }
  const Part* aPart = theLoop->FindPart("EDGE_LOOP");
  if (aPart == nullptr)
    return fail(theLoop, "Not a loop that can be read: " + typeOf(theLoop));
  // EDGE_LOOP(name, edge_list); a complex instance keeps the list in its
  // EDGE_LOOP part (the PATH part repeats it).
  std::vector<EntityRef> anEdges;
  if (!Entities(Field(aPart, firstField(theLoop)), anEdges) || anEdges.empty())
    return fail(theLoop, "Edge loop without its edges");
  for (const EntityRef& anOriented : anEdges)
  {
    const TopoDS_Shape anEdge = edge(anOriented);
    if (anEdge.IsNull())
      return fail(theLoop, "Edge of the loop not built");
    myBuilder.Add(theWire, anEdge);
    // The curve entity, for the pcurves the file gives.
    const Part* aCurvePart = nullptr;
    const EntityRef anEdgeCurve = edgeCurveOf(anOriented, aCurvePart);
    theCurves.emplace_back(TopoDS::Edge(anEdge),
                           aCurvePart == nullptr ? EntityRef() : Ref(Field(aCurvePart, firstField(anEdgeCurve) + 2)));
  }
  return true;
}

TopoDS_Shape Builder::edge(const EntityRef& theEntity)
{
  if (theEntity.IsNull())
    return TopoDS_Shape();
  if (const Part* anOriented = theEntity->FindPart("ORIENTED_EDGE"))
  {
    // ORIENTED_EDGE(name, *, *, edge_element, orientation)
    const EntityRef anElement = Ref(Field(anOriented, firstField(theEntity) + 2));
    if (anElement.IsNull() || anElement->IsKind("ORIENTED_EDGE"))
      return fail(theEntity, "Oriented edge without a plain edge"), TopoDS_Shape();
    TopoDS_Shape anEdge = edge(anElement);
    if (!anEdge.IsNull() && !Logical(Field(anOriented, firstField(theEntity) + 3), true))
      anEdge.Reverse();
    return anEdge;
  }
  const auto aShared = myShared.find(theEntity.get());
  if (aShared != myShared.end())
    return aShared->second;
  const Part* aPart = theEntity->FindPart("EDGE_CURVE");
  if (aPart == nullptr)
    return fail(theEntity, "Not an edge that can be read: " + typeOf(theEntity)), TopoDS_Shape();
  const TopoDS_Shape anEdge = edgeCurve(theEntity, aPart);
  myShared.emplace(theEntity.get(), anEdge);
  return anEdge;
}

TopoDS_Shape Builder::edgeCurve(const EntityRef& theEntity, const Part* thePart)
{
  // EDGE_CURVE(name, edge_start, edge_end, edge_geometry, same_sense)
  const size_t aFirst = firstField(theEntity);
  const TopoDS_Shape aStart = vertex(Ref(Field(thePart, aFirst)));
  const TopoDS_Shape anEnd = vertex(Ref(Field(thePart, aFirst + 1)));
  if (aStart.IsNull() || anEnd.IsNull())
    return fail(theEntity, "Edge without valid vertices"), TopoDS_Shape();
  quorvane::handle<Geom_Curve> aCurve = takeAhead(myAheadCurves, theEntity);
  if (aCurve.IsNull())
    aCurve = StepRead_Geometry::Curve(Ref(Field(thePart, aFirst + 2)), *myContext);
  if (aCurve.IsNull())
    return fail(theEntity, "Edge without a valid curve"), TopoDS_Shape();
  const bool aSameSense = Logical(Field(thePart, aFirst + 3), true);

  // The curve runs from the first vertex to the last one; against the
  // edge's sense when same_sense is false.
  const TopoDS_Vertex aV1 = TopoDS::Vertex(aSameSense ? aStart : anEnd);
  const TopoDS_Vertex aV2 = TopoDS::Vertex(aSameSense ? anEnd : aStart);
  const double aPrecision = myContext->Precision();
  double aP1 = 0.0, aP2 = 0.0;
  if (const char* aFailure = curveRange(aCurve, BRep_Tool::Pnt(aV1), BRep_Tool::Pnt(aV2), aV1.IsSame(aV2), aPrecision, aP1, aP2))
    return fail(theEntity, aFailure), TopoDS_Shape();

  TopoDS_Edge anEdge;
  myBuilder.MakeEdge(anEdge, aCurve, aPrecision);
  myBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  myBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
  myBuilder.Range(anEdge, aP1, aP2);
  // Vertices off their curve's ends (by the file's uncertainty or worse)
  // get the tolerance that covers the gap.
  ShapeFix_Edge().FixVertexTolerance(anEdge);
  if (!aSameSense)
    anEdge.Reverse();
  return anEdge;
}

TopoDS_Shape Builder::polyEdge(const EntityRef& theFrom, const EntityRef& theTo)
{
  const auto aKey = std::make_pair(theFrom.get(), theTo.get());
  const auto aFound = myPolyEdges.find(aKey);
  if (aFound != myPolyEdges.end())
    return aFound->second;
  const auto aBack = myPolyEdges.find(std::make_pair(theTo.get(), theFrom.get()));
  if (aBack != myPolyEdges.end())
    return aBack->second.Reversed();
  const TopoDS_Shape aV1 = vertexOfPoint(theFrom), aV2 = vertexOfPoint(theTo);
  if (aV1.IsNull() || aV2.IsNull())
    return TopoDS_Shape();
  const gp_Pnt aP1 = BRep_Tool::Pnt(TopoDS::Vertex(aV1)), aP2 = BRep_Tool::Pnt(TopoDS::Vertex(aV2));
  const double aLength = aP1.Distance(aP2);
  if (!(aLength > myContext->Precision()))
    return TopoDS_Shape();
  TopoDS_Edge anEdge;
  myBuilder.MakeEdge(anEdge, new Geom_Line(aP1, gp_Dir(aP2.XYZ() - aP1.XYZ())), myContext->Precision());
  myBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  myBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
  myBuilder.Range(anEdge, 0.0, aLength);
  myPolyEdges.emplace(aKey, anEdge);
  return anEdge;
}

TopoDS_Shape Builder::vertex(const EntityRef& theEntity)
{
  if (theEntity.IsNull())
    return TopoDS_Shape();
  const auto aShared = myShared.find(theEntity.get());
  if (aShared != myShared.end())
    return aShared->second;
  // VERTEX_POINT(name, vertex_geometry)
  const Part* aPart = theEntity->FindPart("VERTEX_POINT");
  if (aPart == nullptr)
    return fail(theEntity, "Not a vertex that can be read: " + typeOf(theEntity)), TopoDS_Shape();
  const TopoDS_Shape aVertex = vertexOfPoint(Ref(Field(aPart, firstField(theEntity))));
  if (aVertex.IsNull())
    return fail(theEntity, "Vertex without a valid point"), TopoDS_Shape();
  myShared.emplace(theEntity.get(), aVertex);
  return aVertex;
}

TopoDS_Shape Builder::vertexOfPoint(const EntityRef& thePoint)
{
  if (thePoint.IsNull())
    return TopoDS_Shape();
  const auto aShared = myShared.find(thePoint.get());
  if (aShared != myShared.end())
    return aShared->second;
  gp_Pnt aPoint;
  if (!pointOf(thePoint, myContext->LengthFactor(), aPoint))
    return fail(thePoint, "Cartesian point without 1 to 3 finite coordinates"), TopoDS_Shape();
  TopoDS_Vertex aVertex;
  myBuilder.MakeVertex(aVertex, aPoint, myContext->Precision());
  myShared.emplace(thePoint.get(), aVertex);
  return aVertex;
}

TopoDS_Shape Builder::curveEdge(const EntityRef& theEntity)
{
  const quorvane::handle<Geom_Curve> aCurve = StepRead_Geometry::Curve(theEntity, *myContext);
  if (aCurve.IsNull())
    return TopoDS_Shape();
  if (Precision::IsInfinite(aCurve->FirstParameter()) || Precision::IsInfinite(aCurve->LastParameter()))
  {
    myContext->AddWarning(theEntity, "Unbounded curve left out");
    return TopoDS_Shape();
  }
  BRepLib_MakeEdge aMake(aCurve);
  if (!aMake.IsDone())
    return fail(theEntity, "Edge of the curve not built"), TopoDS_Shape();
  return aMake.Edge();
}

TopoDS_Shape Builder::set(const EntityRef& theEntity, const Part* thePart)
{
  // GEOMETRIC_SET / GEOMETRIC_CURVE_SET (name, elements): points, curves
  // and surfaces as vertices, edges and faces of one compound.
  std::vector<EntityRef> anElements;
  if (!Entities(Field(thePart, firstField(theEntity)), anElements))
    return fail(theEntity, "Geometric set with a missing element"), TopoDS_Shape();
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  int aNb = 0;
  for (const EntityRef& anElement : anElements)
  {
    TopoDS_Shape aShape;
    if (anElement->IsKind("CARTESIAN_POINT"))
      aShape = vertexOfPoint(anElement);
    else if (anElement->IsKind("GEOMETRIC_SET") || anElement->IsKind("GEOMETRIC_CURVE_SET"))
      myContext->AddWarning(anElement, "Geometric set inside a geometric set left out");
    else if (anElement->IsKind("CURVE") || anElement->IsKind("LINE") || anElement->IsKind("CIRCLE")
             || anElement->IsKind("ELLIPSE") || anElement->IsKind("TRIMMED_CURVE")
             || anElement->IsKind("B_SPLINE_CURVE_WITH_KNOTS") || anElement->IsKind("B_SPLINE_CURVE")
             || anElement->IsKind("POLYLINE") || anElement->IsKind("COMPOSITE_CURVE")
             || anElement->IsKind("SURFACE_CURVE") || anElement->IsKind("HYPERBOLA")
             || anElement->IsKind("PARABOLA") || anElement->IsKind("OFFSET_CURVE_3D"))
      aShape = curveEdge(anElement);
    else
    {
      const quorvane::handle<Geom_Surface> aSurface = StepRead_Geometry::Surface(anElement, *myContext);
      if (!aSurface.IsNull())
      {
        Standard_Real aU1, aU2, aV1, aV2;
        aSurface->Bounds(aU1, aU2, aV1, aV2);
        if (Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1)
            || Precision::IsInfinite(aV2))
          myContext->AddWarning(anElement, "Unbounded surface left out");
        else
        {
          TopoDS_Face aFace;
          myBuilder.MakeFace(aFace, aSurface, myContext->Precision());
          myBuilder.NaturalRestriction(aFace, Standard_True);
          aShape = aFace;
        }
      }
    }
    if (!aShape.IsNull())
    {
      myBuilder.Add(aCompound, aShape);
      ++aNb;
    }
  }
  return aNb > 0 ? TopoDS_Shape(aCompound) : TopoDS_Shape();
}

TopoDS_Shape Builder::mapped(const EntityRef& theEntity, const Part* thePart)
{
  if (myMapping >= THE_MAX_MAPPING)
    return fail(theEntity, "Mapped items nested deeper than " + std::to_string(THE_MAX_MAPPING) + " levels"),
           TopoDS_Shape();
  // MAPPED_ITEM(name, mapping_source, mapping_target);
  // REPRESENTATION_MAP(mapping_origin, mapped_representation).
  const size_t aFirst = firstField(theEntity);
  const EntityRef aMap = Ref(Field(thePart, aFirst));
  const EntityRef aTarget = Ref(Field(thePart, aFirst + 1));
  const Part* aMapPart = FindPart(aMap, "REPRESENTATION_MAP");
  if (aMapPart == nullptr || aTarget.IsNull())
    return fail(theEntity, "Mapped item without its map and target"), TopoDS_Shape();
  const EntityRef anOrigin = Ref(Field(aMapPart, 1));
  const EntityRef aRepresentation = Ref(Field(aMapPart, 2));
  const Part* aRepPart = FindPart(aRepresentation, "REPRESENTATION");
  if (aRepPart == nullptr && !aRepresentation.IsNull())
    aRepPart = &aRepresentation->PartValue(1);
  const StepData_Field* anItems = Field(aRepPart, 2);
  if (!IsList(anItems))
    return fail(theEntity, "Mapped item without a representation"), TopoDS_Shape();

  // The placement: from the map's origin onto the target (a placement or
  // a transformation operator), in the units of the placing context.
  gp_Trsf aMove;
  gp_Ax2 aFrom, aTo;
  if (aTarget->IsKind("AXIS2_PLACEMENT_3D"))
  {
    if (!StepRead_Geometry::Placement(anOrigin, *myContext, aFrom)
        || !StepRead_Geometry::Placement(aTarget, *myContext, aTo))
      return fail(theEntity, "Mapped item with bad placements"), TopoDS_Shape();
    aMove.SetDisplacement(gp_Ax3(aFrom), gp_Ax3(aTo));
  }
  else
  {
    gp_Trsf anOperator;
    if (!StepRead_Geometry::Transformation(aTarget, *myContext, anOperator))
      return fail(theEntity, "Mapped item with a bad target"), TopoDS_Shape();
    if (!anOrigin.IsNull() && StepRead_Geometry::Placement(anOrigin, *myContext, aFrom))
    {
      gp_Trsf aToOrigin;
      aToOrigin.SetTransformation(gp_Ax3(aFrom));
      aMove = anOperator * aToOrigin;
    }
    else
      aMove = anOperator;
  }

  // The mapped representation may have its own units.
  StepRead_Context* anOuter = myContext;
  StepRead_Context anInner = *myContext;
  const EntityRef aRepContext = Ref(Field(aRepPart, 3));
  if (!aRepContext.IsNull())
    anInner.SetUnits(aRepContext);
  myContext = &anInner;
  ++myMapping;
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  int aNb = 0;
  // Shared shapes of another unit system must not be taken for these.
  std::unordered_map<const Standard_Transient*, TopoDS_Shape> aSaved;
  aSaved.swap(myShared);
  for (int i = 1; i <= anItems->NbItems(); ++i)
  {
    const TopoDS_Shape aShape = Shape(Ref(&anItems->Item(i)));
    if (!aShape.IsNull())
    {
      myBuilder.Add(aCompound, aShape);
      ++aNb;
    }
  }
  myShared.swap(aSaved);
  --myMapping;
  myContext = anOuter;
  if (aNb == 0)
    return TopoDS_Shape();
  if (aMove.ScaleFactor() != 1.0)
  {
    myContext->AddWarning(theEntity, "Scaled mapping: the scale is left out");
    aMove.SetScaleFactor(1.0);
  }
  return aCompound.Moved(TopLoc_Location(aMove));
}

TopoDS_Shape StepRead_Topology::Shape(const quorvane::handle<StepData_Entity>& theItem, StepRead_Context& theContext)
{
  Builder aBuilder(theContext);
  return aBuilder.Shape(theItem);
}

int StepRead_Topology::NbFacesMadeAhead()
{
  return THE_NB_FACES_AHEAD.load();
}
