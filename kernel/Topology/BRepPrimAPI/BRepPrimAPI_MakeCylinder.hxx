#ifndef BRepPrimAPI_MakeCylinder_HeaderFile
#define BRepPrimAPI_MakeCylinder_HeaderFile

#include <BRepPrimAPI_MakeOneAxis.hxx>
#include <gp_Ax2.hxx>

//! A cylinder of radius theR from the axes' plane up to theH along the
//! main direction: 3 faces (lateral, bottom and top discs), 3 edges (two
//! circles and the seam), 2 vertices (on the circles at the seam). With
//! theAngle below 2 PI, the sector from X: two more planar faces. Not done
//! for theR or theH of Precision::Confusion() or less, theAngle not in
//! (Precision::Angular(), 2 PI], NaN or infinite values.
class BRepPrimAPI_MakeCylinder : public BRepPrimAPI_MakeOneAxis
{
public:
  //! On the world axes.
  BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH);
  BRepPrimAPI_MakeCylinder(const Standard_Real theR, const Standard_Real theH, const Standard_Real theAngle);
  BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR, const Standard_Real theH);
  BRepPrimAPI_MakeCylinder(const gp_Ax2& theAxes, const Standard_Real theR, const Standard_Real theH,
                           const Standard_Real theAngle);
};

#endif
