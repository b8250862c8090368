#ifndef GC_MakeCircle_HeaderFile
#define GC_MakeCircle_HeaderFile

#include <GC_Root.hxx>
#include <Geom_Circle.hxx>

//! A Geom_Circle; not done for a negative radius, aligned or coincident points.
class GC_MakeCircle : public GC_Root
{
public:
  explicit GC_MakeCircle(const gp_Circ& theC);
  GC_MakeCircle(const gp_Ax2& theA2, const Standard_Real theRadius);
  //! Concentric with theCirc, radius grown by theDist.
  GC_MakeCircle(const gp_Circ& theCirc, const Standard_Real theDist);
  //! Concentric and coplanar with theCirc, through thePoint.
  GC_MakeCircle(const gp_Circ& theCirc, const gp_Pnt& thePoint);
  //! Through the three points, starting at theP1 (X direction towards it) and
  //! turning towards theP2.
  GC_MakeCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);
  //! Centre theCenter, normal theNorm (X direction as gp_Ax2(theCenter, theNorm) chooses), radius theRadius.
  GC_MakeCircle(const gp_Pnt& theCenter, const gp_Dir& theNorm, const Standard_Real theRadius);
  //! Centre theCenter, normal from theCenter towards thePtAxis.
  GC_MakeCircle(const gp_Pnt& theCenter, const gp_Pnt& thePtAxis, const Standard_Real theRadius);
  GC_MakeCircle(const gp_Ax1& theAxis, const Standard_Real theRadius);

  //! The result; StdFail_NotDone "GC_MakeCircle::Value() - not done" when not done.
  const quorvane::handle<Geom_Circle>& Value() const;
  operator const quorvane::handle<Geom_Circle>&() const { return Value(); }

private:
  quorvane::handle<Geom_Circle> myResult;
};

#endif
