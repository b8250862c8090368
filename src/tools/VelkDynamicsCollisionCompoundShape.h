#ifndef VelkDynamicsCollisionCompoundShape_HeaderFile
#define VelkDynamicsCollisionCompoundShape_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <NCollection_Array1.hxx>

//! Compound of child shapes, each placed by its own local transformation.
class VelkDynamicsCollisionCompoundShape : public VelkDynamicsCollisionShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionCompoundShape, VelkDynamicsCollisionShape)
public:
  VelkDynamicsCollisionCompoundShape();

  //! 1-based children; null slots are skipped by Init.
  const NCollection_Array1<quorvane::handle<VelkDynamicsCollisionShape>>& Children() const { return myChildren; }
  NCollection_Array1<quorvane::handle<VelkDynamicsCollisionShape>>& ChangeChildren() { return myChildren; }

  //! Grows the child array to at least theNb slots, keeping the existing children.
  void ReserveChildren(int theNb);

  //! Builds the physics compound from the children holding a physics shape;
  //! false (and no physics shape) when there is none.
  bool Init();

private:
  NCollection_Array1<quorvane::handle<VelkDynamicsCollisionShape>> myChildren;
};

#endif
