#include "CafShapePrs.h"
#include "CafShapePrsMotionState.h"

#include <VelkDefaultStyle.h>
#include <VelkPrsContext.h>
#include <VelkDynamicsCollisionCompoundShape.h>
#include <VelkDynamicsWorld.h>

#include <AIS_InteractiveContext.hxx>

namespace
{
  //! Lower and upper bounds of one rotation axis from a limit in whole degrees.
  void angularLimits(int theDegrees, double& theLower, double& theUpper)
  {
    if (theDegrees < 0)
    {
      // lower above upper: the axis turns freely
      theLower = M_PI;
      theUpper = -M_PI;
      return;
    }
    theUpper = theDegrees * M_PI / 180.0;
    theLower = -theUpper;
  }
} // namespace

void CafShapePrsMotionState::setWorldTransform(const gp_Trsf& theTrsf)
{
  if (myPrs == nullptr || myPrs->InteractiveContext() == nullptr)
    return;
  myPrs->InteractiveContext()->SetLocation(myPrs, TopLoc_Location(theTrsf));
}

CafShapePrs::~CafShapePrs()
{
  if (myBody.IsNull())
    return;
  if (myBody->World() != nullptr)
    myBody->World()->RemoveCollisionBody(myBody);
  // somebody may still hold the body: it must not move a dead presentation
  if (CafShapePrsMotionState* aState = dynamic_cast<CafShapePrsMotionState*>(myBody->MotionState().get()))
    aState->Detach();
}

void CafShapePrs::resetBody()
{
  if (!myBody.IsNull())
    myBody->SetShape(quorvane::handle<VelkDynamicsCollisionShape>(), gp_Trsf());
}

void CafShapePrs::ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  if (myBody.IsNull())
    return;
  if (VelkPrsContext* aCtx = VelkPrsContext::Find(theCtx.get()))
    aCtx->DynamicsWorld()->RemoveCollisionBody(myBody);
  else if (myBody->World() != nullptr)
    myBody->World()->RemoveCollisionBody(myBody);
  if (theToReset)
    resetBody();
}

void CafShapePrs::ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset)
{
  VelkPrsContext* aCtx = VelkPrsContext::Find(theCtx.get());
  if (aCtx == nullptr)
    return;
  const quorvane::handle<VelkDynamicsWorld>& aWorld = aCtx->DynamicsWorld();
  if (!myBody.IsNull())
  {
    if (theToReset)
      resetBody();
    else if (!myBody->Shape().IsNull())
    {
      aWorld->AddCollisionBody(myBody);
      return;
    }
  }
  if (myOwners.IsEmpty())
    return;
  if (myBody.IsNull())
    myBody = new VelkDynamicsCollisionBody();

  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  const int aDynKind = aDefault.IsNull() ? int(VelkDefaultStyle::CollShape_ConvexHull) : int(aDefault->DynamicCollShape());
  const int aStaticKind = aDefault.IsNull() ? int(VelkDefaultStyle::CollShape_Mesh) : int(aDefault->StaticCollShape());
  const int aYaw = aDefault.IsNull() ? -1 : aDefault->YawConstraint();
  const int aPitch = aDefault.IsNull() ? -1 : aDefault->PitchConstraint();
  const int aRoll = aDefault.IsNull() ? -1 : aDefault->RollConstraint();

  if (myOwners.Length() == 1)
  {
    const quorvane::handle<CafShapeOwner>& anOwner = myOwners.First();
    const quorvane::handle<CafLabel>& aLabel = anOwner->Label();
    if (anOwner->Shape().IsNull() || aLabel.IsNull() || !aLabel->Style.HasCollision)
      return;
    const bool isDynamic = aLabel->Style.IsDynamic;
    anOwner->UpdateCollisionShape(isDynamic ? aDynKind : aStaticKind, false);
    const quorvane::handle<VelkDynamicsCollisionShape>& aShape = anOwner->CollisionShape();
    if (!aLabel->Style.IsVisible() || aShape.IsNull() || aShape->IsNull())
      return;
    const gp_Trsf aTrsf = aShape->LocalTransformation();
    if (!isDynamic)
    {
      myBody->SetShape(aShape, aTrsf);
    }
    else
    {
      quorvane::handle<CafShapePrsMotionState> aState = new CafShapePrsMotionState(this);
      aState->InitProxy(aTrsf, gp_Trsf(), aTrsf.Inverted());
      myBody->SetShape(aShape, aState, aLabel->Style.Mass);
      if (aYaw >= 0 || aPitch >= 0 || aRoll >= 0)
      {
        gp_XYZ aLower, anUpper;
        angularLimits(aPitch, aLower.ChangeCoord(1), anUpper.ChangeCoord(1));
        angularLimits(aRoll, aLower.ChangeCoord(2), anUpper.ChangeCoord(2));
        angularLimits(aYaw, aLower.ChangeCoord(3), anUpper.ChangeCoord(3));
        quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
        if (aConstraint->CreateGeneric6Dof(myBody, gp_XYZ(1.0, 1.0, 1.0), gp_XYZ(-1.0, -1.0, -1.0), aLower, anUpper))
          aWorld->AddConstraint(aConstraint);
      }
    }
    aWorld->AddCollisionBody(myBody);
    return;
  }

  // several owners are all static: one compound
  quorvane::handle<VelkDynamicsCollisionCompoundShape> aCompound =
    quorvane::handle<VelkDynamicsCollisionCompoundShape>::DownCast(myBody->Shape());
  if (aCompound.IsNull())
    aCompound = new VelkDynamicsCollisionCompoundShape();
  aCompound->ReserveChildren(myOwners.Length());
  NCollection_Array1<quorvane::handle<VelkDynamicsCollisionShape>>& aChildren = aCompound->ChangeChildren();
  int aNbChildren = 0;
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(myOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    const quorvane::handle<CafLabel>& aLabel = anOwner->Label();
    if (anOwner->Shape().IsNull() || aLabel.IsNull() || !aLabel->Style.HasCollision)
      continue;
    anOwner->UpdateCollisionShape(aStaticKind, false);
    const quorvane::handle<VelkDynamicsCollisionShape>& aShape = anOwner->CollisionShape();
    if (aLabel->Style.IsVisible() && !aShape.IsNull() && !aShape->IsNull())
      aChildren.SetValue(aChildren.Lower() + aNbChildren++, aShape);
  }
  for (int anIndex = aChildren.Lower() + aNbChildren; anIndex <= aChildren.Upper(); ++anIndex)
    aChildren.ChangeValue(anIndex).Nullify();
  resetBody(); // the body must not refer to the compound's old physics shape
  myBody->SetShape(aCompound->Init() ? aCompound : quorvane::handle<VelkDynamicsCollisionCompoundShape>(), gp_Trsf());
  aWorld->AddCollisionBody(myBody);
}
