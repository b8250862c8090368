// Primitives: counts of faces, edges and vertices, seams and degenerated
// edges, closed shells whose shared edges are run once each way, faces
// pointing outwards, geometry at its place; degenerate sizes refused.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>

#include <functional>
#include <limits>
#include <memory>

namespace
{
  using BRepBuilderAPI_TestCheck::CheckConsistentShell;
  using BRepBuilderAPI_TestCheck::CheckConvexSolid;
  using BRepBuilderAPI_TestCheck::Count;

  struct PrimitiveCase
  {
    const char* Name;
    std::function<std::shared_ptr<BRepBuilderAPI_MakeShape>()> Make;
    int NbFaces;
    int NbEdges;
    int NbVertices;
    int NbDegenerated;
    gp_Pnt Inside;
    gp_Pnt BoxMin; //!< the box of the vertices and curve extremes expected
    gp_Pnt BoxMax;
  };

  template <class Maker, class... Args>
  std::function<std::shared_ptr<BRepBuilderAPI_MakeShape>()> maker(Args... theArgs)
  {
    return [=] { return std::make_shared<Maker>(theArgs...); };
  }

  //! The box of dense samples of the edges and of the curved faces over
  //! their (u, v) boxes (planar faces are bounded by their edges).
  void sampledBox(const TopoDS_Shape& theShape, gp_Pnt& theMin, gp_Pnt& theMax)
  {
    theMin.SetCoord(RealLast(), RealLast(), RealLast());
    theMax.SetCoord(RealFirst(), RealFirst(), RealFirst());
    const auto anAdd = [&](const gp_Pnt& theP) {
      theMin.SetCoord(std::min(theMin.X(), theP.X()), std::min(theMin.Y(), theP.Y()), std::min(theMin.Z(), theP.Z()));
      theMax.SetCoord(std::max(theMax.X(), theP.X()), std::max(theMax.Y(), theP.Y()), std::max(theMax.Z(), theP.Z()));
    };
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anExp.Current()), aFirst, aLast);
      if (aCurve.IsNull())
        continue;
      for (int i = 0; i <= 4096; ++i)
        anAdd(aCurve->Value(aFirst + (aLast - aFirst) * i / 4096));
    }
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
      if (!quorvane::handle<Geom_Plane>::DownCast(aSurface).IsNull())
        continue;
      double aU1 = RealLast(), aU2 = RealFirst(), aV1 = RealLast(), aV2 = RealFirst();
      for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
      {
        gp_Pnt2d aP1, aP2;
        BRep_Tool::UVPoints(TopoDS::Edge(anEdges.Current()), aFace, aP1, aP2);
        for (const gp_Pnt2d& aP : { aP1, aP2 })
        {
          aU1 = std::min(aU1, aP.X());
          aU2 = std::max(aU2, aP.X());
          aV1 = std::min(aV1, aP.Y());
          aV2 = std::max(aV2, aP.Y());
        }
      }
      for (int i = 0; i <= 256; ++i)
        for (int j = 0; j <= 256; ++j)
          anAdd(aSurface->Value(aU1 + (aU2 - aU1) * i / 256, aV1 + (aV2 - aV1) * j / 256));
    }
  }

  TEST(BRepPrimAPI, PrimitivesAreValidClosedSolidsWithTheirCounts)
  {
    const double r2 = std::sqrt(2.0);
    const gp_Ax2 aTilted(gp_Pnt(1, 2, 3), gp_Dir(0, 0, -1), gp_Dir(0, 1, 0));
    const PrimitiveCase aCases[] = {
      { "box", maker<BRepPrimAPI_MakeBox>(1.0, 2.0, 3.0), 6, 12, 8, 0, gp_Pnt(0.5, 1, 1.5), gp_Pnt(0, 0, 0),
        gp_Pnt(1, 2, 3) },
      { "box between corners", maker<BRepPrimAPI_MakeBox>(gp_Pnt(3, 1, -1), gp_Pnt(1, 4, -3)), 6, 12, 8, 0,
        gp_Pnt(2, 2, -2), gp_Pnt(1, 1, -3), gp_Pnt(3, 4, -1) },
      { "box on turned axes", maker<BRepPrimAPI_MakeBox>(aTilted, 1.0, 2.0, 3.0), 6, 12, 8, 0, gp_Pnt(2, 2.5, 1.5),
        gp_Pnt(1, 2, 0), gp_Pnt(3, 3, 3) },
      { "cylinder", maker<BRepPrimAPI_MakeCylinder>(2.0, 5.0), 3, 3, 2, 0, gp_Pnt(0, 0, 1), gp_Pnt(-2, -2, 0),
        gp_Pnt(2, 2, 5) },
      { "cylinder quarter", maker<BRepPrimAPI_MakeCylinder>(2.0, 5.0, M_PI / 2), 5, 9, 6, 0, gp_Pnt(0.5, 0.5, 1),
        gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 5) },
      { "cylinder on turned axes", maker<BRepPrimAPI_MakeCylinder>(aTilted, 1.0, 2.0), 3, 3, 2, 0,
        gp_Pnt(1, 2, 2), gp_Pnt(0, 1, 1), gp_Pnt(2, 3, 3) },
      { "truncated cone", maker<BRepPrimAPI_MakeCone>(2.0, 1.0, 3.0), 3, 3, 2, 0, gp_Pnt(0, 0, 1), gp_Pnt(-2, -2, 0),
        gp_Pnt(2, 2, 3) },
      { "cone to an apex", maker<BRepPrimAPI_MakeCone>(2.0, 0.0, 3.0), 2, 3, 2, 1, gp_Pnt(0, 0, 1),
        gp_Pnt(-2, -2, 0), gp_Pnt(2, 2, 3) },
      { "cone from an apex", maker<BRepPrimAPI_MakeCone>(0.0, 2.0, 3.0), 2, 3, 2, 1, gp_Pnt(0, 0, 2),
        gp_Pnt(-2, -2, 0), gp_Pnt(2, 2, 3) },
      { "half cone to an apex", maker<BRepPrimAPI_MakeCone>(2.0, 0.0, 3.0, M_PI), 4, 7, 4, 1, gp_Pnt(0, 0.5, 1),
        gp_Pnt(-2, 0, 0), gp_Pnt(2, 2, 3) },
      { "sphere", maker<BRepPrimAPI_MakeSphere>(3.0), 1, 3, 2, 2, gp_Pnt(0, 0, 0), gp_Pnt(-3, -3, -3),
        gp_Pnt(3, 3, 3) },
      { "sphere at a centre", maker<BRepPrimAPI_MakeSphere>(gp_Pnt(1, 1, 1), 0.5), 1, 3, 2, 2, gp_Pnt(1, 1, 1),
        gp_Pnt(0.5, 0.5, 0.5), gp_Pnt(1.5, 1.5, 1.5) },
      { "half sphere", maker<BRepPrimAPI_MakeSphere>(3.0, M_PI), 3, 5, 2, 2, gp_Pnt(0, 1, 0), gp_Pnt(-3, 0, -3),
        gp_Pnt(3, 3, 3) },
      { "sphere on turned axes, three quarters", maker<BRepPrimAPI_MakeSphere>(aTilted, r2, 1.5 * M_PI), 3, 5, 2, 2,
        gp_Pnt(1.3, 1.7, 3.1), gp_Pnt(1 - r2, 2 - r2, 3 - r2), gp_Pnt(1 + r2, 2 + r2, 3 + r2) },
    };
    for (const PrimitiveCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const std::shared_ptr<BRepBuilderAPI_MakeShape> aMaker = aCase.Make();
      ASSERT_TRUE(aMaker->IsDone());
      const TopoDS_Shape aSolid = aMaker->Shape();
      ASSERT_EQ(aSolid.ShapeType(), TopAbs_SOLID);
      EXPECT_EQ(Count(aSolid, TopAbs_FACE), aCase.NbFaces);
      EXPECT_EQ(Count(aSolid, TopAbs_EDGE), aCase.NbEdges);
      EXPECT_EQ(Count(aSolid, TopAbs_VERTEX), aCase.NbVertices);
      TopTools_IndexedMapOfShape anEdges;
      TopExp::MapShapes(aSolid, TopAbs_EDGE, anEdges);
      int aNbDegenerated = 0;
      for (int i = 1; i <= anEdges.Extent(); ++i)
        aNbDegenerated += BRep_Tool::Degenerated(TopoDS::Edge(anEdges(i))) ? 1 : 0;
      EXPECT_EQ(aNbDegenerated, aCase.NbDegenerated);
      EXPECT_TRUE(BRep_Tool::IsClosed(TopoDS_Iterator(aSolid).Value()));
      CheckConsistentShell(aSolid);
      CheckConvexSolid(aSolid, aCase.Inside);
      gp_Pnt aMin, aMax;
      sampledBox(aSolid, aMin, aMax);
      EXPECT_LE(aMin.Distance(aCase.BoxMin), 1e-4); // sampled
      EXPECT_LE(aMax.Distance(aCase.BoxMax), 1e-4);
    }
  }

  TEST(BRepPrimAPI, LateralFacesLieOnTheirSurfaces)
  {
    BRepPrimAPI_MakeCylinder aCylinder(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 3.0);
    const quorvane::handle<Geom_CylindricalSurface> aCylSurface =
      quorvane::handle<Geom_CylindricalSurface>::DownCast(BRep_Tool::Surface(aCylinder.Face()));
    ASSERT_FALSE(aCylSurface.IsNull());
    EXPECT_DOUBLE_EQ(aCylSurface->Radius(), 2.0);
    EXPECT_TRUE(aCylinder.Shell().Closed());
    EXPECT_TRUE(aCylinder.Solid().IsSame(aCylinder.Shape()));

    // The cone's reference radius is the first radius.
    BRepPrimAPI_MakeCone aCone(3.0, 1.0, 2.0);
    const quorvane::handle<Geom_ConicalSurface> aConeSurface =
      quorvane::handle<Geom_ConicalSurface>::DownCast(BRep_Tool::Surface(aCone.Face()));
    ASSERT_FALSE(aConeSurface.IsNull());
    EXPECT_DOUBLE_EQ(aConeSurface->RefRadius(), 3.0);
    EXPECT_NEAR(aConeSurface->SemiAngle(), -std::atan(1.0), 1e-15);

    BRepPrimAPI_MakeSphere aSphere(2.5);
    EXPECT_FALSE(quorvane::handle<Geom_SphericalSurface>::DownCast(BRep_Tool::Surface(aSphere.Face())).IsNull());
    EXPECT_TRUE(aSphere.Face().IsSame(TopExp_Explorer(aSphere.Solid(), TopAbs_FACE).Current()));
  }

  struct RefusedPrimitive
  {
    const char* Name;
    std::function<std::shared_ptr<BRepBuilderAPI_MakeShape>()> Make;
  };

  TEST(BRepPrimAPI, DegenerateSizesAreRefused)
  {
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    const RefusedPrimitive aCases[] = {
      { "flat box", maker<BRepPrimAPI_MakeBox>(1.0, 1e-8, 1.0) },
      { "negative box", maker<BRepPrimAPI_MakeBox>(1.0, -1.0, 1.0) },
      { "box of one corner", maker<BRepPrimAPI_MakeBox>(gp_Pnt(1, 1, 1), gp_Pnt(1, 2, 2)) },
      { "NaN box", maker<BRepPrimAPI_MakeBox>(aNaN, 1.0, 1.0) },
      { "infinite box", maker<BRepPrimAPI_MakeBox>(1.0, anInf, 1.0) },
      { "box at a NaN corner", maker<BRepPrimAPI_MakeBox>(gp_Pnt(aNaN, 0, 0), 1.0, 1.0, 1.0) },
      { "cylinder of radius 0", maker<BRepPrimAPI_MakeCylinder>(0.0, 1.0) },
      { "flat cylinder", maker<BRepPrimAPI_MakeCylinder>(1.0, 0.0) },
      { "cylinder of angle 0", maker<BRepPrimAPI_MakeCylinder>(1.0, 1.0, 0.0) },
      { "cylinder over more than a turn", maker<BRepPrimAPI_MakeCylinder>(1.0, 1.0, 7.0) },
      { "NaN cylinder", maker<BRepPrimAPI_MakeCylinder>(aNaN, 1.0) },
      { "cone of two radii 0", maker<BRepPrimAPI_MakeCone>(0.0, 0.0, 1.0) },
      { "cone of equal radii", maker<BRepPrimAPI_MakeCone>(1.0, 1.0 + 1e-8, 1.0) },
      { "cone of a negative radius", maker<BRepPrimAPI_MakeCone>(-1.0, 1.0, 1.0) },
      { "flat cone", maker<BRepPrimAPI_MakeCone>(1.0, 2.0, 0.0) },
      { "sphere of radius 0", maker<BRepPrimAPI_MakeSphere>(0.0) },
      { "NaN sphere", maker<BRepPrimAPI_MakeSphere>(aNaN) },
      { "sphere of NaN angle", maker<BRepPrimAPI_MakeSphere>(1.0, aNaN) },
    };
    for (const RefusedPrimitive& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const std::shared_ptr<BRepBuilderAPI_MakeShape> aMaker = aCase.Make();
      EXPECT_FALSE(aMaker->IsDone());
      EXPECT_THROW(aMaker->Shape(), StdFail_NotDone);
    }
    BRepPrimAPI_MakeBox aBox(0.0, 1.0, 1.0);
    try
    {
      aBox.Solid();
      FAIL();
    }
    catch (const StdFail_NotDone& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "BRepPrimAPI_MakeBox::Solid() - not done");
    }
    BRepPrimAPI_MakeSphere aSphere(-1.0);
    try
    {
      aSphere.Face();
      FAIL();
    }
    catch (const StdFail_NotDone& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "BRepPrimAPI_MakeOneAxis::Face() - not done");
    }
  }
}
