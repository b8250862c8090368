#include <Extrema_ExtPS.hxx>

#include <Adaptor3d_HSurface.hxx>
#include <ElCLib.hxx>
#include <Extrema_Roots.pxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
  constexpr int THE_MAX_SAMPLES = 16384;
  constexpr int THE_MAX_STEPS = 30;
  constexpr int THE_MAX_SOLUTIONS = 64;
  //! Samples along a degenerate iso (pole, apex) to judge the point by the directions leaving it.
  constexpr int THE_ISO_SAMPLES = 16;

  enum Kind : int
  {
    Kind_None = 0,
    Kind_Min = 1,
    Kind_Max = 2,
    Kind_Flat = 3, //!< both: the distance does not change to second order (the centre of a sphere)
    Kind_Saddle = 4
  };

  bool isFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  struct Jet
  {
    gp_Pnt S;
    gp_Vec Su, Sv, Suu, Svv, Suv;
  };

  Jet jet(const Adaptor3d_Surface& theS, const Standard_Real theU, const Standard_Real theV)
  {
    Jet j;
    theS.D2(theU, theV, j.S, j.Su, j.Sv, j.Suu, j.Svv, j.Suv);
    return j;
  }

  //! The domain searched: bounds, and the periods of the directions that
  //! wrap (a whole period, no bounds).
  struct Domain
  {
    Standard_Real U1, U2, V1, V2;
    Standard_Real PeriodU, PeriodV;
    Standard_Real TolU, TolV;

    Standard_Real Low(const int c) const { return c == 0 ? U1 : V1; }
    Standard_Real High(const int c) const { return c == 0 ? U2 : V2; }
    Standard_Real Period(const int c) const { return c == 0 ? PeriodU : PeriodV; }
    Standard_Real Tol(const int c) const { return c == 0 ? TolU : TolV; }
    bool Wraps(const int c) const { return Period(c) > 0.0; }
    bool HasLow(const int c) const { return !Wraps(c) && !Precision::IsInfinite(Low(c)); }
    bool HasHigh(const int c) const { return !Wraps(c) && !Precision::IsInfinite(High(c)); }
    //! -1 at the low bound, +1 at the high one, 0 inside (within the tolerance).
    int Side(const int c, const Standard_Real x) const
    {
      if (HasLow(c) && x <= Low(c) + Tol(c))
        return -1;
      if (HasHigh(c) && x >= High(c) - Tol(c))
        return 1;
      return 0;
    }
    Standard_Real Clamp(const int c, const Standard_Real x) const
    {
      if (Wraps(c))
        return x;
      return std::min(High(c), std::max(Low(c), x));
    }
    //! x brought into the domain: a wrapping direction into its first period.
    Standard_Real Normalize(const int c, const Standard_Real x) const
    {
      return Wraps(c) ? ElCLib::InPeriod(x, Low(c), Low(c) + Period(c)) : Clamp(c, x);
    }
  };

  //! Whether the iso through the point along direction theC collapses (a
  //! pole, an apex): its derivative times its parameter range vanishes
  //! against the other direction's. Ranges keep the test free of how each
  //! direction is parameterised (far along a cone's generator |Su| dwarfs
  //! |Sv|); an unbounded iso is never a point.
  bool collapsed(const Jet& theJ, const int theC, const Domain& theD)
  {
    auto extent = [&](const int c) {
      if (theD.Wraps(c))
        return theD.Period(c);
      return theD.HasLow(c) && theD.HasHigh(c) ? theD.High(c) - theD.Low(c) : -1.0;
    };
    const Standard_Real aC = extent(theC), anO = extent(1 - theC);
    if (aC < 0.0)
      return false;
    const Standard_Real a = (theC == 0 ? theJ.Su : theJ.Sv).Magnitude() * aC;
    const Standard_Real b = (theC == 0 ? theJ.Sv : theJ.Su).Magnitude() * (anO < 0.0 ? 1.0 : anO);
    return a <= 1.0e-10 * b;
  }

  //! The first and second derivatives of half the square distance.
  struct Quadric
  {
    Standard_Real G[2];
    Standard_Real H[2][2];
    Standard_Real F;
  };

  Quadric quadric(const Jet& theJ, const gp_Pnt& theP)
  {
    const gp_Vec D(theP, theJ.S);
    Quadric q;
    q.F = 0.5 * D.SquareMagnitude();
    q.G[0] = theJ.Su.Dot(D);
    q.G[1] = theJ.Sv.Dot(D);
    q.H[0][0] = theJ.Su.SquareMagnitude() + theJ.Suu.Dot(D);
    q.H[1][1] = theJ.Sv.SquareMagnitude() + theJ.Svv.Dot(D);
    q.H[0][1] = q.H[1][0] = theJ.Su.Dot(theJ.Sv) + theJ.Suv.Dot(D);
    return q;
  }

  //! The largest g of a critical point along theC: the segment to the point
  //! is normal within 1e-7 rad, or g is at its rounding level.
  Standard_Real criticalTol(const Jet& theJ, const gp_Pnt& theP, const int theC)
  {
    const gp_Vec& d = theC == 0 ? theJ.Su : theJ.Sv;
    return d.Magnitude()
           * (1.0e-7 * theJ.S.Distance(theP) + 1024.0 * DBL_EPSILON * (theJ.S.XYZ().Modulus() + theP.XYZ().Modulus()));
  }


  //! The creases (C0 isos of a spline) of each direction, inside the domain.
  struct Creases
  {
    std::vector<Standard_Real> At[2];

    //! The crease of direction theC nearest to x within theReach, or x.
    Standard_Real Near(const int theC, const Standard_Real x, const Standard_Real theReach) const
    {
      Standard_Real aBest = x, aGap = theReach;
      for (Standard_Real k : At[theC])
        if (std::fabs(k - x) <= aGap)
        {
          aBest = k;
          aGap = std::fabs(k - x);
        }
      return aBest;
    }
  };

  //! The state of one descent (see descend): where it stands, the surface's
  //! jet there, and the directions that no longer move.
  struct Descent
  {
    Descent(const Adaptor3d_Surface& theS, const Domain& theD, const gp_Pnt& theP, const Standard_Real theSign,
            const bool theFixed[2], const Creases& theCreases, const Standard_Real theU, const Standard_Real theV)
        : S(theS), D(theD), P(theP), Sign(theSign), Folds(theCreases), X{theD.Clamp(0, theU), theD.Clamp(1, theV)},
          Fixed{theFixed[0], theFixed[1]}, J(jet(theS, X[0], X[1]))
    {
    }

    const Adaptor3d_Surface& S;
    const Domain& D;
    const gp_Pnt& P;
    const Standard_Real Sign;
    const Creases& Folds;
    Standard_Real X[2];
    // A crease (a C0 iso of a spline) stops the steps across it: it is then
    // followed like a bound.
    bool Fixed[2];
    Jet J;
    bool Escaped = false;

    //! The model matrix of Sign * f on the free directions (see ModelOf).
    struct Model
    {
      Standard_Real UU, VV;
      Standard_Real Scale[2]; //!< the lengths of Su and Sv, kept apart from 0
      Standard_Real M[2][2];
      Standard_Real Ref;
    };

    //! One step; false when the descent ends.
    bool Step()
    {
      if (!Escaped)
        Escape();
      const Quadric q = quadric(J, P);
      if (!std::isfinite(q.F) || !std::isfinite(q.G[0]) || !std::isfinite(q.G[1]))
        return false;
      bool aFree[2];
      for (int c = 0; c < 2; ++c)
      {
        aFree[c] = !Fixed[c];
        const Standard_Real sg = Sign * q.G[c];
        if (D.HasLow(c) && X[c] <= D.Low(c) && sg > 0.0)
          aFree[c] = false;
        if (D.HasHigh(c) && X[c] >= D.High(c) && sg < 0.0)
          aFree[c] = false;
      }
      if (!aFree[0] && !aFree[1])
        return false;
      Model m;
      Standard_Real aStep[2] = {0.0, 0.0};
      if (!ModelOf(q, aFree, m) || !NewtonStep(q, aFree, m, aStep))
        return false;
      const Standard_Real aMove = (J.Su * aStep[0] + J.Sv * aStep[1]).Magnitude();
      const Standard_Real aRound = 64.0 * DBL_EPSILON * (J.S.XYZ().Modulus() + P.XYZ().Modulus());
      const Standard_Real aDist = std::sqrt(2.0 * q.F);
      // Near the answer the full step is right and the value cannot show progress any more.
      if (aMove <= 1.0e-6 * (aDist + aRound) + aRound)
      {
        X[0] = D.Clamp(0, X[0] + aStep[0]);
        X[1] = D.Clamp(1, X[1] + aStep[1]);
        if (aMove <= aRound)
          return false;
        J = jet(S, X[0], X[1]);
        return true;
      }
      if (Improve(q, aStep, aMove, aDist))
        return true;
      if (!aFree[0] || !aFree[1] || aMove <= 1.0e-3 * (aDist + aRound))
        return false;
      return ResumeOnCrease(q, m, aStep);
    }

    //! At a pole, an apex or a collapsed edge the parameter along the
    //! collapsed iso does not move the point but chooses the direction
    //! leaving it: the one that gains most.
    void Escape()
    {
      for (int c = 0; c < 2; ++c)
      {
        const int o = 1 - c;
        if (Fixed[c] || Fixed[o] || !collapsed(J, c, D))
          continue;
        const Standard_Real a = D.Low(c), b = D.Wraps(c) ? a + D.Period(c) : D.High(c);
        if (Precision::IsInfinite(a) || Precision::IsInfinite(b))
          continue;
        auto gain = [&](const Jet& theJ) {
          const gp_Vec& aT = o == 0 ? theJ.Su : theJ.Sv;
          const Standard_Real g = Sign * aT.Dot(gp_Vec(P, theJ.S));
          const Standard_Real aSpeed = aT.Magnitude();
          if (!(aSpeed > 0.0))
            return 0.0;
          // Moving o against g gains; a bound allows the inward way only.
          const int aSide = D.Side(o, X[o]);
          if ((aSide < 0 && g > 0.0) || (aSide > 0 && g < 0.0))
            return 0.0;
          return std::fabs(g) / aSpeed;
        };
        Standard_Real aBest = gain(J), aAt = X[c];
        for (int k = 0; k < THE_ISO_SAMPLES; ++k)
        {
          Standard_Real y[2] = {X[0], X[1]};
          y[c] = a + (b - a) * (k + 0.5) / THE_ISO_SAMPLES;
          const Standard_Real aGain = gain(jet(S, y[0], y[1]));
          if (aGain > 1.5 * aBest)
          {
            aBest = aGain;
            aAt = y[c];
          }
        }
        if (aAt != X[c])
        {
          X[c] = aAt;
          J = jet(S, X[0], X[1]);
          Escaped = true;
        }
      }
    }

    //! The model matrix of Sign * f on the free directions, made positive
    //! definite, in parameters scaled by the lengths of Su and Sv: the tests
    //! and the regularisation then hold however each direction is
    //! parameterised (a collapsed one keeps a length against the other's).
    //! False when a direction has no length at all.
    bool ModelOf(const Quadric& q, const bool aFree[2], Model& theM) const
    {
      const Standard_Real aUU = J.Su.SquareMagnitude(), aVV = J.Sv.SquareMagnitude(), aUV = J.Su.Dot(J.Sv);
      theM.UU = aUU;
      theM.VV = aVV;
      Standard_Real(&d)[2] = theM.Scale;
      d[0] = std::sqrt(aUU);
      d[1] = std::sqrt(aVV);
      d[0] = std::max(d[0], 1.0e-10 * d[1]);
      d[1] = std::max(d[1], 1.0e-10 * d[0]);
      if (!(d[0] > 0.0) || !(d[1] > 0.0))
        return false;
      Standard_Real(&M)[2][2] = theM.M;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          M[i][j] = Sign * q.H[i][j] / (d[i] * d[j]);
      const Standard_Real aRef = aUU / (d[0] * d[0]) + aVV / (d[1] * d[1]);
      theM.Ref = aRef;
      auto definite = [&]() {
        if (!aFree[1])
          return M[0][0] > 1.0e-12 * aRef;
        if (!aFree[0])
          return M[1][1] > 1.0e-12 * aRef;
        return M[0][0] > 1.0e-12 * aRef && M[0][0] * M[1][1] - M[0][1] * M[1][0] > 1.0e-12 * aRef * std::fabs(M[0][0]);
      };
      if (!definite())
      {
        if (Sign > 0.0)
        {
          M[0][0] = aUU / (d[0] * d[0]);
          M[1][1] = aVV / (d[1] * d[1]);
          M[0][1] = M[1][0] = aUV / (d[0] * d[1]);
        }
        else
        {
          const Standard_Real aTr = M[0][0] + M[1][1];
          const Standard_Real aDisc = std::sqrt(0.25 * (M[0][0] - M[1][1]) * (M[0][0] - M[1][1]) + M[0][1] * M[0][1]);
          const Standard_Real aLow = aFree[0] && aFree[1] ? 0.5 * aTr - aDisc : (aFree[0] ? M[0][0] : M[1][1]);
          const Standard_Real aShift = std::max(0.0, -aLow) + 1.0e-3 * aRef;
          M[0][0] += aShift;
          M[1][1] += aShift;
        }
        // A collapsed direction (pole, apex) leaves the first-order part singular.
        M[0][0] += 1.0e-12 * aRef;
        M[1][1] += 1.0e-12 * aRef;
      }
      return true;
    }

    //! The step of the model in (u, v); false when it has none.
    bool NewtonStep(const Quadric& q, const bool aFree[2], const Model& theM, Standard_Real aStep[2]) const
    {
      const Standard_Real(&d)[2] = theM.Scale;
      const Standard_Real(&M)[2][2] = theM.M;
      const Standard_Real g0 = Sign * q.G[0] / d[0], g1 = Sign * q.G[1] / d[1];
      if (aFree[0] && aFree[1])
      {
        const Standard_Real aDet = M[0][0] * M[1][1] - M[0][1] * M[1][0];
        if (!(aDet > 0.0))
          return false;
        aStep[0] = -(M[1][1] * g0 - M[0][1] * g1) / aDet;
        aStep[1] = -(M[0][0] * g1 - M[1][0] * g0) / aDet;
      }
      else if (aFree[0])
        aStep[0] = M[0][0] > 0.0 ? -g0 / M[0][0] : 0.0;
      else
        aStep[1] = M[1][1] > 0.0 ? -g1 / M[1][1] : 0.0;
      aStep[0] /= d[0];
      aStep[1] /= d[1];
      return std::isfinite(aStep[0]) && std::isfinite(aStep[1]);
    }

    //! Far away: no step longer than the distance it can gain (minima),
    //! halved until the value improves. True when it did.
    bool Improve(const Quadric& q, const Standard_Real aStep[2], const Standard_Real aMove, const Standard_Real aDist)
    {
      Standard_Real aScale = 1.0;
      if (Sign > 0.0 && aMove > 2.0 * aDist)
        aScale = 2.0 * aDist / aMove;
      for (int k = 0; k < 20; ++k)
      {
        const Standard_Real u = D.Clamp(0, X[0] + aScale * aStep[0]);
        const Standard_Real v = D.Clamp(1, X[1] + aScale * aStep[1]);
        const Jet aTry = jet(S, u, v);
        const Standard_Real aF = 0.5 * aTry.S.SquareDistance(P);
        if (std::isfinite(aF) && Sign * aF < Sign * q.F)
        {
          X[0] = u;
          X[1] = v;
          J = aTry;
          return true;
        }
        aScale *= 0.5;
      }
      return false;
    }

    //! Stopped across a crease: onto it, then along it like a bound. True
    //! when the descent goes on.
    bool ResumeOnCrease(const Quadric& q, const Model& theM, const Standard_Real aStep[2])
    {
      bool aResumed = false;
      for (int c = 1; c >= 0 && !aResumed; --c)
      {
        const int o = 1 - c;
        const Standard_Real aM = Sign * q.H[o][o] > 0.0 ? Sign * q.H[o][o] : (o == 0 ? theM.UU : theM.VV);
        Standard_Real y[2] = {X[0], X[1]};
        y[c] = Folds.Near(c, X[c], 2.0 * std::fabs(aStep[c]));
        const bool aSnapped = y[c] != X[c];
        for (int aTry = aSnapped ? 0 : 1; aTry < 2 && !aResumed; ++aTry)
        {
          if (aTry == 1)
          {
            if (!(aM > 0.0))
              break;
            y[o] = D.Clamp(o, X[o] - Sign * q.G[o] / aM);
          }
          const Jet aNew = jet(S, y[0], y[1]);
          const Standard_Real aF = 0.5 * aNew.S.SquareDistance(P);
          if (std::isfinite(aF) && (Sign * aF < Sign * q.F || (aTry == 0 && Sign * aF <= Sign * q.F)))
          {
            Fixed[c] = true;
            X[0] = y[0];
            X[1] = y[1];
            J = aNew;
            aResumed = true;
          }
        }
      }
      return aResumed;
    }

    //! Whether every direction still free is critical where the descent stopped.
    bool Converged() const
    {
      const Quadric q = quadric(J, P);
      bool aConverged = true;
      for (int c = 0; c < 2; ++c)
      {
        const int aSide = D.Side(c, X[c]);
        const bool aPushed = (aSide < 0 && Sign * q.G[c] > 0.0) || (aSide > 0 && Sign * q.G[c] < 0.0);
        if (!Fixed[c] && !aPushed && !collapsed(J, c, D) && std::fabs(q.G[c]) > criticalTol(J, P, c))
          aConverged = false;
      }
      return aConverged;
    }
  };

  //! Newton steps on theSign * half the square distance (+1 towards a
  //! minimum, -1 towards a maximum) from (theU, theV): bounded directions
  //! are clamped and become fixed at a bound the descent pushes against;
  //! theFixed directions never move. A Hessian that does not curve the right
  //! way is replaced by the first-order part (minima) or shifted (maxima);
  //! steps that do not improve are halved. True when the last step is at
  //! the rounding level.
  //! theLast, when given, gets the surface's jet where the descent stopped
  //! (made there, or before a last move at the rounding level).
  bool descend(const Adaptor3d_Surface& theS, const Domain& theD, const gp_Pnt& theP, const Standard_Real theSign,
               const bool theFixed[2], const Creases& theCreases, Standard_Real& theU, Standard_Real& theV,
               Jet* theLast = nullptr)
  {
    Descent aDescent(theS, theD, theP, theSign, theFixed, theCreases, theU, theV);
    for (int anIter = 0; anIter < THE_MAX_STEPS; ++anIter)
      if (!aDescent.Step())
        break;
    theU = aDescent.X[0];
    theV = aDescent.X[1];
    if (theLast != nullptr)
      *theLast = aDescent.J;
    return aDescent.Converged();
  }

  //! Whether the 2 x 2 (or 1 x 1) matrix on theFree directions is positive
  //! (theSign > 0) or negative semi-definite, within theTol.
  bool semiDefinite(const Standard_Real theH[2][2], const bool theFree[2], const Standard_Real theSign,
                    const Standard_Real theTol)
  {
    const Standard_Real a = theSign * theH[0][0], b = theSign * theH[0][1], c = theSign * theH[1][1];
    if (theFree[0] && theFree[1])
    {
      const Standard_Real aLow = 0.5 * (a + c) - std::sqrt(0.25 * (a - c) * (a - c) + b * b);
      return aLow >= -theTol;
    }
    if (theFree[0])
      return a >= -theTol;
    if (theFree[1])
      return c >= -theTol;
    return true;
  }

  //! What the point is for the distance over the domain: a minimum, a
  //! maximum, both (flat), a saddle (inside, gradient zero), or nothing
  //! (on a bound, with the distance falling inwards one way and growing
  //! along it the other). theIgnore marks a direction that does not count
  //! (the free parameter of a collapsed iso).
  Kind classifyRegular(const Jet& theJ, const Domain& theD, const gp_Pnt& theP, const Standard_Real x[2],
                       const bool theIgnore[2])
  {
    const Quadric q = quadric(theJ, theP);
    bool aFree[2] = {false, false};
    bool aMinOk = true, aMaxOk = true, aBound = false;
    for (int c = 0; c < 2; ++c)
    {
      if (theIgnore[c])
        continue;
      const Standard_Real aTol = criticalTol(theJ, theP, c) + DBL_MIN;
      const int aSide = theD.Side(c, x[c]);
      const Standard_Real aInward = aSide < 0 ? q.G[c] : -q.G[c];
      if (aSide != 0 && std::fabs(q.G[c]) > aTol)
      {
        aBound = true;
        aMinOk = aMinOk && aInward > 0.0;
        aMaxOk = aMaxOk && aInward < 0.0;
        continue;
      }
      if (std::fabs(q.G[c]) > aTol)
        return Kind_None; // not a critical point
      aFree[c] = true;
    }
    const Standard_Real aTolH = 1.0e-9
                                * (theJ.Su.SquareMagnitude() + theJ.Sv.SquareMagnitude()
                                   + theJ.S.Distance(theP) * (theJ.Suu.Magnitude() + theJ.Svv.Magnitude() + theJ.Suv.Magnitude()))
                                + DBL_MIN;
    const bool aMin = aMinOk && semiDefinite(q.H, aFree, 1.0, aTolH);
    const bool aMax = aMaxOk && semiDefinite(q.H, aFree, -1.0, aTolH);
    if (aMin && aMax)
      return Kind_Flat;
    if (aMin)
      return Kind_Min;
    if (aMax)
      return Kind_Max;
    return aBound ? Kind_None : Kind_Saddle;
  }

  //! Classifies (u, v); at a collapsed iso, the point is judged from every
  //! direction leaving it: samples along the iso, each along the other
  //! direction only.
  Kind classify(const Adaptor3d_Surface& theS, const Domain& theD, const gp_Pnt& theP, const Standard_Real theU,
                const Standard_Real theV)
  {
    const Standard_Real x[2] = {theU, theV};
    const Jet J = jet(theS, theU, theV);
    for (int c = 0; c < 2; ++c)
    {
      if (!collapsed(J, c, theD))
        continue;
      const Standard_Real a = theD.Low(c), b = theD.Wraps(c) ? a + theD.Period(c) : theD.High(c);
      if (Precision::IsInfinite(a) || Precision::IsInfinite(b))
        break;
      bool aMin = true, aMax = true;
      bool anIgnore[2] = {false, false};
      anIgnore[c] = true;
      for (int k = 0; k < THE_ISO_SAMPLES; ++k)
      {
        Standard_Real y[2] = {theU, theV};
        y[c] = a + (b - a) * (k + 0.5) / THE_ISO_SAMPLES;
        const Kind aK = classifyRegular(jet(theS, y[0], y[1]), theD, theP, y, anIgnore);
        aMin = aMin && (aK == Kind_Min || aK == Kind_Flat);
        aMax = aMax && (aK == Kind_Max || aK == Kind_Flat);
      }
      return aMin && aMax ? Kind_Flat : (aMin ? Kind_Min : (aMax ? Kind_Max : Kind_None));
    }
    const bool aNone[2] = {false, false};
    return classifyRegular(J, theD, theP, x, aNone);
  }

  //! Brings a closed-form parameter into the domain: whole periods for a
  //! periodic direction, the tolerance for the bounds. False when outside.
  bool intoDomain(const Domain& theD, const int c, const Standard_Real thePeriod, Standard_Real& x)
  {
    if (!std::isfinite(x))
      return false;
    if (thePeriod > 0.0)
    {
      x = ElCLib::InPeriod(x, theD.Low(c), theD.Low(c) + thePeriod);
      if (!theD.Wraps(c) && x > theD.High(c) + theD.Tol(c))
      {
        if (x - thePeriod < theD.Low(c) - theD.Tol(c))
          return false;
        x = theD.Low(c);
      }
    }
    if ((theD.HasLow(c) && x < theD.Low(c) - theD.Tol(c)) || (theD.HasHigh(c) && x > theD.High(c) + theD.Tol(c)))
      return false;
    x = theD.Clamp(c, x);
    return true;
  }

  //! Local coordinates of theP in an elementary surface's position.
  gp_XYZ localOf(const gp_Ax3& thePos, const gp_Pnt& theP)
  {
    const gp_XYZ d = theP.XYZ() - thePos.Location().XYZ();
    return gp_XYZ(d.Dot(thePos.XDirection().XYZ()), d.Dot(thePos.YDirection().XYZ()), d.Dot(thePos.Direction().XYZ()));
  }

  bool onAxis(const Standard_Real theRho, const gp_Pnt& theP, const gp_Ax3& thePos, const Standard_Real theSize)
  {
    return theRho <= 64.0 * DBL_EPSILON * (theP.XYZ().Modulus() + thePos.Location().XYZ().Modulus() + theSize);
  }
}

