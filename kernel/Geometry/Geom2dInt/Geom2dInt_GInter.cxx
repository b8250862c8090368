#include <Geom2dInt_GInter.hxx>

#include <Bnd_Box2d.hxx>
#include <ElCLib.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace
{
  constexpr Standard_Real THE_INF = std::numeric_limits<Standard_Real>::infinity();
  //! A span turns by at most this angle, so two spans meet at most a few
  //! times and the sampled boxes below hold them.
  constexpr Standard_Real THE_MAX_TURN = 0.35;
  constexpr int THE_MAX_SPLIT_DEPTH = 12;
  //! Spans per curve; a curve needing more is refused rather than searched.
  constexpr size_t THE_MAX_SPANS = 200000;
  //! Halvings of a pair of spans whose boxes meet before Newton takes over.
  constexpr int THE_CELL_DEPTH = 3;
  constexpr int THE_NEWTON_STEPS = 100;

  //! The search met something it cannot handle: the result is not done.
  struct Refused
  {
  };

  Standard_Boolean isFinite(const gp_XY& theXY) { return std::isfinite(theXY.X()) && std::isfinite(theXY.Y()); }

  Standard_Real diagonal(const Bnd_Box2d& theB)
  {
    Standard_Real aX0, aY0, aX1, aY1;
    theB.Get(aX0, aY0, aX1, aY1);
    return std::hypot(aX1 - aX0, aY1 - aY0);
  }

  Standard_Real distance(const Bnd_Box2d& theB, const gp_XY& theP)
  {
    Standard_Real aX0, aY0, aX1, aY1;
    theB.Get(aX0, aY0, aX1, aY1);
    return std::hypot(std::max({aX0 - theP.X(), 0.0, theP.X() - aX1}), std::max({aY0 - theP.Y(), 0.0, theP.Y() - aY1}));
  }

  //! The largest coordinate in absolute value.
  Standard_Real extent(const Bnd_Box2d& theB)
  {
    Standard_Real aX0, aY0, aX1, aY1;
    theB.Get(aX0, aY0, aX1, aY1);
    return std::max({std::abs(aX0), std::abs(aX1), std::abs(aY0), std::abs(aY1)});
  }

  gp_XY valueOf(const Adaptor2d_Curve2d& theC, const Standard_Real theU)
  {
    const gp_XY aP = theC.Value(theU).XY();
    if (!isFinite(aP))
      throw Refused();
    return aP;
  }

  //! A box holding the arc [theA, theB]: five samples, widened by twice the
  //! largest sag of the arc over its sub-chords.
  Bnd_Box2d arcBox(const Adaptor2d_Curve2d& theC, const Standard_Real theA, const Standard_Real theB, const Standard_Real theTol)
  {
    constexpr int aN = 4;
    Bnd_Box2d aBox;
    gp_XY aPrev = valueOf(theC, theA);
    aBox.Add(gp_Pnt2d(aPrev));
    Standard_Real aSag = 0.0;
    for (int i = 1; i <= aN; ++i)
    {
      const Standard_Real aU0 = theA + (theB - theA) * (i - 1) / aN;
      const Standard_Real aU1 = theA + (theB - theA) * i / aN;
      const gp_XY aNext = valueOf(theC, aU1);
      const gp_XY aMid = valueOf(theC, 0.5 * (aU0 + aU1));
      aSag = std::max(aSag, (aMid - 0.5 * (aPrev + aNext)).Modulus());
      aBox.Add(gp_Pnt2d(aNext));
      aBox.Add(gp_Pnt2d(aMid));
      aPrev = aNext;
    }
    aBox.SetGap(2.0 * aSag + theTol);
    return aBox;
  }

  struct Span
  {
    Standard_Real a, b;
    Bnd_Box2d box;
  };

  struct Node
  {
    size_t lo, hi; //!< spans [lo, hi)
    Bnd_Box2d box;
    int left = -1, right = -1;
  };

  //! One curve cut into spans of small turning, with a tree of their boxes.
  struct CurveData
  {
    const Adaptor2d_Curve2d* curve = nullptr;
    Standard_Real first = 0.0, last = 0.0;
    std::vector<Span> spans;
    std::vector<Node> nodes;
    //! Stretches [a, b] of this curve's range lying on the other curve.
    std::vector<std::pair<Standard_Real, Standard_Real>> stretches;
  };

  Standard_Real turning(const Adaptor2d_Curve2d& theC, const Standard_Real theA, const Standard_Real theB)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV[3];
    const Standard_Real aU[3] = {theA, 0.5 * (theA + theB), theB};
    for (int i = 0; i < 3; ++i)
    {
      theC.D1(aU[i], aP, aV[i]);
      if (!isFinite(aV[i].XY()))
        throw Refused();
      if (aV[i].Magnitude() <= 1.e-300)
        return THE_INF;
    }
    return std::abs(aV[0].Angle(aV[1])) + std::abs(aV[1].Angle(aV[2]));
  }

  void addSpans(CurveData& theData, const Standard_Real theA, const Standard_Real theB, const int theDepth,
                const Standard_Real theTol)
  {
    if (theDepth < THE_MAX_SPLIT_DEPTH && turning(*theData.curve, theA, theB) > THE_MAX_TURN)
    {
      const Standard_Real aM = 0.5 * (theA + theB);
      addSpans(theData, theA, aM, theDepth + 1, theTol);
      addSpans(theData, aM, theB, theDepth + 1, theTol);
      return;
    }
    if (theData.spans.size() >= THE_MAX_SPANS)
      throw Refused();
    theData.spans.push_back({theA, theB, arcBox(*theData.curve, theA, theB, theTol)});
  }

  int buildNode(CurveData& theData, const size_t theLo, const size_t theHi)
  {
    Node aNode{theLo, theHi, Bnd_Box2d()};
    if (theHi - theLo == 1)
      aNode.box = theData.spans[theLo].box;
    else
    {
      const size_t aMid = (theLo + theHi) / 2;
      aNode.left = buildNode(theData, theLo, aMid);
      aNode.right = buildNode(theData, aMid, theHi);
      aNode.box = theData.nodes[aNode.left].box;
      aNode.box.Add(theData.nodes[aNode.right].box);
    }
    theData.nodes.push_back(aNode);
    return static_cast<int>(theData.nodes.size()) - 1;
  }

  //! Breaks of the curve's own pieces (knot spans), or its range alone.
  std::vector<Standard_Real> pieceBreaks(const Adaptor2d_Curve2d& theC, const Standard_Real theFirst,
                                         const Standard_Real theLast)
  {
    std::vector<Standard_Real> aBreaks;
    try
    {
      const Standard_Integer aNb = theC.NbIntervals(GeomAbs_CN);
      if (aNb > 1 && static_cast<size_t>(aNb) < THE_MAX_SPANS)
      {
        TColStd_Array1OfReal aT(1, aNb + 1);
        theC.Intervals(aT, GeomAbs_CN);
        for (Standard_Integer i = 1; i <= aNb + 1; ++i)
          if (aT(i) > theFirst && aT(i) < theLast)
            aBreaks.push_back(aT(i));
      }
    }
    catch (const Standard_Failure&)
    {
      aBreaks.clear();
    }
    std::sort(aBreaks.begin(), aBreaks.end());
    aBreaks.insert(aBreaks.begin(), theFirst);
    aBreaks.push_back(theLast);
    return aBreaks;
  }

  //! Spans and their tree; a curve of unbounded or empty range, or one that
  //! is a single point, is refused.
  int prepare(CurveData& theData, const Adaptor2d_Curve2d& theC, const Standard_Real theTol)
  {
    theData.curve = &theC;
    theData.first = theC.FirstParameter();
    theData.last = theC.LastParameter();
    if (!std::isfinite(theData.first) || !std::isfinite(theData.last) || !(theData.first < theData.last)
        || std::abs(theData.first) >= Precision::Infinite() || std::abs(theData.last) >= Precision::Infinite())
      throw Refused();
    // A curve whose samples all coincide is a point: refused before its
    // vanishing tangent makes every span split to the depth limit.
    Bnd_Box2d aSampled;
    for (int i = 0; i <= 64; ++i)
      aSampled.Add(gp_Pnt2d(valueOf(theC, theData.first + (theData.last - theData.first) * i / 64)));
    if (!(diagonal(aSampled) > theTol))
      throw Refused();
    const std::vector<Standard_Real> aBreaks = pieceBreaks(theC, theData.first, theData.last);
    // At least eight spans, so a closed curve never has a single span whose
    // ends meet.
    const size_t aPerPiece = aBreaks.size() - 1 >= 8 ? 1 : 8;
    for (size_t i = 0; i + 1 < aBreaks.size(); ++i)
      for (size_t k = 0; k < aPerPiece; ++k)
      {
        const Standard_Real aA = aBreaks[i] + (aBreaks[i + 1] - aBreaks[i]) * k / aPerPiece;
        const Standard_Real aB = aBreaks[i] + (aBreaks[i + 1] - aBreaks[i]) * (k + 1) / aPerPiece;
        if (aB > aA)
          addSpans(theData, aA, aB, 0, theTol);
      }
    return buildNode(theData, 0, theData.spans.size());
  }

  //! The nearest point of the curve to theP: its parameter and distance.
  std::pair<Standard_Real, Standard_Real> project(const CurveData& theData, const int theRoot, const gp_XY& theP)
  {
    const Adaptor2d_Curve2d& aC = *theData.curve;
    std::pair<Standard_Real, Standard_Real> aBest(theData.first, THE_INF);
    std::vector<int> aStack{theRoot};
    while (!aStack.empty())
    {
      const Node& aNode = theData.nodes[aStack.back()];
      aStack.pop_back();
      if (distance(aNode.box, theP) > aBest.second)
        continue;
      if (aNode.left >= 0)
      {
        aStack.push_back(aNode.left);
        aStack.push_back(aNode.right);
        continue;
      }
      const Span& aSpan = theData.spans[aNode.lo];
      Standard_Real aU = 0.5 * (aSpan.a + aSpan.b);
      for (int i = 0; i < 30; ++i)
      {
        gp_Pnt2d aPt;
        gp_Vec2d aD1, aD2;
        aC.D2(aU, aPt, aD1, aD2);
        const gp_XY aDiff = aPt.XY() - theP;
        const Standard_Real aF = aDiff * aD1.XY();
        const Standard_Real aDF = aD1.XY().SquareModulus() + aDiff * aD2.XY();
        if (!(aDF > 0.0))
          break;
        const Standard_Real aNext = std::min(std::max(aU - aF / aDF, aSpan.a), aSpan.b);
        const Standard_Real aStep = std::abs(aNext - aU);
        aU = aNext;
        if (aStep <= 1.e-15 * (1.0 + std::abs(aU)))
          break;
      }
      for (const Standard_Real aV : {aU, aSpan.a, aSpan.b})
      {
        const Standard_Real aD = (valueOf(aC, aV) - theP).Modulus();
        if (aD < aBest.second)
          aBest = {aV, aD};
      }
    }
    return aBest;
  }

  //! A start of Newton steps: parameters on both curves and the spans
  //! the steps stay in.
  struct Start
  {
    Standard_Real u[2];
    Standard_Real lo[2], hi[2];
  };

  struct Context
  {
    CurveData c[2];
    int root[2] = {-1, -1};
    Standard_Real tol = 0.0;    //!< distance at which the curves meet
    Standard_Real accept = 0.0; //!< the same, no finer than rounding allows
    Standard_Real merge = 0.0;  //!< points nearer than this are one
    size_t maxCandidates = 0;
    std::vector<Start> candidates;
    std::vector<IntAna2d_IntPoint> ends;                              //!< ends of coinciding stretches
  };

  //! Stretches of curve theI lying on the other curve: runs of span ends on
  //! it, whose bounds are found by bisection. Their end points go to ends.
  void findStretches(Context& theCtx, const int theI)
  {
    const CurveData& aMe = theCtx.c[theI];
    const CurveData& aOther = theCtx.c[1 - theI];
    const int aOtherRoot = theCtx.root[1 - theI];
    auto isOn = [&](const Standard_Real theU) {
      return project(aOther, aOtherRoot, valueOf(*aMe.curve, theU)).second <= theCtx.accept;
    };
    std::vector<Standard_Real> aU;
    for (const Span& aSpan : aMe.spans)
      aU.push_back(aSpan.a);
    aU.push_back(aMe.last);
    std::vector<char> aOn(aU.size());
    for (size_t i = 0; i < aU.size(); ++i)
      aOn[i] = isOn(aU[i]);
    auto bound = [&](Standard_Real theIn, Standard_Real theOut) {
      for (int k = 0; k < 60 && std::abs(theOut - theIn) > 1.e-15 * (1.0 + std::abs(theIn)); ++k)
      {
        const Standard_Real aM = 0.5 * (theIn + theOut);
        (isOn(aM) ? theIn : theOut) = aM;
      }
      return theIn;
    };
    auto addEnd = [&](const Standard_Real theU) {
      const gp_XY aP = valueOf(*aMe.curve, theU);
      const Standard_Real aV = project(aOther, aOtherRoot, aP).first;
      theCtx.ends.emplace_back(gp_Pnt2d(aP), theI == 0 ? theU : aV, theI == 0 ? aV : theU);
      return theU;
    };
    for (size_t i = 0; i < aU.size();)
    {
      size_t j = i;
      while (aOn[i] && j + 1 < aU.size() && aOn[j + 1] && isOn(0.5 * (aU[j] + aU[j + 1])))
        ++j;
      if (j == i)
      {
        ++i;
        continue;
      }
      const Standard_Real aA = addEnd(i == 0 ? aU[0] : bound(aU[i], aU[i - 1]));
      const Standard_Real aB = addEnd(j + 1 == aU.size() ? aU[j] : bound(aU[j], aU[j + 1]));
      theCtx.c[theI].stretches.emplace_back(aA, aB);
      i = j + 1;
    }
  }

  Standard_Boolean insideStretch(const CurveData& theData, const Standard_Real theA, const Standard_Real theB)
  {
    for (const auto& aS : theData.stretches)
      if (theA >= aS.first && theB <= aS.second)
        return Standard_True;
    return Standard_False;
  }

  //! Halves the spans [a1, b1] and [a2, b2] while their boxes meet; each
  //! final cell gives a start for Newton.
  void collectCells(Context& theCtx, const Span& theS1, const Span& theS2, const Standard_Real theA1,
                    const Standard_Real theB1, const Standard_Real theA2, const Standard_Real theB2, const int theDepth)
  {
    const Bnd_Box2d aB1 = arcBox(*theCtx.c[0].curve, theA1, theB1, theCtx.tol);
    const Bnd_Box2d aB2 = arcBox(*theCtx.c[1].curve, theA2, theB2, theCtx.tol);
    if (aB1.IsOut(aB2))
      return;
    if (theDepth == THE_CELL_DEPTH || (diagonal(aB1) <= 4.0 * theCtx.merge && diagonal(aB2) <= 4.0 * theCtx.merge))
    {
      if (theCtx.candidates.size() >= theCtx.maxCandidates)
        throw Refused();
      theCtx.candidates.push_back({{0.5 * (theA1 + theB1), 0.5 * (theA2 + theB2)}, {theS1.a, theS2.a}, {theS1.b, theS2.b}});
      return;
    }
    const Standard_Real aM1 = 0.5 * (theA1 + theB1), aM2 = 0.5 * (theA2 + theB2);
    collectCells(theCtx, theS1, theS2, theA1, aM1, theA2, aM2, theDepth + 1);
    collectCells(theCtx, theS1, theS2, theA1, aM1, aM2, theB2, theDepth + 1);
    collectCells(theCtx, theS1, theS2, aM1, theB1, theA2, aM2, theDepth + 1);
    collectCells(theCtx, theS1, theS2, aM1, theB1, aM2, theB2, theDepth + 1);
  }

  //! Walks both trees over pairs of nodes whose boxes meet.
  void collectCandidates(Context& theCtx)
  {
    std::vector<std::pair<int, int>> aStack{{theCtx.root[0], theCtx.root[1]}};
    while (!aStack.empty())
    {
      const auto aPair = aStack.back();
      aStack.pop_back();
      const Node& aN1 = theCtx.c[0].nodes[aPair.first];
      const Node& aN2 = theCtx.c[1].nodes[aPair.second];
      if (aN1.box.IsOut(aN2.box))
        continue;
      const Span& aS1lo = theCtx.c[0].spans[aN1.lo];
      const Span& aS1hi = theCtx.c[0].spans[aN1.hi - 1];
      const Span& aS2lo = theCtx.c[1].spans[aN2.lo];
      const Span& aS2hi = theCtx.c[1].spans[aN2.hi - 1];
      if (insideStretch(theCtx.c[0], aS1lo.a, aS1hi.b) || insideStretch(theCtx.c[1], aS2lo.a, aS2hi.b))
        continue;
      const Standard_Boolean aLeaf1 = aN1.left < 0, aLeaf2 = aN2.left < 0;
      if (aLeaf1 && aLeaf2)
      {
        collectCells(theCtx, aS1lo, aS2lo, aS1lo.a, aS1lo.b, aS2lo.a, aS2lo.b, 0);
        continue;
      }
      if (!aLeaf1 && (aLeaf2 || diagonal(aN1.box) >= diagonal(aN2.box)))
      {
        aStack.emplace_back(aN1.left, aPair.second);
        aStack.emplace_back(aN1.right, aPair.second);
      }
      else
      {
        aStack.emplace_back(aPair.first, aN2.left);
        aStack.emplace_back(aPair.first, aN2.right);
      }
    }
  }

  //! Damped Newton steps on C1(u1) - C2(u2) = 0 inside the start's spans
  //! (so neighbouring starts do not all run to one of two close points); the
  //! damping carries it to the touching point of tangent curves too.
  //! Returns the distance left.
  Standard_Real refine(const Context& theCtx, const Start& theStart, Standard_Real& theU1, Standard_Real& theU2)
  {
    const Adaptor2d_Curve2d& aC1 = *theCtx.c[0].curve;
    const Adaptor2d_Curve2d& aC2 = *theCtx.c[1].curve;
    auto clamp = [&](const Standard_Real theU, const int theI) {
      return std::min(std::max(theU, theStart.lo[theI]), theStart.hi[theI]);
    };
    Standard_Real aLambda = 1.e-3;
    gp_XY aF = valueOf(aC1, theU1) - valueOf(aC2, theU2);
    for (int it = 0; it < THE_NEWTON_STEPS && aF.Modulus() > 0.0; ++it)
    {
      gp_Pnt2d aP;
      gp_Vec2d aT1, aT2;
      aC1.D1(theU1, aP, aT1);
      aC2.D1(theU2, aP, aT2);
      // Normal equations of J = [T1, -T2].
      const Standard_Real a11 = aT1.XY().SquareModulus(), a22 = aT2.XY().SquareModulus();
      const Standard_Real a12 = -(aT1.XY() * aT2.XY());
      const Standard_Real g1 = aT1.XY() * aF, g2 = -(aT2.XY() * aF);
      Standard_Boolean aImproved = Standard_False;
      while (!aImproved && aLambda < 1.e12)
      {
        const Standard_Real m11 = a11 * (1.0 + aLambda), m22 = a22 * (1.0 + aLambda);
        const Standard_Real aDet = m11 * m22 - a12 * a12;
        if (!(std::abs(aDet) > 0.0) || !std::isfinite(aDet))
          return aF.Modulus();
        const Standard_Real aU1 = clamp(theU1 - (m22 * g1 - a12 * g2) / aDet, 0);
        const Standard_Real aU2 = clamp(theU2 - (m11 * g2 - a12 * g1) / aDet, 1);
        const gp_XY aNewF = valueOf(aC1, aU1) - valueOf(aC2, aU2);
        if (aNewF.Modulus() < aF.Modulus())
        {
          aImproved = Standard_True;
          theU1 = aU1;
          theU2 = aU2;
          aF = aNewF;
          aLambda = std::max(aLambda * 0.1, 1.e-15);
        }
        else
          aLambda *= 10.0;
      }
      if (!aImproved)
        break;
    }
    return aF.Modulus();
  }

  //! Refines the candidates, drops those inside coinciding stretches and
  //! merges those within the merge distance into the nearest of them.
  std::vector<IntAna2d_IntPoint> solve(Context& theCtx)
  {
    std::vector<std::pair<IntAna2d_IntPoint, Standard_Real>> aFound;
    for (const Start& aStart : theCtx.candidates)
    {
      Standard_Real aU1 = aStart.u[0], aU2 = aStart.u[1];
      const Standard_Real aDist = refine(theCtx, aStart, aU1, aU2);
      if (aDist > theCtx.accept || insideStretch(theCtx.c[0], aU1, aU1) || insideStretch(theCtx.c[1], aU2, aU2))
        continue;
      const gp_XY aP = 0.5 * (valueOf(*theCtx.c[0].curve, aU1) + valueOf(*theCtx.c[1].curve, aU2));
      aFound.emplace_back(IntAna2d_IntPoint(gp_Pnt2d(aP), aU1, aU2), aDist);
    }
    std::sort(aFound.begin(), aFound.end(), [](const auto& theA, const auto& theB) { return theA.second < theB.second; });
    std::vector<IntAna2d_IntPoint> aPoints;
    auto isNew = [&](const IntAna2d_IntPoint& theP) {
      for (const IntAna2d_IntPoint& aKept : aPoints)
        if (aKept.Value().Distance(theP.Value()) <= theCtx.merge)
          return Standard_False;
      return Standard_True;
    };
    // Stretch ends first: a crossing found at the same place is the end.
    for (const IntAna2d_IntPoint& aEnd : theCtx.ends)
    {
      Standard_Boolean aSame = Standard_False;
      for (const IntAna2d_IntPoint& aKept : aPoints)
        aSame = aSame
             || (aKept.Value().Distance(aEnd.Value()) <= theCtx.merge
                 && std::abs(aKept.ParamOnFirst() - aEnd.ParamOnFirst())
                        <= 1.e-9 * (theCtx.c[0].last - theCtx.c[0].first)
                 && std::abs(aKept.ParamOnSecond() - aEnd.ParamOnSecond())
                        <= 1.e-9 * (theCtx.c[1].last - theCtx.c[1].first));
      if (!aSame)
        aPoints.push_back(aEnd);
    }
    for (const auto& aF : aFound)
      if (isNew(aF.first))
        aPoints.push_back(aF.first);
    return aPoints;
  }

  //! Lines and circles in closed form, over both ranges. False when the
  //! pair is of other kinds, coincides, or a point does not check out on the
  //! curves (then the general search runs).
  Standard_Boolean solveAnalytic(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2,
                                 const Standard_Real theTol, std::vector<IntAna2d_IntPoint>& thePoints)
  {
    const GeomAbs_CurveType aT1 = theC1.GetType(), aT2 = theC2.GetType();
    const auto isElementary = [](const GeomAbs_CurveType theT) {
      return theT == GeomAbs_Line || theT == GeomAbs_Circle;
    };
    if (!isElementary(aT1) || !isElementary(aT2))
      return Standard_False;
    const Standard_Boolean aSwap = aT1 == GeomAbs_Circle && aT2 == GeomAbs_Line;
    const Adaptor2d_Curve2d& aA = aSwap ? theC2 : theC1;
    const Adaptor2d_Curve2d& aB = aSwap ? theC1 : theC2;
    IntAna2d_AnaIntersection aInt;
    if (aA.GetType() == GeomAbs_Line && aB.GetType() == GeomAbs_Line)
      aInt.Perform(aA.Line(), aB.Line());
    else if (aA.GetType() == GeomAbs_Line)
      aInt.Perform(aA.Line(), aB.Circle());
    else
      aInt.Perform(aA.Circle(), aB.Circle());
    if (!aInt.IsDone() || aInt.IdenticalElements())
      return Standard_False;
    auto inRange = [&](const Adaptor2d_Curve2d& theC, Standard_Real& theU, const gp_Pnt2d& theP) {
      const Standard_Real aFirst = theC.FirstParameter(), aLast = theC.LastParameter();
      if (theC.GetType() == GeomAbs_Circle)
        theU = ElCLib::InPeriod(theU, aFirst, aFirst + 2.0 * M_PI);
      const Standard_Real aSlack = theC.Resolution(theTol);
      if (theU > aLast + aSlack && theC.GetType() == GeomAbs_Circle && theU - 2.0 * M_PI >= aFirst - aSlack)
        theU -= 2.0 * M_PI;
      if (theU < aFirst - aSlack || theU > aLast + aSlack)
        return 0;
      theU = std::min(std::max(theU, aFirst), aLast);
      return theC.Value(theU).Distance(theP) <= std::max(theTol, 1.e-9 * (1.0 + theP.XY().Modulus())) ? 1 : -1;
    };
    std::vector<IntAna2d_IntPoint> aPoints;
    for (Standard_Integer i = 1; i <= aInt.NbPoints(); ++i)
    {
      const IntAna2d_IntPoint& aP = aInt.Point(i);
      Standard_Real aU1 = aSwap ? aP.ParamOnSecond() : aP.ParamOnFirst();
      Standard_Real aU2 = aSwap ? aP.ParamOnFirst() : aP.ParamOnSecond();
      const int aIn1 = inRange(theC1, aU1, aP.Value()), aIn2 = inRange(theC2, aU2, aP.Value());
      if (aIn1 < 0 || aIn2 < 0)
        return Standard_False;
      if (aIn1 > 0 && aIn2 > 0)
        aPoints.emplace_back(aP.Value(), aU1, aU2);
    }
    thePoints = std::move(aPoints);
    return Standard_True;
  }

  std::vector<IntAna2d_IntPoint> searchPoints(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2,
                                              const Standard_Real theTol)
  {
    Context aCtx;
    aCtx.tol = theTol;
    aCtx.root[0] = prepare(aCtx.c[0], theC1, theTol);
    aCtx.root[1] = prepare(aCtx.c[1], theC2, theTol);
    Bnd_Box2d aAll = aCtx.c[0].nodes[aCtx.root[0]].box;
    aAll.Add(aCtx.c[1].nodes[aCtx.root[1]].box);
    const Standard_Real aRounding = 64.0 * std::numeric_limits<Standard_Real>::epsilon() * (1.0 + extent(aAll));
    aCtx.accept = std::max(theTol, aRounding);
    // A tangent touch is found only to about the square root of the
    // rounding along the tangent; the smaller curve sets the scale, so a long
    // line does not merge distinct points on a small arc.
    aCtx.merge = std::max(theTol, 1.e-6 * std::min(diagonal(aCtx.c[0].nodes[aCtx.root[0]].box),
                                                   diagonal(aCtx.c[1].nodes[aCtx.root[1]].box)));
    aCtx.maxCandidates = 64 * (aCtx.c[0].spans.size() + aCtx.c[1].spans.size()) + 4096;
    findStretches(aCtx, 0);
    findStretches(aCtx, 1);
    collectCandidates(aCtx);
    return solve(aCtx);
  }
}

