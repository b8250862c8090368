// Checks shared by the tests of curves and surfaces: every derivative
// against a finite difference of the order below it, DN against D1..D3, and
// the point sets kept by reversals and transformations.
#ifndef Geom_DerivativeChecks_HeaderFile
#define Geom_DerivativeChecks_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace GeomTest
{
  //! Step of the differences: five-point central differences are exact to
  //! about h^4 f^(5), far below the tolerances used with this step.
  const Standard_Real THE_STEP = 1.0e-3;

  inline gp_XYZ xyz(const gp_Vec& theV) { return theV.XYZ(); }
  inline gp_XYZ xyz(const gp_Pnt& theP) { return theP.XYZ(); }
  inline gp_XYZ xyz(const gp_Vec2d& theV) { return gp_XYZ(theV.X(), theV.Y(), 0.0); }
  inline gp_XYZ xyz(const gp_Pnt2d& theP) { return gp_XYZ(theP.X(), theP.Y(), 0.0); }

  //! d/dt of theF at theT by five-point central differences.
  inline gp_XYZ difference(const std::function<gp_XYZ(Standard_Real)>& theF, const Standard_Real theT)
  {
    const Standard_Real h = THE_STEP;
    return (theF(theT - 2.0 * h) - theF(theT - h) * 8.0 + theF(theT + h) * 8.0 - theF(theT + 2.0 * h)) / (12.0 * h);
  }

  //! theExpected and theActual agree within theTol relative to their size.
  inline ::testing::AssertionResult near(const gp_XYZ& theExpected, const gp_XYZ& theActual, const Standard_Real theTol)
  {
    const Standard_Real aDiff = (theExpected - theActual).Modulus();
    if (aDiff <= theTol * (1.0 + theExpected.Modulus()))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << theExpected.X() << ", " << theExpected.Y() << ", "
                                         << theExpected.Z() << "), got (" << theActual.X() << ", " << theActual.Y()
                                         << ", " << theActual.Z() << "), off by " << aDiff;
  }

  //! D1..D3 of a curve (2D or 3D) against differences of the order below,
  //! DN(1..3) against them and DN(4) against the difference of DN(3).
  template <class Curve, class Pnt, class Vec>
  void checkCurveDerivatives(const Curve& theC, const Standard_Real theU, const std::string& theWhere,
                             const Standard_Real theTol = 1.0e-7)
  {
    SCOPED_TRACE(theWhere + " at u = " + std::to_string(theU));
    auto aD = [&theC](const Standard_Integer theOrder) {
      return [&theC, theOrder](const Standard_Real theT) {
        Pnt aP;
        Vec aV1, aV2, aV3;
        theC.D3(theT, aP, aV1, aV2, aV3);
        switch (theOrder)
        {
          case 0: return xyz(aP);
          case 1: return xyz(aV1);
          case 2: return xyz(aV2);
          case 3: return xyz(aV3);
          default: return xyz(theC.DN(theT, theOrder));
        }
      };
    };
    Pnt aP, aP1, aP2, aP0;
    Vec aV1, aV2, aV3, aW1, aW2, aU1;
    theC.D3(theU, aP, aV1, aV2, aV3);
    theC.D2(theU, aP2, aW1, aW2);
    theC.D1(theU, aP1, aU1);
    theC.D0(theU, aP0);
    // The lower orders give the same values as D3.
    EXPECT_TRUE(near(xyz(aP), xyz(aP0), 1e-14));
    EXPECT_TRUE(near(xyz(aP), xyz(aP1), 1e-14));
    EXPECT_TRUE(near(xyz(aP), xyz(aP2), 1e-14));
    EXPECT_TRUE(near(xyz(aV1), xyz(aU1), 1e-14));
    EXPECT_TRUE(near(xyz(aV1), xyz(aW1), 1e-14));
    EXPECT_TRUE(near(xyz(aV2), xyz(aW2), 1e-14));
    EXPECT_TRUE(near(xyz(theC.DN(theU, 1)), xyz(aV1), 1e-14));
    EXPECT_TRUE(near(xyz(theC.DN(theU, 2)), xyz(aV2), 1e-14));
    EXPECT_TRUE(near(xyz(theC.DN(theU, 3)), xyz(aV3), 1e-14));
    for (Standard_Integer anOrder = 1; anOrder <= 4; ++anOrder)
    {
      SCOPED_TRACE("order " + std::to_string(anOrder));
      EXPECT_TRUE(near(difference(aD(anOrder - 1), theU), aD(anOrder)(theU), theTol));
    }
  }

  //! The partial (theI, theJ) of a surface, through D0..D3 up to order 3.
  inline gp_XYZ partial(const Geom_Surface& theS, const Standard_Real theU, const Standard_Real theV,
                        const Standard_Integer theI, const Standard_Integer theJ)
  {
    gp_Pnt aP;
    gp_Vec aD[9];
    if (theI + theJ > 3)
      return theS.DN(theU, theV, theI, theJ).XYZ();
    theS.D3(theU, theV, aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
    static const Standard_Integer THE_INDEX[4][4] = { { -1, 1, 3, 6 }, { 0, 4, 8, -1 }, { 2, 7, -1, -1 },
                                                      { 5, -1, -1, -1 } };
    return theI + theJ == 0 ? aP.XYZ() : aD[THE_INDEX[theI][theJ]].XYZ();
  }

  //! Every partial of order 1..4 of a surface against the difference of a
  //! partial one order below, D0..D2 against D3, and DN(i, j) for i + j <= 3
  //! against D3.
  inline void checkSurfaceDerivatives(const Geom_Surface& theS, const Standard_Real theU, const Standard_Real theV,
                                      const std::string& theWhere, const Standard_Real theTol = 1.0e-7)
  {
    SCOPED_TRACE(theWhere + " at (" + std::to_string(theU) + ", " + std::to_string(theV) + ")");
    gp_Pnt aP0, aP1, aP2;
    gp_Vec aD1U, aD1V, aE1U, aE1V, aE2U, aE2V, aE2UV;
    theS.D0(theU, theV, aP0);
    theS.D1(theU, theV, aP1, aD1U, aD1V);
    theS.D2(theU, theV, aP2, aE1U, aE1V, aE2U, aE2V, aE2UV);
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 0), aP0.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 0), aP1.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 0), aP2.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 1, 0), aD1U.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 1), aD1V.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 1, 0), aE1U.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 1), aE1V.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 2, 0), aE2U.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 0, 2), aE2V.XYZ(), 1e-14));
    EXPECT_TRUE(near(partial(theS, theU, theV, 1, 1), aE2UV.XYZ(), 1e-14));
    for (Standard_Integer i = 0; i <= 4; ++i)
      for (Standard_Integer j = 0; i + j <= 4; ++j)
      {
        if (i + j == 0)
          continue;
        SCOPED_TRACE("partial (" + std::to_string(i) + ", " + std::to_string(j) + ")");
        if (i + j <= 3)
        {
          EXPECT_TRUE(near(theS.DN(theU, theV, i, j).XYZ(), partial(theS, theU, theV, i, j), 1e-14));
        }
        // Difference along u when possible, otherwise along v.
        const gp_XYZ aDiff = i > 0
          ? difference([&](const Standard_Real t) { return partial(theS, t, theV, i - 1, j); }, theU)
          : difference([&](const Standard_Real t) { return partial(theS, theU, t, i, j - 1); }, theV);
        EXPECT_TRUE(near(aDiff, partial(theS, theU, theV, i, j), theTol));
        if (i > 0 && j > 0)
        {
          // Mixed partials do not depend on the order of differentiation.
          const gp_XYZ aOther = difference([&](const Standard_Real t) { return partial(theS, theU, t, i, j - 1); }, theV);
          EXPECT_TRUE(near(aOther, partial(theS, theU, theV, i, j), theTol));
        }
      }
  }

  //! A 3D curve keeps its points under Reversed() and Transformed(theT).
  inline void checkCurveTransforms(const quorvane::handle<Geom_Curve>& theC, const gp_Trsf& theT,
                                   const std::initializer_list<Standard_Real>& theParams, const std::string& theWhere)
  {
    SCOPED_TRACE(theWhere);
    const quorvane::handle<Geom_Curve> aRev = theC->Reversed();
    const quorvane::handle<Geom_Curve> aMoved = quorvane::handle<Geom_Curve>::DownCast(theC->Transformed(theT));
    for (const Standard_Real aU : theParams)
    {
      const gp_Pnt aP = theC->Value(aU);
      EXPECT_TRUE(near(aP.XYZ(), aRev->Value(theC->ReversedParameter(aU)).XYZ(), 1e-12)) << "reversed at " << aU;
      EXPECT_TRUE(near(aP.Transformed(theT).XYZ(), aMoved->Value(theC->TransformedParameter(aU, theT)).XYZ(), 1e-12))
        << "transformed at " << aU;
      // The tangent of the reversed curve is the opposite one.
      gp_Pnt aQ;
      gp_Vec aV, aW;
      theC->D1(aU, aQ, aV);
      aRev->D1(theC->ReversedParameter(aU), aQ, aW);
      EXPECT_TRUE(near(aV.XYZ(), aW.Reversed().XYZ(), 1e-12)) << "reversed tangent at " << aU;
    }
    EXPECT_TRUE(near(gp_XYZ(aRev->FirstParameter(), aRev->LastParameter(), 0.0),
                     gp_XYZ(theC->ReversedParameter(theC->LastParameter()),
                            theC->ReversedParameter(theC->FirstParameter()), 0.0),
                     1e-15));
  }

  //! A surface keeps its points under UReversed(), VReversed() and
  //! Transformed(theT) (with TransformParameters).
  inline void checkSurfaceTransforms(const quorvane::handle<Geom_Surface>& theS, const gp_Trsf& theT,
                                     const std::initializer_list<std::pair<Standard_Real, Standard_Real>>& theParams,
                                     const std::string& theWhere)
  {
    SCOPED_TRACE(theWhere);
    const quorvane::handle<Geom_Surface> aURev = theS->UReversed();
    const quorvane::handle<Geom_Surface> aVRev = theS->VReversed();
    const quorvane::handle<Geom_Surface> aMoved = quorvane::handle<Geom_Surface>::DownCast(theS->Transformed(theT));
    for (const auto& aUV : theParams)
    {
      const gp_Pnt aP = theS->Value(aUV.first, aUV.second);
      EXPECT_TRUE(near(aP.XYZ(), aURev->Value(theS->UReversedParameter(aUV.first), aUV.second).XYZ(), 1e-12))
        << "u reversed at (" << aUV.first << ", " << aUV.second << ")";
      EXPECT_TRUE(near(aP.XYZ(), aVRev->Value(aUV.first, theS->VReversedParameter(aUV.second)).XYZ(), 1e-12))
        << "v reversed at (" << aUV.first << ", " << aUV.second << ")";
      Standard_Real aU = aUV.first, aV = aUV.second;
      theS->TransformParameters(aU, aV, theT);
      EXPECT_TRUE(near(aP.Transformed(theT).XYZ(), aMoved->Value(aU, aV).XYZ(), 1e-12))
        << "transformed at (" << aUV.first << ", " << aUV.second << ")";
    }
  }

  //! A few transformations: a screw motion, a mirror with a scale, a plain
  //! scale about a point.
  inline std::vector<std::pair<std::string, gp_Trsf>> transformations()
  {
    gp_Trsf aScrew;
    aScrew.SetRotation(gp_Ax1(gp_Pnt(1, -2, 0.5), gp_Dir(1, 2, 2)), 0.7);
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(3, -1, 2));
    aScrew.PreMultiply(aShift);
    gp_Trsf aMirror;
    aMirror.SetMirror(gp_Ax2(gp_Pnt(0.5, 0, 1), gp_Dir(1, -1, 0.3)));
    gp_Trsf aScale;
    aScale.SetScale(gp_Pnt(2, 1, -1), 1.5);
    aMirror.PreMultiply(aScale);
    gp_Trsf aPointMirror;
    aPointMirror.SetMirror(gp_Pnt(1, 1, 1));
    gp_Trsf aShrink;
    aShrink.SetScale(gp_Pnt(-1, 0, 2), 0.25);
    return { { "screw", aScrew }, { "scaled mirror", aMirror }, { "point mirror", aPointMirror }, { "shrink", aShrink } };
  }
}

#endif
