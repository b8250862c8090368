#include <Bnd_OBB.hxx>

#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Eigenvectors of a symmetric 3x3 matrix by cyclic Jacobi rotations, as
  //! the columns of theVectors, sorted by decreasing eigenvalue.
  void symmetricEigen(Standard_Real theA[3][3], gp_XYZ theVectors[3])
  {
    Standard_Real aV[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    for (int aSweep = 0; aSweep < 64; ++aSweep)
    {
      const Standard_Real anOff = theA[0][1] * theA[0][1] + theA[0][2] * theA[0][2] + theA[1][2] * theA[1][2];
      const Standard_Real aDiag = theA[0][0] * theA[0][0] + theA[1][1] * theA[1][1] + theA[2][2] * theA[2][2];
      if (anOff <= 1.0e-30 * aDiag || anOff == 0.0)
        break;
      for (int p = 0; p < 2; ++p)
        for (int q = p + 1; q < 3; ++q)
        {
          if (theA[p][q] == 0.0)
            continue;
          const Standard_Real aTheta = (theA[q][q] - theA[p][p]) / (2.0 * theA[p][q]);
          const Standard_Real aT = (aTheta >= 0.0 ? 1.0 : -1.0) / (std::fabs(aTheta) + std::sqrt(aTheta * aTheta + 1.0));
          const Standard_Real aC = 1.0 / std::sqrt(aT * aT + 1.0), aS = aT * aC;
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aKP = theA[k][p], aKQ = theA[k][q];
            theA[k][p] = aC * aKP - aS * aKQ;
            theA[k][q] = aS * aKP + aC * aKQ;
          }
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aPK = theA[p][k], aQK = theA[q][k];
            theA[p][k] = aC * aPK - aS * aQK;
            theA[q][k] = aS * aPK + aC * aQK;
          }
          for (int k = 0; k < 3; ++k)
          {
            const Standard_Real aKP = aV[k][p], aKQ = aV[k][q];
            aV[k][p] = aC * aKP - aS * aKQ;
            aV[k][q] = aS * aKP + aC * aKQ;
          }
        }
    }
    int anOrder[3] = {0, 1, 2};
    std::sort(anOrder, anOrder + 3, [&](int theI, int theJ) { return theA[theI][theI] > theA[theJ][theJ]; });
    for (int i = 0; i < 3; ++i)
      theVectors[i] = gp_XYZ(aV[0][anOrder[i]], aV[1][anOrder[i]], aV[2][anOrder[i]]);
  }

  //! Candidate box: a right-handed frame and the extents of the points in it.
  struct Frame
  {
    gp_XYZ Axes[3];
    Standard_Real Min[3];
    Standard_Real Max[3];

    Standard_Real Volume() const { return (Max[0] - Min[0]) * (Max[1] - Min[1]) * (Max[2] - Min[2]); }
    Standard_Real Area() const
    {
      const Standard_Real a = Max[0] - Min[0], b = Max[1] - Min[1], c = Max[2] - Min[2];
      return a * b + b * c + c * a;
    }
    //! Smaller volume wins; flat boxes (zero volume) compare by area.
    bool IsBetterThan(const Frame& theOther) const
    {
      const Standard_Real aV1 = Volume(), aV2 = theOther.Volume();
      if (aV1 < aV2 * (1.0 - 1.0e-12))
        return true;
      if (aV2 < aV1 * (1.0 - 1.0e-12))
        return false;
      return Area() < theOther.Area() * (1.0 - 1.0e-12);
    }
  };

  //! Orthonormalises theAxes (X kept, Y made orthogonal, Z = X ^ Y).
  void makeRightHanded(gp_XYZ theAxes[3])
  {
    theAxes[0].Normalize();
    theAxes[1] = theAxes[1] - theAxes[0] * theAxes[0].Dot(theAxes[1]);
    if (theAxes[1].Modulus() < 1.0e-12)
    {
      // Any direction across X.
      const gp_XYZ aTrial = std::fabs(theAxes[0].X()) < 0.9 ? gp_XYZ(1.0, 0.0, 0.0) : gp_XYZ(0.0, 1.0, 0.0);
      theAxes[1] = theAxes[0].Crossed(aTrial);
    }
    theAxes[1].Normalize();
    theAxes[2] = theAxes[0].Crossed(theAxes[1]);
    theAxes[2].Normalize();
  }

  void measure(Frame& theFrame, const std::vector<gp_XYZ>& thePoints, const std::vector<Standard_Real>& theTols)
  {
    for (int i = 0; i < 3; ++i)
    {
      theFrame.Min[i] = RealLast();
      theFrame.Max[i] = -RealLast();
    }
    for (size_t aPnt = 0; aPnt < thePoints.size(); ++aPnt)
    {
      const Standard_Real aTol = theTols.empty() ? 0.0 : theTols[aPnt];
      for (int i = 0; i < 3; ++i)
      {
        // A cube of half size aTol reaches aTol * (sum of |axis components|) along the axis.
        const gp_XYZ& anAxis = theFrame.Axes[i];
        const Standard_Real aReach =
          aTol * (std::fabs(anAxis.X()) + std::fabs(anAxis.Y()) + std::fabs(anAxis.Z()));
        const Standard_Real aProj = thePoints[aPnt].Dot(anAxis);
        theFrame.Min[i] = Min(theFrame.Min[i], aProj - aReach);
        theFrame.Max[i] = Max(theFrame.Max[i], aProj + aReach);
      }
    }
  }

  Standard_Real cross2d(const gp_XY& theO, const gp_XY& theA, const gp_XY& theB)
  {
    return (theA.X() - theO.X()) * (theB.Y() - theO.Y()) - (theA.Y() - theO.Y()) * (theB.X() - theO.X());
  }

  //! Direction (in the plane basis) of the smallest-area rectangle holding
  //! the 2D points: one of the convex hull's edge directions.
  gp_XY minAreaRectDirection(std::vector<gp_XY> thePoints)
  {
    std::sort(thePoints.begin(), thePoints.end(), [](const gp_XY& theA, const gp_XY& theB) {
      return theA.X() < theB.X() || (theA.X() == theB.X() && theA.Y() < theB.Y());
    });
    std::vector<gp_XY> aHull(2 * thePoints.size() + 1);
    size_t k = 0;
    for (size_t i = 0; i < thePoints.size(); ++i)
    {
      while (k >= 2 && cross2d(aHull[k - 2], aHull[k - 1], thePoints[i]) <= 0.0)
        --k;
      aHull[k++] = thePoints[i];
    }
    for (size_t i = thePoints.size() - 1, t = k + 1; i-- > 0;)
    {
      while (k >= t && cross2d(aHull[k - 2], aHull[k - 1], thePoints[i]) <= 0.0)
        --k;
      aHull[k++] = thePoints[i];
    }
    aHull.resize(k > 1 ? k - 1 : k);

    gp_XY aBestDir(1.0, 0.0);
    Standard_Real aBestArea = RealLast();
    for (size_t i = 0; i < aHull.size(); ++i)
    {
      gp_XY anEdge = aHull[(i + 1) % aHull.size()] - aHull[i];
      const Standard_Real aLen = anEdge.Modulus();
      if (aLen <= 0.0)
        continue;
      anEdge /= aLen;
      const gp_XY aNorm(-anEdge.Y(), anEdge.X());
      Standard_Real aMin1 = RealLast(), aMax1 = -RealLast(), aMin2 = RealLast(), aMax2 = -RealLast();
      for (const gp_XY& aPnt : aHull)
      {
        const Standard_Real aU = aPnt.Dot(anEdge), aV = aPnt.Dot(aNorm);
        aMin1 = Min(aMin1, aU);
        aMax1 = Max(aMax1, aU);
        aMin2 = Min(aMin2, aV);
        aMax2 = Max(aMax2, aV);
      }
      const Standard_Real anArea = (aMax1 - aMin1) * (aMax2 - aMin2);
      if (anArea < aBestArea)
      {
        aBestArea = anArea;
        aBestDir = anEdge;
      }
    }
    return aBestDir;
  }
}

