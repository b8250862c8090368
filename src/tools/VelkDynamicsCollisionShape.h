#ifndef VelkDynamicsCollisionShape_HeaderFile
#define VelkDynamicsCollisionShape_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

//! Collision shape of a physics body; subclasses own the physics library's shape.
class VelkDynamicsCollisionShape : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionShape, Standard_Transient)
public:
  //! Placement of the shape within its body; identity unless a subclass stores one.
  virtual gp_Trsf LocalTransformation() const { return gp_Trsf(); }
};

#endif
