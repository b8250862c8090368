#ifndef IMeshTools_Parameters_HeaderFile
#define IMeshTools_Parameters_HeaderFile

#include <Standard_TypeDef.hxx>

//! Parameters of the surface mesher (BRepMesh_IncrementalMesh). Lengths are
//! in model units; angles in radians.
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

  //! Largest angle in radians between adjacent segments of an edge's
  //! polygon. Outside (0, pi) or not finite: 0.5 is used, with a warning.
  Standard_Real Angle;
  //! Largest distance between an edge's polygon and its curve. When
  //! Relative, a fraction of each edge's largest extent. Not finite or <= 0:
  //! nothing is meshed and the call reports IMeshData_Failure.
  Standard_Real Deflection;
  //! Angle inside faces, between the normals of adjacent triangles;
  //! <= 0: Angle.
  Standard_Real AngleInterior;
  //! Largest distance between a face's triangles and its surface (relative
  //! to the face's largest extent when Relative); <= 0: Deflection.
  Standard_Real DeflectionInterior;
  //! Smallest segment and triangle edge length: refinement stops there even
  //! when the deflection is not reached (the triangulation's Deflection()
  //! then tells the deviation measured). -1 (any value <= 0): a tenth of
  //! the edge's or face's absolute deflection.
  Standard_Real MinSize;
  //! Discretise edges and mesh faces on all threads (OSD_Parallel); the
  //! result is identical to a single-threaded call.
  Standard_Boolean InParallel;
  //! Deflection and DeflectionInterior are fractions of each edge's or
  //! face's largest extent (of its bounding box) instead of lengths.
  Standard_Boolean Relative;
  //! INTERNAL vertices of a face become nodes of its mesh. INTERNAL edges
  //! are fixed links of the mesh whatever this says.
  Standard_Boolean InternalVerticesMode;
  //! Add nodes inside faces until every triangle lies within the interior
  //! deflection of the surface (or MinSize stops it); off: the nodes from
  //! the surface's curvature only.
  Standard_Boolean ControlSurfaceDeflection;
  //! Remove the triangulations and polygons of faces with a surface, and of
  //! their edges, before meshing. Off: faces whose triangulation is at least
  //! as fine are kept, and their neighbours reuse the shared edges' polygons.
  //! Faces without a surface keep their triangulation either way.
  Standard_Boolean CleanModel;
  //! A given MinSize is lowered, edge by edge, to at most a tenth of the
  //! edge's absolute deflection, so that short or finely asked edges still
  //! reach it.
  Standard_Boolean AdjustMinSize;
  //! A face's interior deflection is at least its tolerance
  //! (BRep_Tool::Tolerance of the face).
  Standard_Boolean ForceFaceDeflection;
};

#endif
