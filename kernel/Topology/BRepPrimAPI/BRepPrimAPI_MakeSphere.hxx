#ifndef BRepPrimAPI_MakeSphere_HeaderFile
#define BRepPrimAPI_MakeSphere_HeaderFile

#include <BRepPrimAPI_MakeOneAxis.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

//! A sphere of radius theR: 1 face, 3 edges (the seam from the south to the
//! north pole and a degenerated edge at each pole), 2 vertices (the poles).
//! With theAngle below 2 PI, the sector from X: two more half-disc faces.
//! Not done for theR of Precision::Confusion() or less, theAngle not in
//! (Precision::Angular(), 2 PI], NaN or infinite values.
class BRepPrimAPI_MakeSphere : public BRepPrimAPI_MakeOneAxis
{
public:
  //! Centred at the origin on the world axes.
  explicit BRepPrimAPI_MakeSphere(const Standard_Real theR);
  BRepPrimAPI_MakeSphere(const Standard_Real theR, const Standard_Real theAngle);
  //! Centred at theCenter on axes parallel to the world's.
  BRepPrimAPI_MakeSphere(const gp_Pnt& theCenter, const Standard_Real theR);
  BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR);
  BRepPrimAPI_MakeSphere(const gp_Ax2& theAxes, const Standard_Real theR, const Standard_Real theAngle);
};

#endif
