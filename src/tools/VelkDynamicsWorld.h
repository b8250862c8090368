#ifndef VelkDynamicsWorld_HeaderFile
#define VelkDynamicsWorld_HeaderFile

#include <VelkDynamicsCharacter.h>
#include <VelkDynamicsConstraint.h>

#include <Bnd_Box.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <memory>

class AIS_InteractiveContext;
class VelkDynamicsDebugDrawer;

class btBroadphaseInterface;
class btCollisionConfiguration;
class btGhostPairCallback;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

//! Physics world of the viewer: holds the collision bodies (and keeps them
//! alive) and the constraints, and steps the simulation unless paused.
class VelkDynamicsWorld : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsWorld, Standard_Transient)
public:
  //! A world with gravity -9.8 along Z and a stopped clock.
  VelkDynamicsWorld();
  ~VelkDynamicsWorld() override;

  //! Adds theBody once; a body of another world moves here.
  void AddCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody);
  //! Takes theBody out; nothing when it is not here. Its constraints go with it.
  void RemoveCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody);
  bool Contains(const quorvane::handle<VelkDynamicsCollisionBody>& theBody) const { return myBodies.Contains(theBody); }
  int NbBodies() const { return myBodies.Extent(); }
  //! The registered body of theIndex, 1 to NbBodies().
  const quorvane::handle<VelkDynamicsCollisionBody>& Body(int theIndex) const { return myBodies.FindKey(theIndex); }

  //! Adds theConstraint once; false without a built constraint.
  bool AddConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint);
  void RemoveConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint);
  int NbConstraints() const { return myConstraints.Extent(); }

  void SetGravity(const gp_Vec& theGravity);
  gp_Vec Gravity() const;

  //! True after SetPaused(true) until the clock runs again.
  bool IsPaused() const { return myIsPaused; }
  //! Stops the simulation clock (its elapsed time freezes) or starts it
  //! again (elapsed time resumes from the frozen value); nothing when it
  //! already is so.
  void SetPaused(bool theIsPaused);

  //! Seconds of a monotonic clock; the simulation clock runs on it.
  using TimeSource = std::function<double()>;
  //! Replaces the clock the simulation time is read from (tests step known
  //! times); null restores the wall clock.
  void SetTimeSource(const TimeSource& theSource);

  //! Advances by theTimeStep seconds in fixed sub-steps of theFixedStep; nothing while paused.
  //! Returns the number of sub-steps taken.
  int StepSimulation(double theTimeStep, int theMaxSubSteps = 10, double theFixedStep = 1.0 / 60.0);

  //! Advances by the time the simulation clock ran since the previous call
  //! in sub-steps of 1/120 s, at most 20 (a stall advances 1/6 s), moving
  //! the bodies' presentations and the walking character, and refreshes the
  //! debug drawing in theCtx when it is on. A stopped clock (at first, after
  //! a pause) starts again here: time spent paused is never simulated. True
  //! when at least one sub-step was simulated.
  bool StepSimulation(const quorvane::handle<AIS_InteractiveContext>& theCtx);

  //! Model units per metre: gravity is -9.8 x scale along Z and the
  //! character's size, speeds, impulses and torques follow it. Non-positive
  //! or non-finite values are refused (the scale stays).
  void SetLengthUnitScale(double theScale);
  double LengthUnitScale() const { return myLengthScale; }

  //! Where the simulation happens (the application passes the scene box
  //! enlarged by half its diagonal): the world's ground becomes an infinite
  //! static plane of normal +Z at the box's bottom, under its centre, so
  //! nothing falls for ever. A void box leaves the ground as it was.
  void SetSceneBoundaries(const Bnd_Box& theBox);
  const Bnd_Box& SceneBoundaries() const { return mySceneBox; }
  //! The world's own ground (not among the bodies); empty until the first scene box.
  const quorvane::handle<VelkDynamicsCollisionBody>& Ground() const { return myGround; }

  //! The world's walking character, sized by the first-person size. It
  //! stays out of the simulation until the walk mode puts it in with its
  //! addToWorld (and rebuilds it at the world's length scale with init()).
  const quorvane::handle<VelkDynamicsCharacter>& Character() const { return myCharacter; }

  //! Size of the walking character in metres: height, capsule diameter,
  //! step height (the first-person options). Non-finite values, and a
  //! height or width not above 0 or a negative step, are refused (the size stays).
  void SetFirstPersonSize(double theHeight, double theWidth, double theStepHeight);
  double FirstPersonHeight() const { return myFirstPersonSize[0]; }
  double FirstPersonWidth() const { return myFirstPersonSize[1]; }
  double FirstPersonStepHeight() const { return myFirstPersonSize[2]; }

  //! Gives the walking character the first-person size and rebuilds it
  //! (at the world's length scale while it walks here).
  void UpdateFirstPersonSize();

  //! Rigid bodies in the simulation, kept by the world as they come and
  //! go: dynamics stay on after leaving walk mode only while it is positive.
  int NbRigidBodies() const { return myNbRigidBodies; }

  //! Creates or removes the debug drawer, which each step that simulated
  //! something fills and shows in the stepping context. True when the view
  //! needs a redraw: on creation, and on removal when something was shown
  //! (removed from theCtx). A context going away switches it off.
  bool SetEnableDebugDrawer(bool theToEnable, AIS_InteractiveContext* theCtx);
  bool IsDebugDrawerEnabled() const { return myDebugDrawer != nullptr; }
  //! The debug drawer; null while debug drawing is off.
  VelkDynamicsDebugDrawer* DebugDrawer() const { return myDebugDrawer.get(); }

  btDiscreteDynamicsWorld* World() const { return myWorld.get(); }

