#include <Extrema_ExtPC.hxx>

#include <ElCLib.hxx>
#include <Extrema_Roots.pxx>
#include <Precision.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
  constexpr int THE_MAX_SAMPLES = 4096;
  constexpr int THE_MAX_STEPS = 30;
  //! Samples of the closed forms' safety net: pairs of roots closer than
  //! this step come from the polynomial roots instead.
  constexpr int THE_CONIC_SAMPLES = 64;

  bool isFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! g = C'.(C - P), half the derivative of the square distance, and g'.
  struct Deriv
  {
    Standard_Real G = 0.0;
    Standard_Real DG = 0.0;
    gp_Pnt Pnt;
    gp_Vec D1;
  };

  Deriv derive(const Adaptor3d_Curve& theC, const gp_Pnt& theP, const Standard_Real theT)
  {
    Deriv d;
    gp_Vec aD2;
    theC.D2(theT, d.Pnt, d.D1, aD2);
    const gp_XYZ aD = d.Pnt.XYZ() - theP.XYZ();
    d.G = d.D1.XYZ().Dot(aD);
    d.DG = d.D1.SquareMagnitude() + aD2.XYZ().Dot(aD);
    return d;
  }

  //! The rounding level of g: below it its sign means nothing.
  Standard_Real noise(const gp_Vec& theD1, const gp_Pnt& theC, const gp_Pnt& theP)
  {
    return 64.0 * DBL_EPSILON * theD1.Magnitude()
           * (theC.XYZ().Modulus() + theP.XYZ().Modulus() + theC.Distance(theP));
  }

  int signOf(const Standard_Real theG, const Standard_Real theNoise)
  {
    return theG > theNoise ? 1 : (theG < -theNoise ? -1 : 0);
  }

  bool converged(const Standard_Real theStep, const Standard_Real theT, const Standard_Real theScale)
  {
    return std::fabs(theStep) <= 8.0 * DBL_EPSILON * (std::fabs(theT) + theScale);
  }

  struct Root
  {
    Standard_Real T;
    gp_Pnt P;
  };

  //! The root of g in [theA, theB], where g changes sign (theGA has the sign
  //! of the low end): Newton steps kept inside a bracket that shrinks with
  //! every step, halving where Newton would leave it. Its point comes with it.
  Root rootInBracket(const Adaptor3d_Curve& theC, const gp_Pnt& theP, Standard_Real theA, Standard_Real theB,
                     Standard_Real theGA, const Standard_Real theGB, const Standard_Real theScale)
  {
    Standard_Real t = theGA != theGB ? theA + (theB - theA) * theGA / (theGA - theGB) : 0.5 * (theA + theB);
    if (!(t >= theA && t <= theB))
      t = 0.5 * (theA + theB);
    for (int i = 0; i < THE_MAX_STEPS; ++i)
    {
      const Deriv d = derive(theC, theP, t);
      if (d.G == 0.0 || !std::isfinite(d.G))
        return {t, d.Pnt};
      const Standard_Real aNewton = -d.G / d.DG;
      // A last step this small leaves an error of its square: taken without
      // another evaluation (and near the root the sign of g is rounding).
      if (std::fabs(aNewton) <= 1.0e-9 * (std::fabs(t) + theScale) && t + aNewton >= theA && t + aNewton <= theB)
        return {t + aNewton, d.Pnt.Translated(d.D1 * aNewton)};
      if (converged(aNewton, t, theScale))
        return {t, d.Pnt};
      if ((d.G < 0.0) == (theGA < 0.0))
        theA = t;
      else
        theB = t;
      Standard_Real aNext = t + aNewton;
      if (!(aNext > theA && aNext < theB))
        aNext = 0.5 * (theA + theB);
      const Standard_Real aStep = aNext - t;
      t = aNext;
      if (converged(aStep, t, theScale) || converged(theB - theA, t, theScale))
        break;
    }
    return {t, theC.Value(t)};
  }

  //! Newton steps on g from theT, kept in [theLow, theHigh].
  Standard_Real polishSeed(const Adaptor3d_Curve& theC, const gp_Pnt& theP, Standard_Real theT,
                           const Standard_Real theLow, const Standard_Real theHigh, const Standard_Real theScale)
  {
    for (int i = 0; i < THE_MAX_STEPS; ++i)
    {
      const Deriv d = derive(theC, theP, theT);
      if (d.DG == 0.0 || !std::isfinite(d.G) || !std::isfinite(d.DG))
        break;
      const Standard_Real aNext = std::min(theHigh, std::max(theLow, theT - d.G / d.DG));
      const Standard_Real aStep = aNext - theT;
      theT = aNext;
      if (converged(aStep, theT, theScale))
        break;
    }
    return theT;
  }

  struct Candidate
  {
    Candidate(const Standard_Real theT, const Standard_Boolean theIsMin) : T(theT), IsMin(theIsMin) {}
    Candidate(const Standard_Real theT, const Standard_Boolean theIsMin, const gp_Pnt& theP)
        : T(theT), IsMin(theIsMin), HasPoint(Standard_True), P(theP)
    {
    }
    Standard_Real T;
    Standard_Boolean IsMin;
    Standard_Boolean HasPoint = Standard_False; //!< P is the point at T
    gp_Pnt P;
  };
}

