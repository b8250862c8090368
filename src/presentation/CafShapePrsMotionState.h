#ifndef CafShapePrsMotionState_HeaderFile
#define CafShapePrsMotionState_HeaderFile

#include <VelkDynamicsMotionState.h>

class CafShapePrs;

//! Moves a shape presentation with its rigid body. The pointer is not
//! counted, so presentation and body do not keep each other alive.
class CafShapePrsMotionState : public VelkDynamicsMotionState
{
  QRV_DEFINE_RTTI(CafShapePrsMotionState, VelkDynamicsMotionState)
public:
  explicit CafShapePrsMotionState(CafShapePrs* thePrs) : myPrs(thePrs) {}

  //! Places the presentation through its context when it is displayed in one.
  void setWorldTransform(const gp_Trsf& theTrsf) override;

  //! Forgets the presentation (it is going away).
  void Detach() { myPrs = nullptr; }

private:
  CafShapePrs* myPrs;
};

#endif
