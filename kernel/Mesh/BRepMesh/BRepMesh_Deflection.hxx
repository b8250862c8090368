#ifndef BRepMesh_Deflection_HeaderFile
#define BRepMesh_Deflection_HeaderFile

#include <IMeshData_Edge.hxx>
#include <IMeshData_Face.hxx>
#include <IMeshData_Model.hxx>
#include <IMeshTools_Parameters.hxx>

//! The absolute deflections, angles and minimum sizes of edges and faces
//! from the parameters of one call.
class BRepMesh_Deflection
{
public:
  //! Checks and completes theParameters before a call. False (nothing is
  //! to be meshed, Failure) when Deflection is not finite or <= 0. Angle
  //! outside (0, pi) or not finite becomes 0.5 with a warning; interior
  //! values <= 0 take the boundary ones; a MinSize that is not finite
  //! becomes -1.
  static Standard_Boolean CheckParameters(IMeshTools_Parameters& theParameters);

  //! Sets Deflection, AngularDeflection and MinSize of theEdge: Deflection
  //! times the edge's largest extent when Relative, else Deflection; MinSize
  //! -1 gives a tenth of that deflection, AdjustMinSize bounds it by the
  //! edge's length.
  static void ComputeDeflection(IMeshData_Edge& theEdge, const IMeshTools_Parameters& theParameters);

  //! Sets Deflection, AngularDeflection and MinSize of theFace from the
  //! interior parameters (the face's largest extent when Relative), at
  //! least the face's tolerance when ForceFaceDeflection is on.
  static void ComputeDeflection(IMeshData_Face& theFace, const IMeshData_Model& theModel,
                                const IMeshTools_Parameters& theParameters);
};

#endif