//! Samples of a surface without a closed form: a grid of nodes, flat
//! coordinates; nodes of a collapsed boundary row all hold its one point.
//! Along an extrusion's unbounded direction the grid has one row of the
//! curve's points, moved onto the plane through the origin across the
//! direction: the distance to the line of each is closed form.
struct Extrema_ExtPS::Grid
{
  int NU = 0, NV = 0;
  std::vector<Standard_Real> U, V;
  std::vector<Standard_Real> XYZ;
  bool WrapU = false, WrapV = false;
  bool Extrusion = false;
  gp_XYZ Direction;
  //! The largest distance between neighbouring nodes: the most a sample can miss.
  Standard_Real Step = 0.0;
  Creases Folds;
  //! Blocks of nodes with the box of their points and their own largest step,
  //! so that the nearest search reads only the blocks near the point.
  struct Block
  {
    int I0, I1, J0, J1; //!< nodes [I0, I1) x [J0, J1)
    gp_XYZ Min, Max;
    Standard_Real Step;
  };
  std::vector<Block> Blocks;
  static constexpr int BlockSide = 8;

  size_t Index(const int i, const int j) const { return size_t(i) * size_t(NV) + size_t(j); }
  //! The block of node (i, j): blocks run along v within each band of u.
  size_t BlockOf(const int i, const int j) const
  {
    return size_t(i / BlockSide) * size_t((NV + BlockSide - 1) / BlockSide) + size_t(j / BlockSide);
  }
  gp_XYZ Node(const size_t k) const { return gp_XYZ(XYZ[3 * k], XYZ[3 * k + 1], XYZ[3 * k + 2]); }
  //! The neighbour (i + di, j + dj) across the seams; false beyond a bound.
  bool Neighbour(int i, int j, const int di, const int dj, size_t& theK) const
  {
    i += di;
    j += dj;
    if (WrapU)
      i = (i + NU) % NU;
    if (WrapV)
      j = (j + NV) % NV;
    if (i < 0 || i >= NU || j < 0 || j >= NV)
      return false;
    theK = Index(i, j);
    return true;
  }
};

