#include <gp_Cylinder.hxx>

#include <gp_QuadricCoefficients.pxx>

void gp_Cylinder::Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3,
                               Standard_Real& theB1, Standard_Real& theB2, Standard_Real& theB3,
                               Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3, Standard_Real& theD) const
{
  // x^2 + y^2 - R^2 = 0 locally.
  gp_QuadricCoefficients(pos, gp_XYZ(1.0, 1.0, 0.0), gp_XYZ(), -radius * radius,
                         theA1, theA2, theA3, theB1, theB2, theB3, theC1, theC2, theC3, theD);
}
