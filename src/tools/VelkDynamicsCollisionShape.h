#ifndef VelkDynamicsCollisionShape_HeaderFile
#define VelkDynamicsCollisionShape_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

#include <memory>

class btCollisionShape;

//! Collision shape of a physics body, owning one physics-library shape
//! (null when building failed). Subclasses build it.
class VelkDynamicsCollisionShape : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionShape, Standard_Transient)
public:
  VelkDynamicsCollisionShape();
  ~VelkDynamicsCollisionShape() override;

  //! The physics-library shape; null when none could be built.
  btCollisionShape* CollisionShape() const { return myShape.get(); }
  bool IsNull() const { return myShape == nullptr; }

  //! Placement of the shape within its body; identity unless a subclass stores one.
  virtual gp_Trsf LocalTransformation() const { return gp_Trsf(); }

protected:
  std::unique_ptr<btCollisionShape> myShape;
};

#endif
