#include "PresentationTestTools.h"

#include <MeshPrsSectionBuilder.h>

#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace PresentationTestTools;

namespace
{
  const gp_Pln THE_PLANE_Z0(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const NCollection_Vec3<unsigned char> THE_UNSHARED(0, 0, 0);

  MeshPrsSectionBuilder::Triangle tri(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
  {
    return MeshPrsSectionBuilder::Triangle(theA, theB, theC);
  }

  //! A closed, bumpy sphere-like mesh: latitude rings joined by quads, poles by triangles.
  quorvane::handle<MeshData_Data> makeGlobe(const int theNbRings, const int theNbSectors)
  {
    quorvane::handle<MeshData_Data> aMesh = makeMesh({Vec3f(0, 0, -1)}, {});
    for (int aRing = 1; aRing < theNbRings; ++aRing)
    {
      const double aLat = M_PI * aRing / theNbRings - M_PI / 2.0;
      for (int aSector = 0; aSector < theNbSectors; ++aSector)
      {
        const double aLon = 2.0 * M_PI * aSector / theNbSectors;
        const double aRadius = 1.0 + 0.1 * std::sin(3.0 * aLon);
        aMesh->myPositions.Append(Vec3f(float(aRadius * std::cos(aLat) * std::cos(aLon)),
                                        float(aRadius * std::cos(aLat) * std::sin(aLon)), float(std::sin(aLat))));
      }
    }
    const int aNorth = aMesh->myPositions.Length();
    aMesh->myPositions.Append(Vec3f(0, 0, 1));
    auto node = [&](const int theRing, const int theSector) { return 1 + (theRing - 1) * theNbSectors + theSector % theNbSectors; };
    for (int aSector = 0; aSector < theNbSectors; ++aSector)
    {
      aMesh->myElements.Append(Vec4i(0, node(1, aSector + 1), node(1, aSector), -1));
      aMesh->myElements.Append(Vec4i(aNorth, node(theNbRings - 1, aSector), node(theNbRings - 1, aSector + 1), -1));
      for (int aRing = 1; aRing + 1 < theNbRings; ++aRing)
        aMesh->myElements.Append(Vec4i(node(aRing, aSector), node(aRing, aSector + 1), node(aRing + 1, aSector + 1), node(aRing + 1, aSector)));
    }
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }

  //! Number of closed loops the segments form; -1 when an end point is not met exactly twice.
  int countClosedLoops(const NCollection_Sequence<MeshPrsSectionBuilder::Segment>& theSegments)
  {
    auto key = [](const gp_Pnt& thePnt) {
      return std::make_tuple(std::llround(thePnt.X() * 1e6), std::llround(thePnt.Y() * 1e6), std::llround(thePnt.Z() * 1e6));
    };
    std::map<std::tuple<long long, long long, long long>, std::vector<int>> anEnds;
    std::vector<std::pair<gp_Pnt, gp_Pnt>> aSegs;
    for (NCollection_Sequence<MeshPrsSectionBuilder::Segment>::Iterator anIter(theSegments); anIter.More(); anIter.Next())
    {
      anEnds[key(anIter.Value()[0])].push_back(int(aSegs.size()));
      anEnds[key(anIter.Value()[1])].push_back(int(aSegs.size()));
      aSegs.emplace_back(anIter.Value()[0], anIter.Value()[1]);
    }
    for (const auto& anEnd : anEnds)
      if (anEnd.second.size() != 2)
        return -1;
    std::vector<bool> isUsed(aSegs.size(), false);
    int aNbLoops = 0;
    for (size_t aStart = 0; aStart < aSegs.size(); ++aStart)
    {
      if (isUsed[aStart])
        continue;
      ++aNbLoops;
      int aCurrent = int(aStart);
      gp_Pnt anEnd = aSegs[aStart].second;
      while (!isUsed[aCurrent])
      {
        isUsed[aCurrent] = true;
        const std::vector<int>& aNext = anEnds[key(anEnd)];
        aCurrent = aNext[0] == aCurrent ? aNext[1] : aNext[0];
        anEnd = aSegs[aCurrent].first.IsEqual(anEnd, 1e-6) ? aSegs[aCurrent].second : aSegs[aCurrent].first;
      }
    }
    return aNbLoops;
  }
}

TEST(MeshPrsSectionBuilder, SingleTriangles)
{
  struct Case
  {
    const char* Name;
    MeshPrsSectionBuilder::Triangle Triangle;
    int NbSection;
    int NbPlanar;
    gp_Pnt First;   // first point of the one segment found
    gp_Pnt Second;
  };
  const Case aCases[] = {
    {"crossing", tri(gp_Pnt(0, 0, -1), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 1)), 1, 0, gp_Pnt(0.5, 0, 0), gp_Pnt(0, 0.5, 0)},
    {"node on the plane, others across", tri(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, -1)), 1, 0, gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0.5, 0)},
    {"touching at a node", tri(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 1)), 0, 0, gp_Pnt(), gp_Pnt()},
    {"edge in the plane", tri(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 1)), 0, 1, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)},
    {"node at tolerance is projected", tri(gp_Pnt(0, 0, 1.0e-7), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 1)), 0, 1, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)},
    {"node beyond tolerance", tri(gp_Pnt(0, 0, 1.1e-7), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 1)), 0, 0, gp_Pnt(), gp_Pnt()},
    {"all on one side", tri(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 2), gp_Pnt(0, 1, 3)), 0, 0, gp_Pnt(), gp_Pnt()},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsSectionBuilder aBuilder(THE_PLANE_Z0);
    aBuilder.AddTriangle(aCase.Triangle, THE_UNSHARED);
    EXPECT_EQ(aCase.NbSection, aBuilder.SectionSegments().Length());
    EXPECT_EQ(aCase.NbPlanar, aBuilder.PlanarSegments().Length());
    EXPECT_EQ(0, aBuilder.PlanarTriangles().Length());
    const NCollection_Sequence<MeshPrsSectionBuilder::Segment>& aFound =
      aCase.NbSection > 0 ? aBuilder.SectionSegments() : aBuilder.PlanarSegments();
    if (aFound.IsEmpty())
    {
      EXPECT_TRUE(aBuilder.ResultShape(true, true, true).IsNull());
      EXPECT_TRUE(aBuilder.ArrayOfSegments(true, true).IsNull());
      continue;
    }
    EXPECT_TRUE(aFound.First()[0].IsEqual(aCase.First, 1e-12)) << aFound.First()[0].Z();
    EXPECT_TRUE(aFound.First()[1].IsEqual(aCase.Second, 1e-12));
  }
}

