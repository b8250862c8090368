#include "DocumentTestTools.h"
#include "../kernel/Service/Service_TestTools.hxx"

#include <MeshData_Tools.h>
#include <MeshData_Data.h>
#include <Bnd_Box.hxx>
#include <gp_Trsf.hxx>
#include <MeshData_Vec3Property.h>

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

using namespace DocumentTest;

namespace
{
  typedef NCollection_Vec3<float> Vec3f;

  struct Polygon
  {
    quorvane::handle<MeshData_Data> Mesh;
    NCollection_Array1<int> Corners;
  };

  //! A mesh holding thePoints and a polygon over them: corner i is node theOrder[i]
  //! (all nodes in order when theOrder is empty); theLower is the array's lower bound.
  Polygon makePolygon(const std::vector<Vec3f>& thePoints, std::vector<int> theOrder = {}, const int theLower = 0)
  {
    Polygon aPoly;
    aPoly.Mesh = new MeshData_Data();
    for (const Vec3f& aPnt : thePoints)
      aPoly.Mesh->myPositions.Append(aPnt);
    if (theOrder.empty())
      for (int i = 0; i < int(thePoints.size()); ++i)
        theOrder.push_back(i);
    aPoly.Corners.Resize(theLower, theLower + int(theOrder.size()) - 1, Standard_False);
    for (int i = 0; i < int(theOrder.size()); ++i)
      aPoly.Corners.SetValue(theLower + i, theOrder[i]);
    return aPoly;
  }

  std::vector<Vec3f> planar(const std::vector<std::pair<float, float>>& theXY)
  {
    std::vector<Vec3f> aPoints;
    for (const auto& aXY : theXY)
      aPoints.push_back(Vec3f(aXY.first, aXY.second, 0.0f));
    return aPoints;
  }

  //! Twice the vector area of a closed polygon (its normal times twice its area).
  Vec3f doubleArea(const MeshData_Data& theMesh, const NCollection_Array1<int>& theCorners)
  {
    Vec3f aSum(0.0f);
    for (int i = theCorners.Lower(); i <= theCorners.Upper(); ++i)
    {
      const int aNext = i == theCorners.Upper() ? theCorners.Lower() : i + 1;
      aSum += Vec3f::Cross(theMesh.myPositions[theCorners(i)], theMesh.myPositions[theCorners(aNext)]);
    }
    return aSum;
  }

  //! Point-in-polygon test in the xy plane (even-odd rule).
  bool insideXY(const MeshData_Data& theMesh, const NCollection_Array1<int>& theCorners, const Vec3f& thePnt)
  {
    bool isInside = false;
    for (int i = theCorners.Lower(); i <= theCorners.Upper(); ++i)
    {
      const int aNext = i == theCorners.Upper() ? theCorners.Lower() : i + 1;
      const Vec3f& a = theMesh.myPositions[theCorners(i)];
      const Vec3f& b = theMesh.myPositions[theCorners(aNext)];
      if ((a.y() > thePnt.y()) != (b.y() > thePnt.y())
          && thePnt.x() < (b.x() - a.x()) * (thePnt.y() - a.y()) / (b.y() - a.y()) + a.x())
        isInside = !isInside;
    }
    return isInside;
  }

  //! Splits the polygon and checks that the new triangles tile it: each made
  //! of corners, wound like the polygon, inside it (planar cases), and their
  //! areas adding up to the polygon's area, which rules out overlaps.
  void checkTiling(Polygon& thePoly, const int theExpectedCount, const bool theIsPlanarXY)
  {
    MeshData_Data& aMesh = *thePoly.Mesh;
    aMesh.myElements.Append(Quad(7, 7, 7, 7)); // an element of the caller stays first
    const int aCount = MeshData_Tools::TriangulatePolygon(aMesh, thePoly.Corners);
    ASSERT_EQ(theExpectedCount, aCount);
    ASSERT_EQ(theExpectedCount + 1, aMesh.myElements.Length());
    EXPECT_EQ(Quad(7, 7, 7, 7), aMesh.myElements[0]);

    std::set<int> aCornerSet(thePoly.Corners.begin(), thePoly.Corners.end());
    const Vec3f aPolyArea = doubleArea(aMesh, thePoly.Corners);
    const Vec3f aNormal = MeshData_Tools::PolygonNormal(aMesh.myPositions, thePoly.Corners);
    EXPECT_GT(aNormal.Dot(aPolyArea), 0.0f);
    float aSum = 0.0f;
    for (int i = 1; i < aMesh.myElements.Length(); ++i)
    {
      const NCollection_Vec4<int>& aTri = aMesh.myElements[i];
      EXPECT_EQ(-1, aTri[3]);
      const Vec3f& a = aMesh.myPositions[aTri[0]];
      const Vec3f& b = aMesh.myPositions[aTri[1]];
      const Vec3f& c = aMesh.myPositions[aTri[2]];
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(1u, aCornerSet.count(aTri[k])) << "triangle " << i;
      const Vec3f aTriArea = Vec3f::Cross(b - a, c - a);
      EXPECT_GT(aTriArea.Dot(aNormal), 0.0f) << "triangle " << i << " wound against the polygon";
      aSum += aTriArea.Modulus();
      if (theIsPlanarXY)
      {
        EXPECT_TRUE(insideXY(aMesh, thePoly.Corners, (a + b + c) / 3.0f)) << "triangle " << i << " outside";
      }
    }
    EXPECT_NEAR(aPolyArea.Modulus(), aSum, 1e-4f * aSum);
  }
}