Bnd_OBB::Bnd_OBB(const gp_Pnt& theCenter, const gp_Dir& theXDirection, const gp_Dir& theYDirection,
                 const gp_Dir& theZDirection, const Standard_Real theHXSize, const Standard_Real theHYSize,
                 const Standard_Real theHZSize)
: myCenter(theCenter.XYZ()), myIsAABox(Standard_False)
{
  myAxes[0] = theXDirection.XYZ();
  myAxes[1] = theYDirection.XYZ();
  myAxes[2] = theZDirection.XYZ();
  myHDims[0] = theHXSize;
  myHDims[1] = theHYSize;
  myHDims[2] = theHZSize;
}

Bnd_OBB::Bnd_OBB(const Bnd_Box& theBox)
{
  SetVoid();
  if (theBox.IsVoid())
    return;
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  theBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  myCenter.SetCoord(0.5 * (aXmin + aXmax), 0.5 * (aYmin + aYmax), 0.5 * (aZmin + aZmax));
  myHDims[0] = 0.5 * (aXmax - aXmin);
  myHDims[1] = 0.5 * (aYmax - aYmin);
  myHDims[2] = 0.5 * (aZmax - aZmin);
  myIsAABox = Standard_True;
}

void Bnd_OBB::SetVoid()
{
  myCenter.SetCoord(0.0, 0.0, 0.0);
  myAxes[0].SetCoord(1.0, 0.0, 0.0);
  myAxes[1].SetCoord(0.0, 1.0, 0.0);
  myAxes[2].SetCoord(0.0, 0.0, 1.0);
  myHDims[0] = myHDims[1] = myHDims[2] = -1.0;
  myIsAABox = Standard_False;
}

