#include <gp_Ax3.hxx>

namespace
{
  // Angular tolerance under which a new main direction counts as the old X direction.
  const Standard_Real THE_ANGULAR_TOLERANCE = 1.0e-12;
}

void gp_Ax3::setYFromX(const Standard_Boolean theIsDirect)
{
  if (theIsDirect)
  {
    vydir = axis.Direction();
    vydir.Cross(vxdir);
  }
  else
  {
    vydir = vxdir;
    vydir.Cross(axis.Direction());
  }
}

void gp_Ax3::SetDirection(const gp_Dir& theV)
{
  if (vxdir.IsParallel(theV, THE_ANGULAR_TOLERANCE))
  {
    // Both permutations keep the handedness.
    if (theV.Dot(vxdir) > 0.0)
    {
      vxdir = vydir;
      vydir = axis.Direction();
    }
    else
    {
      vxdir = axis.Direction();
    }
    axis.SetDirection(theV);
    return;
  }
  const Standard_Boolean isDirect = Direct();
  axis.SetDirection(theV);
  vxdir = theV.CrossCrossed(vxdir, theV);
  vydir = isDirect ? theV.Crossed(vxdir) : vxdir.Crossed(theV);
}

void gp_Ax3::SetXDirection(const gp_Dir& theVx)
{
  const Standard_Boolean isDirect = Direct();
  gp_Dir aX = axis.Direction();
  aX.CrossCross(theVx, axis.Direction());
  vxdir = aX;
  setYFromX(isDirect);
}

void gp_Ax3::SetYDirection(const gp_Dir& theVy)
{
  const Standard_Boolean isDirect = Direct();
  gp_Dir aX = isDirect ? theVy : axis.Direction();
  aX.Cross(isDirect ? axis.Direction() : theVy);
  vxdir = aX;
  setYFromX(isDirect);
}

Standard_Boolean gp_Ax3::IsCoplanar(const gp_Ax3& theOther, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  const gp_XYZ aDelta = theOther.Location().XYZ() - Location().XYZ();
  return std::fabs(Direction().XYZ().Dot(aDelta)) <= theLinearTolerance
      && axis.IsParallel(theOther.axis, theAngularTolerance);
}

Standard_Boolean gp_Ax3::IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  const gp_XYZ aDelta = theA1.Location().XYZ() - Location().XYZ();
  return std::fabs(Direction().XYZ().Dot(aDelta)) <= theLinearTolerance
      && axis.IsNormal(theA1, theAngularTolerance);
}






void gp_Ax3::Transform(const gp_Trsf& theT)
{
  axis.Transform(theT);
  vxdir.Transform(theT);
  vydir.Transform(theT);
}

void gp_Ax3::DumpJson(Standard_OStream& theStream) const
{
  theStream << "{\"gp_Ax3\": {\"Location\": {";
  Location().DumpJson(theStream);
  theStream << "}, \"Direction\": {";
  Direction().DumpJson(theStream);
  theStream << "}, \"XDirection\": {";
  vxdir.DumpJson(theStream);
  theStream << "}, \"YDirection\": {";
  vydir.DumpJson(theStream);
  theStream << "}}}";
}
