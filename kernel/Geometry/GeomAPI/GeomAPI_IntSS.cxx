#include <GeomAPI_IntSS.hxx>

#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

GeomAPI_IntSS::GeomAPI_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                             const Standard_Real theTol)
{
  Perform(theS1, theS2, theTol);
}

void GeomAPI_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol)
{
  myIntersector.Perform(theS1, theS2, theTol, Standard_True, Standard_False, Standard_False);
}

Standard_Integer GeomAPI_IntSS::NbLines() const
{
  if (!IsDone())
    throw StdFail_NotDone("GeomAPI_IntSS::NbLines() - not done");
  return myIntersector.NbLines();
}

const quorvane::handle<Geom_Curve>& GeomAPI_IntSS::Line(const Standard_Integer theIndex) const
{
  if (!IsDone())
    throw StdFail_NotDone("GeomAPI_IntSS::Line() - not done");
  if (theIndex < 1 || theIndex > myIntersector.NbLines())
    throw Standard_OutOfRange("GeomAPI_IntSS::Line() - index out of range");
  return myIntersector.Line(theIndex);
}