//! The spans of a curve without a closed form: between its knots (or
//! intervals of C2 continuity), each with a box holding the curve over it
//! and its nodes once read.
struct Extrema_ExtPC::Spans
{
  struct Node
  {
    Standard_Real T;
    gp_Pnt P;
    gp_Vec D1; //!< at the span's ends, taken just inside: a corner shows both sides
    //! The rounding level of g for a point at the origin; a point P adds |P| times Slope.
    Standard_Real Noise0, Slope;
  };
  struct Span
  {
    Standard_Real A, B;
    //! The box holds the curve over [A, B] (its poles' box), less Margin:
    //! for others it is the box of the nodes and Margin their largest step.
    gp_XYZ Min, Max;
    Standard_Real Margin = 0.0;
    //! Whether the derivative at an end must be taken just inside: the
    //! curve may turn a corner there (unknown for curves without knots).
    bool CornerA = true, CornerB = true;
    std::vector<Node> Nodes;
  };
  std::vector<Span> Items;
  int PerSpan = 8;
  //! Boxes over runs of neighbouring spans, halved down to one span: the
  //! nearest search opens them nearest first. The root is the last.
  struct Box
  {
    gp_XYZ Min, Max;
    Standard_Real Margin;
    int Left, Right; //!< children, or -1 and the span for a leaf
  };
  std::vector<Box> Tree;

  //! The box over spans [theLo, theHi), its index.
  int Build(const size_t theLo, const size_t theHi)
  {
    Box aB;
    if (theHi - theLo == 1)
    {
      const Span& aS = Items[theLo];
      aB = {aS.Min, aS.Max, aS.Margin, -1, int(theLo)};
    }
    else
    {
      const size_t aMid = (theLo + theHi) / 2;
      const int l = Build(theLo, aMid), r = Build(aMid, theHi);
      const Box &a = Tree[l], &b = Tree[r];
      aB.Min.SetCoord(std::min(a.Min.X(), b.Min.X()), std::min(a.Min.Y(), b.Min.Y()), std::min(a.Min.Z(), b.Min.Z()));
      aB.Max.SetCoord(std::max(a.Max.X(), b.Max.X()), std::max(a.Max.Y(), b.Max.Y()), std::max(a.Max.Z(), b.Max.Z()));
      aB.Margin = std::max(a.Margin, b.Margin);
      aB.Left = l;
      aB.Right = r;
    }
    Tree.push_back(aB);
    return int(Tree.size()) - 1;
  }

  //! Samples span theS of theC (once).
  void Read(const Adaptor3d_Curve& theC, Span& theS) const
  {
    if (!theS.Nodes.empty())
      return;
    const Standard_Real anInside = 1.0e-9 * (theS.B - theS.A);
    // Kept only whole: a span that failed once fails again rather than reading as short.
    std::vector<Node> aNodes;
    aNodes.reserve(PerSpan + 1);
    for (int k = 0; k <= PerSpan; ++k)
    {
      Node n;
      n.T = k == PerSpan ? theS.B : theS.A + (theS.B - theS.A) * k / PerSpan;
      theC.D1(n.T, n.P, n.D1);
      if ((k == 0 && theS.CornerA) || (k == PerSpan && theS.CornerB))
      {
        gp_Pnt aQ;
        theC.D1(k == 0 ? n.T + anInside : n.T - anInside, aQ, n.D1);
      }
      if (!isFinite(n.P.XYZ()) || !isFinite(n.D1.XYZ()))
        throw Standard_Failure("Extrema_ExtPC: the curve gives no point");
      // noise() for a point P: 64 eps |C'| (|C| + |P| + |C - P|) <= 128 eps |C'| (|C| + |P|).
      n.Slope = 128.0 * DBL_EPSILON * n.D1.Magnitude();
      n.Noise0 = n.Slope * n.P.XYZ().Modulus();
      aNodes.push_back(n);
    }
    theS.Nodes = std::move(aNodes);
  }
};

namespace
{
  //! The breaks of theC in [theU1, theU2] where it is less than theShape.
  std::vector<Standard_Real> breaksOf(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                                      const GeomAbs_Shape theShape)
  {
    const Standard_Integer n = theC.NbIntervals(theShape);
    TColStd_Array1OfReal aT(1, n + 1);
    theC.Intervals(aT, theShape);
    std::vector<Standard_Real> aBreaks(aT.begin(), aT.end());
    aBreaks.front() = theU1;
    aBreaks.back() = theU2;
    return aBreaks;
  }

  void grow(gp_XYZ& theMin, gp_XYZ& theMax, const gp_XYZ& theP)
  {
    theMin.SetCoord(std::min(theMin.X(), theP.X()), std::min(theMin.Y(), theP.Y()), std::min(theMin.Z(), theP.Z()));
    theMax.SetCoord(std::max(theMax.X(), theP.X()), std::max(theMax.Y(), theP.Y()), std::max(theMax.Z(), theP.Z()));
  }

