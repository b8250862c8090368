#include <BndLib_Extent.pxx>

#include <gp.hxx>

#include <algorithm>
#include <limits>

namespace BndLib_Extent
{
  Extent::Extent(const int theDim) : Dim(theDim)
  {
    for (int i = 0; i < 3; ++i)
    {
      Lo[i] = std::numeric_limits<double>::max();
      Hi[i] = -std::numeric_limits<double>::max();
      OpenLo[i] = OpenHi[i] = false;
    }
  }

  void Extent::Add(const Extent& theOther)
  {
    IsBad = IsBad || theOther.IsBad;
    for (int i = 0; i < Dim; ++i)
    {
      Lo[i] = std::min(Lo[i], theOther.Lo[i]);
      Hi[i] = std::max(Hi[i], theOther.Hi[i]);
      OpenLo[i] = OpenLo[i] || theOther.OpenLo[i];
      OpenHi[i] = OpenHi[i] || theOther.OpenHi[i];
    }
  }

  void Extent::Sum(const Extent& theOther)
  {
    IsBad = IsBad || theOther.IsBad;
    if (IsVoid() || theOther.IsVoid())
      return;
    for (int i = 0; i < Dim; ++i)
    {
      Lo[i] += theOther.Lo[i];
      Hi[i] += theOther.Hi[i];
      OpenLo[i] = OpenLo[i] || theOther.OpenLo[i];
      OpenHi[i] = OpenHi[i] || theOther.OpenHi[i];
    }
  }

  void Extent::Enlarge(const double theD)
  {
    if (IsVoid())
      return;
    for (int i = 0; i < Dim; ++i)
    {
      Lo[i] -= theD;
      Hi[i] += theD;
    }
  }

  void Extent::OpenTowards(const double* theDir)
  {
    double aSize = 0.0;
    for (int i = 0; i < Dim; ++i)
      aSize = std::max(aSize, std::fabs(theDir[i]));
    for (int i = 0; i < Dim; ++i)
    {
      if (theDir[i] > 1.0e-14 * aSize)
        OpenHi[i] = true;
      else if (theDir[i] < -1.0e-14 * aSize)
        OpenLo[i] = true;
    }
  }

