#include <Extrema_ExtPC.hxx>

#include <ElCLib.hxx>
#include <Extrema_Roots.pxx>
#include <Precision.hxx>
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

//! Samples of a curve that has no closed form: per interval of C1
//! continuity its nodes (both ends included, derivatives taken inside the
//! interval), so that corners and ends are seen from each side.
struct Extrema_ExtPC::Samples
{
  std::vector<Standard_Real> T;
  std::vector<gp_Pnt> Pnt;
  std::vector<gp_Vec> D1;
  //! The rounding level of g at each node for a point at the origin; a
  //! point P adds |P| times Slope.
  std::vector<Standard_Real> Noise0, Slope;
  std::vector<size_t> Starts; //!< first node of each interval, then the end
  //! Runs of nodes of one interval with the box of their points and their
  //! largest step (links to the next node included): the nearest search
  //! reads only the runs near the point.
  struct Block
  {
    size_t B, E;
    gp_XYZ Min, Max;
    Standard_Real Step;
  };
  std::vector<Block> Blocks;
  std::vector<size_t> BlockOf;
};

namespace
{
  //! The spans (between knots, or intervals of C2 continuity) of theC in
  //! [theU1, theU2] and the samples each needs.
  void spanBreaks(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const GeomAbs_Shape theShape, std::vector<Standard_Real>& theBreaks)
  {
    const Standard_Integer n = theC.NbIntervals(theShape);
    TColStd_Array1OfReal aT(1, n + 1);
    theC.Intervals(aT, theShape);
    theBreaks.assign(aT.begin(), aT.end());
    theBreaks.front() = theU1;
    theBreaks.back() = theU2;
  }

