#ifndef VelkDynamicsWorld_HeaderFile
#define VelkDynamicsWorld_HeaderFile

#include <VelkDynamicsConstraint.h>

#include <NCollection_Map.hxx>
#include <gp_Vec.hxx>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

//! Physics world of the viewer: holds the collision bodies (and keeps them
//! alive) and the constraints, and steps the simulation unless paused.
class VelkDynamicsWorld : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsWorld, Standard_Transient)
public:
  //! A world with gravity -9.81 along Z.
  VelkDynamicsWorld();
  ~VelkDynamicsWorld() override;

  //! Adds theBody once; a body of another world moves here.
  void AddCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody);
  //! Takes theBody out; nothing when it is not here. Its constraints go with it.
  void RemoveCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody);
  bool Contains(const quorvane::handle<VelkDynamicsCollisionBody>& theBody) const { return myBodies.Contains(theBody); }
  int NbBodies() const { return myBodies.Extent(); }

  //! Adds theConstraint once; false without a built constraint.
  bool AddConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint);
  void RemoveConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint);
  int NbConstraints() const { return myConstraints.Extent(); }

  void SetGravity(const gp_Vec& theGravity);
  gp_Vec Gravity() const;

  bool IsPaused() const { return myIsPaused; }
  void SetPaused(bool theIsPaused) { myIsPaused = theIsPaused; }

  //! Advances by theTimeStep seconds in fixed sub-steps of theFixedStep; nothing while paused.
  //! Returns the number of sub-steps taken.
  int StepSimulation(double theTimeStep, int theMaxSubSteps = 10, double theFixedStep = 1.0 / 60.0);

  btDiscreteDynamicsWorld* World() const { return myWorld.get(); }

private:
  friend class VelkDynamicsCollisionBody;
  void addObject(VelkDynamicsCollisionBody& theBody);
  void removeObject(VelkDynamicsCollisionBody& theBody);

private:
  std::unique_ptr<btCollisionConfiguration> myConfig;
  std::unique_ptr<btCollisionDispatcher> myDispatcher;
  std::unique_ptr<btBroadphaseInterface> myBroadphase;
  std::unique_ptr<btConstraintSolver> mySolver;
  std::unique_ptr<btDiscreteDynamicsWorld> myWorld;
  NCollection_Map<quorvane::handle<VelkDynamicsCollisionBody>> myBodies;
  NCollection_Map<quorvane::handle<VelkDynamicsConstraint>> myConstraints;
  bool myIsPaused = false;
};

#endif
