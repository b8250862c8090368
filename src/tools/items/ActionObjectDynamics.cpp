#include "ActionObjectDynamics.h"

#include <CafShapePrs.h>
#include <CmdAppItem.h>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <XCAFDoc_ShapeTool.hxx>

#include <QMutexLocker>

#include <cmath>

namespace
{
  const int THE_ANGLES[] = {-1, 0, 15, 30, 45};
  const int THE_NB_ANGLES = 5;
  const int THE_NB_SHAPES = 3; // the kinds of dynamic bodies: boxes and the convex hull
  const gp_Dir THE_DIRECTIONS[] = {gp_Dir(1.0, 0.0, 0.0), gp_Dir(-1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0),
                                   gp_Dir(0.0, -1.0, 0.0)};
  const int THE_NB_DIRECTIONS = 4;
} // namespace

ActionObjectDynamics::ActionObjectDynamics(QQuickItem* theParent)
: ActionBase(theParent)
{
}

CmdAppItem* ActionObjectDynamics::appItem() const
{
  CmdAppItem* anApp = dynamic_cast<CmdAppItem*>(zelvora());
  return anApp != nullptr && anApp->ItemViewer() != nullptr ? anApp : nullptr;
}

void ActionObjectDynamics::setResetOnDeactivation(bool theToReset)
{
  myToResetOnDeactivation = theToReset;
  Q_EMIT resetOnDeactivationChanged();
}

bool ActionObjectDynamics::toFollowObject() const
{
  CmdAppItem* anApp = appItem();
  return anApp != nullptr && anApp->ItemViewer()->ToFollowMovedObject();
}

bool ActionObjectDynamics::toLockCameraYaw() const
{
  CmdAppItem* anApp = appItem();
  return anApp != nullptr && anApp->ItemViewer()->ToLockCameraYaw();
}

void ActionObjectDynamics::SetFollowObject(bool theToFollow)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  anApp->ItemViewer()->SetFollowMovedObject(theToFollow);
  Q_EMIT followObjectChanged();
}

void ActionObjectDynamics::SetLockCameraYaw(bool theToLock)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  anApp->ItemViewer()->SetLockCameraYaw(theToLock);
  Q_EMIT lockCameraYawChanged();
}

void ActionObjectDynamics::initData()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  onSelectionChanged();
}

void ActionObjectDynamics::cancel()
{
  ActionBase::resetData();
  endTool();
}

void ActionObjectDynamics::initConnections()
{
  followSelection(true);
}

void ActionObjectDynamics::closeConnections()
{
  followSelection(false);
}

void ActionObjectDynamics::onSelectionChanged()
{
  myOwners.Clear();
  float aMass = myObjectMass;
  bool isAllDynamic = true;
  CmdAppItem* anApp = appItem();
  const quorvane::handle<VelkContext> aCtx = anApp != nullptr ? anApp->ItemViewer()->Context() : quorvane::handle<VelkContext>();
  if (!aCtx.IsNull())
  {
    for (aCtx->InitSelected(); aCtx->MoreSelected(); aCtx->NextSelected())
    {
      const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(aCtx->SelectedOwner());
      if (anOwner.IsNull() || anOwner->Label().IsNull())
        continue;
      myOwners.Append(anOwner);
      const CafShapeStyle& aStyle = anOwner->Label()->Style;
      if (aStyle.Mass > 0.0f)
        aMass = aStyle.Mass;
      if (!aStyle.IsDynamic)
        isAllDynamic = false;
    }
  }
  const bool isGravity = !myOwners.IsEmpty() && isAllDynamic;
  if (isGravity != myIsEnabledObjectGravity)
  {
    myIsEnabledObjectGravity = isGravity;
    Q_EMIT objectGravityChanged();
  }
  if (aMass != myObjectMass)
  {
    myObjectMass = aMass;
    Q_EMIT objectMassChanged();
  }
}

