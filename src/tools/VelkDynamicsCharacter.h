#ifndef VelkDynamicsCharacter_HeaderFile
#define VelkDynamicsCharacter_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <Bnd_Box.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <memory>

class VelkDynamicsWorld;
class VelkDynamicsCharacterController;
class btConvexShape;
class btKinematicCharacterController;
class btPairCachingGhostObject;

//! The first-person walker: an upright capsule moved by the physics
//! library's kinematic character controller, so it stands on the ground
//! and on parts, climbs steps up to its step height and falls under
//! a gravity of three times the world's (it falls and lands briskly, as a
//! walker expects). Sizes are in metres and scaled by its world's length
//! scale when the capsule is built. A character that stops making progress
//! is frozen (neither moves nor falls) until it is given a new direction,
//! jumps or is placed anew.
class VelkDynamicsCharacter : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsCharacter, Standard_Transient)
public:
  //! Height 1.75, width 0.46, step height 0.35, run ratio 3, crouch ratio
  //! 0.5, standing; in no world.
  VelkDynamicsCharacter();
  ~VelkDynamicsCharacter() override;

  //! Capsule height, diameter and step height in metres (the first-person
  //! options); take effect at the next re-initialisation.
  double Height() const { return myHeight; }
  void SetHeight(double theHeight) { myHeight = theHeight; }
  double Width() const { return myWidth; }
  void SetWidth(double theWidth) { myWidth = theWidth; }
  double StepHeight() const { return myStepHeight; }
  void SetStepHeight(double theHeight) { myStepHeight = theHeight; }
  double RunRatio() const { return myRunRatio; }
  double CrouchRatio() const { return myCrouchRatio; }

  //! 1 while crouching (height and step height halved), 0 standing; takes
  //! effect at the next re-initialisation.
  int Crouching() const { return myCrouching; }
  void SetCrouching(int theState) { myCrouching = theState; }

  //! Half the height in model units, itself halved while crouching.
  double CurrentHalfHeight() const;
  //! 0.1 x the world's length scale (0.1 without a world).
  double EyeOffset() const;
  //! How far the eye lies above the capsule's centre (model units): the
  //! current half height plus half the eye offset minus a sixteenth of the
  //! height, so a standing eye is at 15/16 of the height above the feet
  //! (7/16 crouching), plus half the eye offset.
  double EyeAboveCentre() const;

  //! The world the character is in; null when none.
  VelkDynamicsWorld* World() const { return myWorld; }

  //! Rebuilds the capsule and the controller from the current height, width,
  //! step height, crouching state and length scale, keeping the position of
  //! its feet (so standing up does not push it into the floor).
  void ReInit();

  //! Places the character so that its eye is at theEye and its base not
  //! below theScene's lowest point.
  void SetEyePosition(const gp_Pnt& theEye, const Bnd_Box& theScene);
  //! Places the capsule's centre at thePos, upright and at rest; the
  //! controller takes the place at its next step.
  void SetWorldPosition(const gp_Pnt& thePos);

  //! Replaces the capsule by theShape (model units; null returns to the
  //! capsule). A shape that is not convex raises Standard_ProgramError and
  //! stays set, so each rebuild raises until a convex or null shape is set.
  void SetCustomConvexShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape);
  const quorvane::handle<VelkDynamicsCollisionShape>& CustomConvexShape() const { return myCustomShape; }

  //! The gravity the controller falls with: (0, 0, -29.4) x scale after
  //! each rebuild.
  const gp_Vec& Gravity() const { return myGravity; }
  void SetGravity(const gp_Vec& theGravity);
  //! Terminal speed of a fall: 55 x scale after each rebuild.
  double FallSpeed() const { return myFallSpeed; }
  void SetFallSpeed(double theSpeed);
  //! Upward speed of a jump: 10 x scale.
  double JumpSpeed() const;

  //! 0 free; 1 stuck while idle (released by any timed velocity); 2 stuck
  //! while walking on a timed velocity (released by a new direction).
  //! Placing the character or a jump release it too.
  int Blocked() const;
  //! The capsule's centre in world coordinates.
  gp_Pnt WorldPosition() const;

  //! The walk direction per step (model units); a zero vector stops. Non-finite
  //! positions, directions and velocities are ignored here and below.
  void Walk(const gp_Vec& theDirection);
  //! A velocity (model units per second) held for theSeconds.
  void Walk(const gp_Vec& theVelocity, double theSeconds);
  //! Jumps upwards with the jump speed, wherever it is.
  void Jump();

  btKinematicCharacterController* Controller() const;
  btPairCachingGhostObject* GhostObject() const { return myGhost.get(); }

private:
  friend class VelkDynamicsWorld;
  //! Length scale of the world (1 without one).
  double lengthScale() const;
  //! Puts the ghost and the controller into the world's simulation, or takes them out.
  void attach();
  void detach();
  //! Drops the library objects (outside any world); the next entry rebuilds them.
  void release();

private:
  std::unique_ptr<btConvexShape> myCapsule;
  quorvane::handle<VelkDynamicsCollisionShape> myCustomShape;
  std::unique_ptr<btPairCachingGhostObject> myGhost;
  std::unique_ptr<VelkDynamicsCharacterController> myController;
  gp_Vec myGravity;
  double myFallSpeed = 55.0;
  double myHalfHeight = 0.0; //!< of the built shape, model units
  VelkDynamicsWorld* myWorld = nullptr;
  double myHeight = 1.75;
  double myWidth = 0.46;
  double myStepHeight = 0.35;
  double myRunRatio = 3.0;
  double myCrouchRatio = 0.5;
  int myCrouching = 0;
};

#endif
