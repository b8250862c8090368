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
  //! An empty shape.
  VelkDynamicsCollisionShape();
  //! Takes ownership of theShape.
  explicit VelkDynamicsCollisionShape(btCollisionShape* theShape);
  ~VelkDynamicsCollisionShape() override;

  //! The physics-library shape; null when none could be built.
  btCollisionShape* CollisionShape() const { return myShape.get(); }
  bool IsNull() const { return myShape == nullptr; }

  //! Deletes the physics-library shape, leaving this shape empty.
  void releaseShape();

  //! Placement of the shape within its body or parent compound; the
  //! identity unless a subclass stores one.
  virtual const gp_Trsf& Location() const;
  //! The same placement, by the name the presentations use.
  gp_Trsf LocalTransformation() const { return Location(); }

protected:
  std::unique_ptr<btCollisionShape> myShape;
};

#endif
