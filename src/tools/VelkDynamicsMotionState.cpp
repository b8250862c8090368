#include "VelkDynamicsMotionState.h"

#include <LinearMath/btDefaultMotionState.h>
#include <gp.hxx>

#include <cmath>

//! The library's default motion state telling each new placement of its
//! body to the owning state, times the presentation transform.
class VelkDynamicsMotionState::VelkDynamicsMotionStateProxy : public btDefaultMotionState
{
public:
  VelkDynamicsMotionStateProxy(VelkDynamicsMotionState* theOwner, const btTransform& theStart, const btTransform& theCenterOfMass)
  : btDefaultMotionState(theStart, theCenterOfMass),
    myOwner(theOwner)
  {
  }

  void setWorldTransform(const btTransform& theCenterOfMassWorld) override
  {
    btDefaultMotionState::setWorldTransform(theCenterOfMassWorld);
    btTransform aCenterOfMass;
    getWorldTransform(aCenterOfMass);
    gp_Trsf aTrsf;
    TrsfGpFromBt(aTrsf, aCenterOfMass);
    aTrsf.Multiply(myOwner->myPrsTrsf);
    myOwner->setWorldTransform(aTrsf);
  }

private:
  VelkDynamicsMotionState* myOwner;
};

VelkDynamicsMotionState::VelkDynamicsMotionState() = default;

VelkDynamicsMotionState::~VelkDynamicsMotionState() = default;

void VelkDynamicsMotionState::InitProxy(const gp_Trsf& theStart, const gp_Trsf& theCenterOfMass, const gp_Trsf& thePrsTrsf)
{
  releaseMotionState();
  myPrsTrsf = thePrsTrsf;
  myProxy.reset(new VelkDynamicsMotionStateProxy(this, TrsfBtFromGp(theStart), TrsfBtFromGp(theCenterOfMass)));
  myIsReporting = true;
}

void VelkDynamicsMotionState::InitDefault(const btTransform& theStart, const btTransform& theCenterOfMass)
{
  releaseMotionState();
  myProxy.reset(new btDefaultMotionState(theStart, theCenterOfMass));
}

void VelkDynamicsMotionState::releaseMotionState()
{
  myProxy.reset();
  myPrsTrsf = gp_Trsf();
  myIsReporting = false;
}

gp_Trsf VelkDynamicsMotionState::BodyTransformation() const
{
  if (myProxy == nullptr)
    return gp_Trsf();
  btTransform aTrsf;
  myProxy->getWorldTransform(aTrsf);
  return TrsfGpFromBt(aTrsf);
}

gp_Trsf VelkDynamicsMotionState::ObjectTransformation() const
{
  if (!myIsReporting)
    return gp_Trsf();
  gp_Trsf aTrsf = BodyTransformation();
  aTrsf.Multiply(myPrsTrsf);
  return aTrsf;
}

void VelkDynamicsMotionState::TrsfBtFromGp(btTransform& theOut, const gp_Trsf& theIn)
{
  theOut.setIdentity();
  if (theIn.Form() == gp_Identity)
    return;
  const gp_Mat aMat = theIn.VectorialPart(); // scale included
  theOut.getBasis().setValue(btScalar(aMat(1, 1)), btScalar(aMat(1, 2)), btScalar(aMat(1, 3)),
                             btScalar(aMat(2, 1)), btScalar(aMat(2, 2)), btScalar(aMat(2, 3)),
                             btScalar(aMat(3, 1)), btScalar(aMat(3, 2)), btScalar(aMat(3, 3)));
  const gp_XYZ& aMove = theIn.TranslationPart();
  theOut.setOrigin(btVector3(btScalar(aMove.X()), btScalar(aMove.Y()), btScalar(aMove.Z())));
}

void VelkDynamicsMotionState::TrsfGpFromBt(gp_Trsf& theOut, const btTransform& theIn)
{
  const btMatrix3x3& aBasis = theIn.getBasis();
  const btVector3& anOrigin = theIn.getOrigin();
  // a placement spoilt by the simulation (not finite, or flat) is no placement
  bool isFinite = std::isfinite(anOrigin.x()) && std::isfinite(anOrigin.y()) && std::isfinite(anOrigin.z());
  for (int aRow = 0; aRow < 3; ++aRow)
    isFinite = isFinite && std::isfinite(aBasis[aRow].x()) && std::isfinite(aBasis[aRow].y()) && std::isfinite(aBasis[aRow].z());
  if (!isFinite || !(std::abs(double(aBasis.determinant())) > gp::Resolution()))
    return;
  theOut.SetValues(aBasis[0][0], aBasis[0][1], aBasis[0][2], anOrigin.x(),
                   aBasis[1][0], aBasis[1][1], aBasis[1][2], anOrigin.y(),
                   aBasis[2][0], aBasis[2][1], aBasis[2][2], anOrigin.z());
}
