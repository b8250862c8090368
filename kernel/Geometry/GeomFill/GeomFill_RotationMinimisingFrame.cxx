#include <GeomFill_RotationMinimisingFrame.hxx>

#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Steps over the whole path at least, and in each C3 interval.
  constexpr int THE_MIN_STEPS = 512;
  constexpr int THE_STEPS_PER_INTERVAL = 8;
  //! Beyond this many C3 intervals each is one step: the table stays a
  //! small multiple of the path's own size.
  constexpr int THE_MANY_INTERVALS = 8192;
  //! Double reflections from one node to the next.
  constexpr int THE_SUB_STEPS = 4;

  //! theX taken into the plane normal to theT and to unit length; false
  //! where it was mostly along theT.
  bool unitNormal(gp_XYZ theX, const gp_XYZ& theT, gp_XYZ& theResult)
  {
    theX -= theT * theX.Dot(theT);
    const double aNorm = theX.Modulus();
    if (!(aNorm > 0.5))
      return false;
    theResult = theX / aNorm;
    return true;
  }
}

Standard_Boolean GeomFill_RotationMinimisingFrame::Tangent(const Adaptor3d_Curve& thePath, const Standard_Real theParam,
                                                           const Standard_Real theScale, gp_XYZ& theT)
{
  gp_Pnt aP;
  gp_Vec aV;
  thePath.D1(theParam, aP, aV);
  const double aNorm = aV.Magnitude();
  if (!(aNorm > 1.0e-12 * theScale))
    return Standard_False;
  theT = aV.XYZ() / aNorm;
  return Standard_True;
}

bool GeomFill_RotationMinimisingFrame::tangentD1(const double theParam, gp_XYZ& theT, gp_XYZ& theDT) const
{
  gp_Pnt aP;
  gp_Vec aV1, aV2;
  myPath->D2(theParam, aP, aV1, aV2);
  const double aSpeed = aV1.Magnitude();
  if (!(aSpeed > 1.0e-12 * myScale))
    return false;
  theT = aV1.XYZ() / aSpeed;
  theDT = (aV2.XYZ() - theT * aV2.XYZ().Dot(theT)) / aSpeed;
  return true;
}

//! T'' at theParam: from the path's third derivative (theSide 0), or by
//! one-sided differences of T' towards theSide (+1 after, -1 before) over
//! theStep, where the path's third derivative jumps.
bool GeomFill_RotationMinimisingFrame::tangentD2(const double theParam, const int theSide, const double theStep,
                                                 gp_XYZ& theD2T) const
{
  if (theSide == 0)
  {
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    myPath->D3(theParam, aP, aV1, aV2, aV3);
    const double s = aV1.Magnitude();
    if (!(s > 1.0e-12 * myScale))
      return false;
    // T = C' / s with s' = C''.T: T'' = (C''' - 2 s' T' - s'' T) / s, and
    // the part along T is -|T'|^2 (T . T' = 0).
    const gp_XYZ T = aV1.XYZ() / s;
    const double ds = aV2.XYZ().Dot(T);
    const gp_XYZ dT = (aV2.XYZ() - T * ds) / s;
    gp_XYZ aRes = (aV3.XYZ() - dT * (2.0 * ds)) / s;
    aRes -= T * aRes.Dot(T);
    theD2T = aRes - T * dT.SquareModulus();
    return true;
  }
  const double h = theSide * 1.0e-3 * theStep;
  gp_XYZ T0, D0, T1, D1, T2, D2;
  if (!tangentD1(theParam, T0, D0) || !tangentD1(theParam + h, T1, D1) || !tangentD1(theParam + 2.0 * h, T2, D2))
    return false;
  theD2T = (D1 * 4.0 - D0 * 3.0 - D2) / (2.0 * h);
  return true;
}

