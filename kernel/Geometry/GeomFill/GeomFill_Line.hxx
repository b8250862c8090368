#ifndef GeomFill_Line_HeaderFile
#define GeomFill_Line_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! The line of a loft: how many sections the approximation goes through
//! (section i of the line is section i of the section generator).
class GeomFill_Line : public Standard_Transient
{
public:
  GeomFill_Line() = default;
  explicit GeomFill_Line(const Standard_Integer theNbPoints) : myNbPoints(theNbPoints) {}

  Standard_Integer NbPoints() const { return myNbPoints; }
  Standard_Integer Point(const Standard_Integer theIndex) const { return theIndex; }

private:
  Standard_Integer myNbPoints = 0;

  QRV_DEFINE_RTTI(GeomFill_Line, Standard_Transient)
};

#endif
