#include <BRepMesh_IncrementalMesh.hxx>

#include <BRepMesh_Deflection.hxx>
#include <BRepMesh_EdgeDiscret.hxx>
#include <BRepMesh_FaceMesher.hxx>
#include <BRepMesh_FaceNodes.hxx>
#include <BRepMesh_ModelBuilder.hxx>
#include <BRepMesh_ModelStorer.hxx>
#include <BRepMesh_WireChecker.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_StageTimes.hxx>
#include <Poly_Polygon3D.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <new>
#include <optional>

namespace
{
  // Rounds of finer edge polygons for a wire that is open or crosses itself.
  const Standard_Integer THE_NB_WIRE_RETRIES = 4;
  // Faces estimated above this are refused before anything is allocated.
  const Standard_Real THE_MAX_NB_TRIANGLES = 1e8;

  void fail(IMeshData_Face& theFace, const TCollection_AsciiString& theReason)
  {
    if ((theFace.Status & IMeshData_Failure) == 0)
      theFace.FailureText = theReason;
    theFace.Status |= IMeshData_Failure;
    theFace.Triangulation.Nullify();
  }

  Standard_Boolean isMeshable(const IMeshData_Face& theFace)
  {
    return !theFace.IsKept && (theFace.Status & IMeshData_Failure) == 0;
  }

  //! A face cannot be meshed on an edge that got no polygon.
  void failOnBadEdges(IMeshData_Model& theModel)
  {
    for (IMeshData_Face& aFace : theModel.Faces)
    {
      for (const IMeshData_Wire& aWire : aFace.Wires)
      {
        for (const Standard_Integer anEdge : aWire.Edges)
        {
          const IMeshData_Edge& aRecord = theModel.Edges[anEdge];
          if (isMeshable(aFace) && (aRecord.Status & IMeshData_Failure) != 0)
          {
            fail(aFace, TCollection_AsciiString("edge ") + (anEdge + 1) + " not discretised: " + aRecord.FailureText);
          }
        }
      }
    }
  }

  //! Fails each face one of whose edges (with its vertices) lies farther from
  //! the face's surface than the edge's tolerances and deflection allow,
  //! before its wires are checked and its triangles estimated: off its
  //! edges, the face's (u, v) domain is not the face, and neither the
  //! triangle estimate nor the mesh would bound anything.
  void failFacesOffTheirEdges(IMeshData_Model& theModel, const Standard_Boolean theInParallel)
  {
    const auto isMeasured = [&theModel](const IMeshData_Edge& theRecord, const IMeshData_PCurve& theUse) {
      return theUse.Face >= 0 && theUse.Face < theModel.NbFaces() && theUse.NbPoints() == theRecord.Curve.NbPoints()
          && isMeshable(theModel.Faces[theUse.Face]);
    };
    const auto isChecked = [](const IMeshData_Edge& theRecord) {
      return !theRecord.IsKept && !theRecord.IsDegenerated && !theRecord.Edge.IsNull()
          && (theRecord.Status & IMeshData_Failure) == 0;
    };
    // The distances are measured on every thread, the faces failed in edge
    // order (the first reason found is the one told).
    std::vector<std::vector<Standard_Real>> aDistances(size_t(theModel.NbEdges()));
    OSD_Parallel::For(
      0, theModel.NbEdges(),
      [&](const Standard_Integer theEdge) {
        const IMeshData_Edge& aRecord = theModel.Edges[theEdge];
        if (!isChecked(aRecord))
          return;
        std::vector<Standard_Real>& aFound = aDistances[size_t(theEdge)];
        for (const IMeshData_PCurve& aUse : aRecord.PCurves)
        {
          aFound.push_back(isMeasured(aRecord, aUse) ? BRepMesh_EdgeDiscret::DistanceToSurface(theModel, aRecord, aUse)
                                                     : 0.0);
        }
      },
      !theInParallel);
    for (Standard_Integer anEdge = 0; anEdge < theModel.NbEdges(); ++anEdge)
    {
      const IMeshData_Edge& aRecord = theModel.Edges[anEdge];
      if (!isChecked(aRecord))
        continue;
      const Standard_Real anAllowed = BRepMesh_EdgeDiscret::AllowedDistanceToSurface(aRecord);
      for (size_t aUseIndex = 0; aUseIndex < aRecord.PCurves.size(); ++aUseIndex)
      {
        const IMeshData_PCurve& aUse = aRecord.PCurves[aUseIndex];
        if (!isMeasured(aRecord, aUse))
          continue;
        const Standard_Real aDistance = aDistances[size_t(anEdge)][aUseIndex];
        if (aDistance > anAllowed)
        {
          fail(theModel.Faces[aUse.Face], TCollection_AsciiString("edge ") + (anEdge + 1) + " lies "
                                            + aDistance + " from its surface, more than the " + anAllowed
                                            + " its tolerance and deflection allow");
        }
      }
    }
  }

