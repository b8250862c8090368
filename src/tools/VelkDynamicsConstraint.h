#ifndef VelkDynamicsConstraint_HeaderFile
#define VelkDynamicsConstraint_HeaderFile

#include <VelkDynamicsCollisionBody.h>

#include <gp_XYZ.hxx>

class btTypedConstraint;

//! Constraint of a rigid body against the world.
class VelkDynamicsConstraint : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsConstraint, Standard_Transient)
public:
  VelkDynamicsConstraint();
  ~VelkDynamicsConstraint() override;

  //! Six degrees of freedom in the body's frame: per axis a lower bound above
  //! the upper leaves it free, equal bounds lock it. Angles in radians.
  //! False when theBody is not a rigid body.
  bool CreateGeneric6Dof(const quorvane::handle<VelkDynamicsCollisionBody>& theBody,
                         const gp_XYZ& theLinLower, const gp_XYZ& theLinUpper,
                         const gp_XYZ& theAngLower, const gp_XYZ& theAngUpper);

  //! The angular bounds about X, Y and Z in radians; false when the
  //! constraint has none (not built).
  bool AngularLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const;
  //! New angular bounds (radians, same rules as CreateGeneric6Dof); nothing when not built.
  void SetAngularLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper);

  const quorvane::handle<VelkDynamicsCollisionBody>& Body() const { return myBody; }
  btTypedConstraint* Constraint() const { return myConstraint.get(); }
  VelkDynamicsWorld* World() const { return myWorld; }

private:
  friend class VelkDynamicsWorld;
  quorvane::handle<VelkDynamicsCollisionBody> myBody;
  std::unique_ptr<btTypedConstraint> myConstraint;
  VelkDynamicsWorld* myWorld = nullptr;
};

#endif