  int samplesPerSpan(const Adaptor3d_Curve& theC)
  {
    switch (theC.GetType())
    {
      case GeomAbs_BSplineCurve:
      case GeomAbs_BezierCurve: return std::max(8, 2 * (theC.Degree() + 1));
      default: return 16;
    }
  }
}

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
  mySamples.reset();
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
    std::vector<Standard_Real> aSpans, aC1;
    spanBreaks(theC, myUMin, myUSup, GeomAbs_CN, aSpans);
    spanBreaks(theC, myUMin, myUSup, GeomAbs_C1, aC1);
    const int aNbSpans = int(aSpans.size()) - 1;
    int aPerSpan = samplesPerSpan(theC);
    if (aNbSpans * aPerSpan > THE_MAX_SAMPLES)
      aPerSpan = std::max(1, THE_MAX_SAMPLES / std::max(1, aNbSpans));
    // More spans than samples: equal steps over the range instead.
    if (aNbSpans > THE_MAX_SAMPLES)
    {
      aSpans.clear();
      for (int i = 0; i <= THE_MAX_SAMPLES; ++i)
        aSpans.push_back(myUMin + (myUSup - myUMin) * i / THE_MAX_SAMPLES);
      aPerSpan = 1;
    }
    if (aC1.size() > size_t(THE_MAX_SAMPLES) / 2)
      aC1 = {myUMin, myUSup};
    auto aSamples = std::make_shared<Samples>();
    size_t aSpan = 0;
    for (size_t i = 0; i + 1 < aC1.size(); ++i)
    {
      const Standard_Real a = aC1[i], b = aC1[i + 1];
      aSamples->Starts.push_back(aSamples->T.size());
      std::vector<Standard_Real> aNodes{a};
      while (aSpan + 1 < aSpans.size() && aSpans[aSpan + 1] <= a)
        ++aSpan;
      for (size_t s = aSpan; s + 1 < aSpans.size() && aSpans[s] < b; ++s)
      {
        const Standard_Real s0 = std::max(a, aSpans[s]), s1 = std::min(b, aSpans[s + 1]);
        for (int k = 1; k <= aPerSpan; ++k)
          aNodes.push_back(k == aPerSpan ? s1 : s0 + (s1 - s0) * k / aPerSpan);
      }
      if (aNodes.back() < b)
        aNodes.push_back(b);
      // The derivative at an end is taken just inside: a corner shows both of its sides.
      const Standard_Real anInside = 1.0e-9 * (b - a);
      for (size_t k = 0; k < aNodes.size(); ++k)
      {
        Standard_Real t = aNodes[k];
        gp_Pnt aP;
        gp_Vec aV;
        theC.D1(t, aP, aV);
        if ((k == 0 && i > 0) || (k + 1 == aNodes.size() && i + 2 < aC1.size()))
        {
          gp_Pnt aQ;
          theC.D1(k == 0 ? t + anInside : t - anInside, aQ, aV);
        }
        if (!isFinite(aP.XYZ()) || !isFinite(aV.XYZ()))
          return;
        aSamples->T.push_back(t);
        aSamples->Pnt.push_back(aP);
        aSamples->D1.push_back(aV);
      }
    }
    aSamples->Starts.push_back(aSamples->T.size());
    const size_t n = aSamples->T.size();
    aSamples->BlockOf.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
      // noise() for a point P: 64 eps |C'| (|C| + |P| + |C - P|) <= 64 eps |C'| (2 |C| + 2 |P|).
      const Standard_Real aSpeed = aSamples->D1[i].Magnitude();
      aSamples->Slope.push_back(128.0 * DBL_EPSILON * aSpeed);
      aSamples->Noise0.push_back(128.0 * DBL_EPSILON * aSpeed * aSamples->Pnt[i].XYZ().Modulus());
    }
    constexpr size_t THE_BLOCK = 16;
    for (size_t k = 0; k + 1 < aSamples->Starts.size(); ++k)
      for (size_t b = aSamples->Starts[k]; b < aSamples->Starts[k + 1]; b += THE_BLOCK)
      {
        Samples::Block aB{b, std::min(b + THE_BLOCK, aSamples->Starts[k + 1]), gp_XYZ(RealLast(), RealLast(), RealLast()),
                          gp_XYZ(-RealLast(), -RealLast(), -RealLast()), 0.0};
        for (size_t i = aB.B; i < aB.E; ++i)
        {
          const gp_XYZ& p = aSamples->Pnt[i].XYZ();
          aB.Min.SetCoord(std::min(aB.Min.X(), p.X()), std::min(aB.Min.Y(), p.Y()), std::min(aB.Min.Z(), p.Z()));
          aB.Max.SetCoord(std::max(aB.Max.X(), p.X()), std::max(aB.Max.Y(), p.Y()), std::max(aB.Max.Z(), p.Z()));
          if (i + 1 < aSamples->Starts[k + 1])
            aB.Step = std::max(aB.Step, aSamples->Pnt[i].Distance(aSamples->Pnt[i + 1]));
          if (i > aSamples->Starts[k])
            aB.Step = std::max(aB.Step, aSamples->Pnt[i].Distance(aSamples->Pnt[i - 1]));
          aSamples->BlockOf[i] = aSamples->Blocks.size();
        }
        aSamples->Blocks.push_back(aB);
      }
    mySamples = aSamples;
  }
  catch (const Standard_Failure&)
  {
    mySamples.reset();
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

void Extrema_ExtPC::search(const gp_Pnt& theP, const Standard_Boolean theNearest)
{
  const Adaptor3d_Curve& C = *myCurve;
  const GeomAbs_CurveType aType = C.GetType();
  const Standard_Boolean aPeriodic = C.IsPeriodic();
  const Standard_Real aPeriod = aPeriodic ? C.Period() : 0.0;
  // A whole period has no ends: its parameters wrap into [first, first + period).
  const Standard_Boolean aWrap = aPeriodic && myUSup - myUMin >= aPeriod - myTol;
  const Standard_Real aScale = std::isfinite(myUSup - myUMin) ? std::fabs(myUSup - myUMin) : 1.0;
  std::vector<Candidate> aCands;
  bool aReadEnd[2] = {true, true};

  // Closed forms give the parameters of the whole curve; they are brought into the range here.
  auto addClosed = [&](Standard_Real t, const Standard_Boolean theIsMin) {
    if (!std::isfinite(t))
      return;
    if (aPeriodic)
    {
      t = ElCLib::InPeriod(t, myUMin, myUMin + aPeriod);
      if (!aWrap && t > myUSup + myTol)
        t = t - aPeriod >= myUMin - myTol ? myUMin : t;
    }
    if (t < myUMin - myTol || t > myUSup + myTol)
      return;
    aCands.push_back({std::min(myUSup, std::max(myUMin, t)), theIsMin});
  };
  auto addPolished = [&](const std::vector<Standard_Real>& theSeeds, const Standard_Real theLow,
                         const Standard_Real theHigh) {
    for (Standard_Real s : theSeeds)
    {
      const Standard_Real t = polishSeed(C, theP, s, theLow, theHigh, aScale);
      const Deriv d = derive(C, theP, t);
      if (std::fabs(d.G) <= 1.0e3 * noise(d.D1, d.Pnt, theP))
        addClosed(t, d.DG >= 0.0);
    }
  };
  // Seeds of the conics: the polynomial roots, and a root in every change of sign of g on a window.
  auto conicRoots = [&](std::vector<Standard_Real> theSeeds, const Standard_Real theLow,
                        const Standard_Real theHigh) {
    Deriv aPrev = derive(C, theP, theLow);
    Standard_Real aPrevT = theLow;
    for (int i = 1; i <= THE_CONIC_SAMPLES; ++i)
    {
      const Standard_Real t = theLow + (theHigh - theLow) * i / THE_CONIC_SAMPLES;
      const Deriv d = derive(C, theP, t);
      if ((aPrev.G < 0.0) != (d.G < 0.0))
        theSeeds.push_back(rootInBracket(C, theP, aPrevT, t, aPrev.G, d.G, aScale).T);
      aPrev = d;
      aPrevT = t;
    }
    addPolished(theSeeds, theLow, theHigh);
  };

  switch (aType)
  {
    case GeomAbs_Line: {
      const gp_Lin aL = C.Line();
      addClosed(gp_Vec(aL.Location(), theP).Dot(gp_Vec(aL.Direction())), Standard_True);
      break;
    }
    case GeomAbs_Circle: {
      const gp_Circ aC = C.Circle();
      const gp_Ax2& A = aC.Position();
      const gp_Vec aD(A.Location(), theP);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real aRho = std::hypot(x, y);
      if (aC.Radius() == 0.0
          || aRho <= 64.0 * DBL_EPSILON * (theP.XYZ().Modulus() + A.Location().XYZ().Modulus() + aC.Radius()))
        aCands.push_back({myUMin, Standard_True}); // on the axis: a circle of extrema
      else
      {
        const Standard_Real a = std::atan2(y, x);
        addClosed(a, Standard_True);
        addClosed(a + M_PI, Standard_False);
      }
      break;
    }
    case GeomAbs_Ellipse: {
      const gp_Elips E = C.Ellipse();
      const gp_Ax2& A = E.Position();
      const gp_Vec aD(A.Location(), theP);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real a = E.MajorRadius(), b = E.MinorRadius(), c = a * a - b * b;
      // w = tan(t / 2): b y w^4 + 2 (a x + c) w^3 + 2 (a x - c) w - b y = 0; t = PI is w infinite.
      std::vector<Standard_Real> aSeeds{M_PI};
      for (Standard_Real w : Extrema_Roots::NearRealRoots({-b * y, 2.0 * (a * x - c), 0.0, 2.0 * (a * x + c), b * y}))
        aSeeds.push_back(2.0 * std::atan(w));
      conicRoots(aSeeds, -M_PI, M_PI);
      break;
    }
    case GeomAbs_Hyperbola: {
      const gp_Hypr H = C.Hyperbola();
      const gp_Ax2& A = H.Position();
      const gp_Vec aD(A.Location(), theP);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real a = H.MajorRadius(), b = H.MinorRadius(), s = a * a + b * b;
      // e = exp(t): s e^4 - 2 (a x + b y) e^3 + 2 (a x - b y) e - s = 0; every root has
      // |sh t| <= (a |x| + b |y|) / s.
      std::vector<Standard_Real> aSeeds;
      for (Standard_Real e : Extrema_Roots::NearRealRoots({-s, 2.0 * (a * x - b * y), 0.0, -2.0 * (a * x + b * y), s}))
        if (e > 0.0)
          aSeeds.push_back(std::log(e));
      const Standard_Real aBound = 1.01 * std::asinh((a * std::fabs(x) + b * std::fabs(y)) / s) + 1.0e-6;
      conicRoots(aSeeds, -aBound, aBound);
      break;
    }
    case GeomAbs_Parabola: {
      const gp_Parab aPar = C.Parabola();
      const gp_Ax2& A = aPar.Position();
      const gp_Vec aD(A.Location(), theP);
      const Standard_Real x = aD.Dot(gp_Vec(A.XDirection())), y = aD.Dot(gp_Vec(A.YDirection()));
      const Standard_Real f = aPar.Focal();
      if (f == 0.0)
      {
        addClosed(x, Standard_True); // the line A + u X
        break;
      }
      // t^3 + p t + q = 0; every root has |t| <= 2 max(|p|^1/2, |q / 2|^1/3).
      const Standard_Real p = 8.0 * f * f - 4.0 * f * x, q = -8.0 * f * f * y;
      const Standard_Real aBound = 2.0 * std::max(std::sqrt(std::fabs(p)), std::cbrt(0.5 * std::fabs(q))) + 1.0e-6;
      conicRoots(Extrema_Roots::NearRealRoots({q, p, 0.0, 1.0}), -aBound, aBound);
      break;
    }
    default: {
      if (!mySamples)
        return;
      const Samples& S = *mySamples;
      const size_t n = S.T.size();
      const Standard_Real aPSize = theP.XYZ().Modulus();
      // Signs of g at the nodes, computed when first needed.
      if (myStamp.size() != n)
      {
        myG.assign(n, 0.0);
        mySign.assign(n, 0);
        myStamp.assign(n, 0);
      }
      if (++mySearch == 0)
      {
        std::fill(myStamp.begin(), myStamp.end(), 0u);
        mySearch = 1;
      }
      std::vector<Standard_Real>& aG = myG;
      std::vector<int>& aSign = mySign;
      auto signAt = [&](const size_t i) {
        if (myStamp[i] != mySearch)
        {
          myStamp[i] = mySearch;
          aG[i] = S.D1[i].XYZ().Dot(S.Pnt[i].XYZ() - theP.XYZ());
          aSign[i] = signOf(aG[i], S.Noise0[i] + aPSize * S.Slope[i]);
        }
        return aSign[i];
      };
      // The runs read: all, or for the nearest search those that can hold a
      // node near the point (a node is no nearer than its run's box).
      std::vector<char> aRead(S.Blocks.size(), theNearest ? 0 : 1);
      if (theNearest)
      {
        std::vector<Standard_Real> aLowSq(S.Blocks.size());
        size_t aFirst = 0;
        for (size_t b = 0; b < S.Blocks.size(); ++b)
        {
          Standard_Real aSq = 0.0;
          for (int c = 1; c <= 3; ++c)
          {
            const Standard_Real x = theP.Coord(c);
            const Standard_Real e = x < S.Blocks[b].Min.Coord(c) ? S.Blocks[b].Min.Coord(c) - x
                                                                 : (x > S.Blocks[b].Max.Coord(c) ? x - S.Blocks[b].Max.Coord(c) : 0.0);
            aSq += e * e;
          }
          aLowSq[b] = aSq;
          if (aSq < aLowSq[aFirst])
            aFirst = b;
        }
        Standard_Real aNearest = RealLast();
        for (size_t i = S.Blocks[aFirst].B; i < S.Blocks[aFirst].E; ++i)
          aNearest = std::min(aNearest, S.Pnt[i].SquareDistance(theP));
        aNearest = std::sqrt(aNearest);
        for (size_t b = 0; b < S.Blocks.size(); ++b)
        {
          const Standard_Real aReach = aNearest + 2.0 * S.Blocks[b].Step;
          aRead[b] = aLowSq[b] < aReach * aReach;
        }
      }
      // Changes of sign of g between nodes; for the nearest search only those
      // from falling to growing, polished nearest first while they can beat the best.
      struct Bracket
      {
        size_t I;
        Standard_Real Low;
      };
      std::vector<Bracket> aBrackets;
      const size_t aNbIntervals = S.Starts.size() - 1;
      for (size_t k = 0; k < aNbIntervals; ++k)
      {
        const size_t s = S.Starts[k], e = S.Starts[k + 1];
        for (size_t i = s; i < e;)
        {
          if (!aRead[S.BlockOf[i]])
          {
            i = S.Blocks[S.BlockOf[i]].E;
            continue;
          }
          if (signAt(i) != 0)
          {
            if (i + 1 < e && signAt(i + 1) == -aSign[i] && (!theNearest || aSign[i] < 0))
            {
              // No point between the nodes is nearer than the nearer node less the arc between them.
              const Standard_Real aArc = (S.T[i + 1] - S.T[i]) * std::max(S.D1[i].Magnitude(), S.D1[i + 1].Magnitude());
              const Standard_Real aLow = std::min(S.Pnt[i].Distance(theP), S.Pnt[i + 1].Distance(theP)) - aArc;
              aBrackets.push_back({i, aLow});
            }
            ++i;
            continue;
          }
          // A run of zeros: a root on a node, or a stretch of equal distance
          // (a circle of extrema) given by its first node.
          size_t j = i;
          while (j < e && signAt(j) == 0)
            ++j;
          const int aLeft = i > s ? signAt(i - 1) : 0, aRight = j < e ? signAt(j) : 0;
          if (aLeft != aRight || (aLeft == 0 && aRight == 0))
          {
            Standard_Real t = S.T[i];
            if (j == i + 1 && aLeft != 0 && aRight != 0)
              t = rootInBracket(C, theP, S.T[i - 1], S.T[i + 1], aG[i - 1], aG[i + 1], aScale).T;
            aCands.push_back({t, aLeft < 0 || aRight > 0 || (aLeft == 0 && aRight == 0)});
          }
          i = j;
        }
        // A corner between two intervals where the distance is smallest.
        if (k > 0 && (aRead[S.BlockOf[s - 1]] || aRead[S.BlockOf[s]]) && signAt(s - 1) < 0 && signAt(s) > 0)
          aCands.push_back({S.T[s], Standard_True});
      }
      if (aWrap && n > 1 && (aRead.front() || aRead.back()) && signAt(n - 1) < 0 && signAt(0) > 0)
        aCands.push_back({S.T.front(), Standard_True});
      aReadEnd[0] = !S.Blocks.empty() && aRead.front() != 0;
      aReadEnd[1] = !S.Blocks.empty() && aRead.back() != 0;
      Standard_Real aBest = RealLast();
      if (theNearest)
      {
        std::stable_sort(aBrackets.begin(), aBrackets.end(),
                         [](const Bracket& a, const Bracket& b) { return a.Low < b.Low; });
        for (const Candidate& c : aCands)
          aBest = std::min(aBest, C.Value(c.T).Distance(theP));
      }
      for (const Bracket& b : aBrackets)
      {
        if (theNearest && b.Low >= aBest)
          break;
        const size_t i = b.I;
        const Root r = rootInBracket(C, theP, S.T[i], S.T[i + 1], aG[i], aG[i + 1], aScale);
        aCands.push_back({r.T, aSign[i] < 0, r.P});
        if (theNearest)
          aBest = std::min(aBest, r.P.Distance(theP));
      }
      break;
    }
  }

  // The ends of a bounded range where the distance grows inwards (for the
  // nearest search, unless their runs are too far to hold it).
  const bool aReadFirst = aReadEnd[0], aReadLast = aReadEnd[1];
  if (!aWrap)
  {
    if (!Precision::IsInfinite(myUMin) && aReadFirst)
    {
      const Deriv d = derive(C, theP, myUMin);
      if (d.G > noise(d.D1, d.Pnt, theP))
        aCands.push_back({myUMin, Standard_True});
    }
    if (!Precision::IsInfinite(myUSup) && aReadLast)
    {
      const Deriv d = derive(C, theP, myUSup);
      if (d.G < -noise(d.D1, d.Pnt, theP))
        aCands.push_back({myUSup, Standard_True});
    }
  }

  // Into the range, merged, then by distance.
  for (Candidate& c : aCands)
  {
    const Standard_Real t = c.T;
    if (aWrap)
      c.T = ElCLib::InPeriod(c.T, myUMin, myUMin + aPeriod);
    else
    {
      c.T = std::min(myUSup, std::max(myUMin, c.T));
      c.HasPoint = c.HasPoint && c.T == t;
    }
  }
  std::sort(aCands.begin(), aCands.end(), [](const Candidate& a, const Candidate& b) { return a.T < b.T; });
  struct Solution
  {
    Standard_Real T, SqDist;
    gp_Pnt P;
    Standard_Boolean IsMin;
  };
  std::vector<Solution> aSols;
  for (const Candidate& c : aCands)
  {
    if (!aSols.empty() && c.T - aSols.back().T <= myTol)
    {
      aSols.back().IsMin = aSols.back().IsMin || c.IsMin;
      continue;
    }
    const gp_Pnt aP = c.HasPoint ? c.P : C.Value(c.T);
    if (!isFinite(aP.XYZ()))
      return;
    aSols.push_back({c.T, aP.SquareDistance(theP), aP, c.IsMin});
  }
  if (aWrap && aSols.size() > 1 && aSols.front().T + aPeriod - aSols.back().T <= myTol)
  {
    aSols.front().IsMin = aSols.front().IsMin || aSols.back().IsMin;
    aSols.pop_back();
  }
  std::stable_sort(aSols.begin(), aSols.end(),
                   [](const Solution& a, const Solution& b) { return a.SqDist < b.SqDist; });
  if (theNearest && aSols.size() > 1)
    aSols.resize(1);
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