  //! Checks each face's wires and refines the edges of open or crossing ones.
  //! The first check of every face runs on all threads; the refinement is
  //! serial so that no two faces write one edge, and a face one of whose
  //! edges an earlier face refined is checked again.
  void checkWires(IMeshData_Model& theModel, const IMeshTools_Parameters& theParameters)
  {
    std::vector<Standard_Integer> aFirstFlags(size_t(theModel.NbFaces()), IMeshData_NoError);
    std::vector<std::vector<Standard_Integer>> aFirstBadEdges(size_t(theModel.NbFaces()));
    OSD_Parallel::For(
      0, theModel.NbFaces(),
      [&](const Standard_Integer theFace) {
        if (isMeshable(theModel.Faces[theFace]))
          aFirstFlags[size_t(theFace)] = BRepMesh_WireChecker::Check(theModel, theFace, aFirstBadEdges[size_t(theFace)]);
      },
      !theParameters.InParallel);
    std::vector<char> isRefinedEdge(size_t(theModel.NbEdges()), 0);
    const auto hasRefinedEdge = [&](const IMeshData_Face& theFace) {
      for (const IMeshData_Wire& aWire : theFace.Wires)
      {
        for (const Standard_Integer anEdge : aWire.Edges)
        {
          if (isRefinedEdge[size_t(anEdge)] != 0)
            return true;
        }
      }
      return false;
    };
    std::vector<Standard_Integer> aBadEdges;
    for (Standard_Integer aFace = 0; aFace < theModel.NbFaces(); ++aFace)
    {
      if (!isMeshable(theModel.Faces[aFace]))
        continue;
      const bool isFirstKnown = !hasRefinedEdge(theModel.Faces[aFace]);
      for (Standard_Integer aRound = 0;; ++aRound)
      {
        aBadEdges.clear();
        Standard_Integer aFlags = IMeshData_NoError;
        if (aRound == 0 && isFirstKnown)
        {
          aFlags = aFirstFlags[size_t(aFace)];
          aBadEdges.swap(aFirstBadEdges[size_t(aFace)]);
        }
        else
          aFlags = BRepMesh_WireChecker::Check(theModel, aFace, aBadEdges);
        if (aFlags == IMeshData_NoError)
          break;
        Standard_Boolean isRefined = Standard_False;
        if (aRound < THE_NB_WIRE_RETRIES)
        {
          for (const Standard_Integer anEdge : aBadEdges)
          {
            if (BRepMesh_EdgeDiscret::Refine(theModel, anEdge, theParameters))
            {
              isRefined = Standard_True;
              isRefinedEdge[size_t(anEdge)] = 1;
            }
          }
        }
        if (!isRefined)
        {
          theModel.Faces[aFace].Status |= aFlags;
          break;
        }
      }
    }
  }

