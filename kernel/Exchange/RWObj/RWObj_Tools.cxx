#include <RWObj_Tools.hxx>

#include <cmath>

void RWObj_Tools::TriangulatePolygon(const gp_XYZ* thePoints, const int theNbPoints,
                                     std::vector<std::array<int, 3>>& theTriangles)
{
  theTriangles.clear();
  const int aNb = theNbPoints;
  if (aNb < 3)
    return;
  if (aNb <= THE_MAX_EAR_CLIPPING && thePoints != nullptr)
  {
    // Newell's normal is robust for non-planar and concave polygons; with
    // it the projected polygon runs counter-clockwise.
    gp_XYZ aNormal(0.0, 0.0, 0.0);
    for (int i = 0; i < aNb; ++i)
    {
      const gp_XYZ& aCur = thePoints[i];
      const gp_XYZ& aNext = thePoints[(i + 1) % aNb];
      aNormal += gp_XYZ((aCur.Y() - aNext.Y()) * (aCur.Z() + aNext.Z()), (aCur.Z() - aNext.Z()) * (aCur.X() + aNext.X()),
                        (aCur.X() - aNext.X()) * (aCur.Y() + aNext.Y()));
    }
    const double aNormLen = aNormal.Modulus();
    if (aNormLen > 1e-300 && std::isfinite(aNormLen))
    {
      aNormal /= aNormLen;
      gp_XYZ anAxisU = std::abs(aNormal.X()) < 0.9 ? gp_XYZ(1.0, 0.0, 0.0) : gp_XYZ(0.0, 1.0, 0.0);
      anAxisU = anAxisU - aNormal * anAxisU.Dot(aNormal);
      anAxisU.Normalize();
      const gp_XYZ anAxisV = aNormal.Crossed(anAxisU);
      std::vector<double> aX(static_cast<size_t>(aNb)), aY(static_cast<size_t>(aNb));
      std::vector<int> aRing(static_cast<size_t>(aNb));
      for (int i = 0; i < aNb; ++i)
      {
        aX[size_t(i)] = thePoints[i].Dot(anAxisU);
        aY[size_t(i)] = thePoints[i].Dot(anAxisV);
        aRing[size_t(i)] = i;
      }
      auto aCross = [&](const int theA, const int theB, const int theC) {
        return (aX[theB] - aX[theA]) * (aY[theC] - aY[theA]) - (aY[theB] - aY[theA]) * (aX[theC] - aX[theA]);
      };
      theTriangles.reserve(size_t(aNb - 2));
      bool isConvex = true;
      for (int i = 0; i < aNb && isConvex; ++i)
        isConvex = aCross((i + aNb - 1) % aNb, i, (i + 1) % aNb) > 0.0;
      if (isConvex)
      {
        for (int i = 2; i < aNb; ++i)
          theTriangles.push_back({0, i - 1, i});
        return;
      }
      // Each point-in-triangle test counts against a budget quadratic in
      // the corner count, so that no polygon can make the reading hang.
      long aBudget = 4L * aNb * aNb;
      int aStart = 0;
      while (aRing.size() > 3 && aBudget > 0)
      {
        const int aSize = int(aRing.size());
        bool isEarFound = false;
        for (int aStep = 0; aStep < aSize && !isEarFound && aBudget > 0; ++aStep)
        {
          const int i = (aStart + aStep) % aSize;
          const int aA = aRing[size_t((i + aSize - 1) % aSize)];
          const int aB = aRing[size_t(i)];
          const int aC = aRing[size_t((i + 1) % aSize)];
          if (aCross(aA, aB, aC) <= 0.0)
            continue; // reflex or flat corner
          bool isEmpty = true;
          for (int j = 0; j < aSize && isEmpty; ++j)
          {
            const int aP = aRing[size_t(j)];
            if (aP != aA && aP != aB && aP != aC && aCross(aA, aB, aP) >= 0.0 && aCross(aB, aC, aP) >= 0.0
                && aCross(aC, aA, aP) >= 0.0)
              isEmpty = false;
          }
          aBudget -= aSize;
          if (!isEmpty)
            continue;
          theTriangles.push_back({aA, aB, aC});
          aRing.erase(aRing.begin() + i);
          // The corners next to a clipped ear are the likeliest next ears.
          aStart = i > 0 ? i - 1 : 0;
          isEarFound = true;
        }
        if (!isEarFound)
          break;
      }
      if (aRing.size() == 3)
      {
        theTriangles.push_back({aRing[0], aRing[1], aRing[2]});
        return;
      }
      theTriangles.clear();
    }
  }
  for (int i = 2; i < aNb; ++i)
    theTriangles.push_back({0, i - 1, i});
}