  void Put(const Extent& theE, const double theTol, Bnd_Box& theB)
  {
    if (theE.IsBad || theE.IsVoid())
      return;
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(theE.Lo[i]) || !std::isfinite(theE.Hi[i]))
        return;
    theB.Update(theE.Lo[0], theE.Lo[1], theE.Lo[2], theE.Hi[0], theE.Hi[1], theE.Hi[2]);
    if (theE.OpenLo[0])
      theB.OpenXmin();
    if (theE.OpenHi[0])
      theB.OpenXmax();
    if (theE.OpenLo[1])
      theB.OpenYmin();
    if (theE.OpenHi[1])
      theB.OpenYmax();
    if (theE.OpenLo[2])
      theB.OpenZmin();
    if (theE.OpenHi[2])
      theB.OpenZmax();
    theB.Enlarge(theTol);
  }

  void Put(const Extent& theE, const double theTol, Bnd_Box2d& theB)
  {
    if (theE.IsBad || theE.IsVoid())
      return;
    for (int i = 0; i < 2; ++i)
      if (!std::isfinite(theE.Lo[i]) || !std::isfinite(theE.Hi[i]))
        return;
    theB.Update(theE.Lo[0], theE.Lo[1], theE.Hi[0], theE.Hi[1]);
    if (theE.OpenLo[0])
      theB.OpenXmin();
    if (theE.OpenHi[0])
      theB.OpenXmax();
    if (theE.OpenLo[1])
      theB.OpenYmin();
    if (theE.OpenHi[1])
      theB.OpenYmax();
    theB.Enlarge(theTol);
  }

  // ---- conics ----

  void Conic::Value(const double theT, double* theP) const
  {
    double f = 0.0, g = theT;
    switch (Kind)
    {
      case Conic_Linear: break;
      case Conic_Elliptic:
        f = std::cos(theT);
        g = std::sin(theT);
        break;
      case Conic_Hyperbolic:
        f = std::cosh(theT);
        g = std::sinh(theT);
        break;
      case Conic_Parabolic: f = theT * theT; break;
    }
    for (int i = 0; i < Dim; ++i)
      theP[i] = C[i] + A[i] * f + B[i] * g;
  }

  namespace
  {
    template <class XYZ>
    Conic make(const ConicKind theKind, const XYZ& theC, const XYZ& theA, const XYZ& theB, const int theDim)
    {
      Conic aC;
      aC.Kind = theKind;
      aC.Dim = theDim;
      for (int i = 0; i < theDim; ++i)
      {
        aC.C[i] = theC.Coord(i + 1);
        aC.A[i] = theA.Coord(i + 1);
        aC.B[i] = theB.Coord(i + 1);
      }
      return aC;
    }

  }

  bool AngleIn(const double theAngle, const double theT1, const double theT2)
  {
    // The lowest theAngle + 2 k PI at or after theT1.
    const double aPeriod = 2.0 * M_PI;
    const double t = theAngle + aPeriod * std::ceil((theT1 - theAngle) / aPeriod);
    return t <= theT2;
  }

  Conic OfLine(const gp_Lin& theL)
  {
    return make(Conic_Linear, theL.Location().XYZ(), gp_XYZ(), theL.Direction().XYZ(), 3);
  }

  Conic OfCircle(const gp_Circ& theC)
  {
    const gp_Ax2& aP = theC.Position();
    return make(Conic_Elliptic, aP.Location().XYZ(), aP.XDirection().XYZ() * theC.Radius(),
                aP.YDirection().XYZ() * theC.Radius(), 3);
  }

  Conic OfEllipse(const gp_Elips& theE)
  {
    const gp_Ax2& aP = theE.Position();
    return make(Conic_Elliptic, aP.Location().XYZ(), aP.XDirection().XYZ() * theE.MajorRadius(),
                aP.YDirection().XYZ() * theE.MinorRadius(), 3);
  }

  Conic OfHyperbola(const gp_Hypr& theH)
  {
    const gp_Ax2& aP = theH.Position();
    return make(Conic_Hyperbolic, aP.Location().XYZ(), aP.XDirection().XYZ() * theH.MajorRadius(),
                aP.YDirection().XYZ() * theH.MinorRadius(), 3);
  }

  Conic OfParabola(const gp_Parab& theP)
  {
    const gp_Ax2& aP = theP.Position();
    // A null focal length makes the parabola its axis, as its evaluation does.
    if (theP.Focal() <= gp::Resolution())
      return make(Conic_Linear, aP.Location().XYZ(), gp_XYZ(), aP.XDirection().XYZ(), 3);
    return make(Conic_Parabolic, aP.Location().XYZ(), aP.XDirection().XYZ() / (4.0 * theP.Focal()),
                aP.YDirection().XYZ(), 3);
  }

  Conic OfLine(const gp_Lin2d& theL)
  {
    return make(Conic_Linear, theL.Location().XY(), gp_XY(), theL.Direction().XY(), 2);
  }

  Conic OfCircle(const gp_Circ2d& theC)
  {
    const gp_Ax22d& aP = theC.Position();
    return make(Conic_Elliptic, aP.Location().XY(), aP.XDirection().XY() * theC.Radius(),
                aP.YDirection().XY() * theC.Radius(), 2);
  }

  Conic OfEllipse(const gp_Elips2d& theE)
  {
    const gp_Ax22d& aP = theE.Axis();
    return make(Conic_Elliptic, aP.Location().XY(), aP.XDirection().XY() * theE.MajorRadius(),
                aP.YDirection().XY() * theE.MinorRadius(), 2);
  }

  Conic OfHyperbola(const gp_Hypr2d& theH)
  {
    const gp_Ax22d& aP = theH.Axis();
    return make(Conic_Hyperbolic, aP.Location().XY(), aP.XDirection().XY() * theH.MajorRadius(),
                aP.YDirection().XY() * theH.MinorRadius(), 2);
  }

  Conic OfParabola(const gp_Parab2d& theP)
  {
    const gp_Ax22d& aP = theP.Axis();
    if (theP.Focal() <= gp::Resolution())
      return make(Conic_Linear, aP.Location().XY(), gp_XY(), aP.XDirection().XY(), 2);
    return make(Conic_Parabolic, aP.Location().XY(), aP.XDirection().XY() / (4.0 * theP.Focal()),
                aP.YDirection().XY(), 2);
  }

  void AddConic(const Conic& theC, double theT1, double theT2, Extent& theE)
  {
    bool isFull = false;
    if (theC.Kind == Conic_Elliptic
        && (IsInfinite(theT1) || IsInfinite(theT2) || theT2 - theT1 >= 2.0 * M_PI))
    {
      isFull = true;
      theT1 = 0.0;
      theT2 = 2.0 * M_PI;
    }
    const bool isInf1 = IsInfinite(theT1), isInf2 = IsInfinite(theT2);
    double aP[3];
    if (!isInf1)
    {
      theC.Value(theT1, aP);
      theE.AddPoint(aP);
    }
    if (!isInf2)
    {
      theC.Value(theT2, aP);
      theE.AddPoint(aP);
    }
    if (isInf1 && isInf2)
    {
      theC.Value(0.0, aP);
      theE.AddPoint(aP);
    }

    // Interior extremes of each coordinate, in closed form.
    for (int i = 0; i < theC.Dim; ++i)
    {
      const double c = theC.C[i], a = theC.A[i], b = theC.B[i];
      switch (theC.Kind)
      {
        case Conic_Linear: break;
        case Conic_Elliptic: {
          const double anAmp = std::hypot(a, b);
          if (anAmp == 0.0)
            break;
          const double anAngle = std::atan2(b, a);
          if (isFull || AngleIn(anAngle, theT1, theT2))
            theE.AddValue(i, c + anAmp);
          if (isFull || AngleIn(anAngle + M_PI, theT1, theT2))
            theE.AddValue(i, c - anAmp);
          break;
        }
        case Conic_Hyperbolic: {
          if (!(std::fabs(b) < std::fabs(a)))
            break;
          const double t = std::atanh(-b / a);
          if (t >= theT1 && t <= theT2)
            theE.AddValue(i, c + std::copysign(std::sqrt((a - b) * (a + b)), a));
          break;
        }
        case Conic_Parabolic: {
          if (a == 0.0)
            break;
          const double t = -b / (2.0 * a);
          if (t >= theT1 && t <= theT2)
            theE.AddValue(i, c - b * b / (4.0 * a));
          break;
        }
      }
    }

    // Unbounded ends: the sides the coordinates run off towards.
    for (const double aSense : { -1.0, 1.0 })
    {
      if (!(aSense < 0.0 ? isInf1 : isInf2))
        continue;
      double aScale = 0.0;
      for (int i = 0; i < theC.Dim; ++i)
        aScale = std::max(aScale, std::fabs(theC.A[i]) + std::fabs(theC.B[i]));
      // Components below 1e-14 of the curve's scale count as 0, as for Bnd_Box directions.
      const double aZero = 1.0e-14 * aScale;
      for (int i = 0; i < theC.Dim; ++i)
      {
        const double a = theC.A[i], b = theC.B[i];
        double aDir = 0.0;
        switch (theC.Kind)
        {
          case Conic_Linear: aDir = aSense * b; break;
          case Conic_Parabolic: aDir = std::fabs(a) > aZero ? a : aSense * b; break;
          case Conic_Hyperbolic:
            aDir = a + aSense * b;
            // A coordinate along an asymptote parallel to an axis tends to the centre's.
            if (std::fabs(aDir) <= aZero)
              theE.AddValue(i, theC.C[i]);
            break;
          case Conic_Elliptic: break;
        }
        if (aDir > aZero)
          theE.OpenHi[i] = true;
        else if (aDir < -aZero)
          theE.OpenLo[i] = true;
      }
    }
  }

  // ---- curves known by their points ----

  namespace
  {
    //! The root of the derivative component theI between theA (where it is
    //! theFa) and theB (theFb, of the other sign): Illinois false position,
    //! which keeps the bracket.
    double derivativeRoot(const CurveEvaluator& theF, const int theI, double theA, double theFa, double theB,
                          double theFb)
    {
      double aP[3], aD[3];
      int aSide = 0;
      double x = 0.5 * (theA + theB);
      for (int k = 0; k < 60 && theB - theA > 1.0e-15 * (std::fabs(theA) + std::fabs(theB)); ++k)
      {
        x = (theA * theFb - theB * theFa) / (theFb - theFa);
        if (!(x > theA && x < theB))
          x = 0.5 * (theA + theB);
        theF(x, aP, aD);
        const double fx = aD[theI];
        if (!(fx == fx))
          break;
        if ((fx > 0.0) == (theFa > 0.0))
        {
          theA = x;
          theFa = fx;
          if (aSide == -1)
            theFb *= 0.5;
          aSide = -1;
        }
        else
        {
          theB = x;
          theFb = fx;
          if (aSide == 1)
            theFa *= 0.5;
          aSide = 1;
        }
        if (fx == 0.0)
          break;
      }
      return x;
    }
  }

  void AddSampled(const CurveEvaluator& theF, const int theDim, const double theT1, const double theT2,
                  const std::vector<double>& theBreaks, Extent& theE)
  {
    std::vector<double> aCuts;
    aCuts.push_back(theT1);
    for (const double t : theBreaks)
      if (t > theT1 && t < theT2)
        aCuts.push_back(t);
    aCuts.push_back(theT2);
    // 8 samples per interval, at least 64 in all, at most 4,096.
    const size_t aNbIntervals = aCuts.size() - 1;
    const int aPer = int(std::min<size_t>(512, std::max<size_t>(8, (64 + aNbIntervals - 1) / aNbIntervals)));
    std::vector<double> aT;
    for (size_t k = 0; k < aNbIntervals && aT.size() < 4096; ++k)
      for (int j = 0; j < aPer; ++j)
        aT.push_back(aCuts[k] + (aCuts[k + 1] - aCuts[k]) * j / aPer);
    aT.push_back(theT2);

    std::vector<double> aPnts(aT.size() * 3), aDers(aT.size() * 3);
    for (size_t j = 0; j < aT.size(); ++j)
    {
      theF(aT[j], &aPnts[j * 3], &aDers[j * 3]);
      theE.AddPoint(&aPnts[j * 3]);
    }
    double aP[3], aD[3];
    for (int i = 0; i < theDim; ++i)
      for (size_t j = 0; j + 1 < aT.size(); ++j)
      {
        const double d0 = aDers[j * 3 + size_t(i)], d1 = aDers[(j + 1) * 3 + size_t(i)];
        if (!((d0 > 0.0 && d1 < 0.0) || (d0 < 0.0 && d1 > 0.0)))
          continue;
        theF(derivativeRoot(theF, i, aT[j], d0, aT[j + 1], d1), aP, aD);
        theE.AddPoint(aP);
      }
  }

  void Pieces(const Spline& theS, const double theT1, const double theT2, std::vector<double>& thePieces)
  {
    thePieces.clear();
    const double aFirst = theS.First(), aLast = theS.Last();
    if (theS.Period <= 0.0 || IsInfinite(theT1) || IsInfinite(theT2))
    {
      const double a = std::max(theT1, aFirst), b = std::min(theT2, aLast);
      if (a <= b)
      {
        thePieces.push_back(a);
        thePieces.push_back(b);
      }
      else
      {
        // A range outside the curve's: its nearest end.
        const double t = theT2 < aFirst ? aFirst : aLast;
        thePieces.push_back(t);
        thePieces.push_back(t);
      }
      return;
    }
    const double aPeriod = theS.Period;
    if (theT2 - theT1 >= aPeriod)
    {
      thePieces.push_back(aFirst);
      thePieces.push_back(aLast);
      return;
    }
    double a = theT1 - aPeriod * std::floor((theT1 - aFirst) / aPeriod);
    if (a >= aLast)
      a = aFirst;
    const double b = a + (theT2 - theT1);
    thePieces.push_back(a);
    thePieces.push_back(std::min(b, aLast));
    if (b > aLast)
    {
      thePieces.push_back(aFirst);
      thePieces.push_back(std::min(aFirst + (b - aLast), aLast));
    }
  }
}

namespace BndLib_Extent
{
  bool IsValid(const Spline& theS)
  {
    if (theS.Degree < 1 || theS.Degree > 25 || theS.Knots.size() < size_t(2 * theS.Degree + 2))
      return false;
    if (theS.Poles.size() != size_t(theS.NbPoles()) * size_t(theS.Stride()))
      return false;
    for (size_t i = 0; i + 1 < theS.Knots.size(); ++i)
      if (!(theS.Knots[i] <= theS.Knots[i + 1]))
        return false;
    if (!(theS.First() < theS.Last()) || !std::isfinite(theS.First()) || !std::isfinite(theS.Last()))
      return false;
    for (size_t i = 0; i < theS.Poles.size(); ++i)
    {
      if (!std::isfinite(theS.Poles[i]))
        return false;
      if (theS.Rational && (i + 1) % size_t(theS.Stride()) == 0 && !(theS.Poles[i] > 0.0))
        return false;
    }
    return true;
  }
}