TEST(MeshData_Tools, SquareNormalCentreAndWinding)
{
  const std::vector<Vec3f> aSquare = planar({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } });
  Polygon aCcw = makePolygon(aSquare);
  EXPECT_EQ(Vec3f(0, 0, 1), MeshData_Tools::PolygonNormal(aCcw.Mesh->myPositions, aCcw.Corners));
  EXPECT_EQ(Vec3f(0.5f, 0.5f, 0), MeshData_Tools::PolygonCenter(aCcw.Mesh->myPositions, aCcw.Corners));
  checkTiling(aCcw, 2, true);

  Polygon aCw = makePolygon(aSquare, { 0, 3, 2, 1 });
  EXPECT_EQ(Vec3f(0, 0, -1), MeshData_Tools::PolygonNormal(aCw.Mesh->myPositions, aCw.Corners));
  checkTiling(aCw, 2, true);
}

TEST(MeshData_Tools, PolygonsAreTiledWithoutOverlap)
{
  struct Case
  {
    const char* Name;
    std::vector<Vec3f> Points;
    std::vector<int> Order;
    int Lower;
    int Expected;
    bool IsPlanarXY;
  };
  const Case aCases[] = {
    { "triangle", planar({ { 0, 0 }, { 2, 0 }, { 0, 1 } }), {}, 0, 1, true },
    { "concave L hexagon", planar({ { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } }), {}, 0, 4, true },
    { "concave L listed clockwise", planar({ { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } }),
      { 5, 4, 3, 2, 1, 0 }, 0, 4, true },
    { "arrow whose fan would leave the polygon",
      planar({ { 0, 0 }, { 4, 2 }, { 0, 4 }, { 1, 2 } }), {}, 0, 2, true },
    { "square with collinear mid-edge corners",
      planar({ { 0, 0 }, { 0.5f, 0 }, { 1, 0 }, { 1, 0.5f }, { 1, 1 }, { 0.5f, 1 }, { 0, 1 }, { 0, 0.5f } }), {}, 0, 6, true },
    { "comb with deep notches",
      planar({ { 0, 0 }, { 5, 0 }, { 5, 3 }, { 4, 3 }, { 4, 1 }, { 3, 1 }, { 3, 3 }, { 2, 3 }, { 2, 1 }, { 1, 1 }, { 1, 3 }, { 0, 3 } }),
      {}, 0, 10, true },
    { "array with lower bound 5", planar({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } }), {}, 5, 2, true },
    { "tilted concave pentagon",
      { Vec3f(0, 0, 0), Vec3f(2, 0, 2), Vec3f(2, 2, 2), Vec3f(1, 1, 1), Vec3f(0, 2, 0) }, {}, 0, 3, false },
    { "self-touching: two squares meeting at a corner",
      planar({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 }, { 0, 1 } }), {}, 0, 4, false },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ServiceTest::MessageCatcher aCatcher;
    Polygon aPoly = makePolygon(aCase.Points, aCase.Order, aCase.Lower);
    checkTiling(aPoly, aCase.Expected, aCase.IsPlanarXY);
    EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText();
  }
}

