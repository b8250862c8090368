#include <Convert_ConicToBSpline.pxx>

#include <BSplCLib.hxx>
#include <Standard_DomainError.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
  //! A span: the Bezier poles and weights (empty when polynomial) in the conic's frame.
  struct Span
  {
    std::vector<Standard_Real> X, Y, W;
  };

  //! Polynomials in s on [-1, 1], by increasing powers.
  using Poly = std::vector<Standard_Real>;

  Poly multiply(const Poly& theA, const Poly& theB)
  {
    Poly aRes(theA.size() + theB.size() - 1, 0.0);
    for (size_t i = 0; i < theA.size(); ++i)
      for (size_t j = 0; j < theB.size(); ++j)
        aRes[i + j] += theA[i] * theB[j];
    return aRes;
  }

  Poly combine(const Poly& theA, const Standard_Real theFa, const Poly& theB, const Standard_Real theFb)
  {
    Poly aRes(std::max(theA.size(), theB.size()), 0.0);
    for (size_t i = 0; i < theA.size(); ++i)
      aRes[i] += theFa * theA[i];
    for (size_t i = 0; i < theB.size(); ++i)
      aRes[i] += theFb * theB[i];
    return aRes;
  }

  //! The Bernstein coefficients of degree theN over t in [0, 1] of a
  //! polynomial given in s = 2 t - 1.
  std::vector<Standard_Real> bernstein(const Poly& theInS, const int theN)
  {
    // Powers of t first: s^i = (2 t - 1)^i expanded.
    std::vector<Standard_Real> aInT(size_t(theN) + 1, 0.0);
    Poly aPow(1, 1.0);
    for (size_t i = 0; i < theInS.size(); ++i)
    {
      for (size_t j = 0; j < aPow.size(); ++j)
        aInT[j] += theInS[i] * aPow[j];
      aPow = multiply(aPow, Poly{ -1.0, 2.0 });
    }
    // b_j = sum over i <= j of C(j, i) / C(n, i) a_i.
    std::vector<Standard_Real> aRes(size_t(theN) + 1, 0.0);
    for (int j = 0; j <= theN; ++j)
    {
      Standard_Real aCji = 1.0, aCni = 1.0;
      for (int i = 0; i <= j; ++i)
      {
        aRes[size_t(j)] += aCji / aCni * aInT[size_t(i)];
        aCji = aCji * Standard_Real(j - i) / Standard_Real(i + 1);
        aCni = aCni * Standard_Real(theN - i) / Standard_Real(i + 1);
      }
    }
    return aRes;
  }

  //! The rational quadratic arc of the unit circle over [theA, theB] (less than PI).
  Span quadraticArc(const Standard_Real theA, const Standard_Real theB)
  {
    const Standard_Real aHalf = 0.5 * (theB - theA), aMid = 0.5 * (theA + theB);
    const Standard_Real aW = std::cos(aHalf);
    return Span{ { std::cos(theA), std::cos(aMid) / aW, std::cos(theB) },
                 { std::sin(theA), std::sin(aMid) / aW, std::sin(theB) },
                 { 1.0, aW, 1.0 } };
  }

  //! The rational quadratic arc of the unit hyperbola over [theA, theB]: the
  //! symmetric arc (1 / ch d, 0) with weight ch d, moved along the hyperbola
  //! by the boost of its middle parameter.
  Span quadraticHyperbola(const Standard_Real theA, const Standard_Real theB)
  {
    const Standard_Real aHalf = 0.5 * (theB - theA), aMid = 0.5 * (theA + theB);
    const Standard_Real aW = std::cosh(aHalf);
    return Span{ { std::cosh(theA), std::cosh(aMid) / aW, std::cosh(theB) },
                 { std::sinh(theA), std::sinh(aMid) / aW, std::sinh(theB) },
                 { 1.0, aW, 1.0 } };
  }

  //! The arc of the unit circle over [theA, theB] (at most PI) as one
  //! rational span of degree 6. With s in [-1, 1] and tau = p(s) / q(s),
  //! p = a s + b s^3 and q = 1 + e s^2, the point
  //! (q^2 - p^2, 2 p q) / (q^2 + p^2) is at the angle 2 atan(tau) from the
  //! middle of the arc. The ends are exact (tau(1) = tan(theta / 4)), the
  //! weight's derivative vanishes at both ends (so equal spans join C1 in
  //! homogeneous space), and the angular speed at the middle is the mean
  //! one; the angle then stays within 1e-3 of theta (s + 1) / 2 relative to
  //! the span's angle theta.
  Span quasiAngularArc(const Standard_Real theA, const Standard_Real theB)
  {
    const Standard_Real aTheta = theB - theA, aMid = 0.5 * (theA + theB);
    const Standard_Real k = std::tan(0.25 * aTheta);
    const Standard_Real anEOverK = (0.25 * aTheta - 1.5 * k) / (1.5 * k * k + 1.0);
    const Standard_Real e = k * anEOverK;
    const Standard_Real b = -anEOverK - 0.5 * k * (1.0 + e);
    const Standard_Real a = k * (1.0 + e) - b;
    const Poly p{ 0.0, a, 0.0, b }, q{ 1.0, 0.0, e };
    const Poly p2 = multiply(p, p), q2 = multiply(q, q), pq = multiply(p, q);
    // Homogeneous coordinates in the frame of the arc's middle, then turned.
    const Poly aLocX = combine(q2, 1.0, p2, -1.0), aLocY = combine(pq, 2.0, Poly{}, 0.0);
    const Poly aW = combine(q2, 1.0, p2, 1.0);
    const Standard_Real c = std::cos(aMid), s = std::sin(aMid);
    const std::vector<Standard_Real> aHx = bernstein(combine(aLocX, c, aLocY, -s), 6);
    const std::vector<Standard_Real> aHy = bernstein(combine(aLocX, s, aLocY, c), 6);
    const std::vector<Standard_Real> aHw = bernstein(aW, 6);
    // Weights 1 at both ends, so that the spans of one arc join with equal weights.
    const Standard_Real anEnd = (1.0 + e) * (1.0 + e) * (1.0 + k * k);
    Span aSpan;
    for (int i = 0; i <= 6; ++i)
    {
      aSpan.X.push_back(aHx[size_t(i)] / aHw[size_t(i)]);
      aSpan.Y.push_back(aHy[size_t(i)] / aHw[size_t(i)]);
      aSpan.W.push_back(aHw[size_t(i)] / anEnd);
    }
    aSpan.X.front() = std::cos(theA);
    aSpan.Y.front() = std::sin(theA);
    aSpan.X.back() = std::cos(theB);
    aSpan.Y.back() = std::sin(theB);
    aSpan.W.front() = aSpan.W.back() = 1.0;
    return aSpan;
  }

  //! Values and derivatives of a unit conic: theD[k] is the derivative of order k (0..2) at u.
  using ConicD2 = std::function<void(Standard_Real, gp_XY*)>;

  void circleD2(const Standard_Real theU, gp_XY* theD)
  {
    const Standard_Real c = std::cos(theU), s = std::sin(theU);
    theD[0] = gp_XY(c, s);
    theD[1] = gp_XY(-s, c);
    theD[2] = gp_XY(-c, -s);
  }

  void hyperbolaD2(const Standard_Real theU, gp_XY* theD)
  {
    const Standard_Real c = std::cosh(theU), s = std::sinh(theU);
    theD[0] = gp_XY(c, s);
    theD[1] = gp_XY(s, c);
    theD[2] = gp_XY(c, s);
  }

  //! The polynomial span of degree 6 over [theA, theB] with the conic's point
  //! and first two derivatives at both ends and its point at the middle:
  //! equal spans so made join C2.
  Span hermiteSpan(const ConicD2& theConic, const Standard_Real theA, const Standard_Real theB)
  {
    const Standard_Real h = theB - theA;
    gp_XY aDa[3], aDb[3], aDm[3];
    theConic(theA, aDa);
    theConic(theB, aDb);
    theConic(0.5 * (theA + theB), aDm);
    gp_XY aP[7];
    aP[0] = aDa[0];
    aP[1] = aP[0] + aDa[1] * (h / 6.0);
    aP[2] = aDa[2] * (h * h / 30.0) + aP[1] * 2.0 - aP[0];
    aP[6] = aDb[0];
    aP[5] = aP[6] - aDb[1] * (h / 6.0);
    aP[4] = aDb[2] * (h * h / 30.0) + aP[5] * 2.0 - aP[6];
    aP[3] = (aDm[0] * 64.0 - (aP[0] + aP[1] * 6.0 + aP[2] * 15.0 + aP[4] * 15.0 + aP[5] * 6.0 + aP[6])) / 20.0;
    Span aSpan;
    for (const gp_XY& aPole : aP)
    {
      aSpan.X.push_back(aPole.X());
      aSpan.Y.push_back(aPole.Y());
    }
    return aSpan;
  }

  //! The point of a polynomial span at theT in [0, 1] (de Casteljau).
  gp_XY bezierValue(const Span& theSpan, const Standard_Real theT)
  {
    std::vector<gp_XY> aP;
    for (size_t i = 0; i < theSpan.X.size(); ++i)
      aP.emplace_back(theSpan.X[i], theSpan.Y[i]);
    for (size_t r = aP.size() - 1; r > 0; --r)
      for (size_t i = 0; i < r; ++i)
        aP[i] = aP[i] * (1.0 - theT) + aP[i + 1] * theT;
    return aP[0];
  }

  //! Equal spans over [theU1, theU2] made by theMake.
  std::vector<Span> spans(const Standard_Real theU1, const Standard_Real theU2, const int theNb,
                          const std::function<Span(Standard_Real, Standard_Real)>& theMake)
  {
    std::vector<Span> aSpans;
    const Standard_Real h = (theU2 - theU1) / theNb;
    for (int i = 0; i < theNb; ++i)
      aSpans.push_back(theMake(theU1 + i * h, i + 1 == theNb ? theU2 : theU1 + (i + 1) * h));
    return aSpans;
  }

  //! The largest distance between the polynomial spans and the conic.
  Standard_Real hermiteError(const std::vector<Span>& theSpans, const ConicD2& theConic, const Standard_Real theU1,
                             const Standard_Real theU2)
  {
    const int aNb = int(theSpans.size());
    const Standard_Real h = (theU2 - theU1) / aNb;
    Standard_Real aMax = 0.0;
    for (int i = 0; i < aNb; ++i)
    {
      // The error of a span is a polynomial of degree 7 with zeros at the ends
      // and the middle; 32 samples find its extremes well enough.
      for (int j = 1; j < 32; ++j)
      {
        const Standard_Real t = j / 32.0;
        gp_XY aD[3];
        theConic(theU1 + (i + t) * h, aD);
        aMax = std::max(aMax, (bezierValue(theSpans[size_t(i)], t) - aD[0]).Modulus());
      }
    }
    return aMax;
  }

  //! The polynomial spans within 1e-7 (in space, theScale times the frame)
  //! of the conic: the span count grows until the measured error fits.
  std::vector<Span> polynomialSpans(const ConicD2& theConic, const Standard_Real theU1, const Standard_Real theU2,
                                    int theNb, const Standard_Real theScale, const char* theClass)
  {
    const Standard_Real aTarget = 0.5e-7;
    const int aMaxSpans = 100000;
    for (;;)
    {
      std::vector<Span> aSpans = spans(theU1, theU2, theNb, [&theConic](Standard_Real a, Standard_Real b) {
        return hermiteSpan(theConic, a, b);
      });
      const Standard_Real anError = hermiteError(aSpans, theConic, theU1, theU2) * theScale;
      if (anError <= aTarget)
        return aSpans;
      if (!std::isfinite(anError) || theNb >= aMaxSpans)
        throw Standard_DomainError(std::string(theClass) + ": no polynomial form within 1e-7 of this conic");
      // The error of a span falls as the seventh power of its length.
      const Standard_Real aGrowth = std::pow(anError / aTarget, 1.0 / 7.0) * 1.05;
      theNb = std::min(aMaxSpans, std::max(theNb + 1, int(std::ceil(theNb * aGrowth))));
    }
  }

  //! The spans joined at multiplicity Degree, then lowered to theMult inside
  //! (and at the seam of a periodic spline) by exact knot removal: the spans
  //! were made to join that smoothly.
  Convert_PlaneSpline assemble(const std::vector<Span>& theSpans, const int theDegree, const Standard_Real theU1,
                               const Standard_Real theU2, const Standard_Boolean thePeriodic, const int theMult)
  {
    Convert_PlaneSpline aRes;
    aRes.Degree = theDegree;
    aRes.Periodic = thePeriodic;
    const int aNb = int(theSpans.size());
    const Standard_Boolean isRational = !theSpans.front().W.empty();
    for (int i = 0; i < aNb; ++i)
    {
      const Span& aSpan = theSpans[size_t(i)];
      for (int j = 0; j <= theDegree; ++j)
      {
        // A joint's pole is the first of the span that starts there; the
        // last pole of a periodic spline is its first.
        if (j == theDegree && (thePeriodic || i + 1 < aNb))
          continue;
        aRes.X.push_back(aSpan.X[size_t(j)]);
        aRes.Y.push_back(aSpan.Y[size_t(j)]);
        if (isRational)
          aRes.W.push_back(aSpan.W[size_t(j)]);
      }
    }
    const Standard_Real h = (theU2 - theU1) / aNb;
    for (int i = 0; i <= aNb; ++i)
    {
      aRes.Knots.push_back(i == aNb ? theU2 : theU1 + i * h);
      aRes.Mults.push_back(theDegree);
    }
    if (!thePeriodic)
      aRes.Mults.front() = aRes.Mults.back() = theDegree + 1;
    if (theMult >= theDegree)
      return aRes;

    const Standard_Real aTol = 1e-9;
    for (int k = thePeriodic ? 0 : 1; k < aNb; ++k)
    {
      const int aNbPoles = int(aRes.X.size());
      const int aNbKnots = int(aRes.Knots.size());
      TColgp_Array1OfPnt2d aPoles(1, aNbPoles), aNewPoles(1, aNbPoles - (theDegree - theMult));
      TColStd_Array1OfReal aWeights(1, aNbPoles), aNewWeights(1, aNewPoles.Length());
      TColStd_Array1OfReal aKnots(1, aNbKnots), aNewKnots(1, aNbKnots);
      TColStd_Array1OfInteger aMults(1, aNbKnots), aNewMults(1, aNbKnots);
      for (int i = 0; i < aNbPoles; ++i)
      {
        aPoles(i + 1) = gp_Pnt2d(aRes.X[size_t(i)], aRes.Y[size_t(i)]);
        aWeights(i + 1) = isRational ? aRes.W[size_t(i)] : 1.0;
      }
      for (int i = 0; i < aNbKnots; ++i)
      {
        aKnots(i + 1) = aRes.Knots[size_t(i)];
        aMults(i + 1) = aRes.Mults[size_t(i)];
      }
      if (!BSplCLib::RemoveKnot(k + 1, theMult, theDegree, thePeriodic, aPoles, isRational ? &aWeights : nullptr,
                                aKnots, aMults, aNewPoles, isRational ? &aNewWeights : nullptr, aNewKnots,
                                aNewMults, aTol))
        continue;
      aRes.X.clear();
      aRes.Y.clear();
      aRes.W.clear();
      for (int i = 1; i <= aNewPoles.Length(); ++i)
      {
        aRes.X.push_back(aNewPoles(i).X());
        aRes.Y.push_back(aNewPoles(i).Y());
        if (isRational)
          aRes.W.push_back(aNewWeights(i));
      }
      for (int i = 1; i <= aNbKnots; ++i)
        aRes.Mults[size_t(i - 1)] = aNewMults(i);
    }
    return aRes;
  }

  //! The fewest equal spans of at most theMaxSpan (within rounding) over theDelta.
  int spanCount(const Standard_Real theDelta, const Standard_Real theMaxSpan)
  {
    return std::max(1, int(std::ceil(theDelta / theMaxSpan - 1e-9)));
  }
}

