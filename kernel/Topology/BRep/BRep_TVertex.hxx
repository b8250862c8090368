#ifndef BRep_TVertex_HeaderFile
#define BRep_TVertex_HeaderFile

#include <Standard_Real.hxx>
#include <TopoDS_TVertex.hxx>
#include <gp_Pnt.hxx>

//! A vertex with its point (in the vertex's own frame) and tolerance.
class BRep_TVertex : public TopoDS_TVertex
{
public:
  //! At the origin, with the smallest tolerance (RealEpsilon).
  BRep_TVertex() : myTolerance(RealEpsilon()) {}

  const gp_Pnt& Pnt() const { return myPnt; }
  void Pnt(const gp_Pnt& thePnt) { myPnt = thePnt; }
  gp_Pnt& ChangePnt() { return myPnt; }

  Standard_Real Tolerance() const { return myTolerance; }
  void Tolerance(const Standard_Real theTol) { myTolerance = theTol; }
  //! Raises the tolerance to theTol; a smaller value changes nothing.
  void UpdateTolerance(const Standard_Real theTol)
  {
    if (theTol > myTolerance)
      myTolerance = theTol;
  }

  quorvane::handle<TopoDS_TShape> EmptyCopy() const override
  {
    quorvane::handle<BRep_TVertex> aCopy = new BRep_TVertex();
    aCopy->myPnt = myPnt;
    aCopy->myTolerance = myTolerance;
    return aCopy;
  }

  QRV_DEFINE_RTTI(BRep_TVertex, TopoDS_TVertex)

private:
  gp_Pnt myPnt;
  Standard_Real myTolerance;
};

#endif
