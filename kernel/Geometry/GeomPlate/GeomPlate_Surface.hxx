#ifndef GeomPlate_Surface_HeaderFile
#define GeomPlate_Surface_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

#include <vector>

//! The surface a plate builder computes: an initial surface, a polynomial
//! height h over a plane (its origin O, X and Y directions, u and v lengths
//! along them, normal Z = X x Y), plus a correction of least bending energy
//! that takes it through its constraints,
//! S(u, v) = O + u X + v Y + h(s) Z + f(s), s = (u / L, v / L), f a sum of
//! the kernel r^(2k - 2) log r of the energy of order k (and of its
//! derivatives) about the constraint points plus a polynomial of degree
//! k - 1, L the size of the constraints' domain.
class GeomPlate_Surface : public Standard_Transient
{
public:
  //! The terms of the correction about one point (S1, S2): the kernel
  //! about it times Coefficients[0], and its derivatives there in s1 and
  //! s2 times Coefficients[1] and [2].
  struct Term
  {
    double S1 = 0.0;
    double S2 = 0.0;
    gp_XYZ Coefficients[3];
  };

  //! theHeight holds the coefficients of h for the monomials s1^a s2^b,
  //! a + b <= theDegree, ordered by a + b and then by b; thePolynomial those
  //! of f's polynomial, of degree theOrder - 1, in the same order. theOrder
  //! (the energy's, 3 or more) sets the kernel.
  GeomPlate_Surface(const gp_Pnt& theOrigin, const gp_XYZ& theX, const gp_XYZ& theY, double theScale,
                    int theDegree, std::vector<double> theHeight, int theOrder, std::vector<Term> theTerms,
                    std::vector<gp_XYZ> thePolynomial, double theU1, double theU2, double theV1, double theV2);

  //! The monomials of degree up to theDegree at (theS1, theS2) (theKind 0),
  //! or their derivatives in s1 (1) or s2 (2), in the order of the heights.
  static void Monomials(int theDegree, double theS1, double theS2, int theKind, std::vector<double>& theResult);
  //! The height h and its derivatives in s.
  void Height(double theS1, double theS2, double& theH, double& theH1, double& theH2) const;

  gp_Pnt Value(double theU, double theV) const;
  void D1(double theU, double theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const;
  //! The domain of the constraints (the box of their points' parameters).
  void Bounds(double& theU1, double& theU2, double& theV1, double& theV2) const;
  //! The plane's normal X x Y.
  gp_XYZ PlaneNormal() const { return myX.Crossed(myY); }

  //! The kernel r^(2 theOrder - 2) log r of the offset (theD1, theD2), its
  //! gradient and its Hessian (xx, xy, yy). theOrder is 3 or more, so that
  //! the Hessian vanishes at 0.
  static void Kernel(int theOrder, double theD1, double theD2, double& theValue, double (&theGradient)[2],
                     double (&theHessian)[3]);

private:
  //! f and its first derivatives in s at (theS1, theS2).
  void correction(double theS1, double theS2, gp_XYZ& theF, gp_XYZ& theF1, gp_XYZ& theF2) const;

  gp_Pnt myOrigin;
  gp_XYZ myX;
  gp_XYZ myY;
  double myScale;
  int myDegree;
  std::vector<double> myHeight;
  int myOrder;
  std::vector<Term> myTerms;
  std::vector<gp_XYZ> myPolynomial;
  double myBounds[4];

  QRV_DEFINE_RTTI(GeomPlate_Surface, Standard_Transient)
};

#endif
