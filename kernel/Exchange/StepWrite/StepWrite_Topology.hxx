#ifndef StepWrite_Topology_HeaderFile
#define StepWrite_Topology_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepWrite_Context.hxx>
#include <TopoDS_Shape.hxx>

//! Shapes as STEP shape representations of the model type asked:
//! manifold_solid_brep, brep_with_voids, faceted_brep,
//! shell_based_surface_model, geometric curve set, or as they are. Faces
//! carrying only a triangulation become triangulated faces in AP242 and a
//! faceted B-Rep otherwise. Pcurves are written when
//! "write.surfacecurve.mode" is on.
class StepWrite_Topology
{
public:
  //! Whether theType can hold theShape (a solid is no geometric curve set,
  //! a lone face no manifold solid).
  static Standard_Boolean Accepts(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType);
  //! Why theType cannot hold theShape ("a lone face is no solid" ...);
  //! empty when it can.
  static TCollection_AsciiString Refusal(const TopoDS_Shape& theShape, const STEPControl_StepModelType theType);

  //! The shape_representation of theShape; null with a fail when theType
  //! cannot hold it. The entities written for its solids, shells, faces
  //! and edges are noted in theContext (Shared of their TShape), for the
  //! styles and layers that refer to them.
  static quorvane::handle<StepData_Entity> Representation(const TopoDS_Shape& theShape,
                                                          const STEPControl_StepModelType theType,
                                                          StepWrite_Context& theContext);
};

#endif