TEST(MeshData_Tools, DegeneratePolygonsFallBackToFan)
{
  struct Case
  {
    const char* Name;
    std::vector<Vec3f> Points;
    std::vector<int> Order;
    int Expected;       // split result
    bool HasWarning;
  };
  const Case aCases[] = {
    { "all corners in one point", { Vec3f(1, 1, 1), Vec3f(1, 1, 1), Vec3f(1, 1, 1), Vec3f(1, 1, 1), Vec3f(1, 1, 1) }, {}, 3, false },
    { "all corners on one line", planar({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }), {}, 2, false },
    // The outline crosses itself: the constrained triangulation fails.
    { "bow tie", planar({ { 0, 0 }, { 1, 1 }, { 1, 0 }, { 0, 1 } }), {}, 2, true },
    { "crossing pentagram", planar({ { 0, 3 }, { 2, -3 }, { -3, 1 }, { 3, 1 }, { -2, -3 } }), {}, 3, true },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ServiceTest::MessageCatcher aCatcher;
    Polygon aPoly = makePolygon(aCase.Points, aCase.Order);
    aPoly.Mesh->myElements.Append(Quad(7, 7, 7, 7));
    EXPECT_EQ(aCase.Expected, MeshData_Tools::TriangulatePolygon(*aPoly.Mesh, aPoly.Corners));

    // Exactly the fan follows the caller's element: nothing of a failed split stays.
    MeshData_Data aFan;
    MeshData_Tools::TriangulatePolygonFan(aFan, aPoly.Corners);
    ASSERT_EQ(aFan.myElements.Length() + 1, aPoly.Mesh->myElements.Length());
    for (int i = 0; i < aFan.myElements.Length(); ++i)
      EXPECT_EQ(aFan.myElements[i], aPoly.Mesh->myElements[i + 1]);

    EXPECT_EQ(aCase.HasWarning, aCatcher.Has(Message_Warning, "Exception raised during polygon split\n[BRepMesh_Delaun: "))
      << aCatcher.AllText();
    if (aCase.HasWarning)
    {
      EXPECT_EQ(']', aCatcher.Messages().front().Text.back());
    }
  }
}

TEST(MeshData_Tools, FanAndShortPolygons)
{
  Polygon aPoly = makePolygon(planar({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 0.5f } }));
  EXPECT_EQ(3, MeshData_Tools::TriangulatePolygonFan(*aPoly.Mesh, aPoly.Corners));
  ASSERT_EQ(3, aPoly.Mesh->myElements.Length());
  EXPECT_EQ(Tri(0, 1, 2), aPoly.Mesh->myElements[0]);
  EXPECT_EQ(Tri(0, 3, 4), aPoly.Mesh->myElements[2]);

  for (int aNb = 0; aNb < 3; ++aNb)
  {
    SCOPED_TRACE(aNb);
    std::vector<int> anOrder = { 0, 1 };
    anOrder.resize(size_t(aNb));
    Polygon aShort = makePolygon(planar({ { 0, 0 }, { 1, 0 } }));
    aShort.Corners = NCollection_Array1<int>();
    if (aNb > 0)
    {
      aShort.Corners.Resize(1, aNb, Standard_False);
      for (int i = 0; i < aNb; ++i)
        aShort.Corners.SetValue(i + 1, i);
    }
    EXPECT_EQ(0, MeshData_Tools::TriangulatePolygon(*aShort.Mesh, aShort.Corners));
    EXPECT_EQ(aNb - 2, MeshData_Tools::TriangulatePolygonFan(*aShort.Mesh, aShort.Corners));
    EXPECT_TRUE(aShort.Mesh->myElements.IsEmpty());
    EXPECT_EQ(Vec3f(0.0f), MeshData_Tools::PolygonNormal(aShort.Mesh->myPositions, aShort.Corners));
    EXPECT_EQ(Vec3f(0.0f), MeshData_Tools::PolygonCenter(aShort.Mesh->myPositions, aShort.Corners));
  }
}

