#include <GCPnts_AbscissaPoint.hxx>

#include <GCPnts_Sampler.pxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace
{
  const int THE_MAX_PIECES = 10000;

  // Ten-point Gauss-Legendre rule on [-1, 1]: nodes +/-x, weights w.
  const double THE_NODES[5] = { 0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                                0.9739065285171717 };
  const double THE_WEIGHTS[5] = { 0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806,
                                  0.0666713443086881 };

  double speed(const Adaptor3d_Curve& theC, const double theT)
  {
    gp_Pnt aP;
    gp_Vec aD;
    theC.D1(theT, aP, aD);
    return aD.Magnitude();
  }

  //! The integral of the speed over [theA, theB] (NaN for points that are not finite).
  double gauss(const Adaptor3d_Curve& theC, const double theA, const double theB)
  {
    const double aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
    double aSum = 0.0;
    for (int k = 0; k < 5; ++k)
      aSum += THE_WEIGHTS[k] * (speed(theC, aMid - aHalf * THE_NODES[k]) + speed(theC, aMid + aHalf * THE_NODES[k]));
    return aSum * aHalf;
  }

  //! A part of the range: the rule over it, and over its halves.
  struct Piece
  {
    double A, B, Whole, Left, Right;
    double Error() const { return std::fabs(Whole - Left - Right); }
    bool operator<(const Piece& theOther) const { return Error() < theOther.Error(); }
  };

  Piece piece(const Adaptor3d_Curve& theC, const double theA, const double theB, const double theWhole)
  {
    const double aMid = 0.5 * (theA + theB);
    return { theA, theB, theWhole, gauss(theC, theA, aMid), gauss(theC, aMid, theB) };
  }

  //! True when the speed is the same at the ends and the middle of the range
  //! (a line or a circle run at its own parameter): the length is that speed
  //! times the range.
  bool isUniform(const Adaptor3d_Curve& theC, const double theU1, const double theU2, double& theSpeed)
  {
    theSpeed = speed(theC, theU1);
    for (const double t : { 0.5 * (theU1 + theU2), theU2 })
      if (!(std::fabs(speed(theC, t) - theSpeed) <= 1.0e-12 * theSpeed))
        return false;
    return std::isfinite(theSpeed);
  }

  double length(const Adaptor3d_Curve& theC, double theU1, double theU2, double theTol)
  {
    if (!std::isfinite(theU1) || !std::isfinite(theU2) || Precision::IsInfinite(theU1)
        || Precision::IsInfinite(theU2))
      return Precision::Infinite();
    if (theU1 == theU2)
      return 0.0;
    const double aSign = theU2 < theU1 ? -1.0 : 1.0;
    if (theU2 < theU1)
      std::swap(theU1, theU2);
    if (!(theTol > 0.0) || !std::isfinite(theTol))
      theTol = 1.0e-9;

    double aSpeed = 0.0;
    if ((theC.GetType() == GeomAbs_Line || theC.GetType() == GeomAbs_Circle)
        && isUniform(theC, theU1, theU2, aSpeed))
      return aSign * aSpeed * (theU2 - theU1);

    // Adaptive quadrature: the piece whose halves disagree most with it is
    // halved until the disagreements add up to the tolerance. Pieces start at
    // every knot: across one where the curvature jumps, the rule and its
    // halves can agree far closer than either is to the length.
    std::vector<double> aCuts;
    GCPnts_Sampler::Breaks(theC, theU1, theU2, GeomAbs_CN, aCuts);
    aCuts.insert(aCuts.begin(), theU1);
    aCuts.push_back(theU2);
    if (aCuts.size() > size_t(THE_MAX_PIECES))
      aCuts.resize(size_t(THE_MAX_PIECES));
    aCuts.back() = theU2;
    std::priority_queue<Piece> aPieces;
    double aTotal = 0.0, anError = 0.0;
    for (size_t k = 0; k + 1 < aCuts.size(); ++k)
    {
      const Piece aPiece = piece(theC, aCuts[k], aCuts[k + 1], gauss(theC, aCuts[k], aCuts[k + 1]));
      aTotal += aPiece.Left + aPiece.Right;
      anError += aPiece.Error();
      aPieces.push(aPiece);
    }
    while (std::isfinite(aTotal) && anError > theTol * aTotal && aPieces.size() < size_t(THE_MAX_PIECES))
    {
      const Piece aWorst = aPieces.top();
      aPieces.pop();
      const double aMid = 0.5 * (aWorst.A + aWorst.B);
      const Piece aLeft = piece(theC, aWorst.A, aMid, aWorst.Left), aRight = piece(theC, aMid, aWorst.B, aWorst.Right);
      aTotal += aLeft.Left + aLeft.Right + aRight.Left + aRight.Right - aWorst.Left - aWorst.Right;
      anError += aLeft.Error() + aRight.Error() - aWorst.Error();
      aPieces.push(aLeft);
      aPieces.push(aRight);
    }
    if (!std::isfinite(aTotal))
      return Precision::Infinite();
    return aSign * aTotal;
  }
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC)
{
  return length(theC, theC.FirstParameter(), theC.LastParameter(), 0.0);
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theTol)
{
  return length(theC, theC.FirstParameter(), theC.LastParameter(), theTol);
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theU1,
                                           const Standard_Real theU2)
{
  return length(theC, theU1, theU2, 0.0);
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theU1,
                                           const Standard_Real theU2, const Standard_Real theTol)
{
  return length(theC, theU1, theU2, theTol);
}
