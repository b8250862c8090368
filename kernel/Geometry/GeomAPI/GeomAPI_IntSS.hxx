#ifndef GeomAPI_IntSS_HeaderFile
#define GeomAPI_IntSS_HeaderFile

#include <GeomInt_IntSS.hxx>

//! Intersection lines of two surfaces: GeomInt_IntSS with an approximated
//! 3D curve and no curves on either surface (the same pairs, the same not-done
//! rules, the same lines in the same order).
class GeomAPI_IntSS
{
public:
  GeomAPI_IntSS() = default;
  GeomAPI_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                const Standard_Real theTol);

  void Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
               const Standard_Real theTol);

  Standard_Boolean IsDone() const { return myIntersector.IsDone(); }
  //! StdFail_NotDone "GeomAPI_IntSS::NbLines() - not done".
  Standard_Integer NbLines() const;
  //! Line theIndex (1..NbLines()); StdFail_NotDone when not done,
  //! Standard_OutOfRange "GeomAPI_IntSS::Line() - index out of range".
  const quorvane::handle<Geom_Curve>& Line(const Standard_Integer theIndex) const;

private:
  GeomInt_IntSS myIntersector;
};

#endif