//! theX at theFrom carried to theTo by two reflections: across the plane
//! bisecting the chord, then the one taking the reflected tangent to the
//! tangent at theTo.
bool GeomFill_RotationMinimisingFrame::carry(const double theFrom, const gp_XYZ& theX, const double theTo,
                                             gp_XYZ& theResult) const
{
  gp_XYZ aT0, aT1;
  if (!tangent(theFrom, aT0) || !tangent(theTo, aT1))
    return false;
  const gp_XYZ aChord = myPath->Value(theTo).XYZ() - myPath->Value(theFrom).XYZ();
  gp_XYZ aX = theX, aTL = aT0;
  const double c1 = aChord.SquareModulus();
  if (c1 > 0.0)
  {
    aX -= aChord * (2.0 / c1 * aChord.Dot(aX));
    aTL -= aChord * (2.0 / c1 * aChord.Dot(aTL));
  }
  const gp_XYZ aV2 = aT1 - aTL;
  const double c2 = aV2.SquareModulus();
  if (c2 > 0.0)
    aX -= aV2 * (2.0 / c2 * aV2.Dot(aX));
  // Keep it a unit normal against rounding.
  return unitNormal(aX, aT1, theResult);
}

//! X' and X'' at theNode from its X; theBefore and theAfter are the
//! lengths of the steps on either side (0 at the table's ends).
bool GeomFill_RotationMinimisingFrame::derivatives(Node& theNode, const double theBefore, const double theAfter,
                                                   const bool theIsBreak) const
{
  gp_XYZ T, dT;
  if (!tangentD1(theNode.Param, T, dT))
    return false;
  const gp_XYZ& X = theNode.X;
  const double aXdT = X.Dot(dT);
  theNode.DX = T * -aXdT;
  const auto second = [&](const int theSide, const double theStep, gp_XYZ& theD2X) {
    gp_XYZ d2T;
    if (!tangentD2(theNode.Param, theSide, theStep, d2T))
      return false;
    theD2X = T * -X.Dot(d2T) - dT * aXdT;
    return true;
  };
  if (!theIsBreak)
  {
    if (!second(0, 0.0, theNode.D2XAfter))
      return false;
    theNode.D2XBefore = theNode.D2XAfter;
    return true;
  }
  return (theBefore > 0.0 ? second(-1, theBefore, theNode.D2XBefore) : second(+1, theAfter, theNode.D2XBefore))
         && (theAfter > 0.0 ? second(+1, theAfter, theNode.D2XAfter) : second(-1, theBefore, theNode.D2XAfter));
}