  void meshFace(IMeshData_Model& theModel, const Standard_Integer theFace, const IMeshTools_Parameters& theParameters)
  {
    IMeshData_Face& aFace = theModel.Faces[theFace];
    const Standard_Real anEstimate = BRepMesh_FaceNodes::EstimateNbTriangles(theModel, theFace);
    if (!(anEstimate <= THE_MAX_NB_TRIANGLES))
    {
      fail(aFace, "its estimated number of triangles is above 1e8");
      return;
    }
    std::vector<gp_Pnt2d> aNodes;
    if (!BRepMesh_FaceNodes::Generate(theModel, theFace, theParameters, aNodes))
    {
      fail(aFace, "its surface cannot be evaluated");
      return;
    }
    BRepMesh_FaceMesher::Perform(theModel, theFace, aNodes, theParameters);
    if ((aFace.Status & IMeshData_Failure) == 0 && aFace.Triangulation.IsNull())
      fail(aFace, "no triangle was made");
  }

  //! Whether the shape holds a triangulation of a face with a surface or a
  //! 3D polygon of an edge with a curve, as cleaning removes.
  Standard_Boolean hasMeshToClean(const TopoDS_Shape& theShape)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      TopLoc_Location aLoc;
      if (BRep_Tool::IsGeometric(aFace) && !BRep_Tool::Triangulation(aFace, aLoc).IsNull())
        return Standard_True;
    }
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      TopLoc_Location aLoc;
      if (BRep_Tool::IsGeometric(anEdge) && !BRep_Tool::Polygon3D(anEdge, aLoc).IsNull())
        return Standard_True;
    }
    return Standard_False;
  }

  //! Distinct faces with a surface: what a refused call leaves unmeshed.
  Standard_Integer nbGeometricFaces(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedMapOfShape aFaces;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      TopLoc_Location aLoc;
      if (BRep_Tool::IsGeometric(aFace) && BRep_Tool::Triangulation(aFace, aLoc).IsNull())
        aFaces.Add(aFace.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
    }
    return aFaces.Extent();
  }
}

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh()
: myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0),
  myNbOpenWireFaces(0),
  myNbSelfIntersectingFaces(0),
  myNbFailureFaces(0)
{
}

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape,
                                                   const IMeshTools_Parameters& theParameters)
: myShape(theShape),
  myParameters(theParameters),
  myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0),
  myNbOpenWireFaces(0),
  myNbSelfIntersectingFaces(0),
  myNbFailureFaces(0)
{
  Perform();
}

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape, const Standard_Real theLinDeflection,
                                                   const Standard_Boolean isRelative,
                                                   const Standard_Real theAngDeflection,
                                                   const Standard_Boolean isInParallel)
: myShape(theShape),
  myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0),
  myNbOpenWireFaces(0),
  myNbSelfIntersectingFaces(0),
  myNbFailureFaces(0)
{
  myParameters.Deflection = theLinDeflection;
  myParameters.Relative   = isRelative;
  myParameters.Angle      = theAngDeflection;
  myParameters.InParallel = isInParallel;
  Perform();
}

BRepMesh_IncrementalMesh::~BRepMesh_IncrementalMesh() = default;

