#ifndef TopLoc_ItemLocation_HeaderFile
#define TopLoc_ItemLocation_HeaderFile

#include <TopLoc_Datum3D.hxx>

//! One factor of a location: a datum raised to a non-zero power, with the
//! transformation datum^power computed once.
class TopLoc_ItemLocation
{
public:
  TopLoc_ItemLocation(const Handle(TopLoc_Datum3D)& theDatum, const Standard_Integer thePower)
  : myDatum(theDatum), myPower(thePower), myTrsf(theDatum->Transformation().Powered(thePower))
  {
  }

  const Handle(TopLoc_Datum3D)& Datum() const { return myDatum; }
  Standard_Integer Power() const { return myPower; }
  const gp_Trsf& Transformation() const { return myTrsf; }

private:
  Handle(TopLoc_Datum3D) myDatum;
  Standard_Integer myPower;
  gp_Trsf myTrsf;
};

#endif