struct Extrema_ExtPS::Solution
{
  Standard_Real U, V, SqDist;
  gp_Pnt P;
  int Kind;
};

namespace
{
  //! The parameters of one direction's nodes: theNb per span (more for few
  //! spans), through every span's ends.
  std::vector<Standard_Real> nodesOf(const std::vector<Standard_Real>& theBreaks, const int thePerSpan)
  {
    std::vector<Standard_Real> aNodes{theBreaks.front()};
    for (size_t s = 0; s + 1 < theBreaks.size(); ++s)
      for (int k = 1; k <= thePerSpan; ++k)
        aNodes.push_back(k == thePerSpan ? theBreaks[s + 1]
                                         : theBreaks[s] + (theBreaks[s + 1] - theBreaks[s]) * k / thePerSpan);
    return aNodes;
  }

  std::vector<Standard_Real> breaksOf(const Adaptor3d_Surface& theS, const bool theAlongU, const Standard_Real a,
                                      const Standard_Real b, const GeomAbs_Shape theShape = GeomAbs_CN)
  {
    const Standard_Integer n = theAlongU ? theS.NbUIntervals(theShape) : theS.NbVIntervals(theShape);
    TColStd_Array1OfReal aT(1, n + 1);
    if (theAlongU)
      theS.UIntervals(aT, theShape);
    else
      theS.VIntervals(aT, theShape);
    std::vector<Standard_Real> aB(aT.begin(), aT.end());
    aB.front() = a;
    aB.back() = b;
    return aB;
  }