TEST(MeshData_Tools, NormalsAndCentres)
{
  struct Case
  {
    const char* Name;
    std::vector<Vec3f> Points;
    Vec3f Normal;
    Vec3f Center;
  };
  const Case aCases[] = {
    { "triangle", { Vec3f(0, 0, 0), Vec3f(0, 2, 0), Vec3f(0, 0, 2) }, Vec3f(1, 0, 0), Vec3f(0, 2.0f / 3.0f, 2.0f / 3.0f) },
    { "quadrangle centre is its first diagonal's midpoint", planar({ { 0, 0 }, { 4, 0 }, { 4, 1 }, { 0, 2 } }),
      Vec3f(0, 0, 1), Vec3f(2, 0.5f, 0) },
    { "arrow quadrangle whose centre lies outside", planar({ { 0, 0 }, { 4, 2 }, { 0, 4 }, { 1, 2 } }),
      Vec3f(0, 0, 1), Vec3f(0, 2, 0) },
    { "bow tie keeps the side of its first triangle", planar({ { 0, 0 }, { 2, 2 }, { 2, 0 }, { 0, 2 } }),
      Vec3f(0, 0, 1), Vec3f(1, 0, 0) },
    { "clockwise pentagon", planar({ { 0, 0 }, { 0, 2 }, { 1, 3 }, { 2, 2 }, { 2, 0 } }), Vec3f(0, 0, -1), Vec3f(1, 1.4f, 0) },
    { "collinear", planar({ { 0, 0 }, { 1, 0 }, { 2, 0 } }), Vec3f(0.0f), Vec3f(1, 0, 0) },
    // A star around its centre: the aligned sum keeps the winding's sign.
    { "concave star", planar({ { 0, 4 }, { 1, 1 }, { 4, 0 }, { 1, -1 }, { 0, -4 }, { -1, -1 }, { -4, 0 }, { -1, 1 } }),
      Vec3f(0, 0, -1), Vec3f(0.0f) },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Polygon aPoly = makePolygon(aCase.Points);
    const Vec3f aNormal = MeshData_Tools::PolygonNormal(aPoly.Mesh->myPositions, aPoly.Corners);
    const Vec3f aCenter = MeshData_Tools::PolygonCenter(aPoly.Mesh->myPositions, aPoly.Corners);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(aCase.Normal[k], aNormal[k], 1e-6f) << k;
      EXPECT_NEAR(aCase.Center[k], aCenter[k], 1e-6f) << k;
    }
  }
}

TEST(MeshData_Tools, BadIndicesRaiseBeforeAppending)
{
  struct Case
  {
    const char* Name;
    std::vector<int> Order;
  };
  for (const Case& aCase : { Case { "index past the nodes", { 0, 1, 4 } }, Case { "negative index", { 0, -1, 2, 1 } } })
  {
    SCOPED_TRACE(aCase.Name);
    Polygon aPoly = makePolygon(planar({ { 0, 0 }, { 1, 0 }, { 1, 1 } }), aCase.Order);
    EXPECT_THROW(MeshData_Tools::TriangulatePolygon(*aPoly.Mesh, aPoly.Corners), Standard_OutOfRange);
    EXPECT_TRUE(aPoly.Mesh->myElements.IsEmpty());
  }
}