TEST(MeshPrsSectionBuilder, TrianglesInThePlane)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<MeshData_Data> Mesh;
    int NbTriangles;
    int NbPlanarSegments;
  };
  const Case aCases[] = {
    {"two triangles sharing an edge",
     makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1), Vec4i(0, 2, 3, -1)}), 2, 4},
    {"a quad: its four edges, not its diagonal",
     makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, 3)}), 2, 4},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsSectionBuilder aBuilder(THE_PLANE_Z0);
    aBuilder.AddShape(makeFace(aCase.Mesh));
    EXPECT_EQ(aCase.NbTriangles, aBuilder.PlanarTriangles().Length());
    EXPECT_EQ(aCase.NbPlanarSegments, aBuilder.PlanarSegments().Length());
    EXPECT_EQ(1, countClosedLoops(aBuilder.PlanarSegments())) << "the outline of the planar patch";

    const quorvane::handle<Poly_Triangulation> aTris = aBuilder.Triangulation();
    ASSERT_FALSE(aTris.IsNull());
    EXPECT_EQ(6, aTris->NbNodes());
    int aN1 = 0, aN2 = 0, aN3 = 0;
    aTris->Triangle(2).Get(aN1, aN2, aN3);
    EXPECT_EQ(4, aN1);
    EXPECT_EQ(6, aN3);
    EXPECT_EQ(6, aBuilder.ArrayOfTriangles()->VertexNumber());
  }
}

TEST(MeshPrsSectionBuilder, ClosedMeshGivesClosedLoops)
{
  struct Case
  {
    const char* Name;
    gp_Pln Plane;
    gp_Trsf Trsf;
    int NbLoops;
  };
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(0, 0, 10));
  const Case aCases[] = {
    {"equator-ish", gp_Pln(gp_Pnt(0, 0, 0.13), gp_Dir(0, 0, 1)), gp_Trsf(), 1},
    {"tilted", gp_Pln(gp_Pnt(0.1, 0.2, 0.05), gp_Dir(1, 1, 2)), gp_Trsf(), 1},
    {"moved face", gp_Pln(gp_Pnt(0, 0, 10.3), gp_Dir(0, 0, 1)), aMove, 1},
    {"through ring nodes", gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), gp_Trsf(), 1},
  };
  const quorvane::handle<MeshData_Data> aGlobe = makeGlobe(16, 24);
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshPrsSectionBuilder aBuilder(aCase.Plane);
    aBuilder.AddShape(makeFace(aGlobe, aCase.Trsf));
    const int aNbSegs = aBuilder.SectionSegments().Length() + aBuilder.PlanarSegments().Length();
    ASSERT_GT(aNbSegs, 8);
    NCollection_Sequence<MeshPrsSectionBuilder::Segment> anAll = aBuilder.SectionSegments();
    for (NCollection_Sequence<MeshPrsSectionBuilder::Segment>::Iterator anIter(aBuilder.PlanarSegments()); anIter.More(); anIter.Next())
      anAll.Append(anIter.Value());
    if (aBuilder.PlanarSegments().IsEmpty())
    {
      EXPECT_EQ(aCase.NbLoops, countClosedLoops(anAll));
    }
    // every point lies in the plane
    for (NCollection_Sequence<MeshPrsSectionBuilder::Segment>::Iterator anIter(anAll); anIter.More(); anIter.Next())
      EXPECT_LT(aCase.Plane.Distance(anIter.Value()[0]), 1e-6);

    // the result shape: one wire per non-empty kind, with one two-point edge per segment
    const TopoDS_Shape aResult = aBuilder.ResultShape(false, true, true);
    ASSERT_FALSE(aResult.IsNull());
    int aNbEdges = 0;
    for (TopExp_Explorer anEdgeIter(aResult, TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Polygon3D>& aPoly = BRep_Tool::Polygon3D(TopoDS::Edge(anEdgeIter.Current()), aLoc);
      ASSERT_FALSE(aPoly.IsNull());
      EXPECT_EQ(2, aPoly->NbNodes());
      ++aNbEdges;
    }
    EXPECT_EQ(aNbSegs, aNbEdges);
    EXPECT_EQ(2 * aNbSegs, aBuilder.ArrayOfSegments(true, true)->VertexNumber());
  }
}

