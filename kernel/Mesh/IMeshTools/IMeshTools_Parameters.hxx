#ifndef IMeshTools_Parameters_HeaderFile
#define IMeshTools_Parameters_HeaderFile

#include <Standard_TypeDef.hxx>

//! Parameters of the surface mesher. Lengths are in model units; angles in
//! radians. A negative interior value means "the same as the boundary one".
struct IMeshTools_Parameters
{
  IMeshTools_Parameters()
  : Angle(0.5),
    Deflection(0.001),
    AngleInterior(-1.0),
    DeflectionInterior(-1.0),
    MinSize(-1.0),
    InParallel(Standard_False),
    Relative(Standard_False),
    InternalVerticesMode(Standard_True),
    ControlSurfaceDeflection(Standard_True),
    CleanModel(Standard_True),
    AdjustMinSize(Standard_False),
    ForceFaceDeflection(Standard_False)
  {
  }

  //! Angular deflection on edges.
  Standard_Real Angle;
  //! Linear deflection on edges; when Relative, a fraction of each edge's size.
  Standard_Real Deflection;
  //! Angular deflection inside faces.
  Standard_Real AngleInterior;
  //! Linear deflection inside faces.
  Standard_Real DeflectionInterior;
  //! Smallest element size; negative lets the mesher derive it from the deflection.
  Standard_Real MinSize;
  //! Mesh faces in parallel.
  Standard_Boolean InParallel;
  //! Deflection relative to the size of each edge.
  Standard_Boolean Relative;
  //! Take the vertices lying inside faces into the mesh.
  Standard_Boolean InternalVerticesMode;
  //! Check the deviation of the triangles from the surface and refine.
  Standard_Boolean ControlSurfaceDeflection;
  //! Remove the triangulations and polygons of the model before meshing.
  Standard_Boolean CleanModel;
  //! Derive the minimal size from the edge deflection.
  Standard_Boolean AdjustMinSize;
  //! Use the shape tolerance to compute the deflection of faces.
  Standard_Boolean ForceFaceDeflection;
};

#endif
