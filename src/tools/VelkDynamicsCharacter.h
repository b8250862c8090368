#ifndef VelkDynamicsCharacter_HeaderFile
#define VelkDynamicsCharacter_HeaderFile

#include <VelkDynamicsCollisionBody.h>

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class VelkDynamicsCharacterController;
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
//! As a collision body its physics object is a ghost object, its action
//! the controller and its shape the capsule or a custom convex shape.
class VelkDynamicsCharacter : public VelkDynamicsCollisionBody
{
  QRV_DEFINE_RTTI(VelkDynamicsCharacter, VelkDynamicsCollisionBody)
public:
  //! theHeight tall, 0.265 x as wide, stepping 0.2 x as high, run ratio 3,
  //! crouch ratio 0.5, standing; built in no world.
  explicit VelkDynamicsCharacter(double theHeight = 1.75);
  ~VelkDynamicsCharacter() override;

  //! Capsule height, diameter and step height in metres (the first-person
  //! options), then a rebuild. Sizes that are not finite or not above 0
  //! (a step: below 0) are built with the first-person defaults.
  void Init(double theHeight, double theWidth, double theStepHeight);
  double Height() const { return myHeight; }
  double Width() const { return myWidth; }
  double StepHeight() const { return myStepHeight; }
  double RunRatio() const { return myRunRatio; }
  double CrouchRatio() const { return myCrouchRatio; }

  //! 1 while crouching (height and step height halved), 0 standing; takes
  //! effect at the next init().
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

  //! Rebuilds the capsule and the controller from the current height, width,
  //! step height, crouching state and the length scale of its world (1
  //! without one), keeping the position of its feet (so standing up does
  //! not push it into the floor); a character in a world stays in it.
  void init();

  //! Leaves the current world and enters theWorld's simulation as a walker:
  //! it meets static and moving bodies, and no rigid body is counted. A
  //! character built for another length scale is rebuilt for the world's.
  void addToWorld(VelkDynamicsWorld* theWorld) override;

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

  //! The walk direction per step (model units); a zero vector stops. Non-finite
  //! positions, directions and velocities are ignored here and below.
  void Walk(const gp_Vec& theDirection);
  //! A velocity (model units per second) held for theSeconds.
  void Walk(const gp_Vec& theVelocity, double theSeconds);
  //! Jumps upwards with the jump speed, wherever it is.
  void Jump();

  btKinematicCharacterController* Controller() const;
  btPairCachingGhostObject* GhostObject() const;

private:
  //! Length scale of the world (1 without one).
  double lengthScale() const;
  VelkDynamicsCharacterController* controller() const;

private:
  quorvane::handle<VelkDynamicsCollisionShape> myCustomShape;
  gp_Vec myGravity;
  double myFallSpeed = 55.0;
  double myHalfHeight = 0.0; //!< of the built shape, model units
  double myBuiltScale = 1.0; //!< length scale the library objects were built at
  double myHeight = 1.75;
  double myWidth = 0.46;
  double myStepHeight = 0.35;
  double myRunRatio = 3.0;
  double myCrouchRatio = 0.5;
  int myCrouching = 0;
};

#endif
