#include "MeasureTestTools.h"

#include <MeasureTool.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <cmath>
#include <functional>

using namespace MeasureTest;

namespace
{
  typedef MeasureTool::ShapeShapeDistance Distance;

  TopoDS_Shape sphere(const gp_Pnt& theCenter, const double theRadius)
  {
    return BRepPrimAPI_MakeSphere(theCenter, theRadius).Shape();
  }

  TopoDS_Shape box(const gp_Pnt& theMin, const gp_Pnt& theMax) { return BRepPrimAPI_MakeBox(theMin, theMax).Shape(); }

  //! A record that no measurement may touch.
  Distance marked()
  {
    return Distance{gp_Pnt(7, 7, 7), gp_Pnt(8, 8, 8), 123.0};
  }

  void expectMarked(const Distance& theRecord)
  {
    EXPECT_TRUE(theRecord.Point1.IsEqual(gp_Pnt(7, 7, 7), 0.0) && theRecord.Point2.IsEqual(gp_Pnt(8, 8, 8), 0.0));
    EXPECT_EQ(123.0, theRecord.Value);
  }
}

TEST(MeasureToolTest, StatusTexts)
{
  const std::pair<int, const char*> aCases[] = {
    {0, "Successfully done"}, {1, "Null input shape"}, {2, "Couldn't compute distance"},
    {3, "Couldn't compute angle"}, {4, "Null angle value"}, {5, "No geometry on shape"},
    {6, "No mesh on shapes"}, {7, "Tangential plane couldn't be computed"},
    {8, "Unknown status"}, {-1, "Unknown status"}, {1000, "Unknown status"},
  };
  for (const auto& aCase : aCases)
    EXPECT_STREQ(aCase.second, MeasureTool::StatusToString(MeasureTool::Status(aCase.first))) << aCase.first;
}

TEST(MeasureToolTest, HasGeometry)
{
  const TopoDS_Shape aBox = box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  EXPECT_TRUE(MeasureTool::HasGeometry(aBox));
  EXPECT_TRUE(MeasureTool::HasGeometry(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge()));
  EXPECT_FALSE(MeasureTool::HasGeometry(TriangleFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0))));
  EXPECT_FALSE(MeasureTool::HasGeometry(TopoDS_Shape()));
  EXPECT_FALSE(MeasureTool::HasGeometry(makeCompound({})));
  EXPECT_FALSE(MeasureTool::HasGeometry(makeCompound({aBox, TriangleFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0))})));
}

