#include <gp_Ax1.hxx>

#include <gp_Ax2.hxx>

Standard_Boolean gp_Ax1::IsCoaxial(const gp_Ax1& theOther, const Standard_Real theAngularTolerance,
                                   const Standard_Real theLinearTolerance) const
{
  const gp_XYZ aDelta = theOther.loc.XYZ() - loc.XYZ();
  // Distance from each location to the other line.
  if (aDelta.Crossed(vdir.XYZ()).Modulus() > theLinearTolerance)
    return Standard_False;
  if (aDelta.Crossed(theOther.vdir.XYZ()).Modulus() > theLinearTolerance)
    return Standard_False;
  return vdir.IsParallel(theOther.vdir, theAngularTolerance);
}





void gp_Ax1::DumpJson(Standard_OStream& theStream) const
{
  theStream << "{\"gp_Ax1\": {\"Location\": {";
  loc.DumpJson(theStream);
  theStream << "}, \"Direction\": {";
  vdir.DumpJson(theStream);
  theStream << "}}}";
}
