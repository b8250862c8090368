#ifndef Geom_BSplineTestTools_HeaderFile
#define Geom_BSplineTestTools_HeaderFile

// Random B-spline data for the B-spline and Bezier tests, and distances
// between geometries sampled over a range.

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Geom_BSplineTestTools
{
  //! Knots, multiplicities and pole count of one direction.
  struct KnotVector
  {
    int Degree = 3;
    bool Periodic = false;
    std::vector<double> Knots;
    std::vector<int> Mults;
    int NbPoles = 0;

    TColStd_Array1OfReal KnotArray() const
    {
      TColStd_Array1OfReal a(1, int(Knots.size()));
      std::copy(Knots.begin(), Knots.end(), a.begin());
      return a;
    }
    TColStd_Array1OfInteger MultArray() const
    {
      TColStd_Array1OfInteger a(1, int(Mults.size()));
      std::copy(Mults.begin(), Mults.end(), a.begin());
      return a;
    }
    double First() const { return Knots.front(); }
    double Last() const { return Knots.back(); }
  };

  //! theNbKnots knots with random gaps from theStart, interior multiplicities
  //! up to theMaxMult (at most the degree); clamped ends, or equal ends up to
  //! the degree when periodic.
  inline KnotVector RandomKnots(std::mt19937& theRng, int theDegree, int theNbKnots, bool thePeriodic,
                                int theMaxMult = 2, double theStart = 0.0)
  {
    std::uniform_real_distribution<double> aGap(0.2, 1.5);
    KnotVector k;
    k.Degree = theDegree;
    k.Periodic = thePeriodic;
    double u = theStart;
    for (int i = 0; i < theNbKnots; ++i)
    {
      k.Knots.push_back(u);
      u += aGap(theRng);
    }
    std::uniform_int_distribution<int> aMult(1, std::max(1, std::min(theMaxMult, theDegree)));
    for (int i = 0; i < theNbKnots; ++i)
      k.Mults.push_back(aMult(theRng));
    if (thePeriodic)
    {
      k.Mults.back() = k.Mults.front();
      int aSum = 0;
      for (int m : k.Mults)
        aSum += m;
      k.NbPoles = aSum - k.Mults.back();
      // Few knots and a high degree: add knots until there are enough poles.
      while (k.NbPoles < 2)
      {
        k.Knots.push_back(u);
        u += aGap(theRng);
        k.Mults.insert(k.Mults.end() - 1, 1);
        ++k.NbPoles;
      }
    }
    else
    {
      k.Mults.front() = k.Mults.back() = theDegree + 1;
      int aSum = 0;
      for (int m : k.Mults)
        aSum += m;
      k.NbPoles = aSum - theDegree - 1;
    }
    return k;
  }

  inline TColgp_Array1OfPnt RandomPoles(std::mt19937& theRng, int theNb, double theScale = 10.0)
  {
    std::uniform_real_distribution<double> aC(-theScale, theScale);
    TColgp_Array1OfPnt a(1, theNb);
    for (gp_Pnt& p : a)
      p.SetCoord(aC(theRng), aC(theRng), aC(theRng));
    return a;
  }

  inline TColgp_Array1OfPnt2d RandomPoles2d(std::mt19937& theRng, int theNb)
  {
    std::uniform_real_distribution<double> aC(-10.0, 10.0);
    TColgp_Array1OfPnt2d a(1, theNb);
    for (gp_Pnt2d& p : a)
      p.SetCoord(aC(theRng), aC(theRng));
    return a;
  }

  inline TColStd_Array1OfReal RandomWeights(std::mt19937& theRng, int theNb)
  {
    std::uniform_real_distribution<double> aW(0.3, 3.0);
    TColStd_Array1OfReal a(1, theNb);
    for (double& w : a)
      w = aW(theRng);
    return a;
  }

  inline quorvane::handle<Geom_BSplineCurve> RandomCurve(std::mt19937& theRng, int theDegree, int theNbKnots,
                                                         bool thePeriodic, bool theRational, int theMaxMult = 2)
  {
    const KnotVector k = RandomKnots(theRng, theDegree, theNbKnots, thePeriodic, theMaxMult);
    const TColgp_Array1OfPnt aPoles = RandomPoles(theRng, k.NbPoles);
    if (theRational)
      return new Geom_BSplineCurve(aPoles, RandomWeights(theRng, k.NbPoles), k.KnotArray(), k.MultArray(),
                                   theDegree, thePeriodic);
    return new Geom_BSplineCurve(aPoles, k.KnotArray(), k.MultArray(), theDegree, thePeriodic);
  }

  inline quorvane::handle<Geom_BSplineSurface> RandomSurface(std::mt19937& theRng, int theUDegree, int theVDegree,
                                                             int theNbUKnots, int theNbVKnots, bool theUPeriodic,
                                                             bool theVPeriodic, bool theRational)
  {
    const KnotVector ku = RandomKnots(theRng, theUDegree, theNbUKnots, theUPeriodic);
    const KnotVector kv = RandomKnots(theRng, theVDegree, theNbVKnots, theVPeriodic, 2, -1.0);
    std::uniform_real_distribution<double> aC(-10.0, 10.0), aW(0.3, 3.0);
    TColgp_Array2OfPnt aPoles(1, ku.NbPoles, 1, kv.NbPoles);
    TColStd_Array2OfReal aWeights(1, ku.NbPoles, 1, kv.NbPoles);
    for (int i = 1; i <= ku.NbPoles; ++i)
      for (int j = 1; j <= kv.NbPoles; ++j)
      {
        aPoles(i, j).SetCoord(aC(theRng), aC(theRng), aC(theRng));
        aWeights(i, j) = aW(theRng);
      }
    if (theRational)
      return new Geom_BSplineSurface(aPoles, aWeights, ku.KnotArray(), kv.KnotArray(), ku.MultArray(),
                                     kv.MultArray(), theUDegree, theVDegree, theUPeriodic, theVPeriodic);
    return new Geom_BSplineSurface(aPoles, ku.KnotArray(), kv.KnotArray(), ku.MultArray(), kv.MultArray(),
                                   theUDegree, theVDegree, theUPeriodic, theVPeriodic);
  }

  //! Largest distance between theA(u) and theB(theMap(u)) over theNb + 1
  //! parameters of [theU1, theU2].
  template <class CurveA, class CurveB, class Map>
  double CurveDistance(const CurveA& theA, const CurveB& theB, double theU1, double theU2, Map theMap,
                       int theNb = 97)
  {
    double aMax = 0.0;
    for (int i = 0; i <= theNb; ++i)
    {
      const double u = theU1 + (theU2 - theU1) * i / theNb;
      aMax = std::max(aMax, theA->Value(u).Distance(theB->Value(theMap(u))));
    }
    return aMax;
  }

  template <class CurveA, class CurveB>
  double CurveDistance(const CurveA& theA, const CurveB& theB, double theU1, double theU2)
  {
    return CurveDistance(theA, theB, theU1, theU2, [](double u) { return u; });
  }

  template <class SurfA, class SurfB>
  double SurfaceDistance(const SurfA& theA, const SurfB& theB, double theU1, double theU2, double theV1,
                         double theV2, int theNb = 23)
  {
    double aMax = 0.0;
    for (int i = 0; i <= theNb; ++i)
      for (int j = 0; j <= theNb; ++j)
      {
        const double u = theU1 + (theU2 - theU1) * i / theNb, v = theV1 + (theV2 - theV1) * j / theNb;
        aMax = std::max(aMax, theA->Value(u, v).Distance(theB->Value(u, v)));
      }
    return aMax;
  }
}

#endif