// Exact distances between primitives, and the same on their meshes within the deflection.
TEST(MeasureToolTest, DistanceOnPrimitives)
{
  const double aS3 = 1.0 / std::sqrt(3.0);
  struct Case
  {
    const char* Name;
    std::function<TopoDS_Shape()> Shape1;
    std::function<TopoDS_Shape()> Shape2;
    double Distance;
    gp_Pnt Point1; //!< checked when the nearest points are unique
    gp_Pnt Point2;
    bool IsUnique;
  };
  const Case aCases[] = {
    {"sphere to sphere: d - r1 - r2 on the centre line", [] { return sphere(gp_Pnt(0, 0, 0), 2); },
     [] { return sphere(gp_Pnt(10, 10, 10), 3); }, std::sqrt(300.0) - 5.0, gp_Pnt(2 * aS3, 2 * aS3, 2 * aS3),
     gp_Pnt(10 - 3 * aS3, 10 - 3 * aS3, 10 - 3 * aS3), true},
    {"box to box by face", [] { return box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)); },
     [] { return box(gp_Pnt(3, -5, -5), gp_Pnt(4, 5, 5)); }, 2.0, gp_Pnt(), gp_Pnt(), false},
    {"box to box by edge", [] { return box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)); },
     [] { return box(gp_Pnt(3, 4, -5), gp_Pnt(4, 5, 5)); }, std::sqrt(13.0), gp_Pnt(), gp_Pnt(), false},
    {"box to box by corner", [] { return box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)); },
     [] { return box(gp_Pnt(2, 3, 4), gp_Pnt(5, 5, 5)); }, std::sqrt(1.0 + 4.0 + 9.0), gp_Pnt(1, 1, 1),
     gp_Pnt(2, 3, 4), true},
    {"cylinder to plane face", [] { return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.5, 4).Shape(); },
     [] { return PlanarFace(gp_Pnt(-5, -5, 4), gp_Pnt(5, -5, 4), gp_Pnt(5, 5, 4), gp_Pnt(-5, 5, 4)); }, 2.5,
     gp_Pnt(), gp_Pnt(), false},
    {"touching boxes", [] { return box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)); },
     [] { return box(gp_Pnt(1, 1, 1), gp_Pnt(2, 2, 2)); }, 0.0, gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Shape aShape1 = aCase.Shape1(), aShape2 = aCase.Shape2();
    Distance anExact;
    ASSERT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(anExact, aShape1, aShape2, false));
    EXPECT_NEAR(aCase.Distance, anExact.Value, 1.0e-9);
    EXPECT_NEAR(anExact.Value, anExact.Point1.Distance(anExact.Point2), 1.0e-9);
    if (aCase.IsUnique)
    {
      EXPECT_NEAR(0.0, anExact.Point1.Distance(aCase.Point1), 1.0e-9);
      EXPECT_NEAR(0.0, anExact.Point2.Distance(aCase.Point2), 1.0e-9);
    }
    for (const double aDeflection : {0.1, 0.01})
    {
      SCOPED_TRACE(aDeflection);
      Meshed(aShape1, aDeflection);
      Meshed(aShape2, aDeflection);
      // on the kernel's triangulations (useMesh), and on meshes without geometry
      Distance aOnMesh, aMeshOnly;
      ASSERT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aOnMesh, aShape1, aShape2, true));
      ASSERT_EQ(MeasureTool::Status_Done,
                MeasureTool::ComputeDistance(aMeshOnly, MeshOnly(aShape1), MeshOnly(aShape2), false));
      EXPECT_NEAR(aCase.Distance, aOnMesh.Value, aDeflection);
      EXPECT_NEAR(aOnMesh.Value, aMeshOnly.Value, 1.0e-5) << "single-precision nodes";
      EXPECT_NEAR(aOnMesh.Value, aOnMesh.Point1.Distance(aOnMesh.Point2), 1.0e-12);
    }
  }
}

TEST(MeasureToolTest, DistanceStatuses)
{
  const TopoDS_Shape aBox = Meshed(box(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)), 0.1);
  Distance aRecord = marked();
  EXPECT_EQ(MeasureTool::Status_NullShape, MeasureTool::ComputeDistance(aRecord, TopoDS_Shape(), aBox, false));
  EXPECT_EQ(MeasureTool::Status_NullShape, MeasureTool::ComputeDistance(aRecord, aBox, TopoDS_Shape(), true));
  expectMarked(aRecord);

  // a face with neither surface nor mesh
  const TopoDS_Face aBare = PlanarFace(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5), gp_Pnt(1, 1, 5), gp_Pnt(0, 1, 5));
  EXPECT_EQ(MeasureTool::Status_NoMesh, MeasureTool::ComputeDistance(aRecord, aBox, aBare, true));
  // no faces at all on the mesh path: nothing to measure on
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5)).Edge();
  EXPECT_EQ(MeasureTool::Status_DistanceFailed, MeasureTool::ComputeDistance(aRecord, aBox, anEdge, true));
  expectMarked(aRecord);

  // projection onto a plane: points in the plane, the value the 3D distance
  const TopoDS_Shape aFar = box(gp_Pnt(3, 0, 2), gp_Pnt(4, 1, 3));
  const gp_Ax2 aPlane(gp_Pnt(0, 0, 10), gp_Dir(0, 0, 1));
  ASSERT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aRecord, aBox, aFar, aPlane, false));
  EXPECT_NEAR(std::sqrt(4.0 + 1.0), aRecord.Value, 1.0e-9);
  EXPECT_NEAR(10.0, aRecord.Point1.Z(), 1.0e-12);
  EXPECT_NEAR(10.0, aRecord.Point2.Z(), 1.0e-12);
}