void Bnd_OBB::ReBuild(const NCollection_Array1<gp_Pnt>& theListOfPoints,
                      const NCollection_Array1<Standard_Real>* theListOfTolerances,
                      const Standard_Boolean theIsOptimal)
{
  SetVoid();
  const Standard_Integer aNbPnts = theListOfPoints.Length();
  if (aNbPnts == 0)
    return;

  std::vector<gp_XYZ> aPnts;
  aPnts.reserve(aNbPnts);
  for (Standard_Integer i = theListOfPoints.Lower(); i <= theListOfPoints.Upper(); ++i)
    aPnts.push_back(theListOfPoints.Value(i).XYZ());
  std::vector<Standard_Real> aTols;
  if (theListOfTolerances != nullptr && theListOfTolerances->Length() == aNbPnts)
  {
    for (Standard_Integer i = theListOfTolerances->Lower(); i <= theListOfTolerances->Upper(); ++i)
      aTols.push_back(Abs(theListOfTolerances->Value(i)));
  }

  // Covariance about the mean (two passes: large coordinates keep their precision).
  gp_XYZ aMean;
  for (const gp_XYZ& aPnt : aPnts)
    aMean += aPnt;
  aMean /= Standard_Real(aNbPnts);
  Standard_Real aCov[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
  for (const gp_XYZ& aPnt : aPnts)
  {
    const gp_XYZ aD = aPnt - aMean;
    const Standard_Real aC[3] = {aD.X(), aD.Y(), aD.Z()};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        aCov[r][c] += aC[r] * aC[c];
  }

  Frame aPca;
  symmetricEigen(aCov, aPca.Axes);
  makeRightHanded(aPca.Axes);
  measure(aPca, aPnts, aTols);

  Frame aWorld;
  aWorld.Axes[0].SetCoord(1.0, 0.0, 0.0);
  aWorld.Axes[1].SetCoord(0.0, 1.0, 0.0);
  aWorld.Axes[2].SetCoord(0.0, 0.0, 1.0);
  measure(aWorld, aPnts, aTols);

  Frame aBest = aPca;
  bool anIsWorld = false;
  if (aWorld.IsBetterThan(aBest))
  {
    aBest = aWorld;
    anIsWorld = true;
  }

  if (theIsOptimal)
  {
    for (int aFixed = 0; aFixed < 3; ++aFixed)
    {
      const gp_XYZ& aN = aPca.Axes[aFixed];
      const gp_XYZ& aE1 = aPca.Axes[(aFixed + 1) % 3];
      const gp_XYZ& aE2 = aPca.Axes[(aFixed + 2) % 3];
      std::vector<gp_XY> aFlat;
      aFlat.reserve(aPnts.size());
      for (const gp_XYZ& aPnt : aPnts)
        aFlat.push_back(gp_XY(aPnt.Dot(aE1), aPnt.Dot(aE2)));
      const gp_XY aDir = minAreaRectDirection(aFlat);
      Frame aCandidate;
      aCandidate.Axes[0] = aE1 * aDir.X() + aE2 * aDir.Y();
      aCandidate.Axes[1] = aN.Crossed(aCandidate.Axes[0]);
      makeRightHanded(aCandidate.Axes);
      measure(aCandidate, aPnts, aTols);
      if (aCandidate.IsBetterThan(aBest))
      {
        aBest = aCandidate;
        anIsWorld = false;
      }
    }
  }

  gp_XYZ aCenter;
  for (int i = 0; i < 3; ++i)
  {
    myAxes[i] = aBest.Axes[i];
    myHDims[i] = 0.5 * (aBest.Max[i] - aBest.Min[i]);
    aCenter += aBest.Axes[i] * (0.5 * (aBest.Max[i] + aBest.Min[i]));
  }
  myCenter = aCenter;
  myIsAABox = anIsWorld;
}

void Bnd_OBB::Enlarge(const Standard_Real theGapAdd)
{
  if (IsVoid())
    return;
  const Standard_Real aGap = Abs(theGapAdd);
  for (int i = 0; i < 3; ++i)
    myHDims[i] += aGap;
}

Standard_Boolean Bnd_OBB::GetVertex(gp_Pnt theP[8]) const
{
  if (IsVoid())
    return Standard_False;
  for (int aCorner = 0; aCorner < 8; ++aCorner)
  {
    gp_XYZ aPnt = myCenter;
    for (int i = 0; i < 3; ++i)
      aPnt += myAxes[i] * ((aCorner & (1 << i)) ? myHDims[i] : -myHDims[i]);
    theP[aCorner] = gp_Pnt(aPnt);
  }
  return Standard_True;
}

Standard_Boolean Bnd_OBB::IsOut(const Bnd_OBB& theOther) const
{
  if (IsVoid() || theOther.IsVoid())
    return Standard_True;
  const gp_XYZ aD = theOther.myCenter - myCenter;
  auto isSeparating = [&](const gp_XYZ& theAxis) {
    Standard_Real aR = 0.0;
    for (int i = 0; i < 3; ++i)
      aR += myHDims[i] * std::fabs(myAxes[i].Dot(theAxis)) + theOther.myHDims[i] * std::fabs(theOther.myAxes[i].Dot(theAxis));
    return std::fabs(aD.Dot(theAxis)) > aR;
  };
  for (int i = 0; i < 3; ++i)
    if (isSeparating(myAxes[i]) || isSeparating(theOther.myAxes[i]))
      return Standard_True;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const gp_XYZ anAxis = myAxes[i].Crossed(theOther.myAxes[j]);
      // Parallel edges give no new axis: the face axes already cover them.
      if (anAxis.SquareModulus() < 1.0e-20)
        continue;
      if (isSeparating(anAxis))
        return Standard_True;
    }
  return Standard_False;
}

