#include <gp_Ax2.hxx>

#include <gp_Ax3.hxx>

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
  // The rule of gp_Ax3, which keeps a right-handed system right-handed.
  gp_Ax3 aSys(*this);
  aSys.SetDirection(theV);
  axis = aSys.Axis();
  vxdir = aSys.XDirection();
  vydir = aSys.YDirection();
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax2& theOther, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  return gp_Ax3(*this).IsCoplanar(gp_Ax3(theOther), theLinearTolerance, theAngularTolerance);
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  return gp_Ax3(*this).IsCoplanar(theA1, theLinearTolerance, theAngularTolerance);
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