Geom2dInt_GInter::Geom2dInt_GInter(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2,
                                   const Standard_Real theTolConf, const Standard_Real theTol)
{
  Perform(theC1, theC2, theTolConf, theTol);
}

void Geom2dInt_GInter::Perform(const Adaptor2d_Curve2d& theC1, const Adaptor2d_Curve2d& theC2,
                               const Standard_Real theTolConf, const Standard_Real theTol)
{
  myDone = Standard_False;
  myPoints.clear();
  if (!(theTolConf >= 0.0) || !(theTol >= 0.0) || !std::isfinite(theTolConf) || !std::isfinite(theTol))
    return;
  const Standard_Real aTol = std::max({theTolConf, theTol, Precision::Intersection() * 1.e-6});
  try
  {
    if (!solveAnalytic(theC1, theC2, aTol, myPoints))
      myPoints = searchPoints(theC1, theC2, aTol);
  }
  catch (const Refused&)
  {
    myPoints.clear();
    return;
  }
  catch (const Standard_Failure&)
  {
    // A curve that cannot be evaluated somewhere in its range.
    myPoints.clear();
    return;
  }
  std::sort(myPoints.begin(), myPoints.end(), [](const IntAna2d_IntPoint& theA, const IntAna2d_IntPoint& theB) {
    return theA.ParamOnFirst() < theB.ParamOnFirst();
  });
  myDone = Standard_True;
}

namespace
{
  void checkDone(const Standard_Boolean theDone, const char* theMember)
  {
    if (!theDone)
      throw StdFail_NotDone((std::string("Geom2dInt_GInter::") + theMember + "() - not done").c_str());
  }
}

Standard_Boolean Geom2dInt_GInter::IsEmpty() const
{
  checkDone(myDone, "IsEmpty");
  return myPoints.empty();
}

Standard_Integer Geom2dInt_GInter::NbPoints() const
{
  checkDone(myDone, "NbPoints");
  return static_cast<Standard_Integer>(myPoints.size());
}

const IntAna2d_IntPoint& Geom2dInt_GInter::Point(const Standard_Integer theIndex) const
{
  checkDone(myDone, "Point");
  if (theIndex < 1 || theIndex > NbPoints())
    throw Standard_OutOfRange("Geom2dInt_GInter::Point() - index out of range");
  return myPoints[theIndex - 1];
}
