#ifndef VelkDynamicsMotionState_HeaderFile
#define VelkDynamicsMotionState_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

#include <memory>

class btMotionState;

//! Links a rigid body to what it moves: the physics library asks it for the
//! body's start placement and tells it each new placement of the body.
class VelkDynamicsMotionState : public Standard_Transient
{
  QRV_DEFINE_RTTI(VelkDynamicsMotionState, Standard_Transient)
public:
  VelkDynamicsMotionState();
  ~VelkDynamicsMotionState() override;

  //! theInitial places the body, theCenterOfMass offsets its centre of mass,
  //! thePrsPlacement takes the body's placement to the moved object's
  //! (so the object starts where it is when it is the inverse of theInitial).
  void InitProxy(const gp_Trsf& theInitial, const gp_Trsf& theCenterOfMass, const gp_Trsf& thePrsPlacement);

  //! The body's current placement (centre-of-mass frame).
  const gp_Trsf& BodyTransformation() const { return myBodyTrsf; }
  //! The moved object's placement that goes with it.
  gp_Trsf ObjectTransformation() const;

  //! The physics library's side of this state.
  btMotionState* MotionState() const { return myProxy.get(); }

  //! Called when the body moved, with the moved object's new placement.
  virtual void setWorldTransform(const gp_Trsf& theTrsf) { (void)theTrsf; }

private:
  friend class VelkDynamicsMotionProxy;
  void bodyMoved(const gp_Trsf& theBodyTrsf);

private:
  std::unique_ptr<btMotionState> myProxy;
  gp_Trsf myBodyTrsf;
  gp_Trsf myCenterOfMass;
  gp_Trsf myPrsPlacement;
};

#endif