Convert_PlaneSpline Convert_ConicToBSpline::Ellipse(const Standard_Real theU1, const Standard_Real theU2,
                                                    const Standard_Boolean theWhole,
                                                    const Convert_ParameterisationType theType,
                                                    const Standard_Real theScale, const char* theClass)
{
  const Standard_Real aDelta = theU2 - theU1;
  switch (theType)
  {
    case Convert_TgtThetaOver2_1:
    case Convert_TgtThetaOver2_2:
    case Convert_TgtThetaOver2_3:
    case Convert_TgtThetaOver2_4: {
      const int aNb = int(theType);
      if (aDelta / aNb >= M_PI - 1e-9)
        throw Standard_DomainError(std::string(theClass) + ": spans of PI or more have no rational quadratic form");
      return assemble(spans(theU1, theU2, aNb, quadraticArc), 2, theU1, theU2, theWhole, 2);
    }
    case Convert_QuasiAngular:
    case Convert_RationalC1: {
      const int aNb = theWhole ? 2 : spanCount(aDelta, M_PI);
      return assemble(spans(theU1, theU2, aNb, quasiAngularArc), 6, theU1, theU2, theWhole,
                      theType == Convert_RationalC1 ? 5 : 6);
    }
    case Convert_Polynomial: {
      const int aNb = std::max(theWhole ? 2 : 1, spanCount(aDelta, M_PI / 2));
      return assemble(polynomialSpans(circleD2, theU1, theU2, aNb, theScale, theClass), 6, theU1, theU2, theWhole, 4);
    }
    case Convert_TgtThetaOver2:
    default: {
      const int aNb = theWhole ? 4 : spanCount(aDelta, M_PI / 2);
      return assemble(spans(theU1, theU2, aNb, quadraticArc), 2, theU1, theU2, theWhole, 2);
    }
  }
}

Convert_PlaneSpline Convert_ConicToBSpline::Hyperbola(const Standard_Real theU1, const Standard_Real theU2,
                                                      const Convert_ParameterisationType theType,
                                                      const Standard_Real theScale, const char* theClass)
{
  if (theType == Convert_Polynomial)
    return assemble(polynomialSpans(hyperbolaD2, theU1, theU2, spanCount(theU2 - theU1, 1.0), theScale, theClass), 6,
                    theU1, theU2, Standard_False, 4);
  // Exact at degree 2 whatever the type; spans of at most 2 keep the
  // weights (ch of half a span) near 1.
  return assemble(spans(theU1, theU2, spanCount(theU2 - theU1, 2.0), quadraticHyperbola), 2, theU1, theU2,
                  Standard_False, 2);
}
