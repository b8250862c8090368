#include <BRepMesh_Predicates.hxx>

#include <cmath>
#include <vector>

// Expansion arithmetic: a real number is held exactly as a sum of doubles
// sorted by increasing magnitude, with no two overlapping in their bits, so
// the sign of the sum is the sign of the largest component. Every operation
// below is error-free under round-to-nearest-even double arithmetic.
namespace
{
  typedef std::vector<double> Expansion;

  const double THE_EPSILON = std::ldexp(1.0, -53);
  // Dekker's splitter 2^27 + 1 cuts a double into two 26-bit halves.
  const double THE_SPLITTER = std::ldexp(1.0, 27) + 1.0;
  // Forward error bounds of the plain double evaluations below.
  const double THE_ORIENT_BOUND = (3.0 + 16.0 * THE_EPSILON) * THE_EPSILON;
  const double THE_INCIRCLE_BOUND = (10.0 + 96.0 * THE_EPSILON) * THE_EPSILON;

  inline void twoSum(const double theA, const double theB, double& theX, double& theY)
  {
    theX = theA + theB;
    const double aBVirt = theX - theA;
    const double aAVirt = theX - aBVirt;
    theY = (theA - aAVirt) + (theB - aBVirt);
  }

  inline void split(const double theA, double& theHi, double& theLo)
  {
    const double aC = THE_SPLITTER * theA;
    const double aBig = aC - theA;
    theHi = aC - aBig;
    theLo = theA - theHi;
  }

  inline void twoProduct(const double theA, const double theB, double& theX, double& theY)
  {
    theX = theA * theB;
    double aAHi, aALo, aBHi, aBLo;
    split(theA, aAHi, aALo);
    split(theB, aBHi, aBLo);
    const double anErr1 = theX - aAHi * aBHi;
    const double anErr2 = anErr1 - aALo * aBHi;
    const double anErr3 = anErr2 - aAHi * aBLo;
    theY = aALo * aBLo - anErr3;
  }

  //! a - b as an expansion of up to two components.
  Expansion difference(const double theA, const double theB)
  {
    double aX, aY;
    twoSum(theA, -theB, aX, aY);
    Expansion aRes;
    if (aY != 0.0)
      aRes.push_back(aY);
    if (aX != 0.0 || aRes.empty())
      aRes.push_back(aX);
    return aRes;
  }

  //! Sum of two expansions: merge by magnitude, then carry the running sum
  //! through Two-Sum, keeping every non-zero round-off term.
  Expansion sum(const Expansion& theE, const Expansion& theF)
  {
    Expansion aMerged;
    aMerged.reserve(theE.size() + theF.size());
    size_t i = 0, j = 0;
    while (i < theE.size() && j < theF.size())
    {
      if (std::fabs(theE[i]) <= std::fabs(theF[j]))
        aMerged.push_back(theE[i++]);
      else
        aMerged.push_back(theF[j++]);
    }
    while (i < theE.size())
      aMerged.push_back(theE[i++]);
    while (j < theF.size())
      aMerged.push_back(theF[j++]);

    Expansion aRes;
    if (aMerged.empty())
    {
      aRes.push_back(0.0);
      return aRes;
    }
    aRes.reserve(aMerged.size());
    double aQ = aMerged[0];
    for (size_t k = 1; k < aMerged.size(); ++k)
    {
      double aNewQ, aTerm;
      twoSum(aQ, aMerged[k], aNewQ, aTerm);
      if (aTerm != 0.0)
        aRes.push_back(aTerm);
      aQ = aNewQ;
    }
    if (aQ != 0.0 || aRes.empty())
      aRes.push_back(aQ);
    return aRes;
  }

  Expansion negate(Expansion theE)
  {
    for (double& aV : theE)
      aV = -aV;
    return theE;
  }

  //! Expansion times a double.
  Expansion scale(const Expansion& theE, const double theB)
  {
    Expansion aRes;
    aRes.reserve(2 * theE.size());
    double aQ, aTerm;
    twoProduct(theE[0], theB, aQ, aTerm);
    if (aTerm != 0.0)
      aRes.push_back(aTerm);
    for (size_t i = 1; i < theE.size(); ++i)
    {
      double aP1, aP0, aSum;
      twoProduct(theE[i], theB, aP1, aP0);
      twoSum(aQ, aP0, aSum, aTerm);
      if (aTerm != 0.0)
        aRes.push_back(aTerm);
      twoSum(aP1, aSum, aQ, aTerm);
      if (aTerm != 0.0)
        aRes.push_back(aTerm);
    }
    if (aQ != 0.0 || aRes.empty())
      aRes.push_back(aQ);
    return aRes;
  }

  Expansion product(const Expansion& theE, const Expansion& theF)
  {
    Expansion aRes = scale(theE, theF[0]);
    for (size_t i = 1; i < theF.size(); ++i)
      aRes = sum(aRes, scale(theE, theF[i]));
    return aRes;
  }

