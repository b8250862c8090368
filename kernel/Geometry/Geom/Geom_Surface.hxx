#ifndef Geom_Surface_HeaderFile
#define Geom_Surface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Geometry.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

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
  virtual void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const = 0;

  virtual Standard_Boolean IsUClosed() const = 0;
  virtual Standard_Boolean IsVClosed() const = 0;
  virtual Standard_Boolean IsUPeriodic() const = 0;
  virtual Standard_Boolean IsVPeriodic() const = 0;

  //! Periods; Standard_NoSuchObject when the surface is not periodic in that direction.
  virtual Standard_Real UPeriod() const;
  virtual Standard_Real VPeriod() const;

  //! Changes (theU, theV) into the parameters of the same point on the
  //! surface transformed by theT; unchanged by default (parameters that are
  //! lengths, as on planes, scale with the transformation).
  virtual void TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const;

  //! The global continuity of the surface (the weaker of both directions).
  virtual GeomAbs_Shape Continuity() const = 0;
  //! True when the surface is at least C^theN in u (in v); Standard_RangeError when theN < 0.
  virtual Standard_Boolean IsCNu(const Standard_Integer theN) const = 0;
  virtual Standard_Boolean IsCNv(const Standard_Integer theN) const = 0;

  //! The iso-parametric curve u = theU (it runs along v).
  virtual quorvane::handle<Geom_Curve> UIso(const Standard_Real theU) const = 0;
  //! The iso-parametric curve v = theV (it runs along u).
  virtual quorvane::handle<Geom_Curve> VIso(const Standard_Real theV) const = 0;

  //! The point at (theU, theV). Parameters outside the bounds evaluate the
  //! surface's natural extension, never data past its ends.
  virtual void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const = 0;
  //! The point and the first partial derivatives.
  virtual void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                  gp_Vec& theD1V) const = 0;
  //! The point, the first and the second partial derivatives (theD2UV mixed).
  virtual void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const = 0;
  //! Up to the third partial derivatives (theD3UUV = d3/du2dv, theD3UVV = d3/dudv2).
  virtual void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                  gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                  gp_Vec& theD3UVV) const = 0;
  //! The partial derivative d^(Nu+Nv) / du^Nu dv^Nv; Standard_RangeError when
  //! theNu or theNv < 0 or theNu + theNv < 1.
  virtual gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                    const Standard_Integer theNv) const = 0;

  gp_Pnt Value(const Standard_Real theU, const Standard_Real theV) const
  {
    gp_Pnt aP;
    D0(theU, theV, aP);
    return aP;
  }

  QRV_DEFINE_RTTI(Geom_Surface, Geom_Geometry)
};

#endif