private:
  friend class VelkDynamicsCollisionBody;
  void addObject(VelkDynamicsCollisionBody& theBody);
  //! Elapsed time of the simulation clock.
  double clockTime() const;
  //! Takes the body's physics object out of the simulation, and with a
  //! rigid body its constraints out of the world: they refer to that object.
  void removeObject(VelkDynamicsCollisionBody& theBody);

private:
  // released in the reverse order: the library world first, then the
  // debug drawer, solver, broadphase, dispatcher, configuration and the
  // ghost pair callback, which outlives the broadphase
  std::unique_ptr<btGhostPairCallback> myGhostPairCallback; //!< keeps the characters' overlaps
  std::unique_ptr<btCollisionConfiguration> myConfig;
  std::unique_ptr<btCollisionDispatcher> myDispatcher;
  std::unique_ptr<btBroadphaseInterface> myBroadphase;
  std::unique_ptr<btConstraintSolver> mySolver;
  std::unique_ptr<VelkDynamicsDebugDrawer> myDebugDrawer;
  std::unique_ptr<btDiscreteDynamicsWorld> myWorld;
  //! In order of registration; a removal moves the last one into the freed place.
  NCollection_IndexedMap<quorvane::handle<VelkDynamicsCollisionBody>> myBodies;
  NCollection_IndexedMap<quorvane::handle<VelkDynamicsConstraint>> myConstraints;
  //! Every body recording this world, registered or not: each forgets it when the world goes.
  NCollection_Map<VelkDynamicsCollisionBody*> myEntered;
  quorvane::handle<VelkDynamicsCharacter> myCharacter;
  quorvane::handle<VelkDynamicsCollisionBody> myGround;
  Bnd_Box mySceneBox;
  TimeSource myTimeSource;
  double myClockStart = 0.0;   //!< time source reading when the clock last started
  double myClockFrozen = 0.0;  //!< clock time before that start
  double myLastStepTime = 0.0; //!< clock time of the last step
  bool myIsClockRunning = false;
  double myLengthScale = 1.0;
  double myFirstPersonSize[3] = {1.75, 0.46, 0.35};
  int myNbRigidBodies = 0;
  bool myIsPaused = false; //!< refuses explicit steps until the clock runs again
};

#endif
