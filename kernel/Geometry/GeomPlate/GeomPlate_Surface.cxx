#include <GeomPlate_Surface.hxx>

#include <cmath>

GeomPlate_Surface::GeomPlate_Surface(const gp_Pnt& theOrigin, const gp_XYZ& theX, const gp_XYZ& theY,
                                     const double theScale, const int theDegree, std::vector<double> theHeight,
                                     const int theOrder, std::vector<Term> theTerms,
                                     std::vector<gp_XYZ> thePolynomial, const double theU1, const double theU2,
                                     const double theV1, const double theV2)
    : myOrigin(theOrigin), myX(theX), myY(theY), myScale(theScale), myDegree(theDegree),
      myHeight(std::move(theHeight)), myOrder(theOrder), myTerms(std::move(theTerms)),
      myPolynomial(std::move(thePolynomial)), myBounds{ theU1, theU2, theV1, theV2 }
{
}

void GeomPlate_Surface::Monomials(const int theDegree, const double theS1, const double theS2, const int theKind,
                                  std::vector<double>& theResult)
{
  theResult.clear();
  for (int aTotal = 0; aTotal <= theDegree; ++aTotal)
    for (int b = 0; b <= aTotal; ++b)
    {
      const int a = aTotal - b;
      if (theKind == 0)
        theResult.push_back(std::pow(theS1, a) * std::pow(theS2, b));
      else if (theKind == 1)
        theResult.push_back(a == 0 ? 0.0 : a * std::pow(theS1, a - 1) * std::pow(theS2, b));
      else
        theResult.push_back(b == 0 ? 0.0 : b * std::pow(theS1, a) * std::pow(theS2, b - 1));
    }
}

void GeomPlate_Surface::Height(const double theS1, const double theS2, double& theH, double& theH1,
                               double& theH2) const
{
  theH = theH1 = theH2 = 0.0;
  std::vector<double> aMonomials;
  double* aResults[3] = { &theH, &theH1, &theH2 };
  for (int aKind = 0; aKind < 3 && !myHeight.empty(); ++aKind)
  {
    Monomials(myDegree, theS1, theS2, aKind, aMonomials);
    for (size_t k = 0; k < aMonomials.size() && k < myHeight.size(); ++k)
      *aResults[aKind] += myHeight[k] * aMonomials[k];
  }
}

void GeomPlate_Surface::Kernel(const int theOrder, const double theD1, const double theD2, double& theValue,
                               double (&theGradient)[2], double (&theHessian)[3])
{
  // phi = s^m ln(s) / 2 with s = r^2 and m = order - 1; at r = 0 the
  // kernel, its gradient and (m of 2 or more) its Hessian vanish.
  const double s = theD1 * theD1 + theD2 * theD2;
  if (!(s > 0.0))
  {
    theValue = 0.0;
    theGradient[0] = theGradient[1] = 0.0;
    theHessian[0] = theHessian[1] = theHessian[2] = 0.0;
    return;
  }
  const int m = theOrder - 1;
  const double aLog = std::log(s);
  double aPower = 1.0; // s^(m - 2)
  for (int k = 2; k < m; ++k)
    aPower *= s;
  theValue = 0.5 * aPower * s * s * aLog;
  // The first and second derivatives of phi in s, doubled and quadrupled.
  const double g = aPower * s * (m * aLog + 1.0);
  const double h = 2.0 * aPower * (m * (m - 1) * aLog + 2 * m - 1);
  theGradient[0] = g * theD1;
  theGradient[1] = g * theD2;
  theHessian[0] = g + h * theD1 * theD1;
  theHessian[1] = h * theD1 * theD2;
  theHessian[2] = g + h * theD2 * theD2;
}

void GeomPlate_Surface::correction(const double theS1, const double theS2, gp_XYZ& theF, gp_XYZ& theF1,
                                   gp_XYZ& theF2) const
{
  theF = theF1 = theF2 = gp_XYZ(0, 0, 0);
  std::vector<double> aMonomials;
  gp_XYZ* aResults[3] = { &theF, &theF1, &theF2 };
  for (int aKind = 0; aKind < 3; ++aKind)
  {
    Monomials(myOrder - 1, theS1, theS2, aKind, aMonomials);
    for (size_t k = 0; k < aMonomials.size() && k < myPolynomial.size(); ++k)
      *aResults[aKind] += myPolynomial[k] * aMonomials[k];
  }
  double aValue = 0.0, aGradient[2], aHessian[3];
  for (const Term& aTerm : myTerms)
  {
    Kernel(myOrder, theS1 - aTerm.S1, theS2 - aTerm.S2, aValue, aGradient, aHessian);
    // A term about a derivative at y is the kernel's derivative in y:
    // minus the derivative in the offset x - y.
    const gp_XYZ& c0 = aTerm.Coefficients[0];
    const gp_XYZ& c1 = aTerm.Coefficients[1];
    const gp_XYZ& c2 = aTerm.Coefficients[2];
    theF += c0 * aValue - c1 * aGradient[0] - c2 * aGradient[1];
    theF1 += c0 * aGradient[0] - c1 * aHessian[0] - c2 * aHessian[1];
    theF2 += c0 * aGradient[1] - c1 * aHessian[1] - c2 * aHessian[2];
  }
}

gp_Pnt GeomPlate_Surface::Value(const double theU, const double theV) const
{
  gp_Pnt aPoint;
  gp_Vec aD1U, aD1V;
  D1(theU, theV, aPoint, aD1U, aD1V);
  return aPoint;
}

void GeomPlate_Surface::D1(const double theU, const double theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const
{
  gp_XYZ aF, aF1, aF2;
  const double s1 = theU / myScale, s2 = theV / myScale;
  correction(s1, s2, aF, aF1, aF2);
  double h = 0.0, h1 = 0.0, h2 = 0.0;
  Height(s1, s2, h, h1, h2);
  const gp_XYZ aZ = PlaneNormal();
  theP = gp_Pnt(myOrigin.XYZ() + myX * theU + myY * theV + aZ * h + aF);
  theD1U = gp_Vec(myX + (aZ * h1 + aF1) / myScale);
  theD1V = gp_Vec(myY + (aZ * h2 + aF2) / myScale);
}

void GeomPlate_Surface::Bounds(double& theU1, double& theU2, double& theV1, double& theV2) const
{
  theU1 = myBounds[0];
  theU2 = myBounds[1];
  theV1 = myBounds[2];
  theV2 = myBounds[3];
}
