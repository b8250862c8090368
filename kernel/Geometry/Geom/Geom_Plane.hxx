#ifndef Geom_Plane_HeaderFile
#define Geom_Plane_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Pln.hxx>

//! A plane S(u, v) = O + u X + v Y, u and v unbounded. UReverse reverses X,
//! VReverse reverses Y (the normal X ^ Y flips). UIso and VIso are lines. Under
//! a scaling by s the parameters of a point become |s| (u, v).
class Geom_Plane : public Geom_ElementarySurface
{
public:
  explicit Geom_Plane(const gp_Ax3& theA3) : Geom_ElementarySurface(theA3) {}
  explicit Geom_Plane(const gp_Pln& thePl) : Geom_ElementarySurface(thePl.Position()) {}
  Geom_Plane(const gp_Pnt& theP, const gp_Dir& theV);
  //! The plane A x + B y + C z + D = 0 (gp_Pln's rule for its location);
  //! Standard_ConstructionError when (A, B, C) is null.
  Geom_Plane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD);

  void SetPln(const gp_Pln& thePl) { myPos = thePl.Position(); }
  gp_Pln Pln() const { return gp_Pln(myPos); }
  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const;

  void UReverse() override;
  void VReverse() override;
  Standard_Real UReversedParameter(const Standard_Real theU) const override;
  Standard_Real VReversedParameter(const Standard_Real theV) const override;
  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
  Standard_Boolean IsUClosed() const override;
  Standard_Boolean IsVClosed() const override;
  Standard_Boolean IsUPeriodic() const override;
  Standard_Boolean IsVPeriodic() const override;
  quorvane::handle<Geom_Curve> UIso(const Standard_Real theU) const override;
  quorvane::handle<Geom_Curve> VIso(const Standard_Real theV) const override;
  void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
          gp_Vec& theD1V) const override;
  void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
          gp_Vec& theD3UVV) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
            const Standard_Integer theNv) const override;
  void Transform(const gp_Trsf& theT) override;
  quorvane::handle<Geom_Geometry> Copy() const override;
  void TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const override;

  QRV_DEFINE_RTTI(Geom_Plane, Geom_ElementarySurface)
};

#endif
