#include <Geom2d_Geometry.hxx>

#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

void Geom2d_Geometry::Mirror(const gp_Pnt2d& theP)
{
  gp_Trsf2d aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void Geom2d_Geometry::Mirror(const gp_Ax2d& theA)
{
  gp_Trsf2d aT;
  aT.SetMirror(theA);
  Transform(aT);
}

void Geom2d_Geometry::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle)
{
  gp_Trsf2d aT;
  aT.SetRotation(theP, theAngle);
  Transform(aT);
}

void Geom2d_Geometry::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  gp_Trsf2d aT;
  aT.SetScale(theP, theS);
  Transform(aT);
}

void Geom2d_Geometry::Translate(const gp_Vec2d& theV)
{
  gp_Trsf2d aT;
  aT.SetTranslation(theV);
  Transform(aT);
}

void Geom2d_Geometry::Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  gp_Trsf2d aT;
  aT.SetTranslation(theP1, theP2);
  Transform(aT);
}

quorvane::handle<Geom2d_Geometry> Geom2d_Geometry::Transformed(const gp_Trsf2d& theT) const
{
  quorvane::handle<Geom2d_Geometry> aCopy = Copy();
  aCopy->Transform(theT);
  return aCopy;
}

quorvane::handle<Geom2d_Geometry> Geom2d_Geometry::Translated(const gp_Vec2d& theV) const
{
  quorvane::handle<Geom2d_Geometry> aCopy = Copy();
  aCopy->Translate(theV);
  return aCopy;
}
