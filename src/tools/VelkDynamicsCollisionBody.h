#ifndef VelkDynamicsCollisionBody_HeaderFile
#define VelkDynamicsCollisionBody_HeaderFile

#include <VelkDynamicsCollisionShape.h>
#include <VelkDynamicsMotionState.h>

#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class VelkDynamicsConstraint;
class VelkDynamicsWorld;
class btActionInterface;
class btCollisionObject;
class btRigidBody;

//! A static collision object or a rigid body of a physics world; empty
//! until it gets a shape. A body may change its shape while in a world.
class VelkDynamicsCollisionBody : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBody, Standard_Transient)
public:
  VelkDynamicsCollisionBody();
  ~VelkDynamicsCollisionBody() override;

  //! A static collision object of theShape placed by theTrsf; a null shape
  //! (or one without physics shape) empties the body. Neither SetShape
  //! applies to a walker (Standard_ProgramError, nothing changes).
  void SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape, const gp_Trsf& theTrsf);

  //! A rigid body of theShape moved through theState; theMass 0 makes it
  //! static. Null handles raise Standard_ProgramError and change nothing; a
  //! shape without physics shape empties the body.
  void SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape,
                const quorvane::handle<VelkDynamicsMotionState>& theState,
                double theMass);

  const quorvane::handle<VelkDynamicsCollisionShape>& Shape() const { return myShape; }
  const quorvane::handle<VelkDynamicsMotionState>& MotionState() const { return myMotionState; }
  //! The world holding the body, null when none.
  VelkDynamicsWorld* World() const { return myWorld; }

  //! Leaves the current world, records theWorld (null: none) and inserts
  //! the physics object there when the body has one; an empty body enters
  //! the world by itself when it gets a shape. A world registers its bodies
  //! through VelkDynamicsWorld::AddCollisionBody; the walker enters here.
  virtual void addToWorld(VelkDynamicsWorld* theWorld);
  //! Takes the physics object (and action) out of the recorded world and forgets it.
  virtual void removeFromWorld();

  bool IsEmpty() const { return myObject == nullptr; }
  bool IsRigidBody() const { return myRigidBody != nullptr; }
  double Mass() const { return myMass; }

  //! Current placement of the collision object (identity when empty).
  gp_Trsf WorldLocation() const;
  //! Moves the collision object to theTrsf (nothing when empty).
  void SetWorldLocation(const gp_Trsf& theTrsf);

  //! A force (model units) at a point in world coordinates, for the next
  //! step. Pushes wake the body and act only on a movable body with an
  //! initialised motion state, and never with values that are not finite
  //! (here and below).
  void ApplyForce(const gp_XYZ& theForce, const gp_Pnt& thePoint);
  //! A force through the centre of mass, for the next step.
  void ApplyCentralForce(const gp_XYZ& theForce);
  //! An impulse through the centre of mass: the velocity changes at once.
  void ApplyCentralImpulse(const gp_XYZ& theImpulse);
  //! An impulse at a point in world coordinates.
  void ApplyImpulse(const gp_XYZ& theImpulse, const gp_Pnt& thePoint);
  //! A torque for the next step.
  void ApplyTorque(const gp_XYZ& theTorque);
  //! A torque impulse: the angular velocity changes at once.
  void ApplyTorqueImpulse(const gp_XYZ& theTorque);
  //! The centre of mass in world coordinates (the origin when empty).
  gp_Pnt WorldPosition() const;
  //! The placement of the body's current motion: where its moved object
  //! is now relative to where it started (identity when empty or static).
  gp_Trsf WorldMotionLocation() const;

  //! The constraint limiting the body; null when none. Set by
  //! VelkDynamicsConstraint::CreateGeneric6Dof and dropped when the
  //! constraint leaves its world or the body is emptied, so body and
  //! constraint never keep each other alive.
  const quorvane::handle<VelkDynamicsConstraint>& Constraint() const { return myConstraint; }
  void SetConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint);

  btCollisionObject* CollisionObject() const { return myObject.get(); }
  btRigidBody* RigidBody() const { return myRigidBody; }

protected:
  //! Records theWorld without inserting anything (null forgets the world).
  void recordWorld(VelkDynamicsWorld* theWorld);

private:
  friend class VelkDynamicsWorld;
  //! The rigid body when pushes can move it, else null.
  btRigidBody* pushable() const;
  //! Raises Standard_ProgramError for a walker, which keeps its own physics object.
  void refuseWalker() const;
  //! Replaces the physics object, keeping the body's place in its world.
  void setObject(std::unique_ptr<btCollisionObject> theObject, btRigidBody* theRigidBody);

protected:
  quorvane::handle<VelkDynamicsCollisionShape> myShape;
  quorvane::handle<VelkDynamicsMotionState> myMotionState;
  std::unique_ptr<btActionInterface> myAction; //!< the walker's controller; null for other bodies
  std::unique_ptr<btCollisionObject> myObject;

private:
  btRigidBody* myRigidBody = nullptr; // myObject when it is a rigid body
  VelkDynamicsWorld* myWorld = nullptr;
  quorvane::handle<VelkDynamicsConstraint> myConstraint;
  double myMass = 0.0;
};

#endif
