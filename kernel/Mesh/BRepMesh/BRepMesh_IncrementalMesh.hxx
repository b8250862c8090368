#ifndef BRepMesh_IncrementalMesh_HeaderFile
#define BRepMesh_IncrementalMesh_HeaderFile

#include <IMeshData_Status.hxx>
#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Shape.hxx>

//! Meshes every face of a shape and stores the result in the shape: per
//! face a Poly_Triangulation (nodes in the face's frame, UV nodes, normals,
//! Deflection() the largest deviation measured), per edge and face a
//! Poly_PolygonOnTriangulation with parameters (two for a seam), a
//! Poly_Polygon3D for free edges. Edges are discretised once per call, so
//! faces sharing an edge share its nodes and the mesh is watertight within
//! one call. Faces without a surface (mesh-only) are never cleaned or
//! remeshed. A face used under several placements is meshed once.
//!
//! Never raises on bad geometry or parameters: faces that get no mesh are
//! left without a new one, flagged, and named in a fail message to the
//! default messenger. Results are identical whatever the number of threads.
class BRepMesh_IncrementalMesh
{
public:
  //! No shape; Perform() after SetShape() meshes it with default parameters.
  BRepMesh_IncrementalMesh();

  //! Meshes theShape with theParameters at once.
  BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape, const IMeshTools_Parameters& theParameters);

  //! Meshes theShape at once with default parameters but these: Deflection
  //! theLinDeflection, Relative isRelative, Angle theAngDeflection,
  //! InParallel isInParallel.
  BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape, const Standard_Real theLinDeflection,
                           const Standard_Boolean isRelative = Standard_False,
                           const Standard_Real theAngDeflection = 0.5,
                           const Standard_Boolean isInParallel = Standard_False);

  virtual ~BRepMesh_IncrementalMesh();

  const TopoDS_Shape& Shape() const { return myShape; }
  void SetShape(const TopoDS_Shape& theShape) { myShape = theShape; }

  const IMeshTools_Parameters& Parameters() const { return myParameters; }
  IMeshTools_Parameters& ChangeParameters() { return myParameters; }

  //! Meshes the shape with the parameters (again). A null shape, or one
  //! without faces and edges, does nothing and reports no flag. Deflection
  //! not finite or <= 0: nothing is meshed, Failure. Angle outside (0, pi):
  //! 0.5 is used with a warning. Faces and free edges already meshed at
  //! least as finely are kept unless CleanModel is on.
  void Perform();

  //! True once Perform has run (also when it reported flags).
  Standard_Boolean IsDone() const { return myIsDone; }

  //! True when the last Perform changed a triangulation or polygon of the shape.
  Standard_Boolean IsModified() const { return myIsModified; }

  //! OR of the IMeshData_Status flags of the last Perform; IMeshData_NoError (0)
  //! when every face and free edge has its mesh.
  Standard_Integer GetStatusFlags() const { return myStatus; }

  //! Faces (counted once per distinct face, not per placement) left without
  //! a triangulation by the last Perform; mesh-only faces count as meshed.
  Standard_Integer NbFailedFaces() const { return myNbFailedFaces; }

  //! Faces (counted once per distinct face) whose status of the last Perform
  //! has theFlag: IMeshData_OpenWire, IMeshData_SelfIntersectingWire or
  //! IMeshData_Failure (a failed face may have kept an earlier mesh).
  Standard_Integer NbFacesWith(const IMeshData_Status theFlag) const;

private:
  TopoDS_Shape          myShape;
  IMeshTools_Parameters myParameters;
  Standard_Boolean      myIsDone;
  Standard_Boolean      myIsModified;
  Standard_Integer      myStatus;
  Standard_Integer      myNbFailedFaces;
  Standard_Integer      myNbOpenWireFaces;
  Standard_Integer      myNbSelfIntersectingFaces;
  Standard_Integer      myNbFailureFaces;
};

#endif
