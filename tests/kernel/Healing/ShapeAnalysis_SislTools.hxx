#ifndef ShapeAnalysis_SislTools_HeaderFile
#define ShapeAnalysis_SislTools_HeaderFile

// B-spline curves and surfaces handed to SISL (Debian libsisl-dev), the
// judge of closest points in the tests and the benchmark: the geometry made
// non-periodic, its flat knots and its poles (homogeneous when rational,
// SISL's first direction running fastest).

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <sisl.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace ShapeAnalysis_SislTools
{
  struct CurveDeleter
  {
    void operator()(SISLCurve* theC) const { freeCurve(theC); }
  };
  struct SurfDeleter
  {
    void operator()(SISLSurf* theS) const { freeSurf(theS); }
  };
  using Curve = std::unique_ptr<SISLCurve, CurveDeleter>;
  using Surf = std::unique_ptr<SISLSurf, SurfDeleter>;

  inline void append(std::vector<double>& theCoef, const gp_Pnt& theP, const double theW, const bool theRational)
  {
    for (int c = 1; c <= 3; ++c)
      theCoef.push_back(theRational ? theP.Coord(c) * theW : theP.Coord(c));
    if (theRational)
      theCoef.push_back(theW);
  }

  inline Curve ToSisl(const quorvane::handle<Geom_BSplineCurve>& theC)
  {
    quorvane::handle<Geom_BSplineCurve> C = quorvane::handle<Geom_BSplineCurve>::DownCast(theC->Copy());
    C->SetNotPeriodic();
    const TColStd_Array1OfReal& aFlat = C->KnotSequence();
    std::vector<double> aKnots(aFlat.begin(), aFlat.end()), aCoef;
    const bool aRat = C->IsRational();
    for (int i = 1; i <= C->NbPoles(); ++i)
      append(aCoef, C->Pole(i), C->Weight(i), aRat);
    return Curve(newCurve(C->NbPoles(), C->Degree() + 1, aKnots.data(), aCoef.data(), aRat ? 2 : 1, 3, 1));
  }

  inline Surf ToSisl(const quorvane::handle<Geom_BSplineSurface>& theS)
  {
    quorvane::handle<Geom_BSplineSurface> S = quorvane::handle<Geom_BSplineSurface>::DownCast(theS->Copy());
    S->SetUNotPeriodic();
    S->SetVNotPeriodic();
    const TColStd_Array1OfReal &aFlatU = S->UKnotSequence(), &aFlatV = S->VKnotSequence();
    std::vector<double> aU(aFlatU.begin(), aFlatU.end()), aV(aFlatV.begin(), aFlatV.end()), aCoef;
    const bool aRat = S->IsURational() || S->IsVRational();
    for (int j = 1; j <= S->NbVPoles(); ++j)
      for (int i = 1; i <= S->NbUPoles(); ++i)
        append(aCoef, S->Pole(i, j), S->Weight(i, j), aRat);
    return Surf(newSurf(S->NbUPoles(), S->NbVPoles(), S->UDegree() + 1, S->VDegree() + 1, aU.data(), aV.data(),
                        aCoef.data(), aRat ? 2 : 1, 3, 1));
  }

  //! SISL's global closest points of a curve (s1953, every local closest
  //! point found by subdivision): the parameters of the points.
  inline bool AllClosest(SISLCurve* theC, const gp_Pnt& theP, std::vector<double>& theT)
  {
    double aP[3] = {theP.X(), theP.Y(), theP.Z()};
    int aNbPt = 0, aNbCrv = 0, aStat = 0;
    double* aPar = nullptr;
    SISLIntcurve** aCrv = nullptr;
    s1953(theC, aP, 3, 1e-15, 1e-12, &aNbPt, &aPar, &aNbCrv, &aCrv, &aStat);
    theT.assign(aPar, aPar + aNbPt);
    std::free(aPar);
    if (aCrv != nullptr)
      freeIntcrvlist(aCrv, aNbCrv);
    return aStat >= 0;
  }

  //! The same for a surface (s1954): (u, v) pairs.
  inline bool AllClosest(SISLSurf* theS, const gp_Pnt& theP, std::vector<double>& theUV)
  {
    double aP[3] = {theP.X(), theP.Y(), theP.Z()};
    int aNbPt = 0, aNbCrv = 0, aStat = 0;
    double* aPar = nullptr;
    SISLIntcurve** aCrv = nullptr;
    s1954(theS, aP, 3, 1e-15, 1e-12, &aNbPt, &aPar, &aNbCrv, &aCrv, &aStat);
    theUV.assign(aPar, aPar + 2 * aNbPt);
    std::free(aPar);
    if (aCrv != nullptr)
      freeIntcrvlist(aCrv, aNbCrv);
    return aStat >= 0;
  }

  //! SISL's fast closest point of a curve (s1957, one Newton search from
  //! its best sample, not always the global one): its parameter and distance;
  //! false on a SISL error.
  inline bool Closest(SISLCurve* theC, const gp_Pnt& theP, double& theT, double& theDist)
  {
    double aP[3] = {theP.X(), theP.Y(), theP.Z()};
    int aStat = 0;
    s1957(theC, aP, 3, 1e-15, 1e-12, &theT, &theDist, &aStat);
    return aStat >= 0;
  }

  //! SISL's fast closest point of a surface (s1958).
  inline bool Closest(SISLSurf* theS, const gp_Pnt& theP, double& theU, double& theV, double& theDist)
  {
    double aP[3] = {theP.X(), theP.Y(), theP.Z()}, aPar[2] = {0, 0};
    int aStat = 0;
    s1958(theS, aP, 3, 1e-15, 1e-12, aPar, &theDist, &aStat);
    theU = aPar[0];
    theV = aPar[1];
    return aStat >= 0;
  }
}

#endif