  //! The square distance from theP to a box (0 inside).
  Standard_Real boxSquareDistance(const gp_XYZ& theMin, const gp_XYZ& theMax, const gp_Pnt& theP)
  {
    Standard_Real aSq = 0.0;
    for (int c = 1; c <= 3; ++c)
    {
      const Standard_Real x = theP.Coord(c);
      const Standard_Real e = x < theMin.Coord(c) ? theMin.Coord(c) - x : (x > theMax.Coord(c) ? x - theMax.Coord(c) : 0.0);
      aSq += e * e;
    }
    return aSq;
  }

  //! Whether theC may have a corner at theT: a knot inside the curve's
  //! range (or a periodic curve's seam) of multiplicity degree or more.
  bool cornerAt(const Geom_BSplineCurve& theC, const Standard_Real theT, const Standard_Integer theFirstKnot,
                const Standard_Integer theLastKnot)
  {
    Standard_Real t = theT;
    if (theC.IsPeriodic())
      theC.PeriodicNormalization(t);
    const TColStd_Array1OfReal& K = theC.Knots();
    const Standard_Real aTol = 1.0e-12 * (1.0 + std::fabs(t));
    const auto it = std::lower_bound(K.begin(), K.end(), t - aTol);
    if (it == K.end() || *it > t + aTol)
      return false;
    const Standard_Integer i = K.Lower() + Standard_Integer(it - K.begin());
    if (!theC.IsPeriodic() && (i <= theFirstKnot || i >= theLastKnot))
      return false;
    return theC.Multiplicity(i) >= theC.Degree();
  }

  //! The box of the poles that shape theC over [theA, theB] (a span of
  //! theSpline, non-periodic, or a Bezier curve): by the convex hull
  //! property it holds the curve there.
  bool poleBox(const Adaptor3d_Curve& theC, const quorvane::handle<Geom_BSplineCurve>& theSpline,
               const Standard_Real theA, const Standard_Real theB, gp_XYZ& theMin, gp_XYZ& theMax)
  {
    theMin.SetCoord(RealLast(), RealLast(), RealLast());
    theMax.SetCoord(-RealLast(), -RealLast(), -RealLast());
    if (theC.GetType() == GeomAbs_BezierCurve)
    {
      const auto aB = theC.Bezier();
      for (Standard_Integer i = 1; i <= aB->NbPoles(); ++i)
        grow(theMin, theMax, aB->Pole(i).XYZ());
      return true;
    }
    if (theSpline.IsNull())
      return false;
    // The flat knots U(1 .. n + p + 1): the span U(k) <= t < U(k + 1), k in
    // [p + 1, n], is shaped by poles k - p .. k. [theA, theB] may cover
    // several spans (equal steps past the sample cap): poles of them all.
    const Standard_Integer p = theSpline->Degree(), n = theSpline->NbPoles();
    const TColStd_Array1OfReal& U = theSpline->KnotSequence();
    Standard_Real a = theA, b = theB;
    const Standard_Real aPeriod = theC.IsPeriodic() ? theC.Period() : 0.0;
    if (aPeriod > 0.0)
    {
      const Standard_Real aFirst = theSpline->FirstParameter();
      a = ElCLib::InPeriod(theA, aFirst, aFirst + aPeriod);
      b = a + (theB - theA);
      if (b > aFirst + aPeriod * (1.0 + 1.0e-12))
      {
        // across the seam: every pole
        a = aFirst;
        b = aFirst + aPeriod;
      }
    }
    auto span = [&](const Standard_Real t, const bool theFromLeft) {
      const auto it = theFromLeft ? std::lower_bound(U.begin(), U.end(), t) : std::upper_bound(U.begin(), U.end(), t);
      const Standard_Integer k = U.Lower() + Standard_Integer(it - U.begin()) - 1;
      return std::max(U.Lower() + p, std::min(k, U.Lower() + n - 1)) - U.Lower() + 1;
    };
    const Standard_Integer k1 = span(a, false), k2 = std::max(k1, span(b, true));
    for (Standard_Integer i = k1 - p; i <= k2; ++i)
      grow(theMin, theMax, theSpline->Pole(i).XYZ());
    return true;
  }
}

Extrema_ExtPC::Extrema_ExtPC() = default;

Extrema_ExtPC::Extrema_ExtPC(const Extrema_ExtPC& theOther)
{
  *this = theOther;
}

Extrema_ExtPC& Extrema_ExtPC::operator=(const Extrema_ExtPC& theOther)
{
  if (this == &theOther)
    return *this;
  myCurve = theOther.myCurve;
  myUMin = theOther.myUMin;
  myUSup = theOther.myUSup;
  myTol = theOther.myTol;
  myDone = theOther.myDone;
  mySpans.reset(theOther.mySpans ? new Spans(*theOther.mySpans) : nullptr);
  myPoints = theOther.myPoints;
  mySqDist = theOther.mySqDist;
  myIsMin = theOther.myIsMin;
  return *this;
}

