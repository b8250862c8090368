#ifndef BRepClass_FaceClassifier_HeaderFile
#define BRepClass_FaceClassifier_HeaderFile

#include <TopAbs_State.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

//! The position of a point relative to a face: IntTools_FClass2d's answer
//! for one point. The face's material lies left of each of its wires'
//! oriented edges in (u, v), so a face whose one wire runs clockwise is the
//! whole surface but the hole. theTol is a distance in (u, v) for the 2D
//! forms, in 3D for the 3D one.
class BRepClass_FaceClassifier
{
public:
  BRepClass_FaceClassifier() = default;
  BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt2d& theP, const Standard_Real theTol);
  //! A 3D point is first inverted on the face's surface (its nearest point
  //! within the surface's bounds) and classified there; OUT when farther
  //! than theTol from the surface.
  BRepClass_FaceClassifier(const TopoDS_Face& theF, const gp_Pnt& theP, const Standard_Real theTol);

  void Perform(const TopoDS_Face& theF, const gp_Pnt2d& theP, const Standard_Real theTol);
  void Perform(const TopoDS_Face& theF, const gp_Pnt& theP, const Standard_Real theTol);

  //! IN, OUT, ON (within theTol of an edge's curve on the face); UNKNOWN
  //! before Perform, for a null face or a NaN point.
  TopAbs_State State() const { return myState; }

private:
  TopAbs_State myState = TopAbs_UNKNOWN;
};

#endif
