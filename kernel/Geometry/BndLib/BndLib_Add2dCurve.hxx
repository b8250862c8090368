#ifndef BndLib_Add2dCurve_HeaderFile
#define BndLib_Add2dCurve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>

//! Bounding boxes of plane curves, by the rules of BndLib_Add3dCurve.
class BndLib_Add2dCurve
{
public:
  static void Add(const Adaptor2d_Curve2d& theC, const Standard_Real theTol, Bnd_Box2d& theB);
  static void Add(const Adaptor2d_Curve2d& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const Standard_Real theTol, Bnd_Box2d& theB);
  static void Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theTol, Bnd_Box2d& theB);
  static void Add(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1, const Standard_Real theU2,
                  const Standard_Real theTol, Bnd_Box2d& theB);
};

#endif
