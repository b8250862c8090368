#ifndef Geom2d_Geometry_HeaderFile
#define Geom2d_Geometry_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf2d.hxx>

class gp_Ax2d;
class gp_Pnt2d;
class gp_Vec2d;

//! Base of every 2D geometric object, such as the curves that lie in the
//! parametric plane of a surface.
class Geom2d_Geometry : public Standard_Transient
{
public:
  //! Applies theT to this object in place.
  virtual void Transform(const gp_Trsf2d& theT) = 0;

  //! An independent copy of this object.
  virtual quorvane::handle<Geom2d_Geometry> Copy() const = 0;

  void Mirror(const gp_Pnt2d& theP);
  void Mirror(const gp_Ax2d& theA);
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  void Translate(const gp_Vec2d& theV);
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);

  //! A copy of this object transformed by theT.
  quorvane::handle<Geom2d_Geometry> Transformed(const gp_Trsf2d& theT) const;
  quorvane::handle<Geom2d_Geometry> Translated(const gp_Vec2d& theV) const;

  QRV_DEFINE_RTTI(Geom2d_Geometry, Standard_Transient)
};

#endif
