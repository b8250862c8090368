#ifndef Geom_Geometry_HeaderFile
#define Geom_Geometry_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

class gp_Ax1;
class gp_Ax2;
class gp_Pnt;
class gp_Vec;

//! Base of every 3D geometric object (points, curves, surfaces).
//! Geometry is shared by handle between shapes, so a transformation applied
//! to an object in place affects every shape that uses it; Transformed()
//! gives an independent copy.
class Geom_Geometry : public Standard_Transient
{
public:
  //! Applies theT to this object in place.
  virtual void Transform(const gp_Trsf& theT) = 0;

  //! An independent copy of this object.
  virtual quorvane::handle<Geom_Geometry> Copy() const = 0;

  void Mirror(const gp_Pnt& theP);
  void Mirror(const gp_Ax1& theA1);
  void Mirror(const gp_Ax2& theA2);
  void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  void Scale(const gp_Pnt& theP, const Standard_Real theS);
  void Translate(const gp_Vec& theV);
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! A copy of this object transformed by theT.
  quorvane::handle<Geom_Geometry> Transformed(const gp_Trsf& theT) const;
  quorvane::handle<Geom_Geometry> Mirrored(const gp_Pnt& theP) const;
  quorvane::handle<Geom_Geometry> Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const;
  quorvane::handle<Geom_Geometry> Scaled(const gp_Pnt& theP, const Standard_Real theS) const;
  quorvane::handle<Geom_Geometry> Translated(const gp_Vec& theV) const;

  QRV_DEFINE_RTTI(Geom_Geometry, Standard_Transient)
};

#endif