void ActionObjectDynamics::setupObjectGravity(bool theToEnable, float theMass)
{
  if (!std::isfinite(theMass) || theMass <= 0.0f)
  {
    // a body without a positive mass cannot move; told so that the slider snaps back
    Q_EMIT objectMassChanged();
    return;
  }
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  const quorvane::handle<VelkContext>& aCtx = anApp->ItemViewer()->Context();
  const quorvane::handle<ZelDocument>& aDoc = anApp->ItemDocument();
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    CafShapeStyle& aStyle = anOwner->Label()->Style;
    if (aStyle.IsDynamic == theToEnable && aStyle.Mass == theMass)
      continue;
    const bool isMassOnly = theToEnable && aStyle.IsDynamic;
    anOwner->SetDynamic(theToEnable);
    aStyle.IsDynamic = theToEnable;
    aStyle.Mass = theMass;

    const quorvane::handle<CafShapePrs> aPrs = anOwner->HasSelectable()
                                                 ? quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable())
                                                 : quorvane::handle<CafShapePrs>();
    if (isMassOnly && !aPrs.IsNull() && !anOwner->CollisionShape().IsNull() && !aPrs->Body().IsNull()
        && !aPrs->Body()->MotionState().IsNull())
    {
      // a new mass keeps the part moving where it is
      const quorvane::handle<VelkDynamicsMotionState> aState = aPrs->Body()->MotionState();
      aPrs->Body()->SetShape(anOwner->CollisionShape(), aState, theMass);
      continue;
    }
    if (!theToEnable && !myToResetOnDeactivation && !aPrs.IsNull() && !aDoc.IsNull())
    {
      // the placement the physics gave the part becomes the document's:
      // T applied to the former placement, with A the parent's placement
      const gp_Trsf aMoved = aPrs->LocalTransformation();
      TopLoc_Location aParent, aFull;
      const TDF_Label aLabel = aDoc->FindLabelFromPathId(anOwner->Label()->Id.IsNull() ? TCollection_AsciiString()
                                                                                    : anOwner->Label()->Id->String(),
                                                         aParent, aFull);
      if (!aLabel.IsNull())
      {
        const TopLoc_Location aNew =
          aParent.Inverted() * TopLoc_Location(aMoved) * aParent * XCAFDoc_ShapeTool::GetLocation(aLabel);
        aDoc->SetLocation(aLabel, aNew, true);
        anOwner->UpdateShape(*aDoc);
      }
    }
    anOwner->SetCollisionShape(quorvane::handle<VelkDynamicsCollisionShape>());
    if (!aCtx.IsNull())
      aCtx->EntityDisplay(anOwner);
  }
  if (theToEnable && !aCtx.IsNull())
    aCtx->SetEnableDynamics(true);
  anApp->invalidateView();
  myIsEnabledObjectGravity = theToEnable;
  myObjectMass = theMass;
  Q_EMIT objectGravityChanged();
  Q_EMIT objectMassChanged();
}

void ActionObjectDynamics::resetObjectGravity()
{
  const bool aToReset = myToResetOnDeactivation;
  myToResetOnDeactivation = true;
  setupObjectGravity(false, myObjectMass);
  setupObjectGravity(true, myObjectMass);
  myToResetOnDeactivation = aToReset;
}

QStringList ActionObjectDynamics::rigidBodyShapes() const
{
  return QStringList{tr("AABB"), tr("OBB"), tr("Convex Hull")};
}

int ActionObjectDynamics::getRigidBodyShape() const
{
  CmdAppItem* anApp = appItem();
  return anApp != nullptr ? int(anApp->ItemViewer()->DefaultStyle()->DynamicCollShape()) : 0;
}

QStringList ActionObjectDynamics::rigidBodyAngleConstraints() const
{
  return QStringList{tr("Free"), tr("Locked up"), tr("15° limit"), tr("30° limit"), tr("45° limit")};
}

