#ifndef Geom_Surface_HeaderFile
#define Geom_Surface_HeaderFile

#include <Geom_Geometry.hxx>
#include <gp_Pnt.hxx>

//! Base of parametric surfaces S(U, V) over [U1, U2] x [V1, V2].
class Geom_Surface : public Geom_Geometry
{
public:
  //! Reverses the U direction of parametrisation in place.
  virtual void UReverse() = 0;
  //! Reverses the V direction of parametrisation in place.
  virtual void VReverse() = 0;

  virtual Standard_Real UReversedParameter(const Standard_Real theU) const = 0;
  virtual Standard_Real VReversedParameter(const Standard_Real theV) const = 0;

  quorvane::handle<Geom_Surface> UReversed() const;
  quorvane::handle<Geom_Surface> VReversed() const;

  //! Parametric bounds; infinite bounds are reported as +/- Precision::Infinite().
  virtual void Bounds(Standard_Real& theU1, Standard_Real& theU2,
                      Standard_Real& theV1, Standard_Real& theV2) const = 0;

  virtual Standard_Boolean IsUClosed() const = 0;
  virtual Standard_Boolean IsVClosed() const = 0;
  virtual Standard_Boolean IsUPeriodic() const = 0;
  virtual Standard_Boolean IsVPeriodic() const = 0;

  //! Periods; Standard_NoSuchObject when the surface is not periodic in that direction.
  virtual Standard_Real UPeriod() const;
  virtual Standard_Real VPeriod() const;

  //! The point at (theU, theV).
  virtual void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const = 0;

  gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const
  {
    gp_Pnt aP;
    D0(theU, theV, aP);
    return aP;
  }

  QRV_DEFINE_RTTI(Geom_Surface, Geom_Geometry)
};

#endif
