#ifndef VelkDynamicsMotionState_HeaderFile
#define VelkDynamicsMotionState_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

#include <LinearMath/btTransform.h>

#include <memory>

class btMotionState;

//! Links a rigid body to what it moves: the physics library asks it for the
//! body's start placement and tells it each new placement of the body. Its
//! library side (the proxy) exists once initialised; a body of a state
//! without one starts at the identity, tells nothing and takes no push.
class VelkDynamicsMotionState : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsMotionState, Standard_Transient)
public:
  VelkDynamicsMotionState();
  ~VelkDynamicsMotionState() override;

  //! A proxy telling each new placement to setWorldTransform(): theStart
  //! places the body, theCenterOfMass offsets its centre of mass,
  //! thePrsTrsf takes the body's placement to the moved object's (the
  //! object starts where it is when it is the inverse of theStart).
  void InitProxy(const gp_Trsf& theStart, const gp_Trsf& theCenterOfMass, const gp_Trsf& thePrsTrsf);

  //! A plain library motion state that tells nothing.
  void InitDefault(const btTransform& theStart, const btTransform& theCenterOfMass);

  //! Drops the library side.
  void releaseMotionState();

  //! The body's current placement (centre-of-mass frame), as the library
  //! reports it; identity without a proxy.
  gp_Trsf BodyTransformation() const;
  //! The moved object's placement that goes with it (the body's placement
  //! times the presentation transform); identity without a reporting proxy.
  gp_Trsf ObjectTransformation() const;

  //! The physics library's side of this state; null until initialised.
  btMotionState* MotionState() const { return myProxy.get(); }

  //! Called when the body moved, with the moved object's new placement.
  virtual void setWorldTransform(const gp_Trsf& theTrsf) { (void)theTrsf; }

  //! A kernel placement as the library's: the vectorial part (scale
  //! included) as basis rows and the translation as origin, in single precision.
  static void TrsfBtFromGp(btTransform& theOut, const gp_Trsf& theIn);
  //! A library placement as the kernel's, widened to double; theOut stays
  //! as it was for a placement not finite or of a flat basis.
  static void TrsfGpFromBt(gp_Trsf& theOut, const btTransform& theIn);

  static btTransform TrsfBtFromGp(const gp_Trsf& theIn)
  {
    btTransform anOut;
    TrsfBtFromGp(anOut, theIn);
    return anOut;
  }
  static gp_Trsf TrsfGpFromBt(const btTransform& theIn)
  {
    gp_Trsf anOut;
    TrsfGpFromBt(anOut, theIn);
    return anOut;
  }

private:
  class VelkDynamicsMotionStateProxy;
  friend class VelkDynamicsMotionStateProxy;

private:
  std::unique_ptr<btMotionState> myProxy;
  gp_Trsf myPrsTrsf;     //!< presentation transform of a reporting proxy
  bool myIsReporting = false;
};

#endif
