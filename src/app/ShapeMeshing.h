#ifndef ShapeMeshing_HeaderFile
#define ShapeMeshing_HeaderFile

#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Shape.hxx>

class VelkDefaultStyle;

//! How the shapes of a read document are meshed, shared by the import task
//! and batch conversion: the absolute deflection the style asks for over
//! the shapes' extent, whether they already hold triangles that fine, and
//! the mesher's parameters. Each road prints its own line and runs the
//! mesher its own way: the import task a batch of parts at a time so that
//! an abort is seen, conversion once over the whole.
class ShapeMeshing
{
public:
  //! theAngle: the angle of theStyle the road meshes with. A relative
  //! deflection is taken over the bounding box of theShapes, triangulation
  //! not used.
  ShapeMeshing(const TopoDS_Shape& theShapes, const VelkDefaultStyle& theStyle, double theAngle);

  //! The absolute deflection, also that of Parameters().
  double Deflection() const { return myParams.Deflection; }

  //! Whether the style's deflection is relative to the shapes' extent.
  bool IsRelative() const { return myIsRelative; }

  //! The style's meshing parameters with the deflection and the angle.
  const IMeshTools_Parameters& Parameters() const { return myParams; }

  //! Whether every face already has triangles at least as fine as Deflection().
  bool IsMeshed() const;

private:
  TopoDS_Shape myShapes;
  IMeshTools_Parameters myParams;
  bool myIsRelative;
};

#endif
