#ifndef GeomAdaptor_HSurface_HeaderFile
#define GeomAdaptor_HSurface_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomAdaptor_Surface.hxx>

//! A GeomAdaptor_Surface shared by handle.
class GeomAdaptor_HSurface : public Adaptor3d_HSurface
{
public:
  GeomAdaptor_HSurface() = default;
  explicit GeomAdaptor_HSurface(const GeomAdaptor_Surface& theS) : mySurface(theS) {}
  explicit GeomAdaptor_HSurface(const quorvane::handle<Geom_Surface>& theS) : mySurface(theS) {}
  GeomAdaptor_HSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                       const Standard_Real theULast, const Standard_Real theVFirst, const Standard_Real theVLast,
                       const Standard_Real theTolU = 0.0, const Standard_Real theTolV = 0.0)
      : mySurface(theS, theUFirst, theULast, theVFirst, theVLast, theTolU, theTolV)
  {
  }

  void Set(const GeomAdaptor_Surface& theS) { mySurface = theS; }
  const Adaptor3d_Surface& Surface() const override { return mySurface; }
  Adaptor3d_Surface& ChangeSurface() override { return mySurface; }

private:
  GeomAdaptor_Surface mySurface;

  QRV_DEFINE_RTTI(GeomAdaptor_HSurface, Adaptor3d_HSurface)
};

#endif
