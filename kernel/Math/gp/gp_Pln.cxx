#include <gp_Pln.hxx>

gp_Pln::gp_Pln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD)
{
  const gp_XYZ aNormal(theA, theB, theC);
  const Standard_Real aNorm = aNormal.Modulus();
  if (aNorm <= gp::Resolution())
    throw Standard_ConstructionError("gp_Pln() - null normal");
  const gp_Dir aDir(aNormal);
  pos = gp_Ax3(gp_Pnt(aDir.XYZ().Multiplied(-theD / aNorm)), aDir);
}