TEST(MeasureToolTest, PlaneToPlane)
{
  Distance aRecord;
  EXPECT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aRecord, gp_Ax2(gp_Pnt(3, 4, 0), gp_Dir(0, 0, 1)),
                                                                   gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1))));
  EXPECT_NEAR(1.0, aRecord.Value, 1.0e-12);
  EXPECT_TRUE(aRecord.Point2.IsEqual(gp_Pnt(3, 4, 1), 1.0e-12));
  // perpendicular: from the first location to the second plane
  EXPECT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aRecord, gp_Ax2(gp_Pnt(3, 4, 0), gp_Dir(0, 0, 1)),
                                                                   gp_Ax2(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0))));
  EXPECT_NEAR(2.0, aRecord.Value, 1.0e-12);
}

// Cuts of triangles and quadrangles by the plane z = 0.
TEST(MeasureToolTest, PlaneCuts)
{
  const gp_Ax2 aPlane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  struct Case
  {
    const char* Name;
    std::vector<gp_Pnt> Pnts;
    bool IsCut;
    gp_Pnt A;
    gp_Pnt B;
  };
  const Case aCases[] = {
    {"triangle across", {gp_Pnt(0, 0, -1), gp_Pnt(2, 0, -1), gp_Pnt(0, 0, 1)}, true, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)},
    {"triangle above", {gp_Pnt(0, 0, 1), gp_Pnt(2, 0, 1), gp_Pnt(0, 0, 2)}, false, gp_Pnt(), gp_Pnt()},
    {"vertex on the plane, others on one side: a point", {gp_Pnt(0, 0, 1), gp_Pnt(2, 0, 1), gp_Pnt(5, 5, 0)}, true,
     gp_Pnt(5, 5, 0), gp_Pnt(5, 5, 0)},
    {"vertex on the plane, others on both sides", {gp_Pnt(0, 0, -1), gp_Pnt(2, 0, 1), gp_Pnt(5, 5, 0)}, false,
     gp_Pnt(), gp_Pnt()},
    {"quadrangle across two opposite sides", {gp_Pnt(0, 0, -1), gp_Pnt(2, 0, -1), gp_Pnt(2, 0, 1), gp_Pnt(0, 0, 1)},
     true, gp_Pnt(2, 0, 0), gp_Pnt(0, 0, 0)},
    {"quadrangle with one corner below", {gp_Pnt(0, 0, -1), gp_Pnt(2, 0, 1), gp_Pnt(2, 2, 1), gp_Pnt(0, 2, 1)}, true,
     gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)},
    {"quadrangle with opposite corners on one side", {gp_Pnt(0, 0, -1), gp_Pnt(2, 0, 1), gp_Pnt(2, 2, -1), gp_Pnt(0, 2, 1)},
     false, gp_Pnt(), gp_Pnt()},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Pnt anA, aB;
    const bool isCut = aCase.Pnts.size() == 3
                       ? MeasureTool::intersectPlaneTriangle(aCase.Pnts[0], aCase.Pnts[1], aCase.Pnts[2], aPlane, anA, aB)
                       : MeasureTool::intersectPlanePolygon(aCase.Pnts[0], aCase.Pnts[1], aCase.Pnts[2], aCase.Pnts[3],
                                                            aPlane, anA, aB);
    ASSERT_EQ(aCase.IsCut, isCut);
    if (isCut)
    {
      EXPECT_TRUE(anA.IsEqual(aCase.A, 1.0e-12)) << anA.X() << " " << anA.Y() << " " << anA.Z();
      EXPECT_TRUE(aB.IsEqual(aCase.B, 1.0e-12)) << aB.X() << " " << aB.Y() << " " << aB.Z();
    }
  }
}

