#ifndef GeomAdaptor_HCurve_HeaderFile
#define GeomAdaptor_HCurve_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAdaptor_Curve.hxx>

//! A GeomAdaptor_Curve shared by handle.
class GeomAdaptor_HCurve : public Adaptor3d_HCurve
{
public:
  GeomAdaptor_HCurve() = default;
  explicit GeomAdaptor_HCurve(const GeomAdaptor_Curve& theC) : myCurve(theC) {}
  explicit GeomAdaptor_HCurve(const quorvane::handle<Geom_Curve>& theC) : myCurve(theC) {}
  GeomAdaptor_HCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                     const Standard_Real theULast)
      : myCurve(theC, theUFirst, theULast)
  {
  }

  void Set(const GeomAdaptor_Curve& theC) { myCurve = theC; }
  const Adaptor3d_Curve& Curve() const override { return myCurve; }
  Adaptor3d_Curve& GetCurve() override { return myCurve; }
  GeomAdaptor_Curve& ChangeCurve() { return myCurve; }

private:
  GeomAdaptor_Curve myCurve;

  QRV_DEFINE_RTTI(GeomAdaptor_HCurve, Adaptor3d_HCurve)
};

#endif