Standard_Boolean GeomFill_RotationMinimisingFrame::Build(const quorvane::handle<Adaptor3d_HCurve>& thePath,
                                                         const gp_XYZ& theX)
{
  myNodes.clear();
  myPath = thePath;
  if (thePath.IsNull())
    return Standard_False;
  const double aFirst = thePath->FirstParameter(), aLast = thePath->LastParameter();
  if (!std::isfinite(aFirst) || !std::isfinite(aLast) || Precision::IsInfinite(aFirst)
      || Precision::IsInfinite(aLast) || !(aFirst < aLast))
    return Standard_False;
  const gp_Pnt aP0 = thePath->Value(aFirst), aP1 = thePath->Value(0.5 * (aFirst + aLast)), aP2 = thePath->Value(aLast);
  myScale = std::max({aP0.Distance(aP1), aP1.Distance(aP2), aP0.Distance(aP2)}) / (aLast - aFirst);

  gp_XYZ aT;
  if (!tangent(aFirst, aT))
    return Standard_False;
  gp_XYZ aX = theX - aT * theX.Dot(aT);
  if (!(aX.Modulus() > 1.0e-9 * theX.Modulus()))
    return Standard_False;
  aX /= aX.Modulus();

  // The C3 intervals, cut into equal steps.
  const int aNbIntervals = std::max(1, thePath->NbIntervals(GeomAbs_C3));
  TColStd_Array1OfReal aBreaks(1, aNbIntervals + 1);
  thePath->Intervals(aBreaks, GeomAbs_C3);
  aBreaks(1) = aFirst;
  aBreaks(aNbIntervals + 1) = aLast;
  const int aPerInterval =
    aNbIntervals > THE_MANY_INTERVALS
      ? 1
      : std::max(THE_STEPS_PER_INTERVAL, (THE_MIN_STEPS + aNbIntervals - 1) / aNbIntervals);
  std::vector<bool> isBreak;
  myNodes.reserve(size_t(aNbIntervals) * size_t(aPerInterval) + 1);
  for (int k = 1; k <= aNbIntervals; ++k)
  {
    const double a = aBreaks(k), b = aBreaks(k + 1);
    for (int j = k == 1 ? 0 : 1; j <= aPerInterval; ++j)
    {
      Node aNode;
      aNode.Param = j == aPerInterval ? b : a + (b - a) * j / aPerInterval;
      if (!myNodes.empty() && !(aNode.Param > myNodes.back().Param))
        continue;
      myNodes.push_back(aNode);
      isBreak.push_back(j == 0 || j == aPerInterval);
    }
  }
  if (myNodes.size() < 2)
  {
    myNodes.clear();
    return Standard_False;
  }

  myNodes[0].X = aX;
  for (size_t i = 1; i < myNodes.size(); ++i)
  {
    const double t0 = myNodes[i - 1].Param, t1 = myNodes[i].Param;
    gp_XYZ aCarried = myNodes[i - 1].X;
    for (int s = 1; s <= THE_SUB_STEPS; ++s)
    {
      const double aFrom = t0 + (t1 - t0) * (s - 1) / THE_SUB_STEPS;
      const double aTo = s == THE_SUB_STEPS ? t1 : t0 + (t1 - t0) * s / THE_SUB_STEPS;
      if (!carry(aFrom, aCarried, aTo, aCarried))
      {
        myNodes.clear();
        return Standard_False;
      }
    }
    myNodes[i].X = aCarried;
  }
  for (size_t i = 0; i < myNodes.size(); ++i)
  {
    const double aBefore = i == 0 ? 0.0 : myNodes[i].Param - myNodes[i - 1].Param;
    const double anAfter = i + 1 == myNodes.size() ? 0.0 : myNodes[i + 1].Param - myNodes[i].Param;
    if (!derivatives(myNodes[i], aBefore, anAfter, isBreak[i]))
    {
      myNodes.clear();
      return Standard_False;
    }
  }
  return Standard_True;
}

Standard_Boolean GeomFill_RotationMinimisingFrame::Value(const Standard_Real theParam, gp_XYZ& theT,
                                                         gp_XYZ& theX) const
{
  if (myNodes.empty() || !tangent(theParam, theT))
    return Standard_False;
  const auto anIt = std::upper_bound(myNodes.begin(), myNodes.end(), theParam,
                                     [](const double t, const Node& theNode) { return t < theNode.Param; });
  const size_t i = anIt == myNodes.begin() ? 0 : std::min<size_t>(size_t(anIt - myNodes.begin()) - 1, myNodes.size() - 2);
  const Node &n0 = myNodes[i], &n1 = myNodes[i + 1];
  const double h = n1.Param - n0.Param, u = (theParam - n0.Param) / h;
  const double u2 = u * u, u3 = u2 * u, u4 = u3 * u, u5 = u4 * u;
  // Quintic Hermite basis: value, first and second derivative at each end.
  const double h0 = 1.0 - 10.0 * u3 + 15.0 * u4 - 6.0 * u5, h1 = u - 6.0 * u3 + 8.0 * u4 - 3.0 * u5,
               h2 = 0.5 * (u2 - 3.0 * u3 + 3.0 * u4 - u5), h5 = 10.0 * u3 - 15.0 * u4 + 6.0 * u5,
               h4 = -4.0 * u3 + 7.0 * u4 - 3.0 * u5, h3 = 0.5 * (u3 - 2.0 * u4 + u5);
  gp_XYZ aX = n0.X * h0 + n0.DX * (h * h1) + n0.D2XAfter * (h * h * h2) + n1.X * h5 + n1.DX * (h * h4)
              + n1.D2XBefore * (h * h * h3);
  // Into the normal plane, to unit length: at the nodes this changes
  // neither the value nor its first two derivatives.
  return unitNormal(aX, theT, theX);
}