Extrema_ExtPC::~Extrema_ExtPC() = default;

Extrema_ExtPC::Extrema_ExtPC(const gp_Pnt& theP, const Adaptor3d_Curve& theC, const Standard_Real theTol)
{
  Initialize(theC, theC.FirstParameter(), theC.LastParameter(), theTol);
  Perform(theP);
  myCurve = nullptr;
}

Extrema_ExtPC::Extrema_ExtPC(const gp_Pnt& theP, const Adaptor3d_Curve& theC, const Standard_Real theUMin,
                             const Standard_Real theUSup, const Standard_Real theTol)
{
  Initialize(theC, theUMin, theUSup, theTol);
  Perform(theP);
  myCurve = nullptr;
}

void Extrema_ExtPC::Initialize(const Adaptor3d_Curve& theC, const Standard_Real theUMin,
                               const Standard_Real theUSup, const Standard_Real theTol)
{
  myCurve = &theC;
  myUMin = std::min(theUMin, theUSup);
  myUSup = std::max(theUMin, theUSup);
  myTol = std::isfinite(theTol) && theTol > 0.0 ? theTol : Precision::PConfusion();
  myDone = Standard_False;
  mySpans.reset();
  myPoints.Clear();
  mySqDist.Clear();
  myIsMin.Clear();
  if (std::isnan(theUMin) || std::isnan(theUSup))
  {
    myCurve = nullptr;
    return;
  }
  switch (theC.GetType())
  {
    case GeomAbs_Line:
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola: return;
    default: break;
  }
  if (Precision::IsInfinite(myUMin) || Precision::IsInfinite(myUSup))
    return;
  try
  {
    std::vector<Standard_Real> aBreaks = breaksOf(theC, myUMin, myUSup, GeomAbs_CN);
    std::unique_ptr<Spans> aSpans(new Spans());
    const bool aPoles = theC.GetType() == GeomAbs_BSplineCurve || theC.GetType() == GeomAbs_BezierCurve;
    aSpans->PerSpan = aPoles ? std::max(8, 2 * (theC.Degree() + 1)) : 16;
    // A curve over one span gets a few more; within the cap, fewer per span,
    // then equal steps when the spans alone exceed it.
    if (aBreaks.size() == 2 && aPoles)
      aSpans->PerSpan = std::max(aSpans->PerSpan, 16);
    const int aNbSpans = int(aBreaks.size()) - 1;
    if (aNbSpans * aSpans->PerSpan > THE_MAX_SAMPLES)
      aSpans->PerSpan = std::max(1, THE_MAX_SAMPLES / aNbSpans);
    if (aNbSpans > THE_MAX_SAMPLES)
    {
      aBreaks.clear();
      for (int i = 0; i <= THE_MAX_SAMPLES; ++i)
        aBreaks.push_back(myUMin + (myUSup - myUMin) * i / THE_MAX_SAMPLES);
    }
    // A periodic spline is read through its open copy (the same parameters over one period).
    quorvane::handle<Geom_BSplineCurve> aSpline, anOriginal;
    if (theC.GetType() == GeomAbs_BSplineCurve)
    {
      aSpline = anOriginal = theC.BSpline();
      if (aSpline->IsPeriodic())
      {
        aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpline->Copy());
        aSpline->SetNotPeriodic();
      }
    }
    const Standard_Integer aFirstKnot = anOriginal.IsNull() ? 0 : anOriginal->FirstUKnotIndex();
    const Standard_Integer aLastKnot = anOriginal.IsNull() ? 0 : anOriginal->LastUKnotIndex();
    aSpans->Items.reserve(aBreaks.size());
    for (size_t i = 0; i + 1 < aBreaks.size(); ++i)
    {
      Spans::Span aS;
      aS.A = aBreaks[i];
      aS.B = aBreaks[i + 1];
      if (!(aS.B > aS.A))
        continue;
      if (theC.GetType() == GeomAbs_BezierCurve)
        aS.CornerA = aS.CornerB = false;
      else if (!aSpline.IsNull())
      {
        aS.CornerA = cornerAt(*anOriginal, aS.A, aFirstKnot, aLastKnot);
        aS.CornerB = cornerAt(*anOriginal, aS.B, aFirstKnot, aLastKnot);
      }
      if (!poleBox(theC, aSpline, aS.A, aS.B, aS.Min, aS.Max))
      {
        // No hull: the box of the nodes, and their largest step as margin.
        aSpans->Read(theC, aS);
        aS.Min.SetCoord(RealLast(), RealLast(), RealLast());
        aS.Max.SetCoord(-RealLast(), -RealLast(), -RealLast());
        for (size_t k = 0; k < aS.Nodes.size(); ++k)
        {
          grow(aS.Min, aS.Max, aS.Nodes[k].P.XYZ());
          if (k > 0)
            aS.Margin = std::max(aS.Margin, aS.Nodes[k].P.Distance(aS.Nodes[k - 1].P));
        }
      }
      // A pole at infinity or NaN would hide its span from the nearest search.
      if (!isFinite(aS.Min) || !isFinite(aS.Max))
        return;
      aSpans->Items.push_back(std::move(aS));
    }
    if (!aSpans->Items.empty())
    {
      aSpans->Tree.reserve(2 * aSpans->Items.size());
      aSpans->Build(0, aSpans->Items.size());
    }
    mySpans = std::move(aSpans);
  }
  catch (const Standard_Failure&)
  {
    mySpans.reset();
  }
}