  inline int signOf(const double theV)
  {
    return theV > 0.0 ? 1 : (theV < 0.0 ? -1 : 0);
  }

  inline int signOf(const Expansion& theE)
  {
    return signOf(theE.back());
  }
}

Standard_Integer BRepMesh_Predicates::Orient2dExact(const Standard_Real theAX, const Standard_Real theAY,
                                                     const Standard_Real theBX, const Standard_Real theBY,
                                                     const Standard_Real theCX, const Standard_Real theCY)
{
  const Expansion aACX = difference(theAX, theCX);
  const Expansion aACY = difference(theAY, theCY);
  const Expansion aBCX = difference(theBX, theCX);
  const Expansion aBCY = difference(theBY, theCY);
  return signOf(sum(product(aACX, aBCY), negate(product(aACY, aBCX))));
}

Standard_Integer BRepMesh_Predicates::Orient2d(const Standard_Real theAX, const Standard_Real theAY,
                                                const Standard_Real theBX, const Standard_Real theBY,
                                                const Standard_Real theCX, const Standard_Real theCY)
{
  const double aLeft = (theAX - theCX) * (theBY - theCY);
  const double aRight = (theAY - theCY) * (theBX - theCX);
  const double aDet = aLeft - aRight;
  double aDetSum;
  if (aLeft > 0.0)
  {
    if (aRight <= 0.0)
      return signOf(aDet);
    aDetSum = aLeft + aRight;
  }
  else if (aLeft < 0.0)
  {
    if (aRight >= 0.0)
      return signOf(aDet);
    aDetSum = -aLeft - aRight;
  }
  else
  {
    return signOf(aDet);
  }
  if (std::fabs(aDet) >= THE_ORIENT_BOUND * aDetSum)
    return signOf(aDet);
  return Orient2dExact(theAX, theAY, theBX, theBY, theCX, theCY);
}

Standard_Integer BRepMesh_Predicates::InCircleExact(const Standard_Real theAX, const Standard_Real theAY,
                                                     const Standard_Real theBX, const Standard_Real theBY,
                                                     const Standard_Real theCX, const Standard_Real theCY,
                                                     const Standard_Real theDX, const Standard_Real theDY)
{
  const Expansion aADX = difference(theAX, theDX), aADY = difference(theAY, theDY);
  const Expansion aBDX = difference(theBX, theDX), aBDY = difference(theBY, theDY);
  const Expansion aCDX = difference(theCX, theDX), aCDY = difference(theCY, theDY);

  const Expansion aALift = sum(product(aADX, aADX), product(aADY, aADY));
  const Expansion aBLift = sum(product(aBDX, aBDX), product(aBDY, aBDY));
  const Expansion aCLift = sum(product(aCDX, aCDX), product(aCDY, aCDY));

  const Expansion aBC = sum(product(aBDX, aCDY), negate(product(aCDX, aBDY)));
  const Expansion aCA = sum(product(aCDX, aADY), negate(product(aADX, aCDY)));
  const Expansion aAB = sum(product(aADX, aBDY), negate(product(aBDX, aADY)));

  return signOf(sum(sum(product(aALift, aBC), product(aBLift, aCA)), product(aCLift, aAB)));
}

Standard_Integer BRepMesh_Predicates::InCircle(const Standard_Real theAX, const Standard_Real theAY,
                                                const Standard_Real theBX, const Standard_Real theBY,
                                                const Standard_Real theCX, const Standard_Real theCY,
                                                const Standard_Real theDX, const Standard_Real theDY)
{
  const double aADX = theAX - theDX, aADY = theAY - theDY;
  const double aBDX = theBX - theDX, aBDY = theBY - theDY;
  const double aCDX = theCX - theDX, aCDY = theCY - theDY;

  const double aBDXCDY = aBDX * aCDY, aCDXBDY = aCDX * aBDY;
  const double aALift = aADX * aADX + aADY * aADY;
  const double aCDXADY = aCDX * aADY, aADXCDY = aADX * aCDY;
  const double aBLift = aBDX * aBDX + aBDY * aBDY;
  const double aADXBDY = aADX * aBDY, aBDXADY = aBDX * aADY;
  const double aCLift = aCDX * aCDX + aCDY * aCDY;

  const double aDet = aALift * (aBDXCDY - aCDXBDY)
                    + aBLift * (aCDXADY - aADXCDY)
                    + aCLift * (aADXBDY - aBDXADY);
  const double aPermanent = (std::fabs(aBDXCDY) + std::fabs(aCDXBDY)) * aALift
                          + (std::fabs(aCDXADY) + std::fabs(aADXCDY)) * aBLift
                          + (std::fabs(aADXBDY) + std::fabs(aBDXADY)) * aCLift;
  if (std::fabs(aDet) > THE_INCIRCLE_BOUND * aPermanent)
    return signOf(aDet);
  return InCircleExact(theAX, theAY, theBX, theBY, theCX, theCY, theDX, theDY);
}