void BRepMesh_IncrementalMesh::Perform()
{
  myIsDone = Standard_False;
  myIsModified = Standard_False;
  myStatus = IMeshData_NoError;
  myNbFailedFaces = 0;
  myNbOpenWireFaces = 0;
  myNbSelfIntersectingFaces = 0;
  myNbFailureFaces = 0;
  if (myShape.IsNull())
  {
    myIsDone = Standard_True;
    return;
  }

  IMeshTools_Parameters aParameters = myParameters;
  if (!BRepMesh_Deflection::CheckParameters(aParameters))
  {
    myStatus = IMeshData_Failure;
    myNbFailedFaces = nbGeometricFaces(myShape);
    myNbFailureFaces = myNbFailedFaces;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("BRepMesh: nothing meshed: the deflection ")
                                        + myParameters.Deflection + " is not a finite positive value",
                                      Message_Fail);
    myIsDone = Standard_True;
    return;
  }
  if (aParameters.CleanModel && hasMeshToClean(myShape))
  {
    BRepTools::Clean(myShape);
    myIsModified = Standard_True;
  }

  IMeshData_Model aModel;
  std::optional<OSD_StageTimes> aStage(std::in_place, "mesh model built");
  if (!BRepMesh_ModelBuilder::Build(myShape, aParameters, aModel))
  {
    myIsDone = Standard_True;
    return;
  }
  aStage.emplace("edges discretized");
  BRepMesh_EdgeDiscret::Perform(aModel, aParameters);
  aStage.emplace("edges and wires checked");
  failOnBadEdges(aModel);
  failFacesOffTheirEdges(aModel, aParameters.InParallel);
  checkWires(aModel, aParameters);
  failOnBadEdges(aModel);
  aStage.emplace("faces meshed");

  std::vector<Standard_Integer> aFaces;
  for (Standard_Integer aFace = 0; aFace < aModel.NbFaces(); ++aFace)
  {
    if (isMeshable(aModel.Faces[aFace]))
      aFaces.push_back(aFace);
  }
  // A stage that is not built is a fault of the program, not of one face:
  // it leaves the loop and the call.
  std::vector<char> isNotImplemented(aFaces.size(), 0);
  OSD_Parallel::For(
    0, Standard_Integer(aFaces.size()),
    [&](const Standard_Integer theIndex) {
      IMeshData_Face& aFace = aModel.Faces[aFaces[theIndex]];
      try
      {
        meshFace(aModel, aFaces[theIndex], aParameters);
      }
      catch (const Standard_NotImplemented&)
      {
        isNotImplemented[theIndex] = 1;
      }
      catch (const Standard_Failure& theFailure)
      {
        fail(aFace, theFailure.GetMessageString());
      }
      catch (const std::bad_alloc&)
      {
        fail(aFace, "out of memory");
      }
    },
    !aParameters.InParallel);
  for (size_t anI = 0; anI < isNotImplemented.size(); ++anI)
  {
    if (isNotImplemented[anI] != 0)
      throw Standard_NotImplemented("BRepMesh_IncrementalMesh::Perform: a face meshing stage is not available");
  }

  aStage.emplace("meshes stored");
  myIsModified = BRepMesh_ModelStorer::Store(aModel) || myIsModified;
  aStage.reset();

  for (Standard_Integer aFace = 0; aFace < aModel.NbFaces(); ++aFace)
  {
    const IMeshData_Face& aRecord = aModel.Faces[aFace];
    myStatus |= aRecord.Status;
    myNbOpenWireFaces += (aRecord.Status & IMeshData_OpenWire) != 0 ? 1 : 0;
    myNbSelfIntersectingFaces += (aRecord.Status & IMeshData_SelfIntersectingWire) != 0 ? 1 : 0;
    myNbFailureFaces += (aRecord.Status & IMeshData_Failure) != 0 ? 1 : 0;
    if (aRecord.IsKept || !aRecord.Triangulation.IsNull())
      continue;
    ++myNbFailedFaces;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("BRepMesh: face ") + (aFace + 1) + " not meshed: "
                                        + aRecord.FailureText,
                                      Message_Fail);
  }
  for (Standard_Integer anEdge = 0; anEdge < aModel.NbEdges(); ++anEdge)
  {
    const IMeshData_Edge& aRecord = aModel.Edges[anEdge];
    myStatus |= aRecord.Status;
    if (aRecord.IsFree && (aRecord.Status & IMeshData_Failure) != 0)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("BRepMesh: edge ") + (anEdge + 1) + " not meshed: "
                                          + aRecord.FailureText,
                                        Message_Fail);
    }
  }
  myIsDone = Standard_True;
}

Standard_Integer BRepMesh_IncrementalMesh::NbFacesWith(const IMeshData_Status theFlag) const
{
  switch (theFlag)
  {
    case IMeshData_OpenWire:
      return myNbOpenWireFaces;
    case IMeshData_SelfIntersectingWire:
      return myNbSelfIntersectingFaces;
    case IMeshData_Failure:
      return myNbFailureFaces;
    default:
      return 0;
  }
}