// Distances inside a cutting plane, on the meshes of a box.
TEST(MeasureToolTest, DistanceInCuttingPlane)
{
  const TopoDS_Shape aBox = Meshed(box(gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 2)), 0.1);
  const TopoDS_Shape aMeshBox = MeshOnly(aBox);
  const gp_Ax2 aCut(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));

  // the box's section (the square 0..2) to the line x = 5 of the cutting plane
  Distance aRecord;
  ASSERT_EQ(MeasureTool::Status_Done,
            MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), false));
  EXPECT_NEAR(3.0, aRecord.Value, 1.0e-6);
  // a line crossing the section measures 0, not the distance of the nearest segment end
  aRecord = Distance();
  ASSERT_EQ(MeasureTool::Status_Done,
            MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, gp_Ax2(gp_Pnt(1.2345, 0, 0), gp_Dir(1, 0, 0)), false));
  EXPECT_NEAR(0.0, aRecord.Value, 1.0e-6);
  EXPECT_NEAR(1.2345, aRecord.Point1.X(), 1.0e-6);
  // a record holding less already: done, unchanged
  aRecord = Distance{gp_Pnt(), gp_Pnt(), 0.5};
  EXPECT_EQ(MeasureTool::Status_Done,
            MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), false));
  EXPECT_EQ(0.5, aRecord.Value);

  aRecord = marked();
  // a cutting plane parallel to the other plane
  EXPECT_EQ(MeasureTool::Status_NoGeometry,
            MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), true));
  // exact geometry, no mesh asked for
  EXPECT_EQ(MeasureTool::Status_NoMesh,
            MeasureTool::ComputeDistance(aRecord, aCut, aBox, gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), false));
  EXPECT_EQ(MeasureTool::Status_NoMesh, MeasureTool::ComputeDistance(aRecord, aCut, aBox, aBox, false));
  expectMarked(aRecord);

  // between two sections: the box and a second one 1.5 away along x
  const TopoDS_Shape aSecond = MeshOnly(Meshed(box(gp_Pnt(3.5, 0.5, 0.5), gp_Pnt(4, 1, 3)), 0.1));
  aRecord = Distance();
  ASSERT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, aSecond, false));
  EXPECT_NEAR(1.5, aRecord.Value, 1.0e-6);
  EXPECT_NEAR(1.0, aRecord.Point1.Z(), 1.0e-6);
  aRecord = Distance{gp_Pnt(), gp_Pnt(), 0.5};
  EXPECT_EQ(MeasureTool::Status_NoMesh, MeasureTool::ComputeDistance(aRecord, aCut, aMeshBox, aSecond, false))
    << "nothing nearer than the record's value";
  // a shape the plane misses
  aRecord = Distance();
  EXPECT_EQ(MeasureTool::Status_NoMesh,
            MeasureTool::ComputeDistance(aRecord, gp_Ax2(gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1)), aMeshBox, aSecond, false));
}

// Segment pairs: parallel ones measured from the first segment's start; a
// zero-length one warns once per call and still gives its distance.
TEST(MeasureToolTest, SegmentSegmentDistance)
{
  typedef MeasureTool::Segment Segment;
  Distance aRecord;
  EXPECT_TRUE(MeasureTool::segmentSegmentDistance(aRecord, Segment{gp_Pnt(1, 0, 0), gp_Pnt(5, 0, 0)},
                                                  Segment{gp_Pnt(0, 1, 0), gp_Pnt(9, 1, 0)}));
  EXPECT_NEAR(1.0, aRecord.Value, 1.0e-12);
  EXPECT_TRUE(aRecord.Point1.IsEqual(gp_Pnt(1, 0, 0), 1.0e-12));
  EXPECT_FALSE(MeasureTool::segmentSegmentDistance(aRecord, Segment{gp_Pnt(1, 0, 0), gp_Pnt(5, 0, 0)},
                                                   Segment{gp_Pnt(0, 3, 0), gp_Pnt(9, 3, 0)}))
    << "farther than the record";

  MessageRecorder aMessages;
  aRecord = Distance();
  EXPECT_TRUE(MeasureTool::segmentSegmentDistance(aRecord, Segment{gp_Pnt(2, 2, 0), gp_Pnt(2, 2, 0)},
                                                  Segment{gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)}));
  EXPECT_NEAR(2.0, aRecord.Value, 1.0e-12);
  EXPECT_TRUE(aRecord.Point2.IsEqual(gp_Pnt(2, 0, 0), 1.0e-12));
  // the second segment a point: measured from it, not from the first segment's start
  aRecord = Distance();
  EXPECT_TRUE(MeasureTool::segmentSegmentDistance(aRecord, Segment{gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)},
                                                  Segment{gp_Pnt(3, 1, 0), gp_Pnt(3, 1, 0)}));
  EXPECT_NEAR(1.0, aRecord.Value, 1.0e-12);
  EXPECT_EQ(2, aMessages.Count(Message_Warning)) << aMessages.All();
  EXPECT_TRUE(aMessages.Has("Segment-segment distance: degenerated case.", Message_Warning));
}
