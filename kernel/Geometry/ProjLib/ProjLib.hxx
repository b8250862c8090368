#ifndef ProjLib_HeaderFile
#define ProjLib_HeaderFile

#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

//! Orthogonal projection of elementary objects into the coordinates of a
//! plane (origin and X, Y directions of its position).
class ProjLib
{
public:
  //! The coordinates of the foot of theP on thePl.
  static gp_Pnt2d Project(const gp_Pln& thePl, const gp_Pnt& theP);
  //! The image of theL: through the image of its location, along the
  //! projection of its direction. A line normal to the plane raises
  //! Standard_ConstructionError "gp_Dir2d() - input vector has zero norm".
  static gp_Lin2d Project(const gp_Pln& thePl, const gp_Lin& theL);
  //! The image of a circle in a plane parallel to thePl, keeping its
  //! parameter (X direction projected, the sense of turning kept);
  //! Standard_ConstructionError "ProjLib: circle not parallel to the plane" otherwise.
  static gp_Circ2d Project(const gp_Pln& thePl, const gp_Circ& theC);
  //! The same for an ellipse ("ProjLib: ellipse not parallel to the plane").
  static gp_Elips2d Project(const gp_Pln& thePl, const gp_Elips& theE);
};

#endif
