#include <BRepMesh_Predicates.hxx>

#include <algorithm>
#include <cmath>

// Expansion arithmetic: a real number is held exactly as a sum of doubles
// sorted by increasing magnitude, with no two overlapping in their bits, so
// the sign of the sum is the sign of the largest component. Every operation
// below is error-free under round-to-nearest-even double arithmetic.
namespace
{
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

  // Expansions live in caller-provided arrays; each function returns the
  // number of components written. Sizes: a difference has at most 2, a
  // product at most 2 * m * n, a sum at most m + n.

  //! a - b.
  int difference(const double theA, const double theB, double* theH)
  {
    double aX, aY;
    twoSum(theA, -theB, aX, aY);
    int aLen = 0;
    if (aY != 0.0)
      theH[aLen++] = aY;
    if (aX != 0.0 || aLen == 0)
      theH[aLen++] = aX;
    return aLen;
  }

  //! Sum of two expansions: merge by magnitude, then carry the running sum
  //! through Two-Sum, keeping every non-zero round-off term. theH must not
  //! alias the inputs.
  int sum(const int theELen, const double* theE, const int theFLen, const double* theF, double* theH)
  {
    int i = 0, j = 0, aLen = 0;
    auto nextSmallest = [&]() {
      if (j >= theFLen || (i < theELen && std::fabs(theE[i]) <= std::fabs(theF[j])))
        return theE[i++];
      return theF[j++];
    };
    double aQ = nextSmallest();
    while (i < theELen || j < theFLen)
    {
      double aNewQ, aTerm;
      twoSum(aQ, nextSmallest(), aNewQ, aTerm);
      if (aTerm != 0.0)
        theH[aLen++] = aTerm;
      aQ = aNewQ;
    }
    if (aQ != 0.0 || aLen == 0)
      theH[aLen++] = aQ;
    return aLen;
  }

  //! Expansion times a double.
  int scale(const int theELen, const double* theE, const double theB, double* theH)
  {
    int aLen = 0;
    double aQ, aTerm;
    twoProduct(theE[0], theB, aQ, aTerm);
    if (aTerm != 0.0)
      theH[aLen++] = aTerm;
    for (int i = 1; i < theELen; ++i)
    {
      double aP1, aP0, aSum;
      twoProduct(theE[i], theB, aP1, aP0);
      twoSum(aQ, aP0, aSum, aTerm);
      if (aTerm != 0.0)
        theH[aLen++] = aTerm;
      twoSum(aP1, aSum, aQ, aTerm);
      if (aTerm != 0.0)
        theH[aLen++] = aTerm;
    }
    if (aQ != 0.0 || aLen == 0)
      theH[aLen++] = aQ;
    return aLen;
  }

  //! Product of two expansions into theH; theWork needs 2 * (2 * m * n) doubles.
  int product(const int theELen, const double* theE, const int theFLen, const double* theF,
              double* theH, double* theWork)
  {
    double* aScaled = theWork;
    double* anAcc = theWork + 2 * theELen * theFLen;
    int aLen = scale(theELen, theE, theF[0], theH);
    for (int i = 1; i < theFLen; ++i)
    {
      const int aScaledLen = scale(theELen, theE, theF[i], aScaled);
      const int anAccLen = sum(aLen, theH, aScaledLen, aScaled, anAcc);
      std::copy(anAcc, anAcc + anAccLen, theH);
      aLen = anAccLen;
    }
    return aLen;
  }

  void negate(const int theLen, double* theE)
  {
    for (int i = 0; i < theLen; ++i)
      theE[i] = -theE[i];
  }

  inline int signOf(const double theV)
  {
    return theV > 0.0 ? 1 : (theV < 0.0 ? -1 : 0);
  }

  //! theA * theB - theC * theD for expansions of at most 2 components:
  //! at most 16 components.
  int crossTerm(const int theALen, const double* theA, const int theBLen, const double* theB,
                const int theCLen, const double* theC, const int theDLen, const double* theD, double* theH)
  {
    double aP1[8], aP2[8], aWork[16];
    const int aLen1 = product(theALen, theA, theBLen, theB, aP1, aWork);
    const int aLen2 = product(theCLen, theC, theDLen, theD, aP2, aWork);
    negate(aLen2, aP2);
    return sum(aLen1, aP1, aLen2, aP2, theH);
  }
}

Standard_Integer BRepMesh_Predicates::Orient2dExact(const Standard_Real theAX, const Standard_Real theAY,
                                                     const Standard_Real theBX, const Standard_Real theBY,
                                                     const Standard_Real theCX, const Standard_Real theCY)
{
  double aACX[2], aACY[2], aBCX[2], aBCY[2], aDet[16];
  const int aLenACX = difference(theAX, theCX, aACX);
  const int aLenACY = difference(theAY, theCY, aACY);
  const int aLenBCX = difference(theBX, theCX, aBCX);
  const int aLenBCY = difference(theBY, theCY, aBCY);
  const int aLen = crossTerm(aLenACX, aACX, aLenBCY, aBCY, aLenACY, aACY, aLenBCX, aBCX, aDet);
  return signOf(aDet[aLen - 1]);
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
  double aDX[3][2], aDY[3][2];
  int aLenX[3], aLenY[3];
  const double aPX[3] = {theAX, theBX, theCX};
  const double aPY[3] = {theAY, theBY, theCY};
  for (int i = 0; i < 3; ++i)
  {
    aLenX[i] = difference(aPX[i], theDX, aDX[i]);
    aLenY[i] = difference(aPY[i], theDY, aDY[i]);
  }
  // det = sum over i of lift(i) * cross(i + 1, i + 2), lift = dx^2 + dy^2.
  double aTotal[1536], aNext[1536], aTerm[512], aLift[16], aCross[16], aSquareX[8], aSquareY[8], aWork[1024];
  int aTotalLen = 0;
  for (int i = 0; i < 3; ++i)
  {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const int aLenSX = product(aLenX[i], aDX[i], aLenX[i], aDX[i], aSquareX, aWork);
    const int aLenSY = product(aLenY[i], aDY[i], aLenY[i], aDY[i], aSquareY, aWork);
    const int aLenLift = sum(aLenSX, aSquareX, aLenSY, aSquareY, aLift);
    const int aLenCross = crossTerm(aLenX[j], aDX[j], aLenY[k], aDY[k], aLenX[k], aDX[k], aLenY[j], aDY[j], aCross);
    const int aLenTerm = product(aLenLift, aLift, aLenCross, aCross, aTerm, aWork);
    if (aTotalLen == 0)
    {
      std::copy(aTerm, aTerm + aLenTerm, aTotal);
      aTotalLen = aLenTerm;
    }
    else
    {
      aTotalLen = sum(aTotalLen, aTotal, aLenTerm, aTerm, aNext);
      std::copy(aNext, aNext + aTotalLen, aTotal);
    }
  }
  return signOf(aTotal[aTotalLen - 1]);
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