int ActionObjectDynamics::indexToAngle(int theIndex) const
{
  return theIndex >= 0 && theIndex < THE_NB_ANGLES ? THE_ANGLES[theIndex] : 0;
}

int ActionObjectDynamics::angleToIndex(int theAngle) const
{
  if (appItem() == nullptr)
    return 1;
  for (int anIndex = 1; anIndex < THE_NB_ANGLES; ++anIndex)
  {
    if (THE_ANGLES[anIndex] == theAngle)
      return anIndex;
  }
  return 0; // free, and any angle the list does not offer
}

int ActionObjectDynamics::getRigidBodyYawConstraint() const
{
  CmdAppItem* anApp = appItem();
  return angleToIndex(anApp != nullptr ? anApp->ItemViewer()->DefaultStyle()->YawConstraint() : 0);
}

int ActionObjectDynamics::getRigidBodyPitchConstraint() const
{
  CmdAppItem* anApp = appItem();
  return angleToIndex(anApp != nullptr ? anApp->ItemViewer()->DefaultStyle()->PitchConstraint() : 0);
}

int ActionObjectDynamics::getRigidBodyRollConstraint() const
{
  CmdAppItem* anApp = appItem();
  return angleToIndex(anApp != nullptr ? anApp->ItemViewer()->DefaultStyle()->RollConstraint() : 0);
}

void ActionObjectDynamics::setRigidBodyShape(int theKind)
{
  // other kinds build no collision shape for a moving body
  if (theKind < 0 || theKind >= THE_NB_SHAPES)
    return;
  setBodySetting(-2, -2, -2, theKind);
}

void ActionObjectDynamics::setRigidBodyYawConstraint(int theIndex)
{
  setBodySetting(indexToAngle(theIndex), -2, -2, -1);
}

void ActionObjectDynamics::setRigidBodyPitchConstraint(int theIndex)
{
  setBodySetting(-2, indexToAngle(theIndex), -2, -1);
}

void ActionObjectDynamics::setRigidBodyRollConstraint(int theIndex)
{
  setBodySetting(-2, -2, indexToAngle(theIndex), -1);
}

void ActionObjectDynamics::setBodySetting(int theYaw, int thePitch, int theRoll, int theKind)
{
  // -2 keeps an angle, -1 the kind
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  const quorvane::handle<VelkDefaultStyle>& aStyle = anApp->ItemViewer()->DefaultStyle();
  const int aYaw = theYaw != -2 ? theYaw : aStyle->YawConstraint();
  const int aPitch = thePitch != -2 ? thePitch : aStyle->PitchConstraint();
  const int aRoll = theRoll != -2 ? theRoll : aStyle->RollConstraint();
  const int aKind = theKind != -1 ? theKind : int(aStyle->DynamicCollShape());
  if (aYaw == aStyle->YawConstraint() && aPitch == aStyle->PitchConstraint() && aRoll == aStyle->RollConstraint()
      && aKind == int(aStyle->DynamicCollShape()))
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  aStyle->SetAngularConstraints(aYaw, aPitch, aRoll);
  aStyle->SetDynamicCollShape(VelkDefaultStyle::CollShape(aKind));
  rebuildBodies();
}

void ActionObjectDynamics::rebuildBodies()
{
  if (!myIsEnabledObjectGravity)
    return;
  setupObjectGravity(false, myObjectMass);
  setupObjectGravity(true, myObjectMass);
}

QStringList ActionObjectDynamics::rigidBodyDirections() const
{
  return QStringList{"+DX", "-DX", "+DY", "-DY"};
}

void ActionObjectDynamics::setRigidBodyForwardDirection(int theIndex)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  myForwardDirection = theIndex;
  QMutexLocker aLock(&anApp->ItemMutex());
  anApp->ItemViewer()->SetObjectForwardDirection(
    theIndex >= 0 && theIndex < THE_NB_DIRECTIONS ? THE_DIRECTIONS[theIndex] : gp_Dir(1.0, 0.0, 0.0));
}