Standard_Boolean Bnd_OBB::IsOut(const gp_Pnt& theP) const
{
  if (IsVoid())
    return Standard_True;
  const gp_XYZ aD = theP.XYZ() - myCenter;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(aD.Dot(myAxes[i])) > myHDims[i])
      return Standard_True;
  return Standard_False;
}

Standard_Boolean Bnd_OBB::IsCompletelyInside(const Bnd_OBB& theOther) const
{
  if (IsVoid() || theOther.IsVoid())
    return Standard_False;
  gp_Pnt aCorners[8];
  theOther.GetVertex(aCorners);
  for (const gp_Pnt& aCorner : aCorners)
    if (IsOut(aCorner))
      return Standard_False;
  return Standard_True;
}

void Bnd_OBB::Add(const Bnd_OBB& theOther)
{
  if (theOther.IsVoid())
    return;
  if (IsVoid())
  {
    *this = theOther;
    return;
  }
  NCollection_Array1<gp_Pnt> aPnts(0, 15);
  GetVertex(&aPnts.ChangeValue(0));
  theOther.GetVertex(&aPnts.ChangeValue(8));
  ReBuild(aPnts);
}

void Bnd_OBB::Add(const gp_Pnt& theP)
{
  NCollection_Array1<gp_Pnt> aPnts(0, IsVoid() ? 0 : 8);
  if (!IsVoid())
    GetVertex(&aPnts.ChangeValue(0));
  aPnts.ChangeValue(aPnts.Upper()) = theP;
  ReBuild(aPnts);
}

void Bnd_OBB::DumpJson(Standard_OStream& theOStream) const
{
  theOStream << "\"Bnd_OBB\": {\"Center\": [" << myCenter.X() << ", " << myCenter.Y() << ", " << myCenter.Z()
             << "], \"HDims\": [" << myHDims[0] << ", " << myHDims[1] << ", " << myHDims[2]
             << "], \"IsAABox\": " << (myIsAABox ? "true" : "false") << "}";
}