void Extrema_ExtPC::Perform(const gp_Pnt& theP)
{
  run(theP, Standard_False);
}

void Extrema_ExtPC::PerformNearest(const gp_Pnt& theP)
{
  run(theP, Standard_True);
}

void Extrema_ExtPC::run(const gp_Pnt& theP, const Standard_Boolean theNearest)
{
  myDone = Standard_False;
  myPoints.Clear();
  mySqDist.Clear();
  myIsMin.Clear();
  if (myCurve == nullptr || !isFinite(theP.XYZ()))
    return;
  try
  {
    search(theP, theNearest);
  }
  catch (const Standard_Failure&)
  {
    myDone = Standard_False;
    myPoints.Clear();
    mySqDist.Clear();
    myIsMin.Clear();
  }
}

namespace
{
  struct Solution
  {
    Standard_Real T, SqDist;
    gp_Pnt P;
    Standard_Boolean IsMin;
  };

  //! The state of one search: the point, the range searched and the candidates found so far.
  struct CurveSearch
  {
    CurveSearch(const Adaptor3d_Curve& theC, const gp_Pnt& theP, const Standard_Real theUMin,
                const Standard_Real theUSup, const Standard_Real theTol)
        : C(theC), P(theP), UMin(theUMin), USup(theUSup), Tol(theTol), Periodic(theC.IsPeriodic()),
          Period(Periodic ? theC.Period() : 0.0), Wrap(Periodic && USup - UMin >= Period - Tol),
          Scale(std::isfinite(USup - UMin) ? std::fabs(USup - UMin) : 1.0)
    {
    }

    const Adaptor3d_Curve& C;
    const gp_Pnt& P;
    const Standard_Real UMin, USup, Tol;
    const Standard_Boolean Periodic;
    const Standard_Real Period;
    //! A whole period has no ends: its parameters wrap into [first, first + period).
    const Standard_Boolean Wrap;
    const Standard_Real Scale;
    std::vector<Candidate> Cands;
    //! Whether the spans at the ends were read (the nearest search skips far ones).
    bool ReadEnd[2] = {true, true};

    //! Closed forms give the parameters of the whole curve; they are brought into the range here.
    void AddClosed(Standard_Real t, const Standard_Boolean theIsMin)
    {
      if (!std::isfinite(t))
        return;
      if (Periodic)
      {
        t = ElCLib::InPeriod(t, UMin, UMin + Period);
        if (!Wrap && t > USup + Tol)
          t = t - Period >= UMin - Tol ? UMin : t;
      }
      if (t < UMin - Tol || t > USup + Tol)
        return;
      Cands.push_back({std::min(USup, std::max(UMin, t)), theIsMin});
    }

    void AddPolished(const std::vector<Standard_Real>& theSeeds, const Standard_Real theLow,
                     const Standard_Real theHigh)
    {
      for (Standard_Real s : theSeeds)
      {
        const Standard_Real t = polishSeed(C, P, s, theLow, theHigh, Scale);
        const Deriv d = derive(C, P, t);
        if (std::fabs(d.G) <= 1.0e3 * noise(d.D1, d.Pnt, P))
          AddClosed(t, d.DG >= 0.0);
      }
    }

    //! Seeds of the conics: the polynomial roots, and a root in every change of sign of g on a window.
    void ConicRoots(std::vector<Standard_Real> theSeeds, const Standard_Real theLow, const Standard_Real theHigh)
    {
      Deriv aPrev = derive(C, P, theLow);
      Standard_Real aPrevT = theLow;
      for (int i = 1; i <= THE_CONIC_SAMPLES; ++i)
      {
        const Standard_Real t = theLow + (theHigh - theLow) * i / THE_CONIC_SAMPLES;
        const Deriv d = derive(C, P, t);
        if ((aPrev.G < 0.0) != (d.G < 0.0))
          theSeeds.push_back(rootInBracket(C, P, aPrevT, t, aPrev.G, d.G, Scale).T);
        aPrev = d;
        aPrevT = t;
      }
      AddPolished(theSeeds, theLow, theHigh);
    }

    void SolveLine()
    {
      const gp_Lin aL = C.Line();
      AddClosed(gp_Vec(aL.Location(), P).Dot(gp_Vec(aL.Direction())), Standard_True);
    }

    void SolveCircle()
    {
      const gp_Circ aC = C.Circle();
      const gp_Ax2& A = aC.Position();
      const gp_Vec aD(A.Location(), P);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real aRho = std::hypot(x, y);
      if (aC.Radius() == 0.0
          || aRho <= 64.0 * DBL_EPSILON * (P.XYZ().Modulus() + A.Location().XYZ().Modulus() + aC.Radius()))
        Cands.push_back({UMin, Standard_True}); // on the axis: a circle of extrema
      else
      {
        const Standard_Real a = std::atan2(y, x);
        AddClosed(a, Standard_True);
        AddClosed(a + M_PI, Standard_False);
      }
    }

