#include <GCPnts_Sampler.pxx>

#include <Precision.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace GCPnts_Sampler
{
  namespace
  {
    struct CurvePoint
    {
      double T = 0.0;
      gp_XYZ P, D;
    };

    //! A span and its samples at 0, 1/4, 1/2, 3/4 and 1 of its range.
    struct Span
    {
      CurvePoint S[5];
    };

    bool evaluate(const Adaptor3d_Curve& theC, const double theT, CurvePoint& theS)
    {
      gp_Pnt aP;
      gp_Vec aD;
      theC.D1(theT, aP, aD);
      theS.T = theT;
      theS.P = aP.XYZ();
      theS.D = aD.XYZ();
      return std::isfinite(aP.X()) && std::isfinite(aP.Y()) && std::isfinite(aP.Z()) && std::isfinite(aD.X())
             && std::isfinite(aD.Y()) && std::isfinite(aD.Z());
    }

    //! Distance of theP from the segment [theA, theB] (from theA when the segment is a point).
    double segmentDistance(const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB)
    {
      const gp_XYZ aChord = theB - theA, aRel = theP - theA;
      const double aSq = aChord.SquareModulus();
      if (aSq <= 0.0)
        return aRel.Modulus();
      const double s = std::max(0.0, std::min(1.0, aRel.Dot(aChord) / aSq));
      return (aRel - aChord * s).Modulus();
    }

    //! The largest distance of the curve from the chord: the samples', and
    //! the peak of the parabola through them when it lies between them (the
    //! curve may swell most off the middle).
    double deviation(const Span& theSpan)
    {
      const gp_XYZ& a = theSpan.S[0].P;
      const gp_XYZ& b = theSpan.S[4].P;
      const double d1 = segmentDistance(theSpan.S[1].P, a, b), d2 = segmentDistance(theSpan.S[2].P, a, b),
                   d3 = segmentDistance(theSpan.S[3].P, a, b);
      double aMax = std::max(d1, std::max(d2, d3));
      // Parabola through (-1, d1), (0, d2), (1, d3) in units of a quarter span.
      const double aCurv = d1 - 2.0 * d2 + d3;
      if (aCurv < 0.0)
      {
        const double x = 0.5 * (d1 - d3) / aCurv;
        if (x > -1.0 && x < 1.0)
          aMax = std::max(aMax, d2 - 0.25 * (d1 - d3) * x);
      }
      return aMax;
    }

    //! The turn of the tangent along the span: the angles between the
    //! tangents of consecutive samples, added (null tangents are passed over).
    double turn(const Span& theSpan)
    {
      double aSum = 0.0;
      const gp_XYZ* aPrev = nullptr;
      for (const CurvePoint& aS : theSpan.S)
      {
        if (aS.D.SquareModulus() <= 0.0)
          continue;
        if (aPrev != nullptr)
          aSum += std::atan2(aPrev->Crossed(aS.D).Modulus(), aPrev->Dot(aS.D));
        aPrev = &aS.D;
      }
      return aSum;
    }

    double polygonLength(const Span& theSpan)
    {
      double aLength = 0.0;
      for (int k = 0; k < 4; ++k)
        aLength += (theSpan.S[k + 1].P - theSpan.S[k].P).Modulus();
      return aLength;
    }

    bool needsSplit(const Span& theSpan, const Limits& theLimits)
    {
      const double t0 = theSpan.S[0].T, t4 = theSpan.S[4].T;
      // Parameters must still tell the eighths of the span apart.
      if (!(t4 - t0 > theLimits.UTol) || !(t0 + 0.125 * (t4 - t0) > t0) || !(t4 - 0.125 * (t4 - t0) < t4))
        return false;
      if (polygonLength(theSpan) < theLimits.MinLen)
        return false;
      if (deviation(theSpan) > theLimits.Deflection)
        return true;
      return theLimits.AngularDeflection > 0.0 && turn(theSpan) > theLimits.AngularDeflection;
    }

    //! The tangent at theT seen from the side of theToward: a hair inside
    //! the span, so that a corner's other side is never taken.
    bool inwardTangent(const Adaptor3d_Curve& theC, const double theT, const double theToward, gp_XYZ& theD)
    {
      const double t = theT + 1.0e-9 * (theToward - theT);
      if (t == theT)
        return true;
      CurvePoint aS;
      if (!evaluate(theC, t, aS))
        return false;
      theD = aS.D;
      return true;
    }

    bool isFinite(const double theT)
    {
      return std::isfinite(theT) && !Precision::IsInfinite(theT);
    }
  }

  void Breaks(const Adaptor3d_Curve& theC, const double theU1, const double theU2, const GeomAbs_Shape theShape,
              std::vector<double>& theBreaks)
  {
    const Standard_Integer aNb = theC.NbIntervals(theShape);
    if (aNb < 2)
      return;
    TColStd_Array1OfReal aT(1, aNb + 1);
    theC.Intervals(aT, theShape);
    for (Standard_Integer i = 2; i <= aNb; ++i)
      if (aT(i) > theU1 && aT(i) < theU2)
        theBreaks.push_back(aT(i));
  }

  Status Sample(const Adaptor3d_Curve& theC, double theU1, double theU2, const Limits& theLimits,
                NCollection_Sequence<double>& theParams, NCollection_Sequence<gp_Pnt>& thePoints)
  {
    theParams.Clear();
    thePoints.Clear();
    if (!isFinite(theU1) || !isFinite(theU2) || !std::isfinite(theLimits.Deflection) || !(theLimits.Deflection > 0.0)
        || !std::isfinite(theLimits.AngularDeflection) || theLimits.AngularDeflection < 0.0)
      return Status::Failed;
    if (theU1 > theU2)
      std::swap(theU1, theU2);
    const int aMinPoints = std::max(2, std::min(theLimits.MinPoints, THE_MAX_POINTS));

    // The first cuts: the breaks of continuity and an even division into the fewest points asked.
    std::vector<double> aCuts;
    if (theC.GetType() != GeomAbs_Line)
      Breaks(theC, theU1, theU2, theLimits.Breaks, aCuts);
    for (int i = 1; i + 1 < aMinPoints; ++i)
      aCuts.push_back(theU1 + (theU2 - theU1) * i / (aMinPoints - 1));
    std::sort(aCuts.begin(), aCuts.end());
    aCuts.erase(std::unique(aCuts.begin(), aCuts.end()), aCuts.end());
    if (aCuts.size() + 2 > size_t(THE_MAX_POINTS))
    {
      // More breaks than points allowed: an even choice of them.
      std::vector<double> aKept;
      for (int i = 0; i + 2 < THE_MAX_POINTS; ++i)
        aKept.push_back(aCuts[size_t(double(i) * double(aCuts.size()) / double(THE_MAX_POINTS - 2))]);
      aCuts.swap(aKept);
    }
    aCuts.insert(aCuts.begin(), theU1);
    aCuts.push_back(theU2);

    auto fail = [&]() {
      theParams.Clear();
      thePoints.Clear();
      return Status::Failed;
    };
    std::vector<CurvePoint> anEnds(aCuts.size());
    for (size_t k = 0; k < aCuts.size(); ++k)
      if (!evaluate(theC, aCuts[k], anEnds[k]))
        return fail();

    auto emit = [&](const CurvePoint& theS) {
      theParams.Append(theS.T);
      thePoints.Append(gp_Pnt(theS.P));
    };
    emit(anEnds.front());
    if (theC.GetType() == GeomAbs_Line || theU1 == theU2)
    {
      for (size_t k = 1; k < anEnds.size(); ++k)
        emit(anEnds[k]);
      return Status::Done;
    }

    // Depth first, left half first, so that points come out in order.
    Status aStatus = Status::Done;
    size_t aTotal = aCuts.size();
    std::vector<Span> aStack;
    for (size_t k = 1; k < anEnds.size(); ++k)
    {
      Span aFirst;
      aFirst.S[0] = anEnds[k - 1];
      aFirst.S[4] = anEnds[k];
      const double a = anEnds[k - 1].T, b = anEnds[k].T;
      for (int j = 1; j <= 3; ++j)
        if (!evaluate(theC, a + (b - a) * j / 4.0, aFirst.S[j]))
          return fail();
      // At a break the tangent has two sides: each span turns from its own.
      if (!inwardTangent(theC, a, b, aFirst.S[0].D) || !inwardTangent(theC, b, a, aFirst.S[4].D))
        return fail();
      aStack.push_back(aFirst);
      while (!aStack.empty())
      {
        const Span aSpan = aStack.back();
        aStack.pop_back();
        if (!needsSplit(aSpan, theLimits))
        {
          emit(aSpan.S[4]);
          continue;
        }
        if (aTotal >= size_t(THE_MAX_POINTS))
        {
          aStatus = Status::Capped;
          emit(aSpan.S[4]);
          continue;
        }
        ++aTotal;
        Span aLeft, aRight;
        aLeft.S[0] = aSpan.S[0];
        aLeft.S[2] = aSpan.S[1];
        aLeft.S[4] = aSpan.S[2];
        aRight.S[0] = aSpan.S[2];
        aRight.S[2] = aSpan.S[3];
        aRight.S[4] = aSpan.S[4];
        for (Span* aHalf : { &aLeft, &aRight })
          for (const int j : { 1, 3 })
            if (!evaluate(theC, 0.5 * (aHalf->S[j - 1].T + aHalf->S[j + 1].T), aHalf->S[j]))
              return fail();
        aStack.push_back(aRight);
        aStack.push_back(aLeft);
      }
    }
    return aStatus;
  }
}
