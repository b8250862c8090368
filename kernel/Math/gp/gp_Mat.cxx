#include <gp_Mat.hxx>

#include <gp_Power.pxx>

void gp_Mat::SetRotation(const gp_XYZ& theAxis, const Standard_Real theAngle)
{
  // Rodrigues: R = I + sin(a) [n]x + (1 - cos(a)) [n]x^2, with [n]x^2 = n n^T - I.
  gp_XYZ aN = theAxis.Normalized();
  gp_Mat aCross;
  aCross.SetCross(aN);
  gp_Mat aDot;
  aDot.SetDot(aN);
  const Standard_Real aSin = std::sin(theAngle);
  const Standard_Real aCos = std::cos(theAngle);
  SetIdentity();
  Multiply(aCos);
  aDot.Multiply(1.0 - aCos);
  aCross.Multiply(aSin);
  Add(aDot);
  Add(aCross);
}

void gp_Mat::Invert()
{
  // Adjugate over the determinant; the cofactors are exact for the rotation
  // matrices this is mostly used on, so their inverse stays orthogonal.
  gp_Mat aAdj;
  const Standard_Real (*a)[3] = myMat;
  aAdj.myMat[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  aAdj.myMat[0][1] = a[0][2] * a[2][1] - a[0][1] * a[2][2];
  aAdj.myMat[0][2] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
  aAdj.myMat[1][0] = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  aAdj.myMat[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
  aAdj.myMat[1][2] = a[0][2] * a[1][0] - a[0][0] * a[1][2];
  aAdj.myMat[2][0] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  aAdj.myMat[2][1] = a[0][1] * a[2][0] - a[0][0] * a[2][1];
  aAdj.myMat[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  const Standard_Real aDet = a[0][0] * aAdj.myMat[0][0] + a[0][1] * aAdj.myMat[1][0] + a[0][2] * aAdj.myMat[2][0];
  if (std::fabs(aDet) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Mat::Invert() - matrix has zero determinant");
  aAdj.Multiply(1.0 / aDet);
  *this = aAdj;
}

void gp_Mat::Power(const Standard_Integer theN)
{
  if (theN == 1)
    return;
  if (theN == 0)
  {
    SetIdentity();
    return;
  }
  if (theN == -1)
  {
    Invert();
    return;
  }
  gp_RaiseToPower(*this, theN, gp_Mat(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0));
}

void gp_Mat::DumpJson(Standard_OStream& theStream) const
{
  theStream << "\"gp_Mat\": [";
  for (Standard_Integer i = 0; i < 3; ++i)
    for (Standard_Integer j = 0; j < 3; ++j)
      theStream << myMat[i][j] << ((i == 2 && j == 2) ? "]" : ", ");
}
