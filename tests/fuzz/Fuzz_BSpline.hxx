#ifndef Fuzz_BSpline_HeaderFile
#define Fuzz_BSpline_HeaderFile

// Feeds B-spline and Bezier constructors with data decoded from any bytes,
// then evaluates and edits what they accept. Shared by the fuzz target and
// the replay of its corpus in the test suite.

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Fuzz_BSpline
{
  //! Reads bytes; past the end it reads zeros.
  class Reader
  {
  public:
    Reader(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize) {}

    std::uint8_t Byte() { return myPos < mySize ? myData[myPos++] : 0; }

    //! Mostly plain values; a marker byte gives 8 raw bytes (NaN, infinities, huge values).
    double Real(double theBase)
    {
      const std::uint8_t b = Byte();
      if (b < 250)
        return theBase + (b - 64) / 16.0;
      double v = 0.0;
      std::uint8_t aRaw[8];
      for (std::uint8_t& r : aRaw)
        r = Byte();
      std::memcpy(&v, aRaw, sizeof(v));
      return v;
    }

    int Mult()
    {
      const std::uint8_t b = Byte();
      if (b == 255)
        return INT_MAX;
      return static_cast<std::int8_t>(b) % 30;
    }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
  };

  struct Knots
  {
    int Degree = 0;
    bool Periodic = false;
    TColStd_Array1OfReal Values;
    TColStd_Array1OfInteger Mults;
    int NbPoles = 0;
  };

  inline Knots ReadKnots(Reader& theR, bool thePeriodic)
  {
    Knots k;
    k.Periodic = thePeriodic;
    k.Degree = static_cast<std::int8_t>(theR.Byte()) % 28;
    const int n = theR.Byte() % 10;
    if (n > 0)
    {
      k.Values.Resize(1, n, false);
      k.Mults.Resize(1, n, false);
    }
    double u = 0.0;
    long long aSum = 0;
    for (int i = 1; i <= n; ++i)
    {
      u = theR.Real(u + 4.0);
      k.Values(i) = u;
      k.Mults(i) = theR.Mult();
      aSum += k.Mults(i);
    }
    // Mostly the count the rule asks for, sometimes one off; never a huge array.
    long long aNb = n > 0 ? (thePeriodic ? aSum - k.Mults(n) : aSum - k.Degree - 1) : 2;
    aNb += int(theR.Byte() % 3) - 1;
    k.NbPoles = int(std::max(1LL, std::min(aNb, 300LL)));
    return k;
  }

  template <class Array>
  void ReadPoints(Reader& theR, Array& thePoles)
  {
    for (auto& p : thePoles)
      for (int c = 1; c <= (std::is_same<typename Array::value_type, gp_Pnt2d>::value ? 2 : 3); ++c)
        p.SetCoord(c, theR.Real(0.0));
  }

  template <class Array>
  void ReadWeights(Reader& theR, Array& theWeights)
  {
    for (double& w : theWeights)
      w = theR.Real(5.0);
  }

  //! Values, derivatives and edits of a curve that the constructor took.
  template <class Curve>
  void Exercise(Reader& theR, const quorvane::handle<Curve>& theC)
  {
    const double a = theC->FirstParameter(), b = theC->LastParameter();
    for (double u : {a, b, 0.5 * (a + b), theR.Real(a), theR.Real(b)})
    {
      typename std::remove_reference<decltype(theC->Value(u))>::type P;
      decltype(theC->DN(u, 1)) V1, V2, V3;
      theC->D3(u, P, V1, V2, V3);
      (void)theC->DN(u, 1 + theR.Byte() % 30);
    }
    const std::uint8_t anOps = theR.Byte();
    try
    {
      if (anOps & 1)
        theC->InsertKnot(theR.Real(0.5 * (a + b)), 1 + theR.Byte() % 4, 1e-9);
      if (anOps & 2)
        theC->Segment(theR.Real(a), theR.Real(b));
      if (anOps & 4)
        theC->SetPeriodic();
      if (anOps & 8)
        theC->SetNotPeriodic();
      if (anOps & 16)
        theC->IncreaseDegree(theC->Degree() + theR.Byte() % 4);
      if (anOps & 32)
        theC->RemoveKnot(1 + theR.Byte() % theC->NbKnots(), theR.Byte() % 4, theR.Real(0.0));
      if (anOps & 64)
        theC->SetOrigin(1 + theR.Byte() % theC->NbKnots());
      if (anOps & 128)
        theC->Reverse();
    }
    catch (const Standard_DomainError&)
    {
      // empty pieces, knots outside a range, degrees above the maximum, a
      // new origin of a curve that is not periodic (Standard_NoSuchObject)
    }
    (void)theC->Value(0.5 * (theC->FirstParameter() + theC->LastParameter()));
  }

  //! Decodes theData; returns 1 when a constructor accepted it, 0 when it was refused.
  inline int Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader r(theData, theSize);
    const std::uint8_t aKind = r.Byte() % 5, aFlags = r.Byte();
    const bool aRational = (aFlags & 2) != 0;
    try
    {
      switch (aKind)
      {
        case 0:
        case 1: {
          const Knots k = ReadKnots(r, (aFlags & 1) != 0);
          TColStd_Array1OfReal aW(1, k.NbPoles);
          if (aKind == 0)
          {
            TColgp_Array1OfPnt P(1, k.NbPoles);
            ReadPoints(r, P);
            ReadWeights(r, aW);
            quorvane::handle<Geom_BSplineCurve> C =
              aRational ? new Geom_BSplineCurve(P, aW, k.Values, k.Mults, k.Degree, k.Periodic)
                        : new Geom_BSplineCurve(P, k.Values, k.Mults, k.Degree, k.Periodic);
            Exercise(r, C);
          }
          else
          {
            TColgp_Array1OfPnt2d P(1, k.NbPoles);
            ReadPoints(r, P);
            ReadWeights(r, aW);
            quorvane::handle<Geom2d_BSplineCurve> C =
              aRational ? new Geom2d_BSplineCurve(P, aW, k.Values, k.Mults, k.Degree, k.Periodic)
                        : new Geom2d_BSplineCurve(P, k.Values, k.Mults, k.Degree, k.Periodic);
            Exercise(r, C);
          }
          return 1;
        }
        case 2: {
          const Knots ku = ReadKnots(r, (aFlags & 1) != 0), kv = ReadKnots(r, (aFlags & 4) != 0);
          if (ku.NbPoles > 40 || kv.NbPoles > 40)
            return 0;
          TColgp_Array2OfPnt P(1, ku.NbPoles, 1, kv.NbPoles);
          TColStd_Array2OfReal W(1, ku.NbPoles, 1, kv.NbPoles);
          ReadPoints(r, P);
          ReadWeights(r, W);
          quorvane::handle<Geom_BSplineSurface> S =
            aRational ? new Geom_BSplineSurface(P, W, ku.Values, kv.Values, ku.Mults, kv.Mults, ku.Degree, kv.Degree,
                                                ku.Periodic, kv.Periodic)
                      : new Geom_BSplineSurface(P, ku.Values, kv.Values, ku.Mults, kv.Mults, ku.Degree, kv.Degree,
                                                ku.Periodic, kv.Periodic);
          double u1, u2, v1, v2;
          S->Bounds(u1, u2, v1, v2);
          gp_Pnt aP;
          gp_Vec D[9];
          S->D3(r.Real(u1), r.Real(v2), aP, D[0], D[1], D[2], D[3], D[4], D[5], D[6], D[7], D[8]);
          (void)S->DN(r.Real(u2), r.Real(v1), r.Byte() % 5, 1 + r.Byte() % 5);
          (void)S->UIso(r.Real(u1))->Value(v1);
          try
          {
            if (aFlags & 8)
              S->Segment(r.Real(u1), r.Real(u2), r.Real(v1), r.Real(v2));
            if (aFlags & 16)
              S->ExchangeUV();
            if (aFlags & 32)
              S->IncreaseDegree(S->UDegree() + 1, S->VDegree());
            if (aFlags & 64)
              S->SetVNotPeriodic();
          }
          catch (const Standard_DomainError&)
          {
          }
          S->Bounds(u1, u2, v1, v2);
          (void)S->Value(0.5 * (u1 + u2), 0.5 * (v1 + v2));
          return 1;
        }
        case 3: {
          TColgp_Array1OfPnt P(1, 1 + r.Byte() % 30);
          TColStd_Array1OfReal W(1, P.Length());
          ReadPoints(r, P);
          ReadWeights(r, W);
          quorvane::handle<Geom_BezierCurve> C = aRational ? new Geom_BezierCurve(P, W) : new Geom_BezierCurve(P);
          (void)C->DN(r.Real(0.0), 1 + r.Byte() % 30);
          C->Segment(r.Real(0.0), r.Real(1.0));
          C->Increase(C->Degree() + r.Byte() % 3);
          (void)C->Value(r.Real(0.5));
          return 1;
        }
        default: {
          TColgp_Array2OfPnt P(1, 1 + r.Byte() % 28, 1, 1 + r.Byte() % 28);
          TColStd_Array2OfReal W(1, P.NbRows(), 1, P.NbColumns());
          ReadPoints(r, P);
          ReadWeights(r, W);
          quorvane::handle<Geom_BezierSurface> S =
            aRational ? new Geom_BezierSurface(P, W) : new Geom_BezierSurface(P);
          (void)S->DN(r.Real(0.0), r.Real(1.0), 1 + r.Byte() % 4, r.Byte() % 4);
          S->Segment(r.Real(0.0), r.Real(1.0), r.Real(0.0), r.Real(1.0));
          (void)S->VIso(r.Real(0.5))->Value(0.5);
          return 1;
        }
      }
    }
    catch (const Standard_ConstructionError&)
    {
      return 0;
    }
  }
}

#endif