    void SolveEllipse()
    {
      const gp_Elips E = C.Ellipse();
      const gp_Ax2& A = E.Position();
      const gp_Vec aD(A.Location(), P);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real a = E.MajorRadius(), b = E.MinorRadius(), c = a * a - b * b;
      // w = tan(t / 2): b y w^4 + 2 (a x + c) w^3 + 2 (a x - c) w - b y = 0; t = PI is w infinite.
      std::vector<Standard_Real> aSeeds{M_PI};
      for (Standard_Real w : Extrema_Roots::NearRealRoots({-b * y, 2.0 * (a * x - c), 0.0, 2.0 * (a * x + c), b * y}))
        aSeeds.push_back(2.0 * std::atan(w));
      ConicRoots(aSeeds, -M_PI, M_PI);
    }

    void SolveHyperbola()
    {
      const gp_Hypr H = C.Hyperbola();
      const gp_Ax2& A = H.Position();
      const gp_Vec aD(A.Location(), P);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real a = H.MajorRadius(), b = H.MinorRadius(), s = a * a + b * b;
      // e = exp(t): s e^4 - 2 (a x + b y) e^3 + 2 (a x - b y) e - s = 0; every root has
      // |sh t| <= (a |x| + b |y|) / s.
      std::vector<Standard_Real> aSeeds;
      for (Standard_Real e : Extrema_Roots::NearRealRoots({-s, 2.0 * (a * x - b * y), 0.0, -2.0 * (a * x + b * y), s}))
        if (e > 0.0)
          aSeeds.push_back(std::log(e));
      const Standard_Real aBound = 1.01 * std::asinh((a * std::fabs(x) + b * std::fabs(y)) / s) + 1.0e-6;
      ConicRoots(aSeeds, -aBound, aBound);
    }

    void SolveParabola()
    {
      const gp_Parab aPar = C.Parabola();
      const gp_Ax2& A = aPar.Position();
      const gp_Vec aD(A.Location(), P);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real f = aPar.Focal();
      if (f == 0.0)
      {
        AddClosed(x, Standard_True); // the line A + u X
        return;
      }
      // t^3 + p t + q = 0; every root has |t| <= 2 max(|p|^1/2, |q / 2|^1/3).
      const Standard_Real p = 8.0 * f * f - 4.0 * f * x, q = -8.0 * f * f * y;
      const Standard_Real aBound = 2.0 * std::max(std::sqrt(std::fabs(p)), std::cbrt(0.5 * std::fabs(q))) + 1.0e-6;
      ConicRoots(Extrema_Roots::NearRealRoots({q, p, 0.0, 1.0}), -aBound, aBound);
    }

    //! The ends of a bounded range where the distance grows inwards (for the
    //! nearest search, unless their runs are too far to hold it).
    void AddEnds()
    {
      const bool aReadFirst = ReadEnd[0], aReadLast = ReadEnd[1];
      if (!Wrap)
      {
        if (!Precision::IsInfinite(UMin) && aReadFirst)
        {
          const Deriv d = derive(C, P, UMin);
          if (d.G > noise(d.D1, d.Pnt, P))
            Cands.push_back({UMin, Standard_True});
        }
        if (!Precision::IsInfinite(USup) && aReadLast)
        {
          const Deriv d = derive(C, P, USup);
          if (d.G < -noise(d.D1, d.Pnt, P))
            Cands.push_back({USup, Standard_True});
        }
      }
    }

    //! The candidates into the range, merged, then by distance (only the
    //! nearest for the nearest search). False when the curve gives no point.
    bool Solutions(const Standard_Boolean theNearest, std::vector<Solution>& theSols)
    {
      for (Candidate& c : Cands)
      {
        const Standard_Real t = c.T;
        if (Wrap)
          c.T = ElCLib::InPeriod(c.T, UMin, UMin + Period);
        else
        {
          c.T = std::min(USup, std::max(UMin, c.T));
          c.HasPoint = c.HasPoint && c.T == t;
        }
      }
      std::sort(Cands.begin(), Cands.end(), [](const Candidate& a, const Candidate& b) { return a.T < b.T; });
      for (const Candidate& c : Cands)
      {
        if (!theSols.empty() && c.T - theSols.back().T <= Tol)
        {
          theSols.back().IsMin = theSols.back().IsMin || c.IsMin;
          continue;
        }
        const gp_Pnt aP = c.HasPoint ? c.P : C.Value(c.T);
        if (!isFinite(aP.XYZ()))
          return false;
        theSols.push_back({c.T, aP.SquareDistance(P), aP, c.IsMin});
      }
      if (Wrap && theSols.size() > 1 && theSols.front().T + Period - theSols.back().T <= Tol)
      {
        theSols.front().IsMin = theSols.front().IsMin || theSols.back().IsMin;
        theSols.pop_back();
      }
      std::stable_sort(theSols.begin(), theSols.end(),
                       [](const Solution& a, const Solution& b) { return a.SqDist < b.SqDist; });
      if (theNearest && theSols.size() > 1)
        theSols.resize(1);
      return true;
    }
  };
}