  //! Whether theS runs straight along v at unit speed, theDir its direction:
  //! an extrusion, or an offset (at any depth) of an extrusion or a cylinder.
  bool isStraightAlongV(const Adaptor3d_Surface& theS, gp_XYZ& theDir)
  {
    switch (theS.GetType())
    {
      case GeomAbs_SurfaceOfExtrusion: theDir = theS.Direction().XYZ(); return true;
      case GeomAbs_Cylinder: theDir = theS.Cylinder().Axis().Direction().XYZ(); return true;
      case GeomAbs_OffsetSurface:
      {
        const quorvane::handle<Adaptor3d_HSurface> aBasis = theS.BasisSurface();
        return !aBasis.IsNull() && isStraightAlongV(aBasis->Surface(), theDir);
      }
      default: return false;
    }
  }

  int perSpan(const Adaptor3d_Surface& theS, const bool theAlongU, const int theNbSpans)
  {
    int aDeg = 3;
    switch (theS.GetType())
    {
      case GeomAbs_BSplineSurface:
      case GeomAbs_BezierSurface: aDeg = theAlongU ? theS.UDegree() : theS.VDegree(); break;
      default: break;
    }
    // At least degree + 1 per span, and a few more on a surface of few spans.
    return std::max(aDeg + 1, (32 + theNbSpans - 1) / theNbSpans);
  }
}

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theTolU,
                             const Standard_Real theTolV, const Extrema_ExtFlag theF, const Extrema_ExtAlgo theA)
    : myFlag(theF), myAlgo(theA)
{
  Initialize(theS, theS.FirstUParameter(), theS.LastUParameter(), theS.FirstVParameter(), theS.LastVParameter(),
             theTolU, theTolV);
  Perform(theP);
  mySurface = nullptr;
  myGrid.reset();
}

Extrema_ExtPS::Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theUMin,
                             const Standard_Real theUSup, const Standard_Real theVMin, const Standard_Real theVSup,
                             const Standard_Real theTolU, const Standard_Real theTolV, const Extrema_ExtFlag theF,
                             const Extrema_ExtAlgo theA)
    : myFlag(theF), myAlgo(theA)
{
  Initialize(theS, theUMin, theUSup, theVMin, theVSup, theTolU, theTolV);
  Perform(theP);
  mySurface = nullptr;
  myGrid.reset();
}

