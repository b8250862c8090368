#ifndef Geom_Point_HeaderFile
#define Geom_Point_HeaderFile

#include <Geom_Geometry.hxx>
#include <gp_Pnt.hxx>

//! A point shared by handle.
class Geom_Point : public Geom_Geometry
{
public:
  virtual void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const = 0;
  virtual gp_Pnt Pnt() const = 0;
  virtual Standard_Real X() const = 0;
  virtual Standard_Real Y() const = 0;
  virtual Standard_Real Z() const = 0;

  Standard_Real Distance(const quorvane::handle<Geom_Point>& theOther) const { return Pnt().Distance(theOther->Pnt()); }
  Standard_Real SquareDistance(const quorvane::handle<Geom_Point>& theOther) const
  {
    return Pnt().SquareDistance(theOther->Pnt());
  }

  QRV_DEFINE_RTTI(Geom_Point, Geom_Geometry)
};

#endif
