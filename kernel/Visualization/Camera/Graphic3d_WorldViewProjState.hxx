#ifndef Graphic3d_WorldViewProjState_HeaderFile
#define Graphic3d_WorldViewProjState_HeaderFile

#include <Standard_Transient.hxx>

//! Modification state of a camera's projection and world-view matrices:
//! two counters that grow on every change, and the camera they belong to.
//! Caches derived from a camera (selecting volumes, culling frustums, boxes
//! of persistent objects) compare states to know when to recompute.
class Graphic3d_WorldViewProjState
{
public:
  //! Invalid state: never equal to a camera's.
  Graphic3d_WorldViewProjState() { Reset(); }

  Graphic3d_WorldViewProjState(const Standard_Size theProjectionState, const Standard_Size theWorldViewState,
                               const Standard_Transient* theCamera = nullptr)
  {
    Initialize(theProjectionState, theWorldViewState, theCamera);
  }

  Standard_Boolean IsValid() const { return myIsValid; }

  void Reset()
  {
    myIsValid = Standard_False;
    myCamera = nullptr;
    myProjectionState = 0;
    myWorldViewState = 0;
  }

  void Initialize(const Standard_Size theProjectionState, const Standard_Size theWorldViewState,
                  const Standard_Transient* theCamera = nullptr)
  {
    myIsValid = Standard_True;
    myCamera = const_cast<Standard_Transient*>(theCamera);
    myProjectionState = theProjectionState;
    myWorldViewState = theWorldViewState;
  }

  //! Valid state of a camera that has not changed yet.
  void Initialize(const Standard_Transient* theCamera = nullptr) { Initialize(0, 0, theCamera); }

  Standard_Size& ProjectionState() { return myProjectionState; }
  Standard_Size& WorldViewState() { return myWorldViewState; }
  Standard_Size ProjectionState() const { return myProjectionState; }
  Standard_Size WorldViewState() const { return myWorldViewState; }

  //! True when the projections differ, or either state is invalid, or they
  //! belong to different cameras.
  Standard_Boolean IsProjectionChanged(const Graphic3d_WorldViewProjState& theState) const
  {
    return myIsValid != theState.myIsValid || myCamera != theState.myCamera
        || myProjectionState != theState.myProjectionState;
  }
  Standard_Boolean IsWorldViewChanged(const Graphic3d_WorldViewProjState& theState) const
  {
    return myIsValid != theState.myIsValid || myCamera != theState.myCamera
        || myWorldViewState != theState.myWorldViewState;
  }
  Standard_Boolean IsChanged(const Graphic3d_WorldViewProjState& theState) const
  {
    return *this != theState;
  }

  bool operator==(const Graphic3d_WorldViewProjState& theOther) const
  {
    return !IsProjectionChanged(theOther) && !IsWorldViewChanged(theOther);
  }
  bool operator!=(const Graphic3d_WorldViewProjState& theOther) const { return !(*this == theOther); }

private:
  Standard_Boolean myIsValid;
  Standard_Transient* myCamera;
  Standard_Size myProjectionState;
  Standard_Size myWorldViewState;
};

#endif
