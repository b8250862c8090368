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

  //! Six degrees of freedom between theBody and the world, the joint frame
  //! at the body's centre of mass where it is now: per axis a lower bound
  //! above the upper leaves it free, equal bounds lock it. Angles in
  //! radians. Replaces the joint this constraint had; one of a world goes
  //! back there, else it enters the body's world. Raises
  //! Standard_ProgramError for a null body or one that is not a rigid body
  //! (the constraint is then empty and in no world); true otherwise.
  bool CreateGeneric6Dof(const quorvane::handle<VelkDynamicsCollisionBody>& theBody,
                         const gp_XYZ& theLinLower, const gp_XYZ& theLinUpper,
                         const gp_XYZ& theAngLower, const gp_XYZ& theAngUpper);

  //! The linear bounds along X, Y and Z; false, with (1, 1, 1) and
  //! (-1, -1, -1), when the constraint has no six-degrees-of-freedom joint.
  bool LinearLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const;
  //! The angular bounds about X, Y and Z in radians, as LinearLimits.
  bool AngularLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const;
  //! New linear bounds; Standard_ProgramError without a six-degrees-of-freedom joint.
  void SetLinearLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper);
  //! New angular bounds, kept within [-pi, pi] (4 rad is kept as 4 - 2 pi);
  //! Standard_ProgramError without a six-degrees-of-freedom joint.
  void SetAngularLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper);

  const quorvane::handle<VelkDynamicsCollisionBody>& Body() const { return myBody; }
  btTypedConstraint* Constraint() const { return myConstraint.get(); }
  VelkDynamicsWorld* World() const { return myWorld; }

private:
  friend class VelkDynamicsWorld;
  void setLimits(bool theIsAngular, const gp_XYZ& theLower, const gp_XYZ& theUpper);
  quorvane::handle<VelkDynamicsCollisionBody> myBody;
  std::unique_ptr<btTypedConstraint> myConstraint;
  VelkDynamicsWorld* myWorld = nullptr;
};

#endif
