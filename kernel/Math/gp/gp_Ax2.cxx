#include <gp_Ax2.hxx>

namespace
{
  // Angular tolerance under which a new main direction counts as the old X direction.
  const Standard_Real THE_ANGULAR_TOLERANCE = 1.0e-12;
}

gp_Ax2::gp_Ax2(const gp_Pnt& theP, const gp_Dir& theV) : axis(theP, theV)
{
  // Zero the smallest coordinate and swap the other two with one sign change:
  // the result is perpendicular to theV and never close to null.
  const Standard_Real aA = theV.X(), aB = theV.Y(), aC = theV.Z();
  const Standard_Real aAabs = std::fabs(aA), aBabs = std::fabs(aB), aCabs = std::fabs(aC);
  gp_XYZ anX;
  if (aBabs <= aAabs && aBabs <= aCabs)
  {
    if (aAabs > aCabs)
      anX.SetCoord(-aC, 0.0, aA);
    else
      anX.SetCoord(aC, 0.0, -aA);
  }
  else if (aAabs <= aBabs && aAabs <= aCabs)
  {
    if (aBabs > aCabs)
      anX.SetCoord(0.0, -aC, aB);
    else
      anX.SetCoord(0.0, aC, -aB);
  }
  else
  {
    if (aAabs > aBabs)
      anX.SetCoord(-aB, aA, 0.0);
    else
      anX.SetCoord(aB, -aA, 0.0);
  }
  vxdir = gp_Dir(anX);
  vydir = theV.Crossed(vxdir);
}

void gp_Ax2::SetDirection(const gp_Dir& theV)
{
  if (vxdir.IsParallel(theV, THE_ANGULAR_TOLERANCE))
  {
    // Permute the axes so that no direction has to be derived from a null cross product.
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
  axis.SetDirection(theV);
  vxdir = theV.CrossCrossed(vxdir, theV);
  vydir = theV.Crossed(vxdir);
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax2& theOther, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  const gp_XYZ aDelta = theOther.Location().XYZ() - Location().XYZ();
  return std::fabs(Direction().XYZ().Dot(aDelta)) <= theLinearTolerance
      && axis.IsParallel(theOther.axis, theAngularTolerance);
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  const gp_XYZ aDelta = theA1.Location().XYZ() - Location().XYZ();
  return std::fabs(Direction().XYZ().Dot(aDelta)) <= theLinearTolerance
      && axis.IsNormal(theA1, theAngularTolerance);
}

void gp_Ax2::Mirror(const gp_Pnt& theP)
{
  gp_Trsf aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void gp_Ax2::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  Transform(aT);
}

void gp_Ax2::Mirror(const gp_Ax2& theA2)
{
  gp_Trsf aT;
  aT.SetMirror(theA2);
  Transform(aT);
}

void gp_Ax2::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void gp_Ax2::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  gp_Pnt aLoc = axis.Location();
  aLoc.Scale(theP, theS);
  axis.SetLocation(aLoc);
  if (theS < 0.0)
  {
    vxdir.Reverse();
    vydir.Reverse();
  }
}

void gp_Ax2::Transform(const gp_Trsf& theT)
{
  gp_Pnt aLoc = axis.Location();
  aLoc.Transform(theT);
  axis.SetLocation(aLoc);
  vxdir.Transform(theT);
  vydir.Transform(theT);
  axis.SetDirection(vxdir.Crossed(vydir));
}

void gp_Ax2::DumpJson(Standard_OStream& theStream) const
{
  theStream << "{\"gp_Ax2\": {\"Location\": {";
  Location().DumpJson(theStream);
  theStream << "}, \"Direction\": {";
  Direction().DumpJson(theStream);
  theStream << "}, \"XDirection\": {";
  vxdir.DumpJson(theStream);
  theStream << "}, \"YDirection\": {";
  vydir.DumpJson(theStream);
  theStream << "}}}";
}