TEST(MeshPrsSectionBuilder, NodesOnThePlaneOfAClosedMesh)
{
  // the cube's bottom lies in z = 0: two planar triangles whose edges are all shared in the
  // closed mesh, so the outline comes once from each side triangle with an edge on the plane
  MeshPrsSectionBuilder aBuilder(THE_PLANE_Z0);
  aBuilder.AddShape(makeFace(makeClosedCube()));
  EXPECT_EQ(2, aBuilder.PlanarTriangles().Length());
  EXPECT_EQ(0, aBuilder.SectionSegments().Length());
  EXPECT_EQ(4, aBuilder.PlanarSegments().Length());
  EXPECT_EQ(1, countClosedLoops(aBuilder.PlanarSegments()));

  const TopoDS_Shape aResult = aBuilder.ResultShape(true, true, false);
  ASSERT_FALSE(aResult.IsNull());
  int aNbChildren = 0;
  for (TopoDS_Iterator anIter(aResult); anIter.More(); anIter.Next())
  {
    ++aNbChildren;
    EXPECT_EQ(TopAbs_FACE, anIter.Value().ShapeType()) << "no section segments: no wire";
  }
  EXPECT_EQ(1, aNbChildren);
}

TEST(MeshPrsSectionBuilder, SectionPrsTakesTheArrays)
{
  MeshPrsSectionBuilder aBuilder(THE_PLANE_Z0);
  aBuilder.AddShape(makeFace(makeClosedCube()));
  aBuilder.AddTriangle(tri(gp_Pnt(0, 0, -1), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 1)), THE_UNSHARED);

  const quorvane::handle<MeshPrsSectionBuilder::SectionPrs> aPrs = new MeshPrsSectionBuilder::SectionPrs();
  EXPECT_TRUE(aPrs->AcceptDisplayMode(0));
  EXPECT_FALSE(aPrs->AcceptDisplayMode(1));
  EXPECT_TRUE(aPrs->PlanarTriangles().IsNull());
  aPrs->SetSection(aBuilder);
  ASSERT_FALSE(aPrs->PlanarTriangles().IsNull());
  EXPECT_EQ(6, aPrs->PlanarTriangles()->VertexNumber());
  EXPECT_EQ(8, aPrs->PlanarSegments()->VertexNumber());
  EXPECT_EQ(2, aPrs->SectionSegments()->VertexNumber());

  // planar segments red, section segments green, both 2 wide; grey plastic faces
  const quorvane::handle<Prs3d_Drawer>& aDrawer = aPrs->Attributes();
  EXPECT_EQ(Quantity_Color(Quantity_NOC_RED), aDrawer->FaceBoundaryAspect()->Aspect()->Color());
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GREEN), aDrawer->FreeBoundaryAspect()->Aspect()->Color());
  EXPECT_EQ(2.0f, aDrawer->FreeBoundaryAspect()->Aspect()->LineWidth());
  EXPECT_EQ(Aspect_IS_SOLID, aDrawer->ShadingAspect()->Aspect()->InteriorStyle());
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY50), aDrawer->ShadingAspect()->Aspect()->FrontMaterial().Color());

  // a builder with nothing found clears the arrays
  aPrs->SetSection(MeshPrsSectionBuilder(gp_Pln(gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1))));
  EXPECT_TRUE(aPrs->PlanarTriangles().IsNull());
  EXPECT_TRUE(aPrs->SectionSegments().IsNull());
}