//! One search over the spans of a curve without a closed form: the spans
//! read so far, and the distances that let the nearest search leave the others.
struct Extrema_ExtPC::SpanSearch
{
  SpanSearch(CurveSearch& theBase, Spans& theSpans, const Standard_Boolean theNearest)
      : Base(theBase), C(theBase.C), P(theBase.P), All(theSpans), Items(theSpans.Items), NbSpans(Items.size()),
        PSize(P.XYZ().Modulus()), Nearest(theNearest), IsRead(NbSpans, 0)
  {
  }

  CurveSearch& Base;
  const Adaptor3d_Curve& C;
  const gp_Pnt& P;
  Spans& All;
  std::vector<Spans::Span>& Items;
  const size_t NbSpans;
  const Standard_Real PSize;
  const Standard_Boolean Nearest;
  std::vector<char> IsRead;
  // The nearest solution found, and the nearest node read (no solution is farther).
  Standard_Real Best = RealLast(), Upper = RealLast();

  void AddCandidate(const Standard_Real t, const Standard_Boolean theIsMin, const gp_Pnt& theAt)
  {
    Base.Cands.push_back({t, theIsMin, theAt});
    Best = std::min(Best, theAt.Distance(P));
  }

  int SignOfNode(const Spans::Node& n, Standard_Real& theG) const
  {
    theG = n.D1.XYZ().Dot(n.P.XYZ() - P.XYZ());
    return signOf(theG, n.Noise0 + PSize * n.Slope);
  }

  //! A corner between two spans read where the distance is smallest.
  void Corner(const size_t s0, const size_t s1)
  {
    if (!IsRead[s0] || !IsRead[s1])
      return;
    Standard_Real g0, g1;
    const Spans::Node &a = Items[s0].Nodes.back(), &b = Items[s1].Nodes.front();
    if (SignOfNode(a, g0) < 0 && SignOfNode(b, g1) > 0)
      AddCandidate(b.T, Standard_True, b.P);
  }

  //! A root polished in a bracket of nodes: a minimum is no farther than
  //! the nearer node, a maximum no nearer than the farther one; where
  //! rounding defeats Newton (a huge pole beside it) that node is kept.
  void Polished(const Spans::Node& a, const Spans::Node& b, const Standard_Real ga, const Standard_Real gb,
                const Standard_Boolean theIsMin)
  {
    const Root r = rootInBracket(C, P, a.T, b.T, ga, gb, Base.Scale);
    const Standard_Real da = a.P.SquareDistance(P), db = b.P.SquareDistance(P), dr = r.P.SquareDistance(P);
    const Spans::Node& aNode = (da < db) == theIsMin ? a : b;
    if (theIsMin ? !(dr <= std::min(da, db)) : !(dr >= std::max(da, db)))
      AddCandidate(aNode.T, theIsMin, aNode.P);
    else
      AddCandidate(r.T, theIsMin, r.P);
  }

  //! Samples span s when first read, then adds the roots of g between its
  //! nodes and the corners it makes with the spans read beside it.
  void ReadSpan(const size_t s)
  {
    Spans::Span& aS = Items[s];
    All.Read(C, aS);
    IsRead[s] = 1;
    const std::vector<Spans::Node>& N = aS.Nodes;
    const size_t n = N.size();
    Standard_Real aG[64];
    int aSign[64];
    std::vector<Standard_Real> aGBig;
    std::vector<int> aSignBig;
    Standard_Real* G = aG;
    int* Sg = aSign;
    if (n > 64)
    {
      aGBig.resize(n);
      aSignBig.resize(n);
      G = aGBig.data();
      Sg = aSignBig.data();
    }
    for (size_t i = 0; i < n; ++i)
    {
      Sg[i] = SignOfNode(N[i], G[i]);
      Upper = std::min(Upper, N[i].P.Distance(P));
    }
    for (size_t i = 0; i < n;)
    {
      if (Sg[i] != 0)
      {
        if (i + 1 < n && Sg[i + 1] == -Sg[i] && (!Nearest || Sg[i] < 0))
          Polished(N[i], N[i + 1], G[i], G[i + 1], Sg[i] < 0);
        ++i;
        continue;
      }
      // A run of zeros: a root on a node, or a stretch of equal distance
      // (a circle of extrema) given by its first node.
      size_t j = i;
      while (j < n && Sg[j] == 0)
        ++j;
      const int aLeft = i > 0 ? Sg[i - 1] : 0, aRight = j < n ? Sg[j] : 0;
      // A stretch going on from the previous span counts once.
      const bool aContinued = i == 0 && aLeft == 0 && s > 0 && IsRead[s - 1] && !Items[s - 1].Nodes.empty()
                              && signOf(Items[s - 1].Nodes.back().D1.XYZ().Dot(Items[s - 1].Nodes.back().P.XYZ() - P.XYZ()),
                                        Items[s - 1].Nodes.back().Noise0 + PSize * Items[s - 1].Nodes.back().Slope)
                                   == 0;
      if (!aContinued && (aLeft != aRight || (aLeft == 0 && aRight == 0)))
      {
        if (j == i + 1 && aLeft != 0 && aRight != 0)
          Polished(N[i - 1], N[i + 1], G[i - 1], G[i + 1], aLeft < 0);
        else
          AddCandidate(N[i].T, aLeft < 0 || aRight > 0 || (aLeft == 0 && aRight == 0), N[i].P);
      }
      i = j;
    }
    if (s > 0)
      Corner(s - 1, s);
    if (s + 1 < NbSpans)
      Corner(s, s + 1);
    if (Base.Wrap && NbSpans > 1 && (s == 0 || s + 1 == NbSpans))
      Corner(NbSpans - 1, 0);
  }