// Nodes whose position is not finite go with the elements that use them;
// everything else keeps its order and attributes.
TEST(MeshData_Tools, NonFiniteNodesAreDroppedWithTheirElements)
{
  const float anInf = std::numeric_limits<float>::infinity(), aNaN = std::numeric_limits<float>::quiet_NaN();
  MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, true);
  const NCollection_Vec3<float> aPositions[] = {{0, 0, 0}, {anInf, 0, 0}, {1, 0, 0}, {0, aNaN, 0}, {1, 1, 0}, {0, 1, -anInf}};
  for (int i = 0; i < 6; ++i)
  {
    aMesh.myPositions.Append(aPositions[i]);
    aMesh.myNormals.Append(i == 2 ? NCollection_Vec3<float>(aNaN, 0, 1) : NCollection_Vec3<float>(0, 0, 1));
    aMesh.myUVs.Append(NCollection_Vec2<float>(float(i), i == 4 ? anInf : 0.0f));
    aMesh.myColors.Append(NCollection_Vec4<unsigned char>((unsigned char)i, 0, 0, 255));
  }
  aMesh.myElements.Append(NCollection_Vec4<int>(0, 2, 4, -1)); // kept
  aMesh.myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1)); // infinite node
  aMesh.myElements.Append(NCollection_Vec4<int>(0, 2, 4, 3));  // NaN node
  aMesh.myElements.Append(NCollection_Vec4<int>(4, 2, 0, 9));  // index outside the mesh
  aMesh.myElements.Append(NCollection_Vec4<int>(2, 4, 0, -1)); // kept
  quorvane::handle<MeshData_ScalarProperty> aNodal = new MeshData_ScalarProperty("n", MeshData_Property::MappingType_Nodal, 256);
  quorvane::handle<MeshData_Vec3Property> anElemental = new MeshData_Vec3Property("e", MeshData_Property::MappingType_Elemental, 256);
  for (int i = 0; i < 6; ++i)
    aNodal->myValues.Append(float(10 + i));
  for (int i = 0; i < 5; ++i)
    anElemental->SetValue(i, gp_XYZ(i, 0, 0));
  aMesh.myNodalQuantities.Append(aNodal);
  aMesh.myElementalQuantities.Append(anElemental);

  const MeshData_Tools::NonFiniteReport aReport = MeshData_Tools::RemoveNonFiniteNodes(aMesh);
  EXPECT_EQ(3, aReport.NbNodes);
  EXPECT_EQ(3, aReport.NbElements);
  EXPECT_EQ(2, aReport.NbAttributes) << "one normal and one texture coordinate";

  ASSERT_EQ(3, aMesh.myPositions.Length());
  EXPECT_EQ(NCollection_Vec3<float>(1, 0, 0), aMesh.myPositions.Value(1));
  EXPECT_EQ(NCollection_Vec3<float>(0, 0, 0), aMesh.myNormals.Value(1)) << "its NaN normal reset";
  EXPECT_EQ(NCollection_Vec2<float>(2, 0), aMesh.myUVs.Value(1));
  EXPECT_EQ(NCollection_Vec2<float>(0, 0), aMesh.myUVs.Value(2)) << "its infinite texture coordinate reset";
  EXPECT_EQ(4, aMesh.myColors.Value(2).r());
  ASSERT_EQ(3, aNodal->myValues.Length());
  EXPECT_EQ(14.0f, aNodal->myValues.Value(2));
  ASSERT_EQ(2, aMesh.myElements.Length());
  EXPECT_EQ(NCollection_Vec4<int>(0, 1, 2, -1), aMesh.myElements.Value(0));
  EXPECT_EQ(NCollection_Vec4<int>(1, 2, 0, -1), aMesh.myElements.Value(1));
  ASSERT_EQ(2, anElemental->myValues.Length());
  EXPECT_EQ(4.0f, anElemental->myVectors.Value(1).x());

  // A mesh of finite nodes is left as it is.
  const MeshData_Tools::NonFiniteReport aSecond = MeshData_Tools::RemoveNonFiniteNodes(aMesh);
  EXPECT_EQ(0, aSecond.NbNodes + aSecond.NbElements + aSecond.NbAttributes);
  EXPECT_EQ(3, aMesh.myPositions.Length());
  EXPECT_EQ(2, aMesh.myElements.Length());
}

// Large meshes are scanned and boxed in blocks on several threads: a node
// that is not finite deep in a late block is found, and the box is the one
// of the finite nodes, whichever block holds the extremes.
TEST(MeshData_Tools, NonFiniteNodesAndBoxOfLargeMeshes)
{
  const int aNbNodes = 300000;
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  MeshData_Data aMesh(MeshData_Data::AllocStrategy_Dynamic, false);
  for (int i = 0; i < aNbNodes; ++i)
    aMesh.myPositions.Append(NCollection_Vec3<float>(float(i % 1000), float(i / 1000), i == 250001 ? -7.0f : 0.5f));
  aMesh.myPositions.ChangeValue(200003) = NCollection_Vec3<float>(aNaN, 1.0f, 1.0f);
  aMesh.myPositions.ChangeValue(299999) = NCollection_Vec3<float>(0.0f, 1e6f, aNaN);
  for (int i = 0; i + 2 < aNbNodes; i += 3)
    aMesh.myElements.Append(NCollection_Vec4<int>(i, i + 1, i + 2, -1));

  const MeshData_Tools::NonFiniteReport aReport = MeshData_Tools::RemoveNonFiniteNodes(aMesh);
  EXPECT_EQ(2, aReport.NbNodes);
  EXPECT_EQ(2, aReport.NbElements);
  ASSERT_EQ(aNbNodes - 2, aMesh.myPositions.Length());
  EXPECT_EQ(NCollection_Vec3<float>(4.0f, 200.0f, 0.5f), aMesh.myPositions.Value(200003));
  EXPECT_EQ(NCollection_Vec4<int>(200003, 200004, 200005, -1), aMesh.myElements.Value(66667));

  Bnd_Box aBox;
  aMesh.AddBoundingBox(aBox, gp_Trsf());
  const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
  EXPECT_EQ(0.0, aMin.X());
  EXPECT_EQ(0.0, aMin.Y());
  EXPECT_EQ(-7.0, aMin.Z());
  EXPECT_EQ(999.0, aMax.X());
  EXPECT_EQ(299.0, aMax.Y());
  EXPECT_EQ(0.5, aMax.Z());
}
