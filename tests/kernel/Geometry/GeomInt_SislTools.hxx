// Surface pairs of the intersection table and SISL's intersection of them
// (s1859 and s1310 on the surfaces' NURBS forms), shared by the table test
// and the intersection benchmark. Only built where SISL is found.
#ifndef GeomInt_SislTools_HeaderFile
#define GeomInt_SislTools_HeaderFile

#include <GeomConvert.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "../Healing/ShapeAnalysis_SislTools.hxx"

#include <sisl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace GeomInt_SislTools
{
  struct Pair
  {
    std::string Name;
    quorvane::handle<Geom_Surface> S1, S2;
  };

  //! Clamped knots of a B-spline of theNbPoles poles and degree theDegree
  //! over [0, theNbPoles - theDegree], spans of one.
  inline void clampedKnots(const int theNbPoles, const int theDegree, TColStd_Array1OfReal& theKnots,
                           TColStd_Array1OfInteger& theMults)
  {
    const int aNb = theNbPoles - theDegree + 1;
    theKnots.Resize(1, aNb, false);
    theMults.Resize(1, aNb, false);
    for (int i = 1; i <= aNb; ++i)
    {
      theKnots(i) = i - 1;
      theMults(i) = (i == 1 || i == aNb) ? theDegree + 1 : 1;
    }
  }

  inline quorvane::handle<Geom_BSplineCurve> cubic(const std::vector<gp_Pnt>& thePoints)
  {
    TColgp_Array1OfPnt aPoles(1, int(thePoints.size()));
    for (int i = 1; i <= aPoles.Upper(); ++i)
      aPoles(i) = thePoints[size_t(i - 1)];
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(aPoles.Upper(), 3, aKnots, aMults);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! A bicubic patch of 5 x 5 poles: theAt(i, j) for i, j in 0..4.
  template <class F>
  quorvane::handle<Geom_Surface> patch(F theAt)
  {
    TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j)
        aPoles(i + 1, j + 1) = theAt(i, j);
    TColStd_Array1OfReal aKnots;
    TColStd_Array1OfInteger aMults;
    clampedKnots(5, 3, aKnots, aMults);
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  //! Twenty pairs, each meeting transversally in one or more branches: a
  //! bicubic hill, a dome it cuts in a closed loop, a revolved bulge, a torus piece and two
  //! extruded waves against each other and against bounded quadrics (seams
  //! left outside their bounds or crossed by open branches).
  inline std::vector<Pair> TablePairs()
  {
    static const double THE_HEIGHTS[5][5] = {
      { -1.0, 0.5, 2.0, 0.0, -2.0 }, { 1.5, 2.5, -0.5, 1.0, 0.0 }, { 0.0, -1.5, 3.0, 2.0, 1.0 },
      { -2.0, 0.0, 1.0, -1.0, 2.5 }, { 1.0, 2.0, -1.0, 0.5, -0.5 } };
    const quorvane::handle<Geom_Surface> aHill =
      patch([](int i, int j) { return gp_Pnt(-10.0 + 5.0 * i, -10.0 + 5.0 * j, THE_HEIGHTS[i][j]); });
    // Low at its rim, high in the middle: the hill cuts it in a loop.
    const quorvane::handle<Geom_Surface> aDome = patch([](int i, int j) {
      const int aLevel = std::max(std::abs(i - 2), std::abs(j - 2));
      return gp_Pnt(-9.0 + 4.5 * i, -8.0 + 4.0 * j, aLevel == 2 ? -6.0 : (aLevel == 1 ? 6.0 : 12.0));
    });
    const quorvane::handle<Geom_Surface> aBulge = new Geom_RectangularTrimmedSurface(
      new Geom_SurfaceOfRevolution(
        cubic({ gp_Pnt(5, 0, -8), gp_Pnt(7, 0, -4), gp_Pnt(4.5, 0, 0), gp_Pnt(7, 0, 4), gp_Pnt(5, 0, 8) }), gp::OZ()),
      0.5, 5.5, 0.0, 2.0);
    const quorvane::handle<Geom_Surface> aRing = new Geom_RectangularTrimmedSurface(
      new Geom_SurfaceOfRevolution(
        new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(8, 0, 0), gp::DY(), gp::DX()), 2.0), -2.5, 2.5), gp::OZ()),
      0.3, 5.9, Standard_True);
    const quorvane::handle<Geom_Surface> aWave = new Geom_RectangularTrimmedSurface(
      new Geom_SurfaceOfLinearExtrusion(
        cubic({ gp_Pnt(-10, -3, 0), gp_Pnt(-5, 4, 0), gp_Pnt(0, -2, 0), gp_Pnt(5, 5, 0), gp_Pnt(10, -1, 0) }),
        gp_Dir(0.1, 0.2, 1.0)),
      0.0, 2.0, -10.0, 10.0);
    const quorvane::handle<Geom_Surface> aFold = new Geom_RectangularTrimmedSurface(
      new Geom_SurfaceOfLinearExtrusion(
        cubic({ gp_Pnt(-10, 0, -4), gp_Pnt(-4, 0, 3), gp_Pnt(2, 0, -3), gp_Pnt(10, 0, 4) }), gp::DY()),
      0.0, 1.0, -10.0, 10.0);

    const quorvane::handle<Geom_Surface> aPlane = new Geom_RectangularTrimmedSurface(
      new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0.1, -0.2, 1.0))), -15.0, 15.0, -15.0, 15.0);
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp::DX(), gp::DZ()), 6.0), 0.2, 6.0, -15.0, 15.0);
    const quorvane::handle<Geom_Surface> aSphere = new Geom_RectangularTrimmedSurface(
      new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 1, 0), gp::DZ(), gp::DX()), 7.0), 0.1, 6.2, -1.3, 1.3);
    const quorvane::handle<Geom_Surface> aCone = new Geom_RectangularTrimmedSurface(
      new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, 0, -2), gp::DZ(), gp::DX()), 0.4, 4.0), 0.1, 6.2, -8.0, 12.0);

    return {
      { "hill and plane", aHill, aPlane },       { "hill and cylinder", aHill, aCylinder },
      { "hill and sphere", aHill, aSphere },     { "hill and cone", aHill, aCone },
      { "dome and hill", aDome, aHill },         { "hill and bulge", aHill, aBulge },
      { "hill and wave", aHill, aWave },         { "bulge and plane", aBulge, aPlane },
      { "bulge and cylinder", aBulge, aCylinder }, { "bulge and sphere", aBulge, aSphere },
      { "bulge and cone", aBulge, aCone },       { "bulge and wave", aBulge, aWave },
      { "wave and plane", aWave, aPlane },       { "wave and cylinder", aWave, aCylinder },
      { "wave and sphere", aWave, aSphere },     { "wave and cone", aWave, aCone },
      { "wave and fold", aWave, aFold },         { "ring and plane", aRing, aPlane },
      { "ring and hill", aRing, aHill },         { "ring and cylinder", aRing, aCylinder },
    };
  }

  //! A SISL curve (polynomial or rational) as a kernel B-spline.
  inline quorvane::handle<Geom_BSplineCurve> fromSisl(const SISLCurve* theC)
  {
    const bool aRat = theC->ikind == 2 || theC->ikind == 4;
    const double* aCoef = aRat ? theC->rcoef : theC->ecoef;
    TColgp_Array1OfPnt aPoles(1, theC->in);
    TColStd_Array1OfReal aWeights(1, theC->in);
    for (int i = 0; i < theC->in; ++i)
    {
      const double w = aRat ? aCoef[4 * i + 3] : 1.0;
      const int s = aRat ? 4 : 3;
      aPoles(i + 1) = gp_Pnt(aCoef[s * i] / w, aCoef[s * i + 1] / w, aCoef[s * i + 2] / w);
      aWeights(i + 1) = w;
    }
    std::vector<double> aKnots;
    std::vector<int> aMults;
    for (int i = 0; i < theC->in + theC->ik; ++i)
    {
      if (!aKnots.empty() && theC->et[i] == aKnots.back())
        ++aMults.back();
      else
      {
        aKnots.push_back(theC->et[i]);
        aMults.push_back(1);
      }
    }
    TColStd_Array1OfReal aK(1, int(aKnots.size()));
    TColStd_Array1OfInteger aM(1, int(aKnots.size()));
    for (int i = 1; i <= aK.Upper(); ++i)
    {
      aK(i) = aKnots[size_t(i - 1)];
      aM(i) = aMults[size_t(i - 1)];
    }
    if (aRat)
      return new Geom_BSplineCurve(aPoles, aWeights, aK, aM, theC->ik - 1);
    return new Geom_BSplineCurve(aPoles, aK, aM, theC->ik - 1);
  }

  //! SISL's intersection curves of two SISL surfaces, marched within
  //! theTol; isolated points are left out, and so are curves SISL fails to
  //! march (theStatus, when given, is then negative).
  inline std::vector<quorvane::handle<Geom_BSplineCurve>> SislBranches(SISLSurf* theS1, SISLSurf* theS2,
                                                                      const double theTol, int* theStatus = nullptr)
  {
    std::vector<quorvane::handle<Geom_BSplineCurve>> aResult;
    int aNbPoints = 0, aNbCurves = 0, aStat = 0;
    double *aPar1 = nullptr, *aPar2 = nullptr;
    SISLIntcurve** aCurves = nullptr;
    s1859(theS1, theS2, 0.0, 1.0e-6, &aNbPoints, &aPar1, &aPar2, &aNbCurves, &aCurves, &aStat);
    if (theStatus != nullptr)
      *theStatus = aStat;
    for (int i = 0; aStat >= 0 && i < aNbCurves; ++i)
    {
      int aMarch = 0;
      s1310(theS1, theS2, aCurves[i], theTol, 0.0, 1, 0, &aMarch);
      if (aMarch < 0 || aCurves[i]->pgeom == nullptr)
      {
        if (theStatus != nullptr)
          *theStatus = aMarch < 0 ? aMarch : -1;
        continue;
      }
      aResult.push_back(fromSisl(aCurves[i]->pgeom));
    }
    if (aCurves != nullptr)
      freeIntcrvlist(aCurves, aNbCurves);
    std::free(aPar1);
    std::free(aPar2);
    return aResult;
  }

  //! The same on the NURBS forms of two kernel surfaces.
  inline std::vector<quorvane::handle<Geom_BSplineCurve>> SislBranches(const quorvane::handle<Geom_Surface>& theS1,
                                                                      const quorvane::handle<Geom_Surface>& theS2,
                                                                      const double theTol, int* theStatus = nullptr)
  {
    const ShapeAnalysis_SislTools::Surf aS1 = ShapeAnalysis_SislTools::ToSisl(GeomConvert::SurfaceToBSplineSurface(theS1));
    const ShapeAnalysis_SislTools::Surf aS2 = ShapeAnalysis_SislTools::ToSisl(GeomConvert::SurfaceToBSplineSurface(theS2));
    return SislBranches(aS1.get(), aS2.get(), theTol, theStatus);
  }

  //! Distance from theP to theC: the nearest of 256 samples, then a golden
  //! section search between its neighbours.
  inline double DistanceToCurve(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theC)
  {
    const int aNb = 256;
    const double a = theC->FirstParameter(), b = theC->LastParameter(), h = (b - a) / aNb;
    int aBest = 0;
    double aBestD = 1e300;
    for (int i = 0; i <= aNb; ++i)
    {
      const double d = theP.SquareDistance(theC->Value(a + h * i));
      if (d < aBestD)
      {
        aBestD = d;
        aBest = i;
      }
    }
    double lo = a + h * std::max(aBest - 1, 0), hi = a + h * std::min(aBest + 1, aNb);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = theP.SquareDistance(theC->Value(x1)), f2 = theP.SquareDistance(theC->Value(x2));
    for (int k = 0; k < 80 && hi - lo > 1e-15 * (1.0 + std::abs(hi)); ++k)
    {
      if (f1 < f2)
      {
        hi = x2;
        x2 = x1;
        f2 = f1;
        x1 = hi - g * (hi - lo);
        f1 = theP.SquareDistance(theC->Value(x1));
      }
      else
      {
        lo = x1;
        x1 = x2;
        f1 = f2;
        x2 = lo + g * (hi - lo);
        f2 = theP.SquareDistance(theC->Value(x2));
      }
    }
    return std::sqrt(std::min({ aBestD, f1, f2 }));
  }

  //! The largest distance from theNb + 1 evenly spread points of theFrom to theTo.
  inline double Deviation(const quorvane::handle<Geom_Curve>& theFrom, const quorvane::handle<Geom_Curve>& theTo,
                          const int theNb)
  {
    double aMax = 0.0;
    const double a = theFrom->FirstParameter(), b = theFrom->LastParameter();
    for (int i = 0; i <= theNb; ++i)
      aMax = std::max(aMax, DistanceToCurve(theFrom->Value(a + (b - a) * i / theNb), theTo));
    return aMax;
  }
}

#endif