  //! Reads the spans whose boxes can hold a point nearer than those found.
  void ReadNearest()
  {
    // Boxes by the distance to them (less their margin), ties (boxes
    // around the point) by the distance to their centre; opened while they
    // can come nearer than the nearest node read so far.
    struct Open
    {
      Standard_Real Low, Centre;
      int Box;
      bool operator<(const Open& theO) const
      {
        return Low > theO.Low || (Low == theO.Low && Centre > theO.Centre);
      }
    };
    const std::vector<Spans::Box>& aTree = All.Tree;
    auto open = [&](const int b) -> Open {
      const Spans::Box& aB = aTree[b];
      return {std::sqrt(boxSquareDistance(aB.Min, aB.Max, P)) - aB.Margin,
              (0.5 * (aB.Min + aB.Max) - P.XYZ()).SquareModulus(), b};
    };
    std::vector<Open> aHeap{open(int(aTree.size()) - 1)};
    while (!aHeap.empty())
    {
      std::pop_heap(aHeap.begin(), aHeap.end());
      const Open o = aHeap.back();
      aHeap.pop_back();
      if (o.Low > Upper || o.Low >= Best)
        break;
      const Spans::Box& aB = aTree[o.Box];
      if (aB.Left < 0)
      {
        ReadSpan(size_t(aB.Right));
        continue;
      }
      for (const int c : {aB.Left, aB.Right})
      {
        aHeap.push_back(open(c));
        std::push_heap(aHeap.begin(), aHeap.end());
      }
    }
  }

  void Run()
  {
    if (Nearest)
      ReadNearest();
    else
      for (size_t s = 0; s < NbSpans; ++s)
        ReadSpan(s);
    Base.ReadEnd[0] = IsRead.front() != 0;
    Base.ReadEnd[1] = IsRead.back() != 0;
  }
};

void Extrema_ExtPC::search(const gp_Pnt& theP, const Standard_Boolean theNearest)
{
  const Adaptor3d_Curve& C = *myCurve;
  const GeomAbs_CurveType aType = C.GetType();
  CurveSearch aSearch(C, theP, myUMin, myUSup, myTol);
  switch (aType)
  {
    case GeomAbs_Line: aSearch.SolveLine(); break;
    case GeomAbs_Circle: aSearch.SolveCircle(); break;
    case GeomAbs_Ellipse: aSearch.SolveEllipse(); break;
    case GeomAbs_Hyperbola: aSearch.SolveHyperbola(); break;
    case GeomAbs_Parabola: aSearch.SolveParabola(); break;
    default: {
      if (!mySpans || mySpans->Items.empty())
        return;
      SpanSearch(aSearch, *mySpans, theNearest).Run();
      break;
    }
  }
  aSearch.AddEnds();

  // Into the range, merged, then by distance.
  std::vector<Solution> aSols;
  if (!aSearch.Solutions(theNearest, aSols))
    return;
  for (const Solution& s : aSols)
  {
    myPoints.Append(Extrema_POnCurv(s.T, s.P));
    mySqDist.Append(s.SqDist);
    myIsMin.Append(s.IsMin);
  }
  myDone = Standard_True;
}

Standard_Integer Extrema_ExtPC::NbExt() const
{
  if (!myDone)
    throw StdFail_NotDone("Extrema_ExtPC::NbExt() - not done");
  return myPoints.Length();
}

Standard_Real Extrema_ExtPC::SquareDistance(const Standard_Integer theN) const
{
  Extrema_Roots::CheckIndex(myDone, theN, myPoints.Length(), "Extrema_ExtPC::SquareDistance()");
  return mySqDist(theN);
}

Standard_Boolean Extrema_ExtPC::IsMin(const Standard_Integer theN) const
{
  Extrema_Roots::CheckIndex(myDone, theN, myPoints.Length(), "Extrema_ExtPC::IsMin()");
  return myIsMin(theN);
}

const Extrema_POnCurv& Extrema_ExtPC::Point(const Standard_Integer theN) const
{
  Extrema_Roots::CheckIndex(myDone, theN, myPoints.Length(), "Extrema_ExtPC::Point()");
  return myPoints(theN);
}
