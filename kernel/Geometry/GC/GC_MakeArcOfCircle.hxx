#ifndef GC_MakeArcOfCircle_HeaderFile
#define GC_MakeArcOfCircle_HeaderFile

#include <GC_Root.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>

//! An arc: a Geom_TrimmedCurve on a Geom_Circle. Not done for aligned or
//! coincident points.
class GC_MakeArcOfCircle : public GC_Root
{
public:
  //! theCirc from theAlpha1 to theAlpha2 (theSense false: the other way round).
  GC_MakeArcOfCircle(const gp_Circ& theCirc, const Standard_Real theAlpha1, const Standard_Real theAlpha2,
                     const Standard_Boolean theSense);
  GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP, const Standard_Real theAlpha,
                     const Standard_Boolean theSense);
  GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Boolean theSense);
  //! The arc from theP1 through theP2 to theP3 (its circle as GC_MakeCircle(theP1, theP2, theP3)).
  GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);
  //! The arc from theP1, tangent to theV there, to theP2.
  GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Vec& theV, const gp_Pnt& theP2);

  //! The result; StdFail_NotDone "GC_MakeArcOfCircle::Value() - not done" when not done.
  const quorvane::handle<Geom_TrimmedCurve>& Value() const;
  operator const quorvane::handle<Geom_TrimmedCurve>&() const { return Value(); }

private:
  quorvane::handle<Geom_TrimmedCurve> myResult;
};

#endif