void Extrema_ExtPS::Initialize(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUSup,
                               const Standard_Real theVMin, const Standard_Real theVSup, const Standard_Real theTolU,
                               const Standard_Real theTolV)
{
  mySurface = nullptr;
  myGrid.reset();
  myDone = Standard_False;
  myPoints.Clear();
  mySqDist.Clear();
  myUMin = std::min(theUMin, theUSup);
  myUSup = std::max(theUMin, theUSup);
  myVMin = std::min(theVMin, theVSup);
  myVSup = std::max(theVMin, theVSup);
  myTolU = std::isfinite(theTolU) && theTolU > 0.0 ? theTolU : Precision::PConfusion();
  myTolV = std::isfinite(theTolV) && theTolV > 0.0 ? theTolV : Precision::PConfusion();
  if (std::isnan(theUMin) || std::isnan(theUSup) || std::isnan(theVMin) || std::isnan(theVSup))
    return;
  try
  {
    myPeriodU = theS.IsUPeriodic() && myUSup - myUMin >= theS.UPeriod() - myTolU ? theS.UPeriod() : 0.0;
    myPeriodV = theS.IsVPeriodic() && myVSup - myVMin >= theS.VPeriod() - myTolV ? theS.VPeriod() : 0.0;
    switch (theS.GetType())
    {
      case GeomAbs_Plane:
      case GeomAbs_Cylinder:
      case GeomAbs_Cone:
      case GeomAbs_Sphere:
      case GeomAbs_Torus: mySurface = &theS; return;
      default: break;
    }
    const bool anInfU = Precision::IsInfinite(myUMin) || Precision::IsInfinite(myUSup);
    const bool anInfV = Precision::IsInfinite(myVMin) || Precision::IsInfinite(myVSup);
    // Straight along v at unit speed: an extrusion, or an offset of one or
    // of a cylinder (the offset moves each line along its own normal).
    gp_XYZ aStraight;
    const bool anExtrusion = anInfV && !anInfU && isStraightAlongV(theS, aStraight);
    if ((anInfU || anInfV) && !anExtrusion)
      return;
    auto aGrid = std::make_shared<Grid>();
    aGrid->WrapU = myPeriodU > 0.0;
    aGrid->WrapV = myPeriodV > 0.0;
    for (int c = 0; c < 2; ++c)
    {
      const std::vector<Standard_Real> aC1 =
        breaksOf(theS, c == 0, c == 0 ? myUMin : myVMin, c == 0 ? myUSup : myVSup, GeomAbs_C1);
      aGrid->Folds.At[c].assign(aC1.begin() + 1, aC1.end() - 1);
    }
    const std::vector<Standard_Real> aBU = breaksOf(theS, true, myUMin, myUSup);
    aGrid->U = nodesOf(aBU, perSpan(theS, true, int(aBU.size()) - 1));
    if (anExtrusion)
    {
      aGrid->Extrusion = true;
      aGrid->Direction = aStraight;
      aGrid->V = {0.0};
    }
    else
    {
      const std::vector<Standard_Real> aBV = breaksOf(theS, false, myVMin, myVSup);
      aGrid->V = nodesOf(aBV, perSpan(theS, false, int(aBV.size()) - 1));
    }
    // The nodes' points; along an extrusion, moved onto the plane across its direction.
    auto evaluate = [&](const std::vector<Standard_Real>& theU, const std::vector<Standard_Real>& theV,
                        std::vector<Standard_Real>& theXYZ) {
      theXYZ.resize(theU.size() * theV.size() * 3);
      for (size_t i = 0; i < theU.size(); ++i)
        for (size_t j = 0; j < theV.size(); ++j)
        {
          gp_XYZ p = theS.Value(theU[i], theV[j]).XYZ();
          if (!isFinite(p))
            return false;
          if (anExtrusion)
            p -= aGrid->Direction * p.Dot(aGrid->Direction);
          const size_t k = (i * theV.size() + j) * 3;
          theXYZ[k] = p.X();
          theXYZ[k + 1] = p.Y();
          theXYZ[k + 2] = p.Z();
        }
      return true;
    };
    // Spans where the rows of nodes turn sharply are halved (a few rounds,
    // within the cap): a surface that folds within a span would hide a
    // valley between its nodes.
    for (int aRound = 0; aRound < 3; ++aRound)
    {
      const size_t nu = aGrid->U.size(), nv = aGrid->V.size();
      if (double(nu) * double(nv) > THE_MAX_SAMPLES / 2)
        break;
      std::vector<Standard_Real> aXYZ;
      if (!evaluate(aGrid->U, aGrid->V, aXYZ))
        return;
      auto at = [&](size_t i, size_t j) {
        const size_t k = (i * nv + j) * 3;
        return gp_XYZ(aXYZ[k], aXYZ[k + 1], aXYZ[k + 2]);
      };
      auto sharp = [](const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& c) {
        const gp_XYZ d1 = b - a, d2 = c - b;
        return std::atan2(d1.Crossed(d2).Modulus(), d1.Dot(d2)) > M_PI / 6;
      };
      // A span bulges away from its chord (a fold between two nodes).
      auto bulges = [](const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& theMid) {
        return (theMid - 0.5 * (a + b)).Modulus() > 0.1 * (b - a).Modulus();
      };
      std::vector<char> aSplitU(nu, 0), aSplitV(nv, 0);
      for (size_t i = 1; i + 1 < nu; ++i)
        for (size_t j = 0; j < nv && !aSplitU[i]; ++j)
          if (sharp(at(i - 1, j), at(i, j), at(i + 1, j)))
            aSplitU[i - 1] = aSplitU[i] = 1;
      for (size_t j = 1; j + 1 < nv; ++j)
        for (size_t i = 0; i < nu && !aSplitV[j]; ++i)
          if (sharp(at(i, j - 1), at(i, j), at(i, j + 1)))
            aSplitV[j - 1] = aSplitV[j] = 1;
      for (size_t i = 0; i + 1 < nu; ++i)
        for (size_t j = 0; j < nv && !aSplitU[i]; ++j)
          if (bulges(at(i, j), at(i + 1, j), theS.Value(0.5 * (aGrid->U[i] + aGrid->U[i + 1]), aGrid->V[j]).XYZ()))
            aSplitU[i] = 1;
      for (size_t j = 0; j + 1 < nv && !anExtrusion; ++j)
        for (size_t i = 0; i < nu && !aSplitV[j]; ++i)
          if (bulges(at(i, j), at(i, j + 1), theS.Value(aGrid->U[i], 0.5 * (aGrid->V[j] + aGrid->V[j + 1])).XYZ()))
            aSplitV[j] = 1;
      auto refine = [](const std::vector<Standard_Real>& theNodes, const std::vector<char>& theSplit) {
        std::vector<Standard_Real> aNew;
        for (size_t i = 0; i < theNodes.size(); ++i)
        {
          aNew.push_back(theNodes[i]);
          if (i + 1 < theNodes.size() && theSplit[i])
            aNew.push_back(0.5 * (theNodes[i] + theNodes[i + 1]));
        }
        return aNew;
      };
      std::vector<Standard_Real> aU = refine(aGrid->U, aSplitU), aV = refine(aGrid->V, aSplitV);
      if ((aU.size() == nu && aV.size() == nv) || double(aU.size()) * double(aV.size()) > THE_MAX_SAMPLES)
        break;
      aGrid->U.swap(aU);
      aGrid->V.swap(aV);
    }
    // Within the cap: thin both directions evenly, keeping the ends.
    auto thin = [](std::vector<Standard_Real>& theNodes, const size_t theNb) {
      if (theNodes.size() <= theNb)
        return;
      std::vector<Standard_Real> aKept;
      for (size_t i = 0; i < theNb; ++i)
        aKept.push_back(theNodes[(theNodes.size() - 1) * i / (theNb - 1)]);
      theNodes.swap(aKept);
    };
    const double aCount = double(aGrid->U.size()) * double(aGrid->V.size());
    if (aCount > THE_MAX_SAMPLES)
    {
      const double aRatio = std::sqrt(THE_MAX_SAMPLES / aCount);
      size_t nu = std::max<size_t>(2, size_t(double(aGrid->U.size()) * aRatio));
      size_t nv = std::max<size_t>(aGrid->V.size() > 1 ? 2 : 1, size_t(double(aGrid->V.size()) * aRatio));
      nu = std::min(nu, size_t(THE_MAX_SAMPLES) / nv);
      nv = std::min(nv, size_t(THE_MAX_SAMPLES) / nu);
      thin(aGrid->U, nu);
      thin(aGrid->V, nv);
    }
    // The seam's node repeats the first one of a whole period.
    if (aGrid->WrapU && aGrid->U.size() > 2)
      aGrid->U.pop_back();
    if (aGrid->WrapV && aGrid->V.size() > 2)
      aGrid->V.pop_back();
    aGrid->NU = int(aGrid->U.size());
    aGrid->NV = int(aGrid->V.size());

    if (!evaluate(aGrid->U, aGrid->V, aGrid->XYZ))
      return;
    for (int i0 = 0; i0 < aGrid->NU; i0 += Grid::BlockSide)
      for (int j0 = 0; j0 < aGrid->NV; j0 += Grid::BlockSide)
      {
        Grid::Block b{i0, std::min(aGrid->NU, i0 + Grid::BlockSide), j0, std::min(aGrid->NV, j0 + Grid::BlockSide),
                      gp_XYZ(RealLast(), RealLast(), RealLast()), gp_XYZ(-RealLast(), -RealLast(), -RealLast()), 0.0};
        for (int i = b.I0; i < b.I1; ++i)
          for (int j = b.J0; j < b.J1; ++j)
          {
            const gp_XYZ p = aGrid->Node(aGrid->Index(i, j));
            b.Min.SetCoord(std::min(b.Min.X(), p.X()), std::min(b.Min.Y(), p.Y()), std::min(b.Min.Z(), p.Z()));
            b.Max.SetCoord(std::max(b.Max.X(), p.X()), std::max(b.Max.Y(), p.Y()), std::max(b.Max.Z(), p.Z()));
            // The links to the next nodes, those leaving the block included.
            size_t n = 0;
            if (aGrid->Neighbour(i, j, 1, 0, n))
              b.Step = std::max(b.Step, (aGrid->Node(n) - p).Modulus());
            if (aGrid->Neighbour(i, j, 0, 1, n))
              b.Step = std::max(b.Step, (aGrid->Node(n) - p).Modulus());
            if (aGrid->Neighbour(i, j, -1, 0, n))
              b.Step = std::max(b.Step, (aGrid->Node(n) - p).Modulus());
            if (aGrid->Neighbour(i, j, 0, -1, n))
              b.Step = std::max(b.Step, (aGrid->Node(n) - p).Modulus());
          }
        aGrid->Step = std::max(aGrid->Step, b.Step);
        aGrid->Blocks.push_back(b);
      }
    myGrid = aGrid;
    mySurface = &theS;
  }
  catch (const Standard_Failure&)
  {
    mySurface = nullptr;
    myGrid.reset();
  }
}

