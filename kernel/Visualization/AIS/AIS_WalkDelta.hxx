#ifndef AIS_WalkDelta_HeaderFile
#define AIS_WalkDelta_HeaderFile

#include <Standard_TypeDef.hxx>

//! Translation parts of a walk step.
enum AIS_WalkTranslation : int
{
  AIS_WalkTranslation_Forward = 0,
  AIS_WalkTranslation_Side,
  AIS_WalkTranslation_Up
};

//! Rotation parts of a walk step.
enum AIS_WalkRotation : int
{
  AIS_WalkRotation_Yaw = 0,
  AIS_WalkRotation_Pitch,
  AIS_WalkRotation_Roll
};

//! One part of a walk step: the direction and amount (a signed value:
//! seconds the keys were held, times the run or crouch ratio), the pressure
//! of the keys (0..1, analogue input) and how long they were held.
struct AIS_WalkPart
{
  Standard_Real Value;
  Standard_Real Pressure;
  Standard_Real Duration;

  AIS_WalkPart() : Value(0.0), Pressure(1.0), Duration(0.0) {}

  bool IsEmpty() const { return Value == 0.0; }
};

//! The camera motion asked for by the navigation keys since the last
//! frame: three translations (forward, side, up), three rotations (yaw,
//! pitch, roll), and the jumping, crouching and running states.
class AIS_WalkDelta
{
public:
  AIS_WalkDelta() : myIsDefined(false), myIsJumping(false), myIsCrouching(false), myIsRunning(false) {}

  const AIS_WalkPart& operator[](AIS_WalkTranslation thePart) const { return myTranslation[thePart]; }
  AIS_WalkPart& operator[](AIS_WalkTranslation thePart) { return myTranslation[thePart]; }
  const AIS_WalkPart& operator[](AIS_WalkRotation thePart) const { return myRotation[thePart]; }
  AIS_WalkPart& operator[](AIS_WalkRotation thePart) { return myRotation[thePart]; }

  bool IsJumping() const { return myIsJumping; }
  void SetJumping(bool theIsJumping) { myIsJumping = theIsJumping; }
  bool IsCrouching() const { return myIsCrouching; }
  void SetCrouching(bool theIsCrouching) { myIsCrouching = theIsCrouching; }
  bool IsRunning() const { return myIsRunning; }
  void SetRunning(bool theIsRunning) { myIsRunning = theIsRunning; }

  //! Whether any navigation key was involved (even with a zero motion).
  bool IsDefined() const { return myIsDefined || !IsEmpty(); }
  void SetDefined(bool theIsDefined) { myIsDefined = theIsDefined; }

  //! True when all six parts are zero.
  bool IsEmpty() const { return !ToMove() && !ToRotate(); }

  bool ToMove() const
  {
    return !myTranslation[AIS_WalkTranslation_Forward].IsEmpty()
        || !myTranslation[AIS_WalkTranslation_Side].IsEmpty()
        || !myTranslation[AIS_WalkTranslation_Up].IsEmpty();
  }

  bool ToRotate() const
  {
    return !myRotation[AIS_WalkRotation_Yaw].IsEmpty()
        || !myRotation[AIS_WalkRotation_Pitch].IsEmpty()
        || !myRotation[AIS_WalkRotation_Roll].IsEmpty();
  }

private:
  AIS_WalkPart myTranslation[3];
  AIS_WalkPart myRotation[3];
  bool myIsDefined;
  bool myIsJumping;
  bool myIsCrouching;
  bool myIsRunning;
};

#endif
