#ifndef Fuzz_MeasureMesh_HeaderFile
#define Fuzz_MeasureMesh_HeaderFile

// Turns any bytes into two small triangulations of the document's mesh
// container (nodes that may be NaN, infinite or huge, node indices outside
// the mesh, quadrangles, placements that move or mirror) and runs every
// measurement on them: the distance between the meshes, point to mesh, the
// farthest line intersection, both cutting-plane distances, normals, planes
// and planarity. A result reported as done must be finite; when CGAL is at
// hand and both meshes are small and finite, the distance between them is
// compared with CGAL's distances over all triangle pairs. Shared by the fuzz
// target and the replay of its corpus in the test suite.

#ifdef ZELVORA_HAVE_CGAL
// CGAL first: the kernel headers define a Handle macro that CGAL's own names would meet.
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

#include "Fuzz_BSpline.hxx"
#include "Fuzz_Tools.hxx"

#include <BVHComputations.h>
#include <MeasureTool.h>
#include <MeshData_Data.h>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Fuzz_MeasureMesh
{
  using Fuzz_BSpline::Reader;

  using Fuzz_Tools::Fail;

  inline bool isFinite(const gp_Pnt& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }

  //! One mesh as read from the bytes, with the placement of its face.
  struct Mesh
  {
    quorvane::handle<MeshData_Data> Data;
    gp_Trsf Trsf;
    TopoDS_Face Face;
  };

  inline Mesh ReadMesh(Reader& theR)
  {
    Mesh aMesh;
    aMesh.Data = new MeshData_Data();
    const int aNbNodes = theR.Byte() % 24;
    for (int aNode = 0; aNode < aNbNodes; ++aNode)
    {
      aMesh.Data->myPositions.Append(
        NCollection_Vec3<float>(float(theR.Real(0.0)), float(theR.Real(0.0)), float(theR.Real(0.0))));
    }
    const int aNbElems = theR.Byte() % 24;
    for (int anElem = 0; anElem < aNbElems; ++anElem)
    {
      // indices mostly inside the mesh; 250 and above step outside it
      const auto anIndex = [&]() {
        const int aByte = theR.Byte();
        return aByte >= 250 ? aNbNodes + aByte - 252 : (aNbNodes > 0 ? aByte % aNbNodes : 0);
      };
      const int aN1 = anIndex(), aN2 = anIndex(), aN3 = anIndex();
      const int aN4 = theR.Byte() % 4 == 0 ? anIndex() : -1;
      aMesh.Data->myElements.Append(NCollection_Vec4<int>(aN1, aN2, aN3, aN4));
    }
    switch (theR.Byte() % 4)
    {
      case 1:
        aMesh.Trsf.SetTranslation(gp_Vec(theR.Real(0.0), theR.Real(0.0), theR.Real(0.0)));
        break;
      case 2:
        aMesh.Trsf.SetMirror(gp_Ax2(gp::Origin(), gp::DZ()));
        break;
      case 3:
        aMesh.Trsf.SetRotation(gp_Quaternion(gp_Vec(1, 2, 3).Normalized(), theR.Byte() / 40.0));
        break;
      default:
        break;
    }
    aMesh.Face = MeshData_Data::MakeFace(aMesh.Data);
    if (aMesh.Trsf.Form() != gp_Identity)
      aMesh.Face.Move(TopLoc_Location(aMesh.Trsf));
    return aMesh;
  }

  //! The valid triangles of a mesh, placed (what every query should see).
  inline std::vector<std::array<gp_Pnt, 3>> Triangles(const Mesh& theMesh, bool& theIsSmallAndFinite)
  {
    std::vector<std::array<gp_Pnt, 3>> aTris;
    const int aNbNodes = theMesh.Data->myPositions.Length();
    for (const NCollection_Vec4<int>& anElem : theMesh.Data->myElements)
    {
      const int aNbCorners = anElem[3] == -1 ? 3 : 4;
      gp_Pnt aPnts[4];
      bool isValid = true;
      for (int aCorner = 0; aCorner < aNbCorners && isValid; ++aCorner)
      {
        if (anElem[aCorner] < 0 || anElem[aCorner] >= aNbNodes)
        {
          isValid = false;
          break;
        }
        const NCollection_Vec3<float>& aPos = theMesh.Data->myPositions.Value(anElem[aCorner]);
        aPnts[aCorner] = gp_Pnt(aPos.x(), aPos.y(), aPos.z()).Transformed(theMesh.Trsf);
        isValid = isFinite(aPnts[aCorner]);
      }
      if (!isValid)
        continue;
      for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
        theIsSmallAndFinite = theIsSmallAndFinite && aPnts[aCorner].XYZ().Modulus() < 1.0e3;
      aTris.push_back({aPnts[0], aPnts[1], aPnts[2]});
      if (aNbCorners == 4)
        aTris.push_back({aPnts[0], aPnts[2], aPnts[3]});
    }
    return aTris;
  }

#ifdef ZELVORA_HAVE_CGAL
  //! CGAL's distance of two triangle lists, over all pairs.
  inline double JudgeDistance(const std::vector<std::array<gp_Pnt, 3>>& theA,
                              const std::vector<std::array<gp_Pnt, 3>>& theB)
  {
    typedef CGAL::Exact_predicates_inexact_constructions_kernel K;
    const auto aPoint = [](const gp_Pnt& thePnt) { return K::Point_3(thePnt.X(), thePnt.Y(), thePnt.Z()); };
    double aBest = std::numeric_limits<double>::max();
    for (const auto& aTriA : theA)
      for (const auto& aTriB : theB)
      {
        const K::Triangle_3 aCgalA(aPoint(aTriA[0]), aPoint(aTriA[1]), aPoint(aTriA[2]));
        const K::Triangle_3 aCgalB(aPoint(aTriB[0]), aPoint(aTriB[1]), aPoint(aTriB[2]));
        double aDist2 = std::numeric_limits<double>::max();
        for (int aVert = 0; aVert < 3; ++aVert)
        {
          // an edge through the other triangle (also the edge of a triangle flattened to a segment)
          const K::Segment_3 anEdgeA(aPoint(aTriA[aVert]), aPoint(aTriA[(aVert + 1) % 3]));
          const K::Segment_3 anEdgeB(aPoint(aTriB[aVert]), aPoint(aTriB[(aVert + 1) % 3]));
          if ((!aCgalB.is_degenerate() && !anEdgeA.is_degenerate() && CGAL::do_intersect(anEdgeA, aCgalB))
              || (!aCgalA.is_degenerate() && !anEdgeB.is_degenerate() && CGAL::do_intersect(anEdgeB, aCgalA)))
            aDist2 = 0.0;
          if (!aCgalB.is_degenerate())
            aDist2 = std::min(aDist2, CGAL::to_double(CGAL::squared_distance(aPoint(aTriA[aVert]), aCgalB)));
          if (!aCgalA.is_degenerate())
            aDist2 = std::min(aDist2, CGAL::to_double(CGAL::squared_distance(aPoint(aTriB[aVert]), aCgalA)));
          for (int anEdge = 0; anEdge < 3; ++anEdge)
          {
            const K::Segment_3 aSegA(aPoint(aTriA[aVert]), aPoint(aTriA[(aVert + 1) % 3]));
            const K::Segment_3 aSegB(aPoint(aTriB[anEdge]), aPoint(aTriB[(anEdge + 1) % 3]));
            aDist2 = std::min(aDist2, CGAL::to_double(CGAL::squared_distance(aSegA, aSegB)));
          }
        }
        aBest = std::min(aBest, aDist2);
      }
    return std::sqrt(aBest);
  }
#endif

  //! A done distance record must be finite and agree with its points.
  inline void CheckRecord(const MeasureTool::ShapeShapeDistance& theRecord)
  {
    if (!std::isfinite(theRecord.Value) || theRecord.Value < 0.0 || !isFinite(theRecord.Point1)
        || !isFinite(theRecord.Point2))
      Fail("a distance reported as done is not finite");
  }

  //! Returns 1 when the two meshes were measured, 0 when the distance failed.
  inline int Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    const Mesh aMesh1 = ReadMesh(aReader), aMesh2 = ReadMesh(aReader);
    const gp_Pnt aPoint(aReader.Real(0.0), aReader.Real(0.0), aReader.Real(0.0));
    const gp_Vec aVector(aReader.Real(0.0), aReader.Real(0.0), aReader.Real(1.0));
    gp_Dir aCutNormal(0, 0, 1);
    if (gp_Vec(aVector).Magnitude() > 1.0e-3 && std::isfinite(aVector.Magnitude()))
      aCutNormal = gp_Dir(aVector);

    int aMeasured = 0;
    MeasureTool::ShapeShapeDistance aRecord;
    const MeasureTool::Status aStatus = MeasureTool::ComputeDistance(aRecord, aMesh1.Face, aMesh2.Face, true);
    if (aStatus == MeasureTool::Status_Done)
    {
      CheckRecord(aRecord);
      aMeasured = 1;
#ifdef ZELVORA_HAVE_CGAL
      bool isSmall = true;
      const auto aTris1 = Triangles(aMesh1, isSmall), aTris2 = Triangles(aMesh2, isSmall);
      if (isSmall && !aTris1.empty() && !aTris2.empty())
      {
        const double aJudge = JudgeDistance(aTris1, aTris2);
        if (std::abs(aJudge - aRecord.Value) > 1.0e-9 * std::max(1.0, aJudge))
        {
          std::fprintf(stderr, "distance %.17g, judge %.17g\n", aRecord.Value, aJudge);
          Fail("the distance between the meshes differs from the judge's");
        }
      }
#endif
    }

    quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
    aSet->Init(aMesh1.Face);
    gp_Pnt aNearest, aV1, aV2, aV3, aHit;
    double aDist = 0.0;
    if (BVHComputations::ComputeMinDistance(aSet, aPoint, aNearest, aV1, aV2, aV3, aDist)
        && (!std::isfinite(aDist) || !isFinite(aNearest)))
      Fail("a point distance reported as done is not finite");
    if (BVHComputations::ComputeLineTriangulationIntersection(aSet, aPoint, aVector, aReader.Byte() % 2 == 1, aHit,
                                                              aDist)
        && aDist >= 0.0 && (!std::isfinite(aDist) || !isFinite(aHit)))
      Fail("a line intersection reported as found is not finite");

    // the cutting-plane distances and the normals only need to end without a fault
    const gp_Ax2 aCut(isFinite(aPoint) ? aPoint : gp::Origin(), aCutNormal);
    aRecord = MeasureTool::ShapeShapeDistance();
    if (MeasureTool::ComputeDistance(aRecord, aCut, aMesh1.Face, aMesh2.Face, true) == MeasureTool::Status_Done)
      CheckRecord(aRecord);
    aRecord = MeasureTool::ShapeShapeDistance();
    if (MeasureTool::ComputeDistance(aRecord, aCut, aMesh1.Face, gp_Ax2(gp::Origin(), gp::DX()), true)
        == MeasureTool::Status_Done)
      CheckRecord(aRecord);
    NCollection_Vector<gp_Vec> aNormals;
    NCollection_Vector<gp_Ax2> aPlanes;
    const gp_Vec aTol(1.0e-7, 1.0e-7, 1.0e-7);
    MeasureTool::ShapeNormals(aNormals, aMesh1.Face, aPoint, true, aTol);
    MeasureTool::ShapePlanes(aPlanes, aMesh2.Face, aPoint, true, aTol);
    gp_Vec aNormal;
    MeasureTool::IsPlanar(aMesh1.Face, aNormal, aTol);
    return aMeasured;
  }
}

#endif
