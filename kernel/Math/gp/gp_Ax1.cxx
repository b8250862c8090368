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

void gp_Ax1::Mirror(const gp_Pnt& theP)
{
  loc.Mirror(theP);
  vdir.Reverse();
}

void gp_Ax1::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  Transform(aT);
}

void gp_Ax1::Mirror(const gp_Ax2& theA2)
{
  gp_Trsf aT;
  aT.SetMirror(theA2);
  Transform(aT);
}

void gp_Ax1::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void gp_Ax1::DumpJson(Standard_OStream& theStream) const
{
  theStream << "{\"gp_Ax1\": {\"Location\": {";
  loc.DumpJson(theStream);
  theStream << "}, \"Direction\": {";
  vdir.DumpJson(theStream);
  theStream << "}}}";
}
