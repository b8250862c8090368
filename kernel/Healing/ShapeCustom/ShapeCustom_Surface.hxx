#ifndef ShapeCustom_Surface_HeaderFile
#define ShapeCustom_Surface_HeaderFile

#include <Geom_Surface.hxx>

//! Changes of the form of a surface.
class ShapeCustom_Surface
{
public:
  ShapeCustom_Surface() = default;
  explicit ShapeCustom_Surface(const quorvane::handle<Geom_Surface>& theS) : mySurf(theS) {}
  void Init(const quorvane::handle<Geom_Surface>& theS) { mySurf = theS; }

  //! A B-spline surface periodic in each direction whose boundary isos
  //! coincide within thePreci (0 or less: 1e-7), the others unchanged;
  //! null when no direction closes, the surface is not a B-spline or is
  //! null. Never raises. Gap() is the largest closure gap found.
  quorvane::handle<Geom_Surface> ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                  const Standard_Real thePreci = -1.0);
  Standard_Real Gap() const { return myGap; }

private:
  quorvane::handle<Geom_Surface> mySurf;
  Standard_Real myGap = 0.0;
};

#endif