void Extrema_ExtPS::Perform(const gp_Pnt& theP)
{
  myDone = Standard_False;
  myPoints.Clear();
  mySqDist.Clear();
  if (mySurface == nullptr || !isFinite(theP.XYZ()))
    return;
  try
  {
    search(theP, Standard_False, 0.0);
  }
  catch (const Standard_Failure&)
  {
    myDone = Standard_False;
    myPoints.Clear();
    mySqDist.Clear();
  }
}

void Extrema_ExtPS::PerformNearest(const gp_Pnt& theP, const Standard_Real theEnough)
{
  myDone = Standard_False;
  myPoints.Clear();
  mySqDist.Clear();
  if (mySurface == nullptr || !isFinite(theP.XYZ()))
    return;
  try
  {
    search(theP, Standard_True, std::isfinite(theEnough) ? theEnough : 0.0);
  }
  catch (const Standard_Failure&)
  {
    myDone = Standard_False;
    myPoints.Clear();
    mySqDist.Clear();
  }
}

Standard_Boolean Extrema_ExtPS::LocalMinimum(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const
{
  if (mySurface == nullptr || !isFinite(theP.XYZ()) || !std::isfinite(theU) || !std::isfinite(theV))
    return Standard_False;
  try
  {
    const Domain aD{myUMin, myUSup, myVMin, myVSup, myPeriodU, myPeriodV, myTolU, myTolV};
    const bool aFixed[2] = {false, false};
    Standard_Real u = theU, v = theV;
    Jet J;
    const bool aConverged = descend(*mySurface, aD, theP, 1.0, aFixed, myGrid ? myGrid->Folds : Creases(), u, v, &J);
    if (!std::isfinite(u) || !std::isfinite(v))
      return Standard_False;
    // The free parameter of a pole or an apex says nothing: the start's is kept.
    if (collapsed(J, 0, aD))
      u = aD.Clamp(0, theU);
    else if (collapsed(J, 1, aD))
      v = aD.Clamp(1, theV);
    theU = u;
    theV = v;
    return aConverged;
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
}

//! The state of one search: the point, what it looks for and the solutions
//! kept so far; the closed forms of the elementary surfaces are its steps.
struct Extrema_ExtPS::Search
{
  Search(const Adaptor3d_Surface& theS, const Domain& theD, const gp_Pnt& theP, const Standard_Boolean theNearest,
         const Extrema_ExtFlag theFlag)
      : S(theS), D(theD), P(theP), Nearest(theNearest), WantMin(theFlag != Extrema_ExtFlag_MAX),
        WantMax(theFlag != Extrema_ExtFlag_MIN), Type(theS.GetType())
  {
    // A point on the axis of a revolution sees circles of extrema: one point each, at the lowest u.
    if (Type == GeomAbs_SurfaceOfRevolution)
    {
      const gp_Ax1 anAxis = S.AxeOfRevolution();
      const gp_XYZ aD0 = P.XYZ() - anAxis.Location().XYZ();
      OnAxis = aD0.Crossed(anAxis.Direction().XYZ()).Modulus()
               <= 64.0 * DBL_EPSILON * (P.XYZ().Modulus() + anAxis.Location().XYZ().Modulus());
    }
  }

  const Adaptor3d_Surface& S;
  const Domain& D;
  const gp_Pnt& P;
  const Standard_Boolean Nearest;
  const bool WantMin, WantMax;
  const GeomAbs_SurfaceType Type;
  bool OnAxis = false;
  std::vector<Solution> Sols;

  //! theFallback: what a descent's end counts as when its classification
  //! fails to settle (it stopped before the rounding level).
  void Keep(Standard_Real u, Standard_Real v, const Kind theFallback)
  {
    if (!std::isfinite(u) || !std::isfinite(v))
      return;
    if (OnAxis)
      u = D.Low(0);
    Kind aKind = Nearest ? Kind_Min : classify(S, D, P, u, v);
    if (aKind == Kind_None)
      aKind = theFallback;
    if (aKind == Kind_None || (aKind == Kind_Min && !WantMin) || (aKind == Kind_Max && !WantMax))
      return;
    // The free parameter of a collapsed iso is its lowest one.
    const Jet J = jet(S, u, v);
    if (collapsed(J, 0, D))
      u = D.Low(0);
    else if (collapsed(J, 1, D))
      v = D.Low(1);
    u = D.Normalize(0, u);
    v = D.Normalize(1, v);
    const gp_Pnt aP = S.Value(u, v);
    if (!isFinite(aP.XYZ()))
      throw Standard_Failure("Extrema_ExtPS: the surface gives no point");
    Sols.push_back({u, v, aP.SquareDistance(P), aP, aKind});
  }

  //! A critical point of the whole surface, kept when the domain holds it.
  void AddClosed(Standard_Real u, Standard_Real v, const Standard_Real thePeriodV)
  {
    if (intoDomain(D, 0, 2.0 * M_PI * (Type == GeomAbs_Plane ? 0.0 : 1.0), u) && intoDomain(D, 1, thePeriodV, v))
      Keep(u, v, Kind_None);
  }

  //! Closed forms: the critical points of the whole surface, then those of the bounds.
  void ClosedForms()
  {
    bool aWhole = false;
    switch (Type)
    {
      case GeomAbs_Plane: SolvePlane(); break;
      case GeomAbs_Cylinder: SolveCylinder(); break;
      case GeomAbs_Cone: SolveCone(); break;
      case GeomAbs_Sphere: aWhole = SolveSphere(); break;
      case GeomAbs_Torus: SolveTorus(); break;
      default: break;
    }
    // The bounds: each bounded side's iso is a line or a circle (or a point);
    // lines in closed form, circles from a few seeds, then the corners.
    for (int c = 0; c < 2 && !aWhole; ++c)
      for (int aSide = 0; aSide < 2; ++aSide)
        BoundIso(c, aSide);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        if (!aWhole && (i == 0 ? D.HasLow(0) : D.HasHigh(0)) && (j == 0 ? D.HasLow(1) : D.HasHigh(1)))
          Keep(i == 0 ? D.Low(0) : D.High(0), j == 0 ? D.Low(1) : D.High(1), Kind_None);
  }

  void SolvePlane()
  {
    const gp_XYZ L = localOf(S.Plane().Position(), P);
    AddClosed(L.X(), L.Y(), 0.0);
  }

  void SolveCylinder()
  {
    const gp_Cylinder C = S.Cylinder();
    const gp_XYZ L = localOf(C.Position(), P);
    const Standard_Real aRho = std::hypot(L.X(), L.Y());
    if (onAxis(aRho, P, C.Position(), C.Radius()))
      AddClosed(D.Low(0), L.Z(), 0.0);
    else
    {
      const Standard_Real u = std::atan2(L.Y(), L.X());
      AddClosed(u, L.Z(), 0.0);
      AddClosed(u + M_PI, L.Z(), 0.0);
    }
  }

  void SolveCone()
  {
    const gp_Cone C = S.Cone();
    const gp_XYZ L = localOf(C.Position(), P);
    const Standard_Real aSin = std::sin(C.SemiAngle()), aCos = std::cos(C.SemiAngle());
    const Standard_Real aRho = std::hypot(L.X(), L.Y());
    // The foot on the generator at u: v = (P - O - R radial(u)) . (sin a radial(u) + cos a Z).
    auto foot = [&](const Standard_Real u) {
      AddClosed(u, (L.X() * std::cos(u) + L.Y() * std::sin(u) - C.RefRadius()) * aSin + L.Z() * aCos, 0.0);
    };
    if (onAxis(aRho, P, C.Position(), C.RefRadius()))
      foot(D.Low(0));
    else
    {
      const Standard_Real u = std::atan2(L.Y(), L.X());
      foot(u);
      foot(u + M_PI);
    }
  }

  //! True when the point is the centre: the whole sphere is then one extremum.
  bool SolveSphere()
  {
    const gp_Sphere aSph = S.Sphere();
    const gp_XYZ L = localOf(aSph.Position(), P);
    const Standard_Real aRho = std::hypot(L.X(), L.Y());
    if (L.Modulus() <= 64.0 * DBL_EPSILON * (P.XYZ().Modulus() + aSph.Location().XYZ().Modulus() + aSph.Radius()))
    {
      AddClosed(D.Low(0), D.Low(1), 0.0); // the centre: every point, given by one
      return true;
    }
    const Standard_Real u = onAxis(aRho, P, aSph.Position(), aSph.Radius()) ? D.Low(0) : std::atan2(L.Y(), L.X());
    const Standard_Real v = std::atan2(L.Z(), aRho);
    AddClosed(u, v, 0.0);
    AddClosed(u + M_PI, -v, 0.0);
    return false;
  }

  void SolveTorus()
  {
    const gp_Torus T = S.Torus();
    const gp_XYZ L = localOf(T.Position(), P);
    const Standard_Real aRho = std::hypot(L.X(), L.Y());
    const bool anAxis = onAxis(aRho, P, T.Position(), T.MajorRadius() + T.MinorRadius());
    const Standard_Real u0 = anAxis ? D.Low(0) : std::atan2(L.Y(), L.X());
    for (int k = 0; k < (anAxis ? 1 : 2); ++k)
    {
      const Standard_Real u = u0 + k * M_PI;
      // In the meridian plane: the circle of centre R, radius r, seen from (s, z).
      const Standard_Real s = L.X() * std::cos(u) + L.Y() * std::sin(u) - T.MajorRadius();
      if (std::hypot(s, L.Z()) <= 64.0 * DBL_EPSILON * (P.XYZ().Modulus() + T.Location().XYZ().Modulus() + T.MajorRadius()))
      {
        AddClosed(u, D.Low(1), 2.0 * M_PI); // the centre of the meridian circle: all of it
        continue;
      }
      const Standard_Real v = std::atan2(L.Z(), s);
      AddClosed(u, v, 2.0 * M_PI);
      AddClosed(u, v + M_PI, 2.0 * M_PI);
    }
  }

  //! The extrema along the iso of direction c at its low (aSide 0) or high bound.
  void BoundIso(const int c, const int aSide)
  {
    const bool aHas = aSide == 0 ? D.HasLow(c) : D.HasHigh(c);
    if (!aHas)
      return;
    const int o = 1 - c; // the direction along the iso
    Standard_Real x[2];
    x[c] = aSide == 0 ? D.Low(c) : D.High(c);
    bool aFixed[2] = {false, false};
    aFixed[c] = true;
    const bool aLine = Type == GeomAbs_Plane || ((Type == GeomAbs_Cylinder || Type == GeomAbs_Cone) && o == 1);
    if (aLine)
    {
      x[o] = 0.0;
      const Jet J = jet(S, x[0], x[1]);
      const gp_Vec& aT = o == 0 ? J.Su : J.Sv;
      x[o] = gp_Vec(J.S, P).Dot(aT) / aT.SquareMagnitude();
      if (intoDomain(D, o, 0.0, x[o]))
        Keep(x[0], x[1], Kind_None);
      return;
    }
    const Standard_Real a = D.Low(o), b = D.Wraps(o) ? a + D.Period(o) : D.High(o);
    for (int k = 0; k < 8; ++k)
    {
      x[o] = a + (b - a) * (k + 0.5) / 8;
      const Jet J = jet(S, x[0], x[1]);
      if (collapsed(J, o, D))
      {
        Keep(x[0], x[1], Kind_None); // a pole or an apex on the bound
        break;
      }
      for (const Standard_Real aSign : {1.0, -1.0})
      {
        if ((aSign > 0.0 && !WantMin) || (aSign < 0.0 && !WantMax))
          continue;
        Standard_Real u = x[0], v = x[1];
        descend(S, D, P, aSign, aFixed, Creases(), u, v);
        Keep(u, v, Kind_None);
      }
    }
  }

  //! The solutions merged within the tolerances, then by distance (the
  //! farthest first for MAX).
  std::vector<Solution> Merged(const Extrema_ExtFlag theFlag) const
  {
    std::vector<Solution> aMerged;
    for (const Solution& s : Sols)
    {
      bool aSame = false;
      for (Solution& m : aMerged)
      {
        Standard_Real du = std::fabs(s.U - m.U), dv = std::fabs(s.V - m.V);
        if (D.Wraps(0))
          du = std::min(du, D.PeriodU - du);
        if (D.Wraps(1))
          dv = std::min(dv, D.PeriodV - dv);
        if (du <= D.TolU && dv <= D.TolV)
        {
          aSame = true;
          break;
        }
      }
      if (!aSame)
        aMerged.push_back(s);
    }
    if (theFlag == Extrema_ExtFlag_MAX)
      std::stable_sort(aMerged.begin(), aMerged.end(), [](const Solution& a, const Solution& b) { return a.SqDist > b.SqDist; });
    else
      std::stable_sort(aMerged.begin(), aMerged.end(), [](const Solution& a, const Solution& b) { return a.SqDist < b.SqDist; });
    return aMerged;
  }
};

//! One search over the grid of a surface without a closed form: the nodes
//! that are local extrema of the distance seed descents.
struct Extrema_ExtPS::GridSearch
{
  struct Seed
  {
    Standard_Real Dist;
    int I, J;
    Standard_Real Sign;
    Standard_Real Step; //!< of its block
  };

  GridSearch(Extrema_ExtPS& theExt, Search& theBase)
      : Ext(theExt), Base(theBase), G(*theExt.myGrid), Q(theBase.P.XYZ()), Nb(size_t(G.NU) * size_t(G.NV)),
        NV(G.NV), Offsets{-NV - 1, -NV, -NV + 1, -1, 1, NV - 1, NV, NV + 1}
  {
    // The distances to the nodes (along an extrusion: to the lines through
    // them), computed when first needed: the nearest search reads only the
    // blocks that can hold a node near the point.
    if (G.Extrusion)
      Q -= G.Direction * Q.Dot(G.Direction);
    if (Ext.myStamp.size() != Nb)
    {
      Ext.myNodeDist.assign(Nb, 0.0);
      Ext.myStamp.assign(Nb, 0u);
    }
    if (++Ext.mySearch == 0)
    {
      std::fill(Ext.myStamp.begin(), Ext.myStamp.end(), 0u);
      Ext.mySearch = 1;
    }
  }

  Extrema_ExtPS& Ext;
  Search& Base;
  const Grid& G;
  gp_XYZ Q;
  const size_t Nb;
  // Offsets of the eight neighbours of a node away from the bounds.
  const std::ptrdiff_t NV;
  const std::ptrdiff_t Offsets[8];
  std::vector<Seed> Seeds;

  Standard_Real Dist(const size_t k)
  {
    if (Ext.myStamp[k] != Ext.mySearch)
    {
      Ext.myStamp[k] = Ext.mySearch;
      const Standard_Real dx = G.XYZ[3 * k] - Q.X(), dy = G.XYZ[3 * k + 1] - Q.Y(), dz = G.XYZ[3 * k + 2] - Q.Z();
      Ext.myNodeDist[k] = dx * dx + dy * dy + dz * dz;
    }
    return Ext.myNodeDist[k];
  }

  //! Clears theMin (theMax) unless node (i, j) is a local minimum (maximum)
  //! of the distance among its neighbours; equal values are broken by the
  //! order of the nodes so that a stretch of equal distances gives one seed.
  void Check(const int i, const int j, const size_t k, const Standard_Real d, bool& theMin, bool& theMax)
  {
    if (i > 0 && i + 1 < G.NU && j > 0 && j + 1 < G.NV)
    {
      for (int m = 0; m < 8 && (theMin || theMax); ++m)
      {
        const Standard_Real e = Dist(size_t(std::ptrdiff_t(k) + Offsets[m]));
        if (m < 4 ? e <= d : e < d)
          theMin = false;
        if (m < 4 ? e >= d : e > d)
          theMax = false;
      }
      return;
    }
    for (int di = -1; di <= 1 && (theMin || theMax); ++di)
      for (int dj = -1; dj <= 1 && (theMin || theMax); ++dj)
      {
        size_t n = 0;
        if ((di == 0 && dj == 0) || !G.Neighbour(i, j, di, dj, n) || n == k)
          continue;
        const bool aBefore = n < k;
        const Standard_Real e = Dist(n);
        if (aBefore ? e <= d : e < d)
          theMin = false;
        if (aBefore ? e >= d : e > d)
          theMax = false;
      }
  }

  //! The seeds of block theB within theReach (plus two of its steps) of the point.
  void SeedsOf(const Grid::Block& theB, const Standard_Real theReach)
  {
    const Standard_Real aLimit = std::pow(theReach + 2.0 * theB.Step, 2);
    for (int i = theB.I0; i < theB.I1; ++i)
      for (int j = theB.J0; j < theB.J1; ++j)
      {
        const size_t k = G.Index(i, j);
        const Standard_Real d = Dist(k);
        if (d >= aLimit)
          continue;
        bool aMin = Base.WantMin, aMax = Base.WantMax;
        Check(i, j, k, d, aMin, aMax);
        if (aMin)
          Seeds.push_back({d, i, j, 1.0, theB.Step});
        if (aMax)
          Seeds.push_back({d, i, j, -1.0, theB.Step});
      }
  }

  //! The seeds of the blocks that may hold a node near the nearest one.
  void SeedsNearest()
  {
    // A node of a block is no nearer than the block's box.
    std::vector<Standard_Real> aLow(G.Blocks.size());
    size_t aFirst = 0;
    for (size_t b = 0; b < G.Blocks.size(); ++b)
    {
      const Grid::Block& B = G.Blocks[b];
      Standard_Real aSq = 0.0;
      for (int c = 1; c <= 3; ++c)
      {
        const Standard_Real x = Q.Coord(c);
        const Standard_Real e = x < B.Min.Coord(c) ? B.Min.Coord(c) - x : (x > B.Max.Coord(c) ? x - B.Max.Coord(c) : 0.0);
        aSq += e * e;
      }
      aLow[b] = aSq;
      if (aSq < aLow[aFirst])
        aFirst = b;
    }
    // Square distances are compared: no root per block or node.
    Standard_Real aNearestSq = RealLast();
    auto scan = [&](const Grid::Block& theB) {
      for (int i = theB.I0; i < theB.I1; ++i)
        for (int j = theB.J0; j < theB.J1; ++j)
          aNearestSq = std::min(aNearestSq, Dist(G.Index(i, j)));
    };
    auto within = [&](const size_t b) {
      const Standard_Real aReach = std::sqrt(aNearestSq) + 2.0 * G.Blocks[b].Step;
      return aLow[b] < aReach * aReach;
    };
    scan(G.Blocks[aFirst]);
    for (size_t b = 0; b < G.Blocks.size(); ++b)
      if (within(b))
        scan(G.Blocks[b]);
    const Standard_Real aNearest = std::sqrt(aNearestSq);
    for (size_t b = 0; b < G.Blocks.size(); ++b)
      if (within(b))
        SeedsOf(G.Blocks[b], aNearest);
  }

  //! Every node: their distances at once, then the seeds.
  void SeedsAll()
  {
    std::vector<Standard_Real>& aNodeDist = Ext.myNodeDist;
    for (size_t k = 0; k < Nb; ++k)
    {
      const Standard_Real dx = G.XYZ[3 * k] - Q.X(), dy = G.XYZ[3 * k + 1] - Q.Y(), dz = G.XYZ[3 * k + 2] - Q.Z();
      aNodeDist[k] = dx * dx + dy * dy + dz * dz;
    }
    std::fill(Ext.myStamp.begin(), Ext.myStamp.end(), Ext.mySearch);
    // Along each row first: few nodes are extrema of their row, only those are checked all round.
    for (int i = 0; i < G.NU; ++i)
    {
      const Standard_Real* aRow = aNodeDist.data() + G.Index(i, 0);
      for (int j = 0; j < G.NV; ++j)
      {
        const Standard_Real d = aRow[j];
        bool aMin = Base.WantMin, aMax = Base.WantMax;
        if (j > 0 && j + 1 < G.NV)
        {
          aMin = aMin && aRow[j - 1] > d && aRow[j + 1] >= d;
          aMax = aMax && aRow[j - 1] < d && aRow[j + 1] <= d;
          if (!aMin && !aMax)
            continue;
        }
        Check(i, j, G.Index(i, j), d, aMin, aMax);
        const Standard_Real aStep = G.Blocks[G.BlockOf(i, j)].Step;
        if (aMin)
          Seeds.push_back({d, i, j, 1.0, aStep});
        if (aMax)
          Seeds.push_back({d, i, j, -1.0, aStep});
      }
    }
  }

  //! A descent from every seed, nearest first; the nearest search skips
  //! those that cannot come nearer than a solution found, or once one is
  //! within theEnough.
  void Descend(const Standard_Real theEnough)
  {
    const bool aNoFix[2] = {false, false};
    std::stable_sort(Seeds.begin(), Seeds.end(), [](const Seed& a, const Seed& b) { return a.Dist < b.Dist; });
    Standard_Real aFound = RealLast();
    for (const Seed& s : Seeds)
    {
      // No point of the surface near this node comes nearer than the node less two steps.
      if (Base.Nearest && (std::sqrt(s.Dist) - 2.0 * s.Step >= aFound || aFound <= theEnough))
        continue;
      Standard_Real u = G.U[size_t(s.I)], v = G.V[size_t(s.J)];
      if (G.Extrusion)
      {
        // The foot on the line through the node, kept in the bounded side if any.
        const gp_Pnt aC = Base.S.Value(u, 0.0);
        v = std::min(Ext.myVSup, std::max(Ext.myVMin, (Base.P.XYZ() - aC.XYZ()).Dot(G.Direction)));
      }
      descend(Base.S, Base.D, Base.P, s.Sign, aNoFix, G.Folds, u, v);
      const size_t aBefore = Base.Sols.size();
      Base.Keep(u, v, s.Sign > 0.0 ? Kind_Min : Kind_Max);
      if (Base.Sols.size() > aBefore)
        aFound = std::min(aFound, std::sqrt(Base.Sols.back().SqDist));
    }
  }

  void Run(const Standard_Real theEnough)
  {
    if (Base.Nearest)
      SeedsNearest();
    else
      SeedsAll();
    Descend(theEnough);
  }
};

void Extrema_ExtPS::search(const gp_Pnt& theP, const Standard_Boolean theNearest, const Standard_Real theEnough)
{
  const Domain aD{myUMin, myUSup, myVMin, myVSup, myPeriodU, myPeriodV, myTolU, myTolV};
  const Extrema_ExtFlag aFlag = theNearest ? Extrema_ExtFlag_MIN : myFlag;
  Search aSearch(*mySurface, aD, theP, theNearest, aFlag);
  if (!myGrid)
    aSearch.ClosedForms();
  else
    GridSearch(*this, aSearch).Run(theEnough);

  // Merged within the tolerances, then by distance, within the cap.
  const std::vector<Solution> aMerged = aSearch.Merged(aFlag);
  const size_t aKeep = theNearest ? std::min<size_t>(1, aMerged.size()) : std::min<size_t>(THE_MAX_SOLUTIONS, aMerged.size());
  for (size_t i = 0; i < aKeep; ++i)
  {
    myPoints.Append(Extrema_POnSurf(aMerged[i].U, aMerged[i].V, aMerged[i].P));
    mySqDist.Append(aMerged[i].SqDist);
  }
  myDone = Standard_True;
}

Standard_Integer Extrema_ExtPS::NbExt() const
{
  if (!myDone)
    throw StdFail_NotDone("Extrema_ExtPS::NbExt() - not done");
  return myPoints.Length();
}

Standard_Real Extrema_ExtPS::SquareDistance(const Standard_Integer theN) const
{
  Extrema_Roots::CheckIndex(myDone, theN, myPoints.Length(), "Extrema_ExtPS::SquareDistance()");
  return mySqDist(theN);
}

const Extrema_POnSurf& Extrema_ExtPS::Point(const Standard_Integer theN) const
{
  Extrema_Roots::CheckIndex(myDone, theN, myPoints.Length(), "Extrema_ExtPS::Point()");
  return myPoints(theN);
}
