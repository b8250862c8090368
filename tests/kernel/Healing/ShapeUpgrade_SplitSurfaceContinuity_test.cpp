// Continuity splitting: a C0 knot that hides a smooth surface is removed
// (one patch, C1), a real crease splits the surface into patches covering
// it; smooth surfaces are left alone; the shape never moves.

#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  //! A bicubic surface over [0, 1]^2 with theNbU poles along u and knots
  //! 0 (4), 0.5 (theMidMult), 1 (4) when theMidMult > 0; heights from
  //! theHeight(i, j).
  quorvane::handle<Geom_BSplineSurface> bicubic(const int theMidMult, const std::function<double(int, int)>& theHeight)
  {
    const int aNbU = 4 + theMidMult;
    TColgp_Array2OfPnt aPoles(1, aNbU, 1, 4);
    for (int i = 1; i <= aNbU; ++i)
      for (int j = 1; j <= 4; ++j)
        aPoles(i, j) = gp_Pnt(double(i - 1) / (aNbU - 1), (j - 1) / 3.0, theHeight(i, j));
    TColStd_Array1OfReal aUKnots(1, theMidMult > 0 ? 3 : 2), aVKnots(1, 2);
    TColStd_Array1OfInteger aUMults(1, theMidMult > 0 ? 3 : 2), aVMults(1, 2);
    aUKnots(1) = 0.0;
    aUMults(1) = 4;
    if (theMidMult > 0)
    {
      aUKnots(2) = 0.5;
      aUMults(2) = theMidMult;
    }
    aUKnots(aUKnots.Upper()) = 1.0;
    aUMults(aUMults.Upper()) = 4;
    aVKnots(1) = 0.0;
    aVKnots(2) = 1.0;
    aVMults(1) = aVMults(2) = 4;
    return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
  }

  //! The composite's patches reproduce theSurface at their own parameters.
  void expectSameShape(const ShapeExtend_CompositeSurface& theResult, const quorvane::handle<Geom_Surface>& theSurface)
  {
    for (int i = 1; i <= theResult.NbUPatches(); ++i)
      for (int j = 1; j <= theResult.NbVPatches(); ++j)
      {
        const quorvane::handle<Geom_Surface>& aPatch = theResult.Patch(i, j);
        for (int a = 0; a <= 8; ++a)
          for (int b = 0; b <= 8; ++b)
          {
            const double aU = theResult.UJointValue(i) + (theResult.UJointValue(i + 1) - theResult.UJointValue(i)) * a / 8;
            const double aV = theResult.VJointValue(j) + (theResult.VJointValue(j + 1) - theResult.VJointValue(j)) * b / 8;
            EXPECT_LE(aPatch->Value(aU, aV).Distance(theSurface->Value(aU, aV)), 1e-9) << i << " " << j;
          }
      }
  }
}

TEST(ShapeUpgrade_SplitSurfaceContinuity, RemovableKnotsGoCreasesSplit)
{
  // A smooth cubic with a triple knot inserted: C0 on paper only.
  quorvane::handle<Geom_BSplineSurface> aHidden = bicubic(0, [](int i, int j) { return 0.3 * i * i - 0.1 * j; });
  TColStd_Array1OfReal aKnot(1, 1);
  TColStd_Array1OfInteger aMult(1, 1);
  aKnot(1) = 0.5;
  aMult(1) = 3;
  aHidden->InsertUKnots(aKnot, aMult);
  ASSERT_EQ(aHidden->Continuity(), GeomAbs_C0);
  // A crease: flat before u = 0.5, rising after it.
  const quorvane::handle<Geom_BSplineSurface> aCrease =
    bicubic(3, [](int i, int) { return i <= 4 ? 0.0 : double(i - 4); });
  const quorvane::handle<Geom_BSplineSurface> aSmooth = bicubic(0, [](int i, int j) { return std::sin(i + j); });

  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    bool Done;
    int NbUPatches;
  } aCases[] = {
    {"HiddenSmooth", aHidden, true, 1},
    {"Crease", aCrease, true, 2},
    {"AlreadySmooth", aSmooth, false, 1},
    {"Plane", new Geom_Plane(gp::XOY()), false, 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeUpgrade_SplitSurfaceContinuity aSplit;
    aSplit.SetCriterion(GeomAbs_C1);
    aSplit.SetTolerance(1e-7);
    aSplit.Init(aCase.Surface);
    aSplit.Perform(Standard_True);
    EXPECT_EQ(aSplit.Status(ShapeExtend_DONE1), aCase.Done);
    EXPECT_FALSE(aSplit.Status(ShapeExtend_FAIL));
    const quorvane::handle<ShapeExtend_CompositeSurface>& aResult = aSplit.ResSurfaces();
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_EQ(aResult->NbUPatches(), aCase.NbUPatches);
    EXPECT_EQ(aResult->NbVPatches(), 1);
    if (!quorvane::handle<Geom_BSplineSurface>::DownCast(aCase.Surface).IsNull())
    {
      expectSameShape(*aResult, aCase.Surface);
      for (int i = 1; i <= aResult->NbUPatches(); ++i)
        EXPECT_GE(aResult->Patch(i, 1)->Continuity(), GeomAbs_C1) << i;
    }
  }
  ShapeUpgrade_SplitSurfaceContinuity aNone;
  aNone.Init(nullptr);
  aNone.Perform();
  EXPECT_TRUE(aNone.Status(ShapeExtend_FAIL1));
  EXPECT_TRUE(aNone.ResSurfaces().IsNull());
}
