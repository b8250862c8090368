// Faces bounded naturally (seams, poles, apexes, unbounded domains) or by
// wires (planes found and curves on them made, inside flag), and planes
// found from edges.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI.hxx>
#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Compound.hxx>

#include <functional>
#include <limits>

namespace
{
  using BRepBuilderAPI_TestCheck::CheckFace;
  using BRepBuilderAPI_TestCheck::Count;

  int countDegenerated(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    int aNb = 0;
    for (int i = 1; i <= anEdges.Extent(); ++i)
      aNb += BRep_Tool::Degenerated(TopoDS::Edge(anEdges(i))) ? 1 : 0;
    return aNb;
  }

  int countSeams(const TopoDS_Face& theFace)
  {
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theFace, TopAbs_EDGE, anEdges);
    int aNb = 0;
    for (int i = 1; i <= anEdges.Extent(); ++i)
      aNb += BRep_Tool::IsClosed(TopoDS::Edge(anEdges(i)), theFace) ? 1 : 0;
    return aNb;
  }

  quorvane::handle<Geom_BSplineSurface> bilinearPatch()
  {
    TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
    aPoles(1, 1) = gp_Pnt(0, 0, 0);
    aPoles(1, 2) = gp_Pnt(0, 2, 1);
    aPoles(2, 1) = gp_Pnt(1, 0, 1);
    aPoles(2, 2) = gp_Pnt(1, 2, 2);
    aPoles(3, 1) = gp_Pnt(2, 0, 0);
    aPoles(3, 2) = gp_Pnt(2, 2, 0);
    TColStd_Array1OfReal aUKnots(1, 2), aVKnots(1, 2);
    aUKnots(1) = aVKnots(1) = 0.0;
    aUKnots(2) = aVKnots(2) = 1.0;
    TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
    aUMults.Init(3);
    aVMults.Init(2);
    return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 2, 1);
  }

  struct NaturalCase
  {
    const char* Name;
    std::function<BRepBuilderAPI_MakeFace()> Make;
    int NbEdges;
    int NbVertices;
    int NbSeams;
    int NbDegenerated;
  };

  TEST(BRepBuilderAPI_MakeFace, NaturalBoundsMakeOneWireOfIsos)
  {
    const gp_Ax3 anAxes(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1));
    const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(anAxes);
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(anAxes, 2.0);
    const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(anAxes, 3.0);
    const quorvane::handle<Geom_Surface> aCone = new Geom_ConicalSurface(anAxes, M_PI / 4, 1.0);
    const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(anAxes, 5.0, 1.0);
    const double anApex = -std::sqrt(2.0);
    const NaturalCase aCases[] = {
      { "plane rectangle", [&] { return BRepBuilderAPI_MakeFace(aPlane, -1.0, 2.0, 0.5, 3.0, 1e-7); }, 4, 4, 0, 0 },
      { "trimmed plane within its bounds",
        [&] {
          return BRepBuilderAPI_MakeFace(new Geom_RectangularTrimmedSurface(aPlane, 0.0, 1.0, 0.0, 2.0), 1e-7);
        },
        4, 4, 0, 0 },
      { "cylinder around", [&] { return BRepBuilderAPI_MakeFace(aCylinder, 0.0, 2.0 * M_PI, 0.0, 5.0, 1e-7); }, 3, 2, 1,
        0 },
      { "cylinder sector", [&] { return BRepBuilderAPI_MakeFace(aCylinder, 1.0, 3.0, -1.0, 5.0, 1e-7); }, 4, 4, 0,
        0 },
      { "sphere", [&] { return BRepBuilderAPI_MakeFace(aSphere, 1e-7); }, 3, 2, 1, 2 },
      { "sphere cap from a pole",
        [&] { return BRepBuilderAPI_MakeFace(aSphere, 0.0, 2.0 * M_PI, 0.5, M_PI / 2, 1e-7); }, 3, 2, 1, 1 },
      { "cone from its apex",
        [&] { return BRepBuilderAPI_MakeFace(aCone, 0.0, 2.0 * M_PI, anApex, 1.0, 1e-7); }, 3, 2, 1, 1 },
      { "torus", [&] { return BRepBuilderAPI_MakeFace(aTorus, 1e-7); }, 2, 1, 2, 0 },
      { "spline patch", [&] { return BRepBuilderAPI_MakeFace(bilinearPatch(), 1e-7); }, 4, 4, 0, 0 },
      { "spline sub-patch", [&] { return BRepBuilderAPI_MakeFace(bilinearPatch(), 0.25, 0.5, 0.0, 0.75, 1e-7); }, 4,
        4, 0, 0 },
    };
    for (const NaturalCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      BRepBuilderAPI_MakeFace aMaker = aCase.Make();
      ASSERT_TRUE(aMaker.IsDone());
      EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_FaceDone);
      const TopoDS_Face& aFace = aMaker.Face();
      EXPECT_EQ(aFace.NbChildren(), 1);
      EXPECT_EQ(Count(aFace, TopAbs_EDGE), aCase.NbEdges);
      EXPECT_EQ(Count(aFace, TopAbs_VERTEX), aCase.NbVertices);
      EXPECT_EQ(countSeams(aFace), aCase.NbSeams);
      EXPECT_EQ(countDegenerated(aFace), aCase.NbDegenerated);
      EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aFace), 1e-7);
      CheckFace(aFace);
    }
  }

  TEST(BRepBuilderAPI_MakeFace, UnboundedDomainsHaveNoWire)
  {
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp::XOY(), 2.0);
    BRepBuilderAPI_MakeFace aWhole(aCylinder, 1e-7);
    ASSERT_TRUE(aWhole.IsDone());
    EXPECT_EQ(aWhole.Face().NbChildren(), 0);
    EXPECT_TRUE(BRep_Tool::NaturalRestriction(aWhole.Face()));
    EXPECT_EQ(BRep_Tool::Surface(aWhole.Face()), aCylinder);

    // Part of the domain unbounded: the finite bounds are kept by a trimmed surface.
    BRepBuilderAPI_MakeFace aHalf(aCylinder, 0.0, M_PI, 0.0, 2e100, 1e-7);
    ASSERT_TRUE(aHalf.IsDone());
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRep_Tool::Surface(aHalf.Face())->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_DOUBLE_EQ(aU2, M_PI);
    EXPECT_DOUBLE_EQ(aV1, 0.0);

    BRepBuilderAPI_MakeFace aPlane(gp_Pln(gp_Pnt(0, 0, 4), gp_Dir(0, 0, 1)));
    ASSERT_TRUE(aPlane.IsDone());
    EXPECT_EQ(aPlane.Face().NbChildren(), 0);
    EXPECT_TRUE(BRep_Tool::NaturalRestriction(aPlane.Face()));
  }

  struct RefusedFace
  {
    const char* Name;
    std::function<BRepBuilderAPI_MakeFace()> Make;
    BRepBuilderAPI_FaceError Error;
  };

  TEST(BRepBuilderAPI_MakeFace, RefusalsAndTheirReasons)
  {
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp::XOY(), 1.0);
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp::XOY(), 1.0);
    const RefusedFace aCases[] = {
      { "default", [] { return BRepBuilderAPI_MakeFace(); }, BRepBuilderAPI_NoFace },
      { "null surface", [] { return BRepBuilderAPI_MakeFace(quorvane::handle<Geom_Surface>(), 1e-7); },
        BRepBuilderAPI_NoFace },
      { "null wire", [] { return BRepBuilderAPI_MakeFace(TopoDS_Wire()); }, BRepBuilderAPI_NoFace },
      { "empty bounds", [&] { return BRepBuilderAPI_MakeFace(aCylinder, 1.0, 1.0, 0.0, 1.0, 1e-7); },
        BRepBuilderAPI_ParametersOutOfRange },
      { "NaN bound", [&] { return BRepBuilderAPI_MakeFace(aCylinder, 0.0, 1.0, aNaN, 1.0, 1e-7); },
        BRepBuilderAPI_ParametersOutOfRange },
      { "past the pole", [&] { return BRepBuilderAPI_MakeFace(aSphere, 0.0, 1.0, 0.0, 2.0, 1e-7); },
        BRepBuilderAPI_ParametersOutOfRange },
      { "more than a period", [&] { return BRepBuilderAPI_MakeFace(aCylinder, 0.0, 7.0, 0.0, 1.0, 1e-7); },
        BRepBuilderAPI_ParametersOutOfRange },
      { "both poles only", [&] { return BRepBuilderAPI_MakeFace(aSphere, 0.0, 1.0, -M_PI / 2, M_PI / 2, 10.0); },
        BRepBuilderAPI_ParametersOutOfRange },
    };
    for (const RefusedFace& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      BRepBuilderAPI_MakeFace aMaker = aCase.Make();
      EXPECT_FALSE(aMaker.IsDone());
      EXPECT_EQ(aMaker.Error(), aCase.Error);
      EXPECT_THROW(aMaker.Shape(), StdFail_NotDone);
      try
      {
        aMaker.Face();
        ADD_FAILURE();
      }
      catch (const StdFail_NotDone& theError)
      {
        EXPECT_STREQ(theError.GetMessageString(), "BRepBuilderAPI_MakeFace::Face() - not done");
      }
    }
  }

  //! A wire around the unit square in the plane z = theZ, turning about -Z.
  TopoDS_Wire clockwiseSquare(const double theZ)
  {
    return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, theZ), gp_Pnt(0, 1, theZ), gp_Pnt(1, 1, theZ), gp_Pnt(1, 0, theZ),
                                      Standard_True)
      .Wire();
  }

  TEST(BRepBuilderAPI_MakeFace, PlanesWithWiresGetCurvesAndCounterClockwiseWires)
  {
    const gp_Pln aPln(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1));
    const TopoDS_Wire aWire = clockwiseSquare(2.0);
    BRepBuilderAPI_MakeFace anInside(aPln, aWire, Standard_True);
    ASSERT_TRUE(anInside.IsDone());
    CheckFace(anInside.Face());
    EXPECT_EQ(TopoDS_Iterator(anInside.Face()).Value().Orientation(), TopAbs_REVERSED);
    // As it is: the clockwise wire bounds the plane outside the square.
    BRepBuilderAPI_MakeFace anAsIs(aPln, clockwiseSquare(2.0), Standard_False);
    ASSERT_TRUE(anAsIs.IsDone());
    EXPECT_LT(BRepBuilderAPI_TestCheck::SignedArea(TopoDS::Wire(TopoDS_Iterator(anAsIs.Face()).Value()),
                                                   anAsIs.Face()),
              0.0);

    // A wire off the plane is refused.
    BRepBuilderAPI_MakeFace anOff(aPln, clockwiseSquare(2.001));
    EXPECT_EQ(anOff.Error(), BRepBuilderAPI_NotPlanar);

    // A disc with a square hole, from its wires on a plane given as a surface.
    const quorvane::handle<Geom_Plane> aSurface = new Geom_Plane(gp::XOY());
    const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 3.0));
    BRepBuilderAPI_MakeFace aDisc(aSurface, BRepBuilderAPI_MakeWire(aCircle).Wire(), Standard_True);
    ASSERT_TRUE(aDisc.IsDone());
    // The hole's edges get their curves on the plane through a face of their own.
    const TopoDS_Wire aHole = clockwiseSquare(0.0);
    ASSERT_TRUE(BRepBuilderAPI_MakeFace(aSurface, aHole, Standard_False).IsDone());
    TopoDS_Face aFace = aDisc.Face();
    BRep_Builder().Add(aFace, aHole);
    CheckFace(aFace);
  }

  TEST(BRepBuilderAPI_MakeFace, WiresAloneFindTheirPlane)
  {
    // A triangle in a tilted plane, counter-clockwise about (1, 1, 1).
    const gp_Pnt aA(1, 0, 0), aB(0, 1, 0), aC(0, 0, 1);
    BRepBuilderAPI_MakeFace aTriangle(BRepBuilderAPI_MakePolygon(aA, aB, aC, Standard_True).Wire(), Standard_True);
    ASSERT_TRUE(aTriangle.IsDone());
    CheckFace(aTriangle.Face());
    const quorvane::handle<Geom_Plane> aPlane =
      quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(aTriangle.Face()));
    ASSERT_FALSE(aPlane.IsNull());
    EXPECT_GT(aPlane->Pln().Axis().Direction().Dot(gp_Dir(1, 1, 1)), 1.0 - 1e-12);
    EXPECT_EQ(TopoDS_Iterator(aTriangle.Face()).Value().Orientation(), TopAbs_FORWARD);
    // Clockwise, the plane turns over instead of the wire.
    BRepBuilderAPI_MakeFace aReversed(BRepBuilderAPI_MakePolygon(aA, aC, aB, Standard_True).Wire());
    ASSERT_TRUE(aReversed.IsDone());
    EXPECT_LT(quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(aReversed.Face()))
                ->Pln()
                .Axis()
                .Direction()
                .Dot(gp_Dir(1, 1, 1)),
              -1.0 + 1e-12);
    CheckFace(aReversed.Face());

    // A half disc: an arc closed by its chord.
    const gp_Circ aCirc(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 1, 0)), 2.0);
    const BRepBuilderAPI_MakeEdge anArc(aCirc, 0.0, M_PI);
    BRepBuilderAPI_MakeEdge anArcCopy = anArc;
    const TopoDS_Edge aChord = BRepBuilderAPI_MakeEdge(anArcCopy.Vertex2(), anArcCopy.Vertex1());
    BRepBuilderAPI_MakeFace aHalfDisc(BRepBuilderAPI_MakeWire(anArcCopy.Edge(), aChord).Wire());
    ASSERT_TRUE(aHalfDisc.IsDone());
    CheckFace(aHalfDisc.Face());

    // Edges slightly out of the plane, within their tolerance: lines at a
    // slant get curves on the plane at their own speed.
    BRepBuilderAPI::Precision(1e-3);
    const TopoDS_Wire aWarped = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 4e-4),
                                                           gp_Pnt(0, 1, 0), Standard_True);
    BRepBuilderAPI_MakeFace aNearlyFlat(aWarped);
    BRepBuilderAPI::Precision(1e-7);
    ASSERT_TRUE(aNearlyFlat.IsDone());
    CheckFace(aNearlyFlat.Face());
    bool hasSlowCurve = false;
    for (TopExp_Explorer anExp(aNearlyFlat.Face(), TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      hasSlowCurve = hasSlowCurve
                  || !quorvane::handle<Geom2d_BSplineCurve>::DownCast(
                        BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), aNearlyFlat.Face(), aFirst, aLast))
                        .IsNull();
    }
    EXPECT_TRUE(hasSlowCurve);

    // A wire in no plane.
    BRepBuilderAPI_MakeFace aSkew(
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 1), Standard_True)
        .Wire(),
      Standard_True);
    EXPECT_EQ(aSkew.Error(), BRepBuilderAPI_NotPlanar);
  }

  TEST(BRepBuilderAPI_MakeFace, OtherSurfacesKeepTheCurvesEdgesHave)
  {
    // Four edges on the corners of a patch, as a cell boundary: no curves on it.
    const quorvane::handle<Geom_BSplineSurface> aPatch = bilinearPatch();
    const TopoDS_Wire aWire = BRepBuilderAPI_MakePolygon(aPatch->Value(0, 0), aPatch->Value(1, 0), aPatch->Value(1, 1),
                                                         aPatch->Value(0, 1), Standard_True);
    BRepBuilderAPI_MakeFace aFace(aPatch, aWire, Standard_True);
    ASSERT_TRUE(aFace.IsDone());
    EXPECT_EQ(BRep_Tool::Surface(aFace.Face()), quorvane::handle<Geom_Surface>(aPatch));
    for (TopExp_Explorer anExp(aFace.Face(), TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      EXPECT_TRUE(BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), aFace.Face(), aFirst, aLast).IsNull());
    }
  }

  struct PlaneCase
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
    double Tol;
    bool Found;
    gp_Dir Normal; //!< the expected normal when found
  };

  TopoDS_Shape compoundOf(std::initializer_list<TopoDS_Shape> theShapes)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  TEST(BRepBuilderAPI_FindPlane, PlanesOfEdgesWithinTolerance)
  {
    TColgp_Array1OfPnt aPoles(1, 4);
    aPoles(1) = gp_Pnt(0, 0, 1);
    aPoles(2) = gp_Pnt(1, 2, 1);
    aPoles(3) = gp_Pnt(3, -2, 1);
    aPoles(4) = gp_Pnt(4, 0, 1);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(4);
    const quorvane::handle<Geom_Curve> aSpline = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
    const PlaneCase aCases[] = {
      { "single straight edge",
        [] { return TopoDS_Shape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Edge()); },
        1e-5, false, gp::DZ() },
      { "collinear edges",
        [] {
          return compoundOf({ BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Edge(),
                              BRepBuilderAPI_MakeEdge(gp_Pnt(2, 2, 2), gp_Pnt(3, 3, 3)).Edge() });
        },
        1e-5, false, gp::DZ() },
      { "nothing", [] { return compoundOf({}); }, 1e-5, false, gp::DZ() },
      { "arc",
        [] {
          const gp_Circ aCirc(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)), 1.0);
          return TopoDS_Shape(BRepBuilderAPI_MakeEdge(aCirc, 0.0, 1.0).Edge());
        },
        1e-5, true, gp_Dir(0, 1, 0) },
      { "reversed arc",
        [] {
          const gp_Circ aCirc(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)), 1.0);
          return BRepBuilderAPI_MakeEdge(aCirc, 0.0, 1.0).Edge().Reversed();
        },
        1e-5, true, gp_Dir(0, -1, 0) },
      { "spline and its chord",
        [&] {
          return TopoDS_Shape(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(aSpline).Edge(),
                                                      BRepBuilderAPI_MakeEdge(gp_Pnt(4, 0, 1), gp_Pnt(0, 0, 1)).Edge())
                                .Wire());
        },
        1e-5, true, gp_Dir(0, 0, -1) },
      { "clockwise square", [] { return TopoDS_Shape(clockwiseSquare(7.0)); }, 1e-5, true, gp_Dir(0, 0, -1) },
      { "corner 1e-6 off, tolerance 1e-5",
        [] {
          return TopoDS_Shape(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 1e-6),
                                                         gp_Pnt(0, 1, 0), Standard_True)
                                .Wire());
        },
        1e-5, true, gp_Dir(0, 0, 1) },
      { "corner 1e-6 off, tolerance 1e-7",
        [] {
          return TopoDS_Shape(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 1e-6),
                                                         gp_Pnt(0, 1, 0), Standard_True)
                                .Wire());
        },
        1e-7, false, gp::DZ() },
      { "open chain turning left",
        [] {
          return TopoDS_Shape(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1)).Wire());
        },
        1e-7, true, gp_Dir(0, 1, 0) },
    };
    for (const PlaneCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const BRepBuilderAPI_FindPlane aFinder(aCase.Make(), aCase.Tol);
      ASSERT_EQ(aFinder.Found(), aCase.Found);
      if (!aCase.Found)
        continue;
      EXPECT_GT(aFinder.Plane()->Pln().Axis().Direction().Dot(aCase.Normal), 1.0 - 1e-9);
      for (TopExp_Explorer anExp(aCase.Make(), TopAbs_VERTEX); anExp.More(); anExp.Next())
      {
        EXPECT_LE(aFinder.Plane()->Pln().Distance(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()))), aCase.Tol);
      }
    }
  }
}
