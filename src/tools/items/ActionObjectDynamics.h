#ifndef ActionObjectDynamics_HeaderFile
#define ActionObjectDynamics_HeaderFile

#include <ActionBase.h>
#include <CafShapeOwner.h>

#include <NCollection_Sequence.hxx>

#include <QStringList>

class CmdAppItem;

//! The object dynamics tool: turns the selected parts into rigid bodies
//! falling under gravity (and back into static parts, in place or where the
//! physics left them), sets their mass, how their collision shapes are built
//! and how their rotation is limited, and holds the camera settings of the
//! viewer for driving a moved part.
class ActionObjectDynamics : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(bool isEnabledObjectGravity READ isEnabledObjectGravity WRITE setEnabledObjectGravity NOTIFY objectGravityChanged)
  Q_PROPERTY(bool toResetOnDeactivation READ toResetOnDeactivation WRITE setResetOnDeactivation NOTIFY resetOnDeactivationChanged)
  Q_PROPERTY(bool toFollowObject READ toFollowObject WRITE SetFollowObject NOTIFY followObjectChanged)
  Q_PROPERTY(bool toLockCameraYaw READ toLockCameraYaw WRITE SetLockCameraYaw NOTIFY lockCameraYawChanged)
  Q_PROPERTY(float objectMass READ objectMass WRITE setObjectMass NOTIFY objectMassChanged)
public:
  explicit ActionObjectDynamics(QQuickItem* theParent = nullptr);

  bool isEnabledObjectGravity() const { return myIsEnabledObjectGravity; }
  void setEnabledObjectGravity(bool theToEnable) { setupObjectGravity(theToEnable, myObjectMass); }
  bool toResetOnDeactivation() const { return myToResetOnDeactivation; }
  //! Stores the flag and tells it, every time.
  void setResetOnDeactivation(bool theToReset);
  //! The viewer's flags; false without an application item.
  bool toFollowObject() const;
  bool toLockCameraYaw() const;
  float objectMass() const { return myObjectMass; }
  void setObjectMass(float theMass) { setupObjectGravity(myIsEnabledObjectGravity, theMass); }

  //! The selected label owners, as the last selection change found them.
  const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& Owners() const { return myOwners; }

  //! Makes the selected parts dynamic with theMass, or static: a static part
  //! goes back to its document placement, or with the reset flag off keeps
  //! where the physics moved it (stored in the document). A mass that is
  //! not a finite positive number is refused: nothing changes, and the mass
  //! is told all the same so that a slider snaps back.
  void setupObjectGravity(bool theToEnable, float theMass);
  //! Store the flag in the viewer and tell it; nothing without an item.
  void SetFollowObject(bool theToFollow);
  void SetLockCameraYaw(bool theToLock);

  //! Puts the dynamic parts back at their document placement and lets them fall again.
  Q_INVOKABLE void resetObjectGravity();

  //! "AABB", "OBB", "Convex Hull": the collision shape kinds of dynamic bodies.
  Q_INVOKABLE QStringList rigidBodyShapes() const;
  //! The default style's kind; 0 without an item.
  Q_INVOKABLE int getRigidBodyShape() const;
  //! Stores the kind in the default style and rebuilds the dynamic bodies;
  //! a kind outside the list is refused.
  Q_INVOKABLE void setRigidBodyShape(int theKind);

  //! "Free", "Locked up" and the limits of 15, 30 and 45 degrees.
  Q_INVOKABLE QStringList rigidBodyAngleConstraints() const;
  Q_INVOKABLE int getRigidBodyYawConstraint() const;
  Q_INVOKABLE void setRigidBodyYawConstraint(int theIndex);
  Q_INVOKABLE int getRigidBodyPitchConstraint() const;
  Q_INVOKABLE void setRigidBodyPitchConstraint(int theIndex);
  Q_INVOKABLE int getRigidBodyRollConstraint() const;
  Q_INVOKABLE void setRigidBodyRollConstraint(int theIndex);

  //! "+DX", "-DX", "+DY", "-DY": the forward direction of a driven part.
  Q_INVOKABLE QStringList rigidBodyDirections() const;
  Q_INVOKABLE int getRigidBodyForwardDirection() const { return myForwardDirection; }
  //! Stores the index and gives the viewer its direction, (1,0,0) outside
  //! the list; nothing without an item.
  Q_INVOKABLE void setRigidBodyForwardDirection(int theIndex);

  //! The angle of a constraint index: -1 (free), 0 (locked), 15, 30, 45; 0 outside the list.
  Q_INVOKABLE int indexToAngle(int theIndex) const;

public slots:
  bool isReadyToCreate() const override { return true; }
  //! Reads the selection, under the item's lock.
  void initData() override;
  //! Resets the tool and ends it in the application item.
  void cancel() override;
  void initConnections() override;
  void closeConnections() override;
  //! The selected parts, whether all of them are dynamic, and the mass of the last one with a mass.
  virtual void onSelectionChanged();

signals:
  void objectGravityChanged();
  void resetOnDeactivationChanged();
  void followObjectChanged();
  void lockCameraYawChanged();
  void objectMassChanged();

private:
  CmdAppItem* appItem() const;
  //! The index of a stored angle; 1 without an item.
  int angleToIndex(int theAngle) const;
  //! Stores a body setting in the default style (nothing when it holds it
  //! already) and rebuilds the dynamic bodies.
  void setBodySetting(int theYaw, int thePitch, int theRoll, int theKind);
  //! Makes the bodies of the dynamic parts anew.
  void rebuildBodies();

private:
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> myOwners;
  float myObjectMass = 10.0f;
  int myForwardDirection = 2;
  bool myIsEnabledObjectGravity = false;
  bool myToResetOnDeactivation = true;
};

#endif
