#ifndef BRep_TFace_HeaderFile
#define BRep_TFace_HeaderFile

#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Real.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_TFace.hxx>

//! A face with its surface (placed by a location relative to the face's
//! frame), tolerance and triangulation. The triangulation lies in the
//! face's own frame. A face may have a triangulation and no surface.
class BRep_TFace : public TopoDS_TFace
{
public:
  BRep_TFace() : myTolerance(RealEpsilon()), myNaturalRestriction(Standard_False) {}

  const quorvane::handle<Geom_Surface>& Surface() const { return mySurface; }
  void Surface(const quorvane::handle<Geom_Surface>& theSurface) { mySurface = theSurface; }

  const TopLoc_Location& Location() const { return myLocation; }
  void Location(const TopLoc_Location& theLoc) { myLocation = theLoc; }

  Standard_Real Tolerance() const { return myTolerance; }
  void Tolerance(const Standard_Real theTol) { myTolerance = theTol; }

  //! True when the face is bounded by its surface's own limits, not by its wires.
  Standard_Boolean NaturalRestriction() const { return myNaturalRestriction; }
  void NaturalRestriction(const Standard_Boolean theValue) { myNaturalRestriction = theValue; }

  const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myTriangulation; }
  void Triangulation(const quorvane::handle<Poly_Triangulation>& theTriangulation)
  {
    myTriangulation = theTriangulation;
  }

  //! Keeps the surface, location, tolerance, restriction and triangulation.
  quorvane::handle<TopoDS_TShape> EmptyCopy() const override
  {
    quorvane::handle<BRep_TFace> aCopy = new BRep_TFace();
    aCopy->mySurface = mySurface;
    aCopy->myLocation = myLocation;
    aCopy->myTolerance = myTolerance;
    aCopy->myNaturalRestriction = myNaturalRestriction;
    aCopy->myTriangulation = myTriangulation;
    return aCopy;
  }

  QRV_DEFINE_RTTI(BRep_TFace, TopoDS_TFace)

private:
  quorvane::handle<Geom_Surface> mySurface;
  TopLoc_Location myLocation;
  Standard_Real myTolerance;
  Standard_Boolean myNaturalRestriction;
  quorvane::handle<Poly_Triangulation> myTriangulation;
};

#endif
