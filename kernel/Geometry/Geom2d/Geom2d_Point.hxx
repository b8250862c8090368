#ifndef Geom2d_Point_HeaderFile
#define Geom2d_Point_HeaderFile

#include <Geom2d_Geometry.hxx>
#include <gp_Pnt2d.hxx>

//! A point of the plane shared by handle.
class Geom2d_Point : public Geom2d_Geometry
{
public:
  virtual void Coord(Standard_Real& theX, Standard_Real& theY) const = 0;
  virtual gp_Pnt2d Pnt2d() const = 0;
  virtual Standard_Real X() const = 0;
  virtual Standard_Real Y() const = 0;

  Standard_Real Distance(const quorvane::handle<Geom2d_Point>& theOther) const
  {
    return Pnt2d().Distance(theOther->Pnt2d());
  }

  QRV_DEFINE_RTTI(Geom2d_Point, Geom2d_Geometry)
};

#endif
